// What the platform plugs into the engine: sound, physics, the saved state's files and the desktop. Each is
// optional; without one the engine's parts are inert (headless runs).
#pragma once

#include <glm/glm.hpp>
#include <span>
#include <string>
#include <string_view>

#include "core/SavedState.h"

namespace cd {

struct ObjectNode;
struct ClipData;
class Scene;

class AudioBackend {
  public:
    virtual ~AudioBackend() = default;
    /// `volume` is the call's own; the backend applies the listener volume on top.
    virtual void PlayOneShot(const ObjectNode& source, const ClipData& clip, float volume) = 0;
    virtual void SetListenerVolume(float volume) = 0;
    /// The music's volume, the listener volume already applied.
    virtual void SetMusicVolume(float volume) = 0;
};

class PhysicsBackend {
  public:
    virtual ~PhysicsBackend() = default;
    /// Called after a scene is built and before its creation pass.
    virtual void SceneLoaded(Scene& scene) = 0;
    virtual void SceneUnloading(Scene& scene) = 0;
    /// One frame of simulation; trigger and collision events go to scene.Send...() as they happen.
    virtual void Step(Scene& scene, float scaledDeltaTime) = 0;
    virtual void KinematicChanged(ObjectNode& node) = 0;
    /// Code moved an object (SetPosition, SetRotation): its body follows.
    virtual void ObjectMoved(ObjectNode& node) = 0;
    /// The first object with a collider that a ray from `origin` along `direction` meets within
    /// `maxDistance` metres, or nullptr: what a tap or click on the 3D view touches.
    virtual ObjectNode* Pick(const Scene& scene, glm::vec3 origin, glm::vec3 direction,
                             float maxDistance) = 0;
};

/// The vehicle package as scripts and the touch controls reach it.
class VehicleBackend {
  public:
    virtual ~VehicleBackend() = default;
    /// The player's driving input, each from -1 to 1, held until changed.
    virtual void SetDriverInput(float throttle, float steer, float brake, float handbrake) = 0;
    /// The dashboard's speed reading in km/h; false when the scene has no dashboard.
    virtual bool SpeedReading(const Scene& scene, float* kmh) const = 0;
    /// Hands the player's car to the autopilot, along the scene's active autopilot path; false, with
    /// what is missing in `error`, when it cannot.
    virtual bool StartAutopilot(Scene& scene, std::string* error) = 0;
    /// The autopilot still has the car: driving, or braking to a stop once its level is over.
    virtual bool AutopilotDriving() const = 0;
};

/// The saved state as a whole: written to a file the player chose, read back from one, reset.
class SavedStateBackend {
  public:
    virtual ~SavedStateBackend() = default;
    virtual SaveTransfer Export(std::string_view path) = 0;
    virtual SaveTransfer Import(std::string_view path) = 0;
    /// Every key not in `keep` back to its never-written value, in one transaction.
    virtual void Reset(std::span<const std::string_view> keep) = 0;
    /// Where an export goes unless the player types another path.
    virtual std::string SuggestedPath() const = 0;
};

class DesktopBackend {
  public:
    virtual ~DesktopBackend() = default;
    virtual void OpenLink(std::string_view url) = 0;
};

}  // namespace cd
