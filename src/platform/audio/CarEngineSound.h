// The hum of the player's car: the catalogue's "motor" clip looped while the scene has a dashboard
// (the vehicle package's speed reading), louder with speed. It reads the vehicle package only through
// its speed reading, so the car's own code needs nothing for it; a scene without a car is silent.
#pragma once

#include "engine/Runtime.h"
#include "platform/audio/MixerAudio.h"

namespace cd {

class CarEngineSound {
  public:
    static constexpr const char* kClip = "motor";

    explicit CarEngineSound(MixerAudio& mixer) : mixer_(mixer) {}
    /// After each frame: starts, adjusts or stops the loop.
    void Update(const Runtime& runtime);

  private:
    MixerAudio& mixer_;
    bool playing_ = false;  ///< clips belong to the runtime, which a restart replaces: held by name
};

/// The loop's volume at a speed: an idle murmur at rest, full at 160 km/h and beyond.
float EngineVolume(float kmh);

}  // namespace cd
