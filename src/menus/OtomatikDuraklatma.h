// Pauses the drive when the player leaves the game (another window takes the focus, a phone sends
// the game to the background), as the pause button would: the pause panel shows and waits for the
// player's Devam Et. The player may turn it off in the settings ("OtomatikDuraklatma" 2; any other value,
// never chosen included, keeps it on). On the driving overlay, beside its PauseMenu.
#pragma once

#include "core/ComponentClass.h"

namespace cd {

class OtomatikDuraklatma : public Component {
  public:
    /// The pause button: while it is shown the drive may be paused (a level-end panel hides it).
    SceneObject PauseMenuButonKaldir;

    static void Describe(ClassBuilder<OtomatikDuraklatma>& c) {
        c.Field("PauseMenuButonKaldir", &OtomatikDuraklatma::PauseMenuButonKaldir);
    }

    /// A scene started while the player is away pauses at its first frame.
    void Start() override { wasFocused_ = true; }
    void Update() override;

  private:
    bool wasFocused_ = true;
};

}  // namespace cd
