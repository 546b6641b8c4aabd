// The touch-control panel: the control set each steering mode shows, the start without mobile
// controls, a desktop's wait for the first touch, the controls' size, and the one steering mode that
// carries over into the next scene.
#include <gtest/gtest.h>

#include "core/Vehicle.h"
#include "platform/input/InputState.h"
#include "support/EngineFixture.h"

namespace cd::test {
namespace {

// The order matters: `Shown()` reports in it, so the lists in the mode cases must follow it too.
const char* const kControls[] = {"Gaz",     "GazPedali", "Sol",    "Sag",   "Fren",    "Direksiyon",
                                 "ElFreni", "Nitro",     "DNitro", "Vites", "Joystick"};

// Builds a panel with one button for each name in `kControls`, tied to the component's fields by
// relative paths. `extra` is pasted as raw JSON behind the last field, so it must begin with a
// comma.
std::string PanelScene(bool mobile = true, const std::string& extra = "") {
    std::string children;
    for (const char* c : kControls) {
        // Only the left button and the brake get places of their own, because the tests follow the
        // brake from its own place to the left button's. The left button is also the only one
        // anchored to the left edge.
        std::string pos =
            std::string(c) == "Sol" ? "[40, -40]" : (std::string(c) == "Fren" ? "[-280, -40]" : "[0, 0]");
        std::string anchor = std::string(c) == "Sol" ? "[0, 1]" : "[1, 1]";
        if (!children.empty()) children += ",";
        children.append(R"({"name": ")").append(c).append(R"(", "ui": {"type": "button", "anchor": )");
        children.append(anchor).append(R"(, "pos": )").append(pos).append("}}");
    }
    return R"({"objects": [{"name": "Panel", "ui": {"type": "panel"}, "components": [{"class": "TouchControlPanel", "fields": {
        "gas": "./Gaz", "gradualGas": "./GazPedali", "left": "./Sol", "right": "./Sag", "brake": "./Fren",
        "steeringWheel": "./Direksiyon", "handbrake": "./ElFreni", "boost": "./Nitro", "wheelBoost": "./DNitro",
        "gear": "./Vites", "joystick": "./Joystick", "mobileControls": )" +
           std::string(mobile ? "true" : "false") + extra + "}}], \"children\": [" + children + "]}]}";
}

struct ModeCase {
    int mode;
    std::vector<std::string> shown;
    bool brakeAtLeft;
};

class TouchControlPanelTest : public EngineFixture, public ::testing::WithParamInterface<ModeCase> {
  protected:
    std::vector<std::string> Shown() {
        std::vector<std::string> shown;
        for (const char* c : kControls) {
            // Reads the control's own flag, which says nothing of whether its parent is active.
            if (Find(std::string("Panel/") + c)->activeSelf) shown.push_back(c);
        }
        return shown;
    }
    glm::vec2 BrakePos() { return Find("Panel/Fren")->widget->pos; }
};

TEST_P(TouchControlPanelTest, EachModeShowsItsControlSet) {
    // Set before the load, so that the panel already starts in this mode.
    runtime_.steeringMode = GetParam().mode;
    Load(PanelScene());
    EXPECT_EQ(Shown(), GetParam().shown) << "mode " << GetParam().mode;
    EXPECT_EQ(BrakePos(), GetParam().brakeAtLeft ? glm::vec2(40, -40) : glm::vec2(-280, -40));
    // The scene's two-number anchor stands in the widget as a pair given twice: [0, 1] becomes (0,
    // 1, 0, 1).
    EXPECT_EQ(Find("Panel/Fren")->widget->anchor,
              GetParam().brakeAtLeft ? Vec4(0, 1, 0, 1) : Vec4(1, 1, 1, 1));
}

// Tilt shows no left or right button, which leaves the left button's place free for the brake. The
// wheel mode swaps "Gaz" and "Nitro" for "GazPedali" and "DNitro".
INSTANTIATE_TEST_SUITE_P(
    Modes, TouchControlPanelTest,
    ::testing::Values(
        ModeCase{kSteeringButtons, {"Gaz", "Sol", "Sag", "Fren", "ElFreni", "Nitro", "Vites"}, false},
        ModeCase{kSteeringTilt, {"Gaz", "Fren", "ElFreni", "Nitro", "Vites"}, true},
        ModeCase{kSteeringWheel, {"GazPedali", "Fren", "Direksiyon", "ElFreni", "DNitro", "Vites"}, false},
        ModeCase{kSteeringJoystick, {"Gaz", "Fren", "ElFreni", "Nitro", "Vites", "Joystick"}, false}));

class TouchControlPanelStartTest : public EngineFixture {};

TEST_F(TouchControlPanelStartTest, WithoutMobileControlsEveryControlIsHiddenAndThePanelOff) {
    Load(PanelScene(false));
    for (const char* c : kControls)
        EXPECT_FALSE(Find(std::string("Panel/") + c)->activeSelf) << c;
    // The panel's only component is the `TouchControlPanel` itself; it switches off along with its
    // controls.
    EXPECT_FALSE(Find("Panel")->components[0]->enabled());
}

// Guards against the brake keeping the left button's place: the panel has to remember where the
// brake stood before tilt moved it.
TEST_F(TouchControlPanelStartTest, TheBrakeReturnsToItsPlaceWhenTheModeLeavesTilt) {
    runtime_.steeringMode = kSteeringTilt;
    Load(PanelScene());
    ASSERT_EQ(Find("Panel/Fren")->widget->pos, glm::vec2(40, -40));
    SetSteeringMode(kSteeringWheel);
    // The panel gets one frame to take up the new mode before its controls are looked at.
    Frames(1);
    EXPECT_EQ(Find("Panel/Fren")->widget->pos, glm::vec2(-280, -40));
    EXPECT_TRUE(Find("Panel/Direksiyon")->activeSelf);
}

/// A desktop without a touch screen: the controls wait for the first touch unless always shown.
class DesktopInput {
  public:
    // The input state is shared by the whole program, so the destructor sets the flag back even
    // when a failed assertion leaves the test early.
    DesktopInput() { CurrentInput().touchScreen = false; }
    ~DesktopInput() { CurrentInput().touchScreen = true; }
};

TEST_F(TouchControlPanelStartTest, OnADesktopTheControlsWaitForTheFirstTouchOrTheSetting) {
    struct Case {
        std::string fields;
        bool shownBeforeATouch;
    };
    for (const Case& c : {Case{"", false}, Case{R"(, "alwaysShown": true)", true}}) {
        // Made before the load, so the panel starts without a touch screen, and made anew for each
        // case, because the first touch below sets the flag.
        DesktopInput desktop;
        Load(PanelScene(true, c.fields));
        EXPECT_EQ(Find("Panel/Sol")->activeSelf, c.shownBeforeATouch) << c.fields;
        EXPECT_EQ(Find("Panel/Gaz")->activeSelf, c.shownBeforeATouch) << c.fields;
        // Stands for the first touch. With `alwaysShown` the controls are already there and must
        // simply stay.
        CurrentInput().touchScreen = true;
        Frames(1);
        EXPECT_TRUE(Find("Panel/Sol")->activeSelf) << c.fields;
        EXPECT_FALSE(Find("Panel/Direksiyon")->activeSelf) << "the mode's set, no more: " << c.fields;
    }
}

// At a scale of 1.5 the left button's place (40, -40) becomes (60, -60), and the brake's own
// (-280, -40) becomes (-420, -60).
TEST_F(TouchControlPanelStartTest, TheScaleSizesTheControlsAndTheirDistanceFromTheEdges) {
    runtime_.steeringMode = kSteeringTilt;
    Load(PanelScene(true, R"(, "controlScale": 1.5)"));
    // The left button is hidden in tilt, yet it is sized like the rest.
    EXPECT_EQ(Find("Panel/Sol")->widget->size, glm::vec2(150, 60));
    EXPECT_EQ(Find("Panel/Fren")->widget->pos, glm::vec2(60, -60))
        << "tilt: at the left button's scaled place";
    SetSteeringMode(kSteeringButtons);
    Frames(1);
    EXPECT_EQ(Find("Panel/Fren")->widget->pos, glm::vec2(-420, -60));
    // A change of mode must not scale again: a second 1.5 would make 150 by 60 into 225 by 90.
    EXPECT_EQ(Find("Panel/Fren")->widget->size, glm::vec2(150, 60)) << "sized once";
}

// The mode is changed while a scene without any panel is loaded, so it has to be kept outside the
// panel and read when the next one starts.
TEST_F(TouchControlPanelStartTest, TheSteeringModeCarriesOverIntoTheNextScene) {
    WriteScene("Menu", R"({"objects": [{"name": "Empty"}]})");
    Load(PanelScene(), "Drive");
    ASSERT_TRUE(runtime_.LoadSceneNow("Menu"));
    SetSteeringMode(kSteeringWheel);
    // Not a known mode: the call changes nothing and the wheel stays chosen.
    SetSteeringMode(7);
    EXPECT_EQ(SteeringMode(), kSteeringWheel) << "an unknown mode is refused";
    ASSERT_TRUE(runtime_.LoadSceneNow("Drive"));
    // The same scene showed the button set on its first load; now it must open with the wheel.
    EXPECT_TRUE(Find("Panel/Direksiyon")->activeSelf);
    EXPECT_FALSE(Find("Panel/Sol")->activeSelf);
    EXPECT_EQ(SteeringMode(), kSteeringWheel);
}

}  // namespace
}  // namespace cd::test
