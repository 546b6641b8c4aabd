/*
 * Turns the car's speed into the loop's volume, and handles a missing car and a missing clip alike
 * by stopping the loop once.
 */
#include "platform/audio/CarEngineSound.h"

#include <algorithm>
#include <cmath>

namespace cd {

float EngineVolume(float kmh) {
    // At 80 km/h this is 0.18 + 0.25 = 0.43; reversing counts by its magnitude.
    return 0.18f + 0.5f * std::clamp(std::fabs(kmh) / 160.0f, 0.0f, 1.0f);
}

void CarEngineSound::Update(const Runtime& runtime) {
    float kmh = 0.0f;
    const bool driving =
        runtime.scene() && runtime.vehicle && runtime.vehicle->SpeedReading(*runtime.scene(), &kmh);
    const ClipData* clip = driving ? runtime.assets().FindClip(kClip) : nullptr;
    if (!clip) {
        if (playing_) mixer_.StopLoop(kClip);
        playing_ = false;
        return;
    }
    mixer_.PlayLoop(*clip, EngineVolume(kmh));
    playing_ = true;
}

}  // namespace cd
