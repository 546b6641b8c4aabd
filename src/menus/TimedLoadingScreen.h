// The two timed loading screens, which cover a scene while its ads load: one class told apart by its
// kind (how long it waits, whether it shows the screen itself), so that a scene names each by its own
// class. When its scene starts it logs the game time, waits on scaled game time (so the wait stands
// still while the game is paused), then hides the screen.
#pragma once

#include "core/ComponentClass.h"
#include "core/Log.h"
#include "core/Routine.h"
#include "core/Time.h"

namespace cd {

template <class Kind>
class TimedLoadingScreen : public Component {
  public:
    SceneObject LoadingEkrani;  ///< the loading screen

    static void Describe(ClassBuilder<TimedLoadingScreen>& c) {
        c.Field("LoadingEkrani", &TimedLoadingScreen::LoadingEkrani);
        c.Operation("ReklamYuklemeBekletmesi", &TimedLoadingScreen::ReklamYuklemeBekletmesi);
    }

    void Start() override {
        if (Kind::kShowsScreen) LoadingEkrani.SetActive(true);
        StartRoutine(HideAfterWait(), "ReklamYuklemeBekletmesi");
    }

    /// Hides the screen; the wait calls it, and a button may call it sooner.
    void ReklamYuklemeBekletmesi() { LoadingEkrani.SetActive(false); }

  private:
    Routine HideAfterWait() {
        char buffer[32];
        Log(FormatFloat(static_cast<float>(GameTime()), buffer));
        co_await WaitSeconds(Kind::kSeconds);
        ReklamYuklemeBekletmesi();
    }
};

}  // namespace cd
