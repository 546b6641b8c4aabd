#include "menus/LoadingBar.h"

#include <memory>

#include "core/Scenes.h"

namespace cd {

void LoadingBar::Load(int32_t level) {
    StartRoutine(startLoading(level), "startLoading");
}

Routine LoadingBar::startLoading(int32_t level) {
    // The first update comes in the frame the load starts; a load that is over (or refused) at its
    // first check leaves the slider as it was.
    std::shared_ptr<BackgroundLoad> load = LoadSceneInBackground(level);
    while (!load->isDone()) {
        progressBar.SetValue(load->progress());
        co_await NextFrame();
    }
}

CD_REGISTER_COMPONENT(LoadingBar);

}  // namespace cd
