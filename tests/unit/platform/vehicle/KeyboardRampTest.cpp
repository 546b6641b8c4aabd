// The keyboard's ramps and the pad's dead zones, on their own.
#include <gtest/gtest.h>

#include "engine/Runtime.h"
#include "platform/input/InputState.h"
#include "platform/vehicle/DriverInput.h"
#include "platform/vehicle/KeyboardRamp.h"

namespace cd::test {
namespace {

struct RampCase {
    const char* what;
    float value, target, dt, expected;
};

TEST(KeyboardRampTest, OutSlowlyBackQuicklyAcrossTheCentreBoth) {
    // Out at 2 a second, back at 8.
    const RampCase cases[] = {
        {"out from the centre", 0.0f, 1.0f, 0.1f, 0.2f},
        {"out, never past the target", 0.9f, 1.0f, 0.1f, 1.0f},
        {"back toward the centre", 1.0f, 0.0f, 0.1f, 0.2f},
        {"back to a smaller value of the same side", 1.0f, 0.5f, 0.1f, 0.5f},
        {"to the other side: back to the centre first", 1.0f, -1.0f, 0.1f, 0.2f},
        {"past the centre within the step, then out", 0.4f, -1.0f, 0.1f, -0.1f},
        {"the left side mirrors the right", -1.0f, 0.0f, 0.1f, -0.2f},
        {"no time, no change", 0.3f, 1.0f, 0.0f, 0.3f},
    };
    for (const RampCase& c : cases)
        EXPECT_NEAR(Ramp(c.value, c.target, 2.0f, 8.0f, c.dt), c.expected, 1e-5f) << c.what;
}

TEST(KeyboardRampTest, RampsSteeringAndThrottleAndPassesTheRest) {
    KeyboardRamp ramp;
    const KeyRates rates{1.0f, 4.0f, 2.0f, 5.0f};
    DriverInput keys;
    keys.steer = -1;
    keys.throttle = 1;
    keys.handbrake = 1;
    keys.boost = true;
    const DriverInput first = ramp.Apply(keys, rates, 0.25f);
    EXPECT_FLOAT_EQ(first.steer, -0.25f);
    EXPECT_FLOAT_EQ(first.throttle, 0.5f);
    EXPECT_FLOAT_EQ(first.handbrake, 1.0f) << "the handbrake is not ramped";
    EXPECT_TRUE(first.boost);
    const DriverInput released = ramp.Apply(DriverInput{}, rates, 0.05f);
    EXPECT_FLOAT_EQ(released.steer, -0.05f);
    EXPECT_FLOAT_EQ(released.throttle, 0.25f);
    ramp.Reset();
    EXPECT_FLOAT_EQ(ramp.Apply(DriverInput{}, rates, 0.0f).throttle, 0.0f);
}

TEST(PadInputTest, SticksAndTriggersAreAnalogueWithADeadZone) {
    Runtime runtime;  // the default driving bindings
    runtime.Install();
    InputState in;
    in.gamepad = true;
    const struct {
        float stick, right, left, steer, throttle;
    } cases[] = {
        {0.1f, 0.04f, 0.0f, 0.0f, 0.0f},      // resting drift reads nothing
        {1.0f, 1.0f, 0.0f, 1.0f, 1.0f},       // full travel is still full
        {-0.575f, 0.53f, 0.0f, -0.5f, 0.5f},  // half way beyond the dead zone is half
        {0.0f, 1.0f, 1.0f, 0.0f, 0.0f},       // both triggers cancel
        {0.0f, 0.0f, 0.53f, 0.0f, -0.5f},     // the left trigger brakes and reverses by its travel
    };
    for (const auto& c : cases) {
        in.padAxes[0] = c.stick;  // SDL's axes: 0 the left stick's x, 4 and 5 the triggers
        in.padAxes[5] = c.right;
        in.padAxes[4] = c.left;
        const DriverInput pad = PadInput(in);
        EXPECT_NEAR(pad.steer, c.steer, 1e-3f) << "stick " << c.stick;
        EXPECT_NEAR(pad.throttle, c.throttle, 1e-3f) << "triggers " << c.right << " " << c.left;
    }
    in.gamepad = false;
    in.padAxes[0] = 1;
    EXPECT_EQ(PadInput(in).steer, 0.0f) << "no pad, no input";
    runtime.Uninstall();
}

}  // namespace
}  // namespace cd::test
