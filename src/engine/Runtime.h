// The one runtime: the loaded scene, scene loading, game time, the values that outlive scenes, the
// log, and the frame. The platform owns it and drives Frame(); the core/ facades reach it through
// Runtime::Current().
//
// Frame order (design contract):
//   1. input and platform events (the platform, before Frame)
//   2. physics step, with its trigger entry/exit and collision-begin events
//   3. pending scene-start steps
//   4. frame steps
//   5. resumed routines
//   6. late frame steps
//   7. deferred destroys (also after every phase) and scene loads
//   8. render (the platform, after Frame)
#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "core/DrivingKeys.h"
#include "core/Scenes.h"
#include "engine/AssetCatalog.h"
#include "engine/Backends.h"
#include "engine/Scene.h"
#include "engine/SceneList.h"
#include "engine/SceneLoader.h"

namespace cd {

class Runtime {
  public:
    struct Paths {
        std::filesystem::path scenes;     ///< scenes/ with scenes.json and prefabs/
        std::filesystem::path assets;     ///< assets/ of the source tree
        std::filesystem::path generated;  ///< assets generated at build time
    };

    Runtime();
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    /// The runtime the core/ facades use; set while a Runtime is installed.
    static Runtime& Current();
    static bool HasCurrent();
    void Install();
    void Uninstall();

    /// Reads the scene list and the asset catalogue.
    bool Open(const Paths& paths, std::string* error);
    const SceneList& sceneList() const { return sceneList_; }
    const AssetCatalog& assets() const { return assets_; }
    const SceneLoader& loader() const { return loader_; }

    // ---- Scenes -----------------------------------------------------------------------------------
    Scene* scene() const { return scene_.get(); }
    /// Loads a scene now and runs its creation and start steps. On a refused scene the current one
    /// stays, the message is logged, and false is returned with it.
    bool LoadSceneNow(std::string_view name, std::string* error = nullptr);
    bool LoadSceneNow(int position, std::string* error = nullptr);
    /// Replaces the scene with one built elsewhere (tests) and begins it.
    void AdoptScene(std::unique_ptr<Scene> scene);
    void RequestLoad(std::string_view name);
    std::shared_ptr<BackgroundLoad> RequestBackgroundLoad(int position);
    enum class LoadKinds { All, ByName };
    /// Applies a requested load; part of the end of every frame, and of automation steps (which apply
    /// loads by name at once and leave background loads to the frames).
    void ApplyPendingLoad(LoadKinds kinds = LoadKinds::All);
    /// Background loads finish at the end of the frame in which they start (repeatable headless runs).
    void SetDeterministicLoads(bool on) { deterministicLoads_ = on; }
    void UnloadScene();

    // ---- Frames and time --------------------------------------------------------------------------
    void Frame(float unscaledDeltaTime);
    long long frame() const { return frame_; }
    double gameTime() const { return gameTime_; }
    float deltaTime() const { return deltaTime_; }
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }

    // ---- Values that outlive scenes ---------------------------------------------------------------
    float timeScale = 1.0f;
    float listenerVolume = 1.0f;
    float effectsVolume = 1.0f;  ///< the player's sound setting, under the listener volume
    float musicVolume = 1.0f;    ///< the player's music setting, under the listener volume
    int qualityLevel = 3;
    int targetFrameRate = 60;
    int steeringMode = 0;  ///< the vehicle package's steering mode: 0 buttons, 1 tilt, 2 wheel, 3 joystick
    bool dashboardInMiles = false;                              ///< the dashboard shows mph instead of km/h
    DrivingBindings drivingBindings = kDefaultDrivingBindings;  ///< which key and pad control drives how
    int captureMode = 0;  ///< a rebinding waits for: 0 nothing, 1 a key, 2 a gamepad control
    int captured = 0;     ///< what it got (kCaptureWaiting, kCaptureCancelled or a code), until taken
    bool quitRequested = false;
    bool focused = true;  ///< the window has the focus and the application is in the foreground

    // ---- Log ----------------------------------------------------------------------------------------
    /// Every log line goes to every sink; sinks may be called from any thread, one line at a time.
    void AddLogSink(std::function<void(std::string_view)> sink);
    void ClearLogSinks();
    void WriteLog(std::string_view line);

    // ---- Platform ------------------------------------------------------------------------------------
    AudioBackend* audio = nullptr;
    PhysicsBackend* physics = nullptr;
    DesktopBackend* desktop = nullptr;
    SavedStateBackend* savedStateFiles = nullptr;
    VehicleBackend* vehicle = nullptr;
    std::map<std::string, std::string, std::less<>> config;

  private:
    class Background;
    void Replace(std::unique_ptr<Scene> next);

    SceneList sceneList_;
    AssetCatalog assets_;
    SceneLoader loader_{sceneList_, assets_};
    std::unique_ptr<Scene> scene_;
    std::optional<int> pendingPosition_;
    std::shared_ptr<Background> background_;
    bool deterministicLoads_ = false;

    long long frame_ = 0;
    double gameTime_ = 0;
    float deltaTime_ = 0;
    float unscaledDeltaTime_ = 0;

    std::mutex logMutex_;
    std::vector<std::function<void(std::string_view)>> logSinks_;
};

}  // namespace cd
