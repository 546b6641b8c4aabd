// Back to the menu and restarts from the pause menu, seen from the scene that requested them (the
// menu's own start, which clears "gorev", hides that in a script).
#include <gtest/gtest.h>

#include "core/SavedState.h"
#include "menus/PauseMenu.h"
#include "store/StoreTestSupport.h"
#include "support/EngineFixture.h"

namespace cd::test {
namespace {

// Runs the pause menu's ways out against a real store and follows them across the scene change.
// SetUp installs the store, writes tiny target scenes, loads a scene with the menu and then seeds
// four saved numbers. Each Leaving row names an operation, the scene it must reach and the mode
// keys expected afterwards. Checks on the old scene come before the frame advances, because its
// objects are gone after that.
class PauseMenuTest : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        store_ = OpenQuiet(storeDir_.path());
        SavedState::Install(store_.get());
        for (const char* name : {"AnaMenu", "Sehir", "TestAlani"})
            WriteScene(name, R"({"objects": [{"name": "Bos"}]})");
        Load(R"({"objects": [
            {"name": "Panel", "active": false}, {"name": "Loading", "active": false},
            {"name": "Menu", "components": [{"class": "PauseMenu", "fields": {"PauseMenuPaneli": "Panel", "Loading": "Loading"}}]}]})");
        // The mode keys start at 1, so the reset to 0 on going to the menu is visible. The two
        // mission numbers differ, so a mix-up of their keys would show.
        SavedState::WriteInt("GorevSistemi", 1);
        SavedState::WriteInt("ParkSistemi", 1);
        SavedState::WriteInt("gorev", 12);
        SavedState::WriteInt("parkgorev", 7);
    }
    void TearDown() override {
        EngineFixture::TearDown();
        // SavedState holds a raw pointer to store_, which must be withdrawn before the member is
        // destroyed.
        SavedState::Install(nullptr);
    }
    PauseMenu& menu() { return *SceneObject(Find("Menu")).GetComponent<PauseMenu>(); }

    ScratchDir storeDir_;
    std::unique_ptr<SqliteStore> store_;
};

struct Leaving {
    // A member pointer lets one test body call any of the operations on the menu found in the
    // current scene.
    void (PauseMenu::*operation)();
    const char* scene;
    int modeKeys;  ///< what "GorevSistemi" and "ParkSistemi" hold afterwards
};

class PauseMenuLeavingTest : public PauseMenuTest, public ::testing::WithParamInterface<Leaving> {};

TEST_P(PauseMenuLeavingTest, ShowsTheOverlayUnpausesAndLoadsKeepingTheMissionNumbers) {
    // Pausing first gives the time scale and volume checks below something to undo.
    menu().DuraklatButon();
    (menu().*GetParam().operation)();
    EXPECT_TRUE(Find("Loading")->activeSelf) << "shown while this scene is still up";
    EXPECT_EQ(scene().name(), "Test") << "the load waits for the end of the frame";
    Frames(1);
    EXPECT_EQ(scene().name(), GetParam().scene);
    EXPECT_EQ(runtime_.timeScale, 1.0f);
    EXPECT_EQ(runtime_.listenerVolume, 1.0f);
    EXPECT_EQ(SavedState::ReadInt("GorevSistemi"), GetParam().modeKeys);
    EXPECT_EQ(SavedState::ReadInt("ParkSistemi"), GetParam().modeKeys);
    EXPECT_EQ(SavedState::ReadInt("gorev"), 12);
    EXPECT_EQ(SavedState::ReadInt("parkgorev"), 7);
}

INSTANTIATE_TEST_SUITE_P(Buttons, PauseMenuLeavingTest,
                         ::testing::Values(Leaving{&PauseMenu::AnaMenuyeDon, "AnaMenu", 0},
                                           Leaving{&PauseMenu::YenidenBasla, "Sehir", 1},
                                           Leaving{&PauseMenu::YenidenBaslaTestAlani, "TestAlani", 1}));

}  // namespace
}  // namespace cd::test
