// The driving overlay and the end-of-level panels as a driving scene instantiates them: every panel's
// buttons show their ad and then reach the overlay's PauseMenu, whatever the panel is called.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/SavedState.h"
#include "store/StoreTestSupport.h"
#include "support/EngineFixture.h"

namespace cd::test {
namespace {

// Instantiates the project's own driving prefabs in a small scene and inspects how their buttons
// are wired, without clicking any. SetUp opens a store, installs it as SavedState and copies the
// prefabs into the fixture's directory, where Load can find them by name. The test then walks four
// panels under the overlay and checks both targets of each button's click event. TearDown
// withdraws the store before the fixture's members are destroyed.
class DrivingOverlayPrefabsTest : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        store_ = OpenQuiet(storeDir_.path());
        SavedState::Install(store_.get());
        // These are the prefabs from the source tree, so renaming an object or rebinding a button
        // there shows up here. copy_file throws if the destination already exists, so a name must
        // not be taken already.
        for (const auto& prefab : std::filesystem::directory_iterator(
                 std::filesystem::path(CITYDRIVE_SOURCE_DIR) / "scenes" / "prefabs")) {
            std::filesystem::copy_file(prefab.path(), dir_ / "scenes" / "prefabs" / prefab.path().filename());
        }
    }
    void TearDown() override {
        EngineFixture::TearDown();
        // SavedState was given a raw pointer while store_ keeps ownership. It is cleared here,
        // after the base teardown and before store_ is destroyed, so it is never left dangling.
        SavedState::Install(nullptr);
    }

    // Declared before store_ so that it is destroyed after it: the store goes while its directory
    // object still exists.
    ScratchDir storeDir_;
    std::unique_ptr<SqliteStore> store_;
};

TEST_F(DrivingOverlayPrefabsTest, EndOfLevelPanelsRestartOrGoBackToTheMenuThroughTheOverlay) {
    // Three panels are added as children of the overlay instance, two under names unlike their
    // prefab's. DenizeDustun and Reklamlar are not written here and have to come from the prefabs.
    Scene& s = Load(R"({"objects": [
        {"name": "Araba", "children": [{"prefab": "DenizSensoru", "name": "DenizSensoru",
                                        "fields": {"denizdustn": {"ArabaKontrolCanvasi": "Kontroller"}}}]},
        {"name": "Kontroller"},
        {"prefab": "MiniHarita", "name": "MiniHarita", "fields": {"MapKontrolScriptt": {"target": "Araba"}}},
        {"prefab": "SurusArayuzu", "name": "SurusArayuzu", "fields": {"BugTest": {"araba": "Araba"}}, "children": [
          {"prefab": "GorevTamamlandiPaneli", "name": "GorevTamamlandi"},
          {"prefab": "SureBittiPaneli", "name": "SureBittiCanvas"},
          {"prefab": "KaybettinPaneli", "name": "KaybettinUI"}]}]})");
    ObjectNode* overlay = s.FindPath("SurusArayuzu");
    ObjectNode* ads = s.FindPath("SurusArayuzu/Reklamlar");
    for (const char* panel : {"GorevTamamlandi", "SureBittiCanvas", "KaybettinUI", "DenizeDustun"}) {
        const std::string path = std::string("SurusArayuzu/") + panel;
        ASSERT_NE(s.FindPath(path), nullptr) << path;
        EXPECT_FALSE(s.FindPath(path)->activeSelf) << path << " waits for the level to end";
        EXPECT_FALSE(s.FindPath(path + "/Baslik")->widget->text.empty()) << path;
        struct Button {
            const char* path;
            const char* ad;
            const char* operation;
        };
        for (auto [button, ad, operation] : {Button{"/YenidenBasla", "ShowInterstitialAd", "YenidenBasla"},
                                             Button{"/AnaMenu", "ReklamGoster", "AnaMenuyeDon"}}) {
            // The event's targets are kept in call order, so index 0 is the ad and index 1 the
            // overlay's operation. Asserting the count first stops the test before either index
            // could run past the end.
            const Event& click = s.FindPath(path + button)->widget->onClick;
            ASSERT_EQ(click.targets.size(), 2u) << path << button;
            EXPECT_EQ(click.targets[0].object, ads) << path << button;
            EXPECT_EQ(click.targets[0].operation->name, ad) << path << button;
            EXPECT_EQ(click.targets[1].object, overlay) << path << button;
            EXPECT_EQ(click.targets[1].operation->name, operation) << path << button;
        }
    }
}

}  // namespace
}  // namespace cd::test
