/*
 * Drives the counter with frames of a fixed length and reads its label, then checks the rate
 * calculation by itself.
 */
#include <gtest/gtest.h>

#include "platform/components/FrameRateCounter.h"
#include "support/EngineFixture.h"

namespace cd::test {
namespace {

class FrameRateCounterTest : public EngineFixture {};

TEST_F(FrameRateCounterTest, ShowsTheMeasuredRateWhileItsObjectIsActive) {
    Load(R"({"objects": [{"name": "FPSsayaci", "ui": {"type": "label", "text": ""},
                          "components": [{"class": "FrameRateCounter"}]}]})");
    Frames(29, 1.0f / 60.0f);
    EXPECT_EQ(Find("FPSsayaci")->widget->text, "") << "the first reading comes after half a second";
    Frames(1, 1.0f / 60.0f);
    EXPECT_EQ(Find("FPSsayaci")->widget->text, "60 FPS");
    // 75 frames of 1/150 s make the next half second: 75 / 0.5 = 150.
    Frames(75, 1.0f / 150.0f);
    EXPECT_EQ(Find("FPSsayaci")->widget->text, "150 FPS");
    scene().SetActive(Find("FPSsayaci"), false);
    // 40 frames of 1/30 s last 1.33 s, enough for a new reading if the counter were still running.
    Frames(40, 1.0f / 30.0f);
    EXPECT_EQ(Find("FPSsayaci")->widget->text, "150 FPS") << "a hidden counter does not count";
}

TEST(FrameRateCounterRateTest, RoundsToWholeFrames) {
    EXPECT_EQ(FrameRateCounter::Rate(75, 0.5), 150);
    EXPECT_EQ(FrameRateCounter::Rate(29, 0.5), 58);
    // No elapsed time gives 0 instead of a division by zero.
    EXPECT_EQ(FrameRateCounter::Rate(10, 0.0), 0);
}

}  // namespace
}  // namespace cd::test
