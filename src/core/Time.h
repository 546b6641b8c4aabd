// Game time. Everything here is scaled by the global time scale, which outlives scenes.
#pragma once

namespace cd {

/// Scaled seconds since the application started.
double GameTime();
/// Scaled length of the current frame in seconds.
float DeltaTime();
/// Length of the current frame in real seconds.
float UnscaledDeltaTime();

float TimeScale();
void SetTimeScale(float scale);

}  // namespace cd
