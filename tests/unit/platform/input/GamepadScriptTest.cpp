/*
 * Turns pad scripts written as text into changes stamped with frame numbers, and checks the exact
 * message for each kind of bad line and for a file that cannot be read. The frame rate is an
 * argument of the parser, which converts seconds to frames with it. The good script is compared
 * change by change; the bad lines are rows of a table, each run as a test of its own.
 */
#include <gtest/gtest.h>

#include "platform/input/GamepadScript.h"

namespace cd {

// GoogleTest finds this through the argument's namespace, so it stands in cd and not in the test
// namespaces below. It makes a failed comparison of change lists readable.
void PrintTo(const PadChange& c, std::ostream* out) {
    *out << "{frame " << c.frame << ", control " << static_cast<int>(c.control) << ", " << c.value << "}";
}

namespace test {
namespace {

TEST(GamepadScriptTest, LinesBecomeChangesOnTheFrameClock) {
    GamepadScript script;
    std::string error;
    ASSERT_TRUE(ParseGamepadScript(R"(# the first screen
wait 1
press down
press down   # a second press, one frame at rest after the first
hold a 0.5
axis leftx -0.5
trigger right 1 2
axis leftx 0
release a
wait 0.25
)",
                                   10, &script, &error))
        << error;
    // At 10 frames a second, "wait 1" leads to frame 10. A press is down for one frame and at rest
    // for one, so the second begins at 12. The hold lasts 5 frames, 14 to 19, and the trigger 20
    // frames, 20 to 40, each followed by a frame at rest. Axis and release take no time, so both
    // fall on 41; the release is recorded although the button is already up.
    const std::vector<PadChange> expected = {
        {10, PadControl::Down, 1.0f},
        {11, PadControl::Down, 0.0f},
        {12, PadControl::Down, 1.0f},
        {13, PadControl::Down, 0.0f},
        {14, PadControl::A, 1.0f},
        {19, PadControl::A, 0.0f},
        {20, PadControl::LeftX, -0.5f},
        {20, PadControl::TriggerRight, 1.0f},
        {40, PadControl::TriggerRight, 0.0f},
        {41, PadControl::LeftX, 0.0f},
        {41, PadControl::A, 0.0f},
    };
    EXPECT_EQ(script.changes, expected);
    // 41 + 0.25 * 10 = 43.5, which rounds up to 44.
    EXPECT_EQ(script.frames, 44) << "41 plus a quarter second, rounded to whole frames";
}

struct BadLine {
    const char* what;
    const char* text;
    const char* error;
};

class GamepadScriptErrorTest : public ::testing::TestWithParam<BadLine> {};

TEST_P(GamepadScriptErrorTest, NamesTheLineAndWhatIsWrong) {
    GamepadScript script;
    std::string error;
    EXPECT_FALSE(ParseGamepadScript(GetParam().text, 60, &script, &error));
    // The whole message is compared, so any change to the parser's wording or its lists of names
    // must be made here too.
    EXPECT_EQ(error, GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, GamepadScriptErrorTest,
    ::testing::Values(
        BadLine{"unknown command", "wait 1\njump",
                "line 2: unknown command \"jump\" (wait, press, hold, release, axis, trigger)"},
        BadLine{
            "unknown button", "press z",
            "line 1: no button \"z\"; the buttons are a, b, x, y, back, guide, start, leftstick, rightstick, "
            "leftshoulder, rightshoulder, up, down, left, right"},
        BadLine{"unknown stick", "axis left 1",
                "line 1: no stick \"left\"; the sticks are leftx, lefty, rightx, righty"},
        BadLine{"unknown trigger", "trigger middle 1",
                "line 1: no trigger \"middle\"; the triggers are left, right"},
        BadLine{"stick beyond its range", "axis lefty -1.5", "line 1: -1.5 is outside -1 to 1"},
        BadLine{"trigger below rest", "trigger left -0.2 1", "line 1: -0.2 is outside 0 to 1"},
        BadLine{"negative wait", "wait -1", "line 1: -1 is outside 0 to 86400"},
        BadLine{"word for a number", "wait two", "line 1: \"two\" is not a number"},
        BadLine{"number with a unit", "hold a 2s", "line 1: \"2s\" is not a number"},
        BadLine{"missing duration of wait", "wait", "line 1: expected wait SECONDS"},
        BadLine{"one word too many", "press a b", "line 1: expected press BUTTON"},
        BadLine{"unclosed text", "press \"a", "line 1: a text in double quotes is not closed"}),
    [](const ::testing::TestParamInfo<BadLine>& info) {
        // Test names may hold only letters, digits and underscores: "wait two" style descriptions
        // get "_" for each space. Two descriptions that become the same name would clash.
        std::string name = info.param.what;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return name;
    });

TEST(GamepadScriptTest, AFileThatCannotBeReadIsAnError) {
    GamepadScript script;
    std::string error;
    // With no line to name, the message begins with the path instead.
    EXPECT_FALSE(ReadGamepadScript("/nonexistent/play.pad", 60, &script, &error));
    EXPECT_EQ(error, "/nonexistent/play.pad: cannot be read");
}

}  // namespace
}  // namespace test
}  // namespace cd
