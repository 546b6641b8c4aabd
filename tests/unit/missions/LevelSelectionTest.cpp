// Choosing a level in one of the two lists: the mode keys and the level number are written, the
// other list's number is left alone, the loading overlay shows and the city loads.
#include <gtest/gtest.h>

#include "core/SavedState.h"
#include "engine/ComponentRegistry.h"
#include "store/StoreTestSupport.h"
#include "support/EngineFixture.h"

namespace cd::test {
namespace {

// Picks level 17 in each of two list components and checks the saved keys, the overlay and the
// scene change. Each Choice row gives a component class and the four values expected afterwards.
// The fixture builds its scene around that class, and the test reaches the operation by name
// through ComponentRegistry, so one body serves both lists.
struct Choice {
    const char* cls;
    int GorevSistemi, ParkSistemi, gorev, parkgorev;  ///< the keys after Gorev17Sec, from 5, 5, 3 and 4
};

class LevelSelectionTest : public EngineFixture, public ::testing::WithParamInterface<Choice> {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        store_ = OpenQuiet(storeDir_.path());
        SavedState::Install(store_.get());
        // The target scene must exist for the change to succeed; a single object is enough, as
        // just its name is checked.
        WriteScene("Sehir", R"({"objects": [{"name": "Bos"}]})");
        Load(std::string(R"({"objects": [{"name": "Loading", "active": false},
            {"name": "List", "components": [{"class": ")") +
             GetParam().cls + R"(", "fields": {"Loading": "Loading"}}]}]})");
    }
    void TearDown() override {
        EngineFixture::TearDown();
        // Withdraws the raw pointer while store_ still owns the store, so SavedState does not
        // outlive what it points to.
        SavedState::Install(nullptr);
    }

    ScratchDir storeDir_;
    std::unique_ptr<SqliteStore> store_;
};

TEST_P(LevelSelectionTest, Choosing17WritesItsKeysShowsTheOverlayAndLoadsTheCity) {
    // 5 is neither of the values a choice writes, so a mode key that was left alone cannot pass
    // for one set to 0 or 1.
    for (const char* key : {"GorevSistemi", "ParkSistemi"})
        SavedState::WriteInt(key, 5);
    SavedState::WriteInt("gorev", 3);
    SavedState::WriteInt("parkgorev", 4);
    const ClassInfo& cls = *ComponentRegistry::Find(GetParam().cls);
    // Level operations are looked up by name, so a missing one would go unnoticed until used. All
    // thirty are checked for presence, but just number 17 is called.
    for (int n = 1; n <= 30; ++n)
        ASSERT_NE(cls.FindOperation("Gorev" + std::to_string(n) + "Sec"), nullptr) << n;
    cls.FindOperation("Gorev17Sec")->call(*SceneObject(Find("List")).component(0), "");
    EXPECT_EQ(SavedState::ReadInt("GorevSistemi"), GetParam().GorevSistemi);
    EXPECT_EQ(SavedState::ReadInt("ParkSistemi"), GetParam().ParkSistemi);
    EXPECT_EQ(SavedState::ReadInt("gorev"), GetParam().gorev);
    EXPECT_EQ(SavedState::ReadInt("parkgorev"), GetParam().parkgorev);
    // Checked before the frame advances, while the scene holding the overlay is still loaded.
    EXPECT_TRUE(Find("Loading")->activeSelf);
    Frames(1);
    EXPECT_EQ(scene().name(), "Sehir");
}

// The rows mirror each other: the first list turns 3 into 17 and keeps 4, the second keeps 3 and
// turns 4 into 17.
INSTANTIATE_TEST_SUITE_P(Lists, LevelSelectionTest,
                         ::testing::Values(Choice{"GorevSecimi", 1, 0, 17, 4},
                                           Choice{"GorevSecPark", 0, 1, 3, 17}),
                         [](const ::testing::TestParamInfo<Choice>& info) {
                             return std::string(info.param.cls);
                         });

}  // namespace
}  // namespace cd::test
