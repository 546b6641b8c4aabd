/*
 * Checks which control the keyboard's focus and Escape reach in a scene. `CollectFocusable` lists
 * the controls and `StepFocus` walks that list, while the `Find` functions pick the cancel button
 * and the modal or covering panel. The tests switch nodes on and off with `SetActive` and ask
 * again, since the answers follow the scene's present state. A visible modal panel narrows both
 * the focus list and the search for the cancel button.
 */
#include <gtest/gtest.h>

#include "platform/ui/UiNavigation.h"
#include "support/EngineFixture.h"

namespace cd::test {
namespace {

class UiNavigationTest : public EngineFixture {
  protected:
    // The title is a label and "Locked" is not interactable, so neither may take the focus.
    // "Pause", which is modal, and "Dialog", which is not, start hidden, and each holds a cancel
    // button of its own.
    void SetUp() override {
        EngineFixture::SetUp();
        Load(R"({"objects": [{"name": "Canvas", "ui": {"type": "panel"}, "children": [
            {"name": "Title", "ui": {"type": "label", "text": "Ayarlar"}},
            {"name": "Name", "ui": {"type": "input"}},
            {"name": "Volume", "ui": {"type": "slider"}},
            {"name": "Locked", "ui": {"type": "button", "interactable": false}},
            {"name": "Back", "ui": {"type": "button", "cancel": true}},
            {"name": "Pause", "active": false, "ui": {"type": "panel", "modal": true}, "children": [
                {"name": "Resume", "ui": {"type": "button", "cancel": true}},
                {"name": "Menu", "ui": {"type": "button"}}]},
            {"name": "Dialog", "active": false, "ui": {"type": "panel"}, "children": [
                {"name": "Ok", "ui": {"type": "button"}},
                {"name": "Close", "ui": {"type": "button", "cancel": true}}]}
        ]}]})");
    }
    // Collected anew on each call, so a list taken before a `SetActive` does not show its effect.
    std::vector<ObjectNode*> Order() {
        std::vector<ObjectNode*> order;
        CollectFocusable(scene(), &order);
        return order;
    }
};

TEST_F(UiNavigationTest, TabStepsThroughVisibleInteractableControlsInSceneOrderAndWraps) {
    const std::vector<ObjectNode*> order = Order();
    ASSERT_EQ(order,
              (std::vector<ObjectNode*>{Find("Canvas/Name"), Find("Canvas/Volume"), Find("Canvas/Back")}));
    // With no control focused, a step forward gives the first and a step back the last. A control
    // that is not in the list, such as the title below, counts as none.
    EXPECT_EQ(StepFocus(order, nullptr, 1), Find("Canvas/Name"));
    EXPECT_EQ(StepFocus(order, nullptr, -1), Find("Canvas/Back"));
    EXPECT_EQ(StepFocus(order, Find("Canvas/Back"), 1), Find("Canvas/Name"));
    EXPECT_EQ(StepFocus(order, Find("Canvas/Name"), -1), Find("Canvas/Back"));
    EXPECT_EQ(StepFocus(order, Find("Canvas/Title"), 1), Find("Canvas/Name"))
        << "from a control that is gone";
    EXPECT_EQ(StepFocus({}, nullptr, 1), nullptr);
}

// "Dialog" comes after "Back" in the scene, so once visible it lies on top and its own cancel
// button wins.
TEST_F(UiNavigationTest, EscapePressesTheCancelButtonOfTheTopmostVisiblePanel) {
    EXPECT_EQ(FindCancelButton(scene()), Find("Canvas/Back"));
    scene().SetActive(Find("Canvas/Dialog"), true);
    EXPECT_EQ(FindCancelButton(scene()), Find("Canvas/Dialog/Close"));
    // Name, Volume and Back, with the dialog's Ok and Close.
    EXPECT_EQ(Order().size(), 5u);
    scene().SetActive(Find("Canvas/Dialog"), false);
    scene().SetActive(Find("Canvas/Back"), false);
    // The cancel buttons of the two hidden panels do not stand in for the hidden "Back".
    EXPECT_EQ(FindCancelButton(scene()), nullptr);
}

TEST_F(UiNavigationTest, AVisibleModalPanelKeepsTheFocusAndTheCancelInsideIt) {
    scene().SetActive(Find("Canvas/Pause"), true);
    EXPECT_EQ(FindModalPanel(scene()), Find("Canvas/Pause"));
    EXPECT_EQ(Order(), (std::vector<ObjectNode*>{Find("Canvas/Pause/Resume"), Find("Canvas/Pause/Menu")}));
    EXPECT_EQ(StepFocus(Order(), Find("Canvas/Name"), 1), Find("Canvas/Pause/Resume"))
        << "from a control behind the panel";
    scene().SetActive(Find("Canvas/Dialog"), true);
    EXPECT_EQ(FindCancelButton(scene()), Find("Canvas/Pause/Resume"))
        << "a panel drawn later but not modal does not take Escape from the modal one";
    // Still only Resume and Menu: the dialog's buttons stay out while the modal panel is visible.
    EXPECT_EQ(Order().size(), 2u);
    scene().SetActive(Find("Canvas/Pause"), false);
    EXPECT_EQ(FindModalPanel(scene()), nullptr);
    EXPECT_EQ(FindCancelButton(scene()), Find("Canvas/Dialog/Close"));
    EXPECT_EQ(Order().size(), 5u);
}

TEST_F(UiNavigationTest, OnlyAVisibleCoveringPanelCoversTheInterface) {
    Load(R"({"objects": [{"name": "Canvas", "ui": {"type": "panel"}, "children": [
        {"name": "Gauge", "ui": {"type": "gauge"}},
        {"name": "Map", "active": false, "ui": {"type": "panel", "modal": true, "covers": true}, "children": [
            {"name": "Close", "ui": {"type": "button", "cancel": true}}]}]}]})");
    // The `covers` flag alone is not enough: the map is still inactive.
    EXPECT_EQ(FindCoveringPanel(scene()), nullptr);
    scene().SetActive(Find("Canvas/Map"), true);
    ASSERT_EQ(FindCoveringPanel(scene()), Find("Canvas/Map"));
    // Decided by the tree: "Close" is a child of the map, "Gauge" only its sibling.
    EXPECT_TRUE(IsInside(Find("Canvas/Map/Close"), Find("Canvas/Map")));
    EXPECT_FALSE(IsInside(Find("Canvas/Gauge"), Find("Canvas/Map")));
}

}  // namespace
}  // namespace cd::test
