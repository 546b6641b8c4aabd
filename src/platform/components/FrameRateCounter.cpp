/*
 * Adds up frames and unscaled seconds in Update, and once the span is full writes the rate to the
 * label and starts again from zero.
 */
#include "platform/components/FrameRateCounter.h"

#include <cmath>

#include "core/Log.h"
#include "core/Time.h"

namespace cd {

CD_REGISTER_COMPONENT(FrameRateCounter);

int FrameRateCounter::Rate(int frames, double seconds) {
    return seconds > 0.0 ? static_cast<int>(std::lround(frames / seconds)) : 0;
}

TextLabel FrameRateCounter::Target() const {
    return label.IsSet() ? label : gameObject().label();
}

void FrameRateCounter::Update() {
    ++frames_;
    seconds_ += UnscaledDeltaTime();
    // The division uses the time really gathered, not kSpan: at 7 ms a frame the span fills at
    // frame 72, and 72 / 0.504 s shows 143.
    if (seconds_ < kSpan) return;
    char buffer[32];
    std::string_view number = FormatInt(Rate(frames_, seconds_), buffer);
    char text[48];
    const size_t n = number.size();
    number.copy(text, n);
    constexpr std::string_view kUnit = " FPS";
    kUnit.copy(text + n, kUnit.size());
    Target().SetText(std::string_view(text, n + kUnit.size()));
    frames_ = 0;
    seconds_ = 0.0;
}

}  // namespace cd
