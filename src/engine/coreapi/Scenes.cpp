// Scene loading of core/Scenes.h, by the current runtime.
#include "core/Scenes.h"
#include "engine/coreapi/CurrentRuntime.h"

namespace cd {

using coreapi::rt;

void LoadScene(std::string_view name) {
    rt().RequestLoad(name);
}
std::shared_ptr<BackgroundLoad> LoadSceneInBackground(int position) {
    return rt().RequestBackgroundLoad(position);
}

}  // namespace cd
