// The garage's paint: eleven colour buttons paint the displayed body at once and save the colour
// number; every frame the body is painted again from the saved number, so a change made anywhere
// shows on the next frame.
#pragma once

#include "customise/Boya.h"

namespace cd {

class RenkAnaMenu : public Boya<RenkAnaMenu> {
  public:
    static void Describe(ClassBuilder<RenkAnaMenu>& c);
    void Update() override { PaintSaved(); }
    /// The button of colour number `colour` (1 to 11): paint, then save.
    void Choose(int32_t colour);
};

}  // namespace cd
