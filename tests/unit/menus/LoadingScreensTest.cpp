// The loading screens: the progress bar of a background load, and the two screens timed on scaled
// game time.
#include <gtest/gtest.h>

#include <cmath>

#include "core/Ui.h"
#include "engine/ComponentRegistry.h"
#include "menus/LoadingBar.h"
#include "support/EngineFixture.h"

namespace cd::test {
namespace {

// Drives loading screens frame by frame and checks what is visible after each stretch.
// LoadingBarTest starts a load through the component and watches a slider and the scene's count of
// routines. TimedScreenTest runs the same checks on two components that hide a screen after a set
// game time, turning seconds into frames at 60 a second and varying the runtime's timeScale. The
// time scale has to be set before the screen's scene is loaded, so that the whole wait runs under
// it.
class LoadingBarTest : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        WriteScene("Next", R"({"objects": [{"name": "N"}]})");
        // The slider starts at 0.5 so that both outcomes can be told apart: a load in progress
        // sets it to 0, an untouched slider stays at 0.5.
        Load(R"({"objects": [
            {"name": "Bar", "ui": {"type": "slider", "value": 0.5}},
            {"name": "Loader", "components": [{"class": "LoadingBar", "fields": {"progressBar": "Bar"}}]}]})");
    }
    // Looked up anew on each call, since the component belongs to the current scene. After Next
    // has replaced that scene there is no Loader left to find.
    LoadingBar& bar() { return *SceneObject(Find("Loader")).GetComponent<LoadingBar>(); }
    float shown() { return SceneObject(Find("Bar")).slider().value(); }
};

TEST_F(LoadingBarTest, ShowsTheProgressFromTheFrameTheLoadStartsUntilTheSceneIsReplaced) {
    runtime_.SetDeterministicLoads(true);
    bar().Load(*runtime_.sceneList().PositionOf("Next"));
    EXPECT_EQ(shown(), 0.0f) << "the first update comes at once, with the load's progress";
    // One routine keeps the bar up to date while the load runs. It belongs to the old scene and
    // goes away with it.
    EXPECT_EQ(scene().routineCount(), 1u);
    Frames(1);
    EXPECT_EQ(scene().name(), "Next");
}

TEST_F(LoadingBarTest, ALoadThatIsDoneAtItsFirstCheckNeverTouchesTheSlider) {
    bar().Load(7);  // outside the scene list: refused, and done at once
    EXPECT_EQ(shown(), 0.5f);
    EXPECT_EQ(scene().routineCount(), 0u);
    Frames(3);
    EXPECT_EQ(shown(), 0.5f);
    EXPECT_EQ(scene().name(), "Test");
}

struct TimedScreen {
    const char* cls;
    double seconds;     ///< of scaled game time until the screen is hidden
    bool showsAtStart;  ///< the component shows the screen itself when its scene starts
};

class TimedScreenTest : public EngineFixture, public ::testing::WithParamInterface<TimedScreen> {
  protected:
    /// The screen starts hidden in the scene when the component shows it itself, else shown.
    void LoadScreen() {
        // A component that shows its screen itself gets a hidden one, so seeing it later proves
        // the component acted.
        const std::string active = GetParam().showsAtStart ? "false" : "true";
        Load(R"({"objects": [{"name": "Screen", "active": )" + active + R"(},
            {"name": "Timer", "components": [{"class": ")" +
             std::string(GetParam().cls) + R"(", "fields": {"LoadingEkrani": "Screen"}}]}]})");
    }
    bool shown() { return Find("Screen")->activeSelf; }
    // Rounds instead of truncating, so an inexact product cannot lose a frame: 3.0 s is 180 frames
    // and 6.0 s is 360.
    int FramesFor(double seconds) { return static_cast<int>(std::lround(seconds * 60.0)); }
};

TEST_P(TimedScreenTest, HidesAfterItsSecondsOfScaledGameTimeAndLogsTheTimeItStarted) {
    // Time spent in an earlier scene makes the logged 1.5 the game's running time; time counted
    // from the screen's own scene would be 0.
    Load(R"({"objects": [{"name": "Before"}]})", "Before");
    Frames(90);  // 1.5 s of game time before the screen's scene
    LoadScreen();
    EXPECT_TRUE(shown());
    EXPECT_EQ(log_.back(), "1.5");
    // Six frames, a tenth of a second, are allowed on either side. For 3 s the screen must still
    // show after 174 frames and be gone after 186.
    Frames(FramesFor(GetParam().seconds) - 6);
    EXPECT_TRUE(shown());
    Frames(12);
    EXPECT_FALSE(shown());
}

TEST_P(TimedScreenTest, AtHalfTimeScaleTheWaitLastsTwiceAsLong) {
    runtime_.timeScale = 0.5f;
    LoadScreen();
    Frames(FramesFor(2 * GetParam().seconds) - 6);
    EXPECT_TRUE(shown());
    Frames(12);
    EXPECT_FALSE(shown());
}

TEST_P(TimedScreenTest, StandsStillWhilePaused) {
    // Almost zero, not zero: ten times a 3 s wait is 1800 frames, which add up to about 0.00003 s
    // of game time.
    runtime_.timeScale = 0.000001f;
    LoadScreen();
    Frames(FramesFor(10 * GetParam().seconds));
    EXPECT_TRUE(shown());
}

TEST_P(TimedScreenTest, HidingItEarlyIsFinalAndTheEndOfTheWaitChangesNothing) {
    LoadScreen();
    const ClassInfo& cls = *ComponentRegistry::Find(GetParam().cls);
    // Called by name through the registry because the two classes share the operation's name but
    // this test knows no common type for them.
    cls.FindOperation("ReklamYuklemeBekletmesi")->call(*SceneObject(Find("Timer")).component(0), "");
    EXPECT_FALSE(shown());
    Frames(FramesFor(GetParam().seconds) + 6);
    EXPECT_FALSE(shown());
    EXPECT_EQ(scene().routineCount(), 0u) << "the wait ended with its time";
}

// Kept apart from the parameterized tests, whose bodies run for both classes; the three-second one
// would show a hidden screen.
class SixSecondScreenTest : public EngineFixture {};

TEST_F(SixSecondScreenTest, NeverShowsAScreenTheSceneStartedWithout) {
    Load(R"({"objects": [{"name": "Screen", "active": false},
        {"name": "Timer", "components": [{"class": "ReklamYuklemeBekletme", "fields": {"LoadingEkrani": "Screen"}}]}]})");
    Frames(2);
    EXPECT_FALSE(Find("Screen")->activeSelf);
}

INSTANTIATE_TEST_SUITE_P(Screens, TimedScreenTest,
                         ::testing::Values(TimedScreen{"ReklamYuklemeOncesiLoadingSahne", 3.0, true},
                                           TimedScreen{"ReklamYuklemeBekletme", 6.0, false}),
                         [](const ::testing::TestParamInfo<TimedScreen>& info) {
                             return std::string(info.param.cls);
                         });

}  // namespace
}  // namespace cd::test
