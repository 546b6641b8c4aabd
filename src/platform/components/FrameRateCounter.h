// The on-screen frames-per-second counter: the frame rate measured over the last half second, shown
// as "143 FPS" on its label. It counts only while its object is active, which is how the settings'
// toggle shows and hides it. The label is its `label` field, or its own object's when that is empty.
#pragma once

#include "core/ComponentClass.h"

namespace cd {

class FrameRateCounter : public Component {
  public:
    TextLabel label;

    static void Describe(ClassBuilder<FrameRateCounter>& c) { c.Field("label", &FrameRateCounter::label); }

    void Update() override;

    /// Frames per second from a count over a span of unscaled seconds, rounded; 0 for no span.
    static int Rate(int frames, double seconds);

  private:
    static constexpr double kSpan = 0.5;  ///< seconds each reading averages
    TextLabel Target() const;

    int frames_ = 0;
    double seconds_ = 0.0;
};

}  // namespace cd
