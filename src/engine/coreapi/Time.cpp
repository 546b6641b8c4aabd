// Game time and the global time scale of core/Time.h.
#include "core/Time.h"
#include "engine/coreapi/CurrentRuntime.h"

namespace cd {

using coreapi::rt;

double GameTime() {
    return rt().gameTime();
}
float DeltaTime() {
    return rt().deltaTime();
}
float UnscaledDeltaTime() {
    return rt().unscaledDeltaTime();
}
float TimeScale() {
    return rt().timeScale;
}
void SetTimeScale(float scale) {
    rt().timeScale = scale;
}

}  // namespace cd
