// A loading screen's progress bar: loads a scene in the background by its scene-list position and
// shows the load's progress on a slider, once per frame, until the new scene replaces this one.
#pragma once

#include <cstdint>

#include "core/ComponentClass.h"

namespace cd {

class LoadingBar : public Component {
  public:
    Slider progressBar;  ///< runs from 0 to 1

    static void Describe(ClassBuilder<LoadingBar>& c) {
        c.Field("progressBar", &LoadingBar::progressBar);
        c.Operation("Load", &LoadingBar::Load);
    }

    /// `level` is a position in the scene list; returns at once.
    void Load(int32_t level);

  private:
    Routine startLoading(int32_t level);
};

}  // namespace cd
