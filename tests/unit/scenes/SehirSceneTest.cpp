// The city scene's data, checked the way a level designer would: loaded in every one of its 61 play
// modes, each mode must show exactly its own level, and every level must be winnable and unlock a
// real level.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "core/SavedKeys.h"
#include "core/SavedState.h"
#include "engine/ComponentAccess.h"
#include "engine/FieldValues.h"
#include "engine/Runtime.h"
#include "engine/TransformMath.h"
#include "missions/PuanSayaci.h"
#include "platform/store/SqliteStore.h"

namespace cd::test {
namespace {

// Keeps one runtime for a whole test and loads the city into it once per mode through LoadIn. The
// tests use a Scene reference or node pointer only until the next LoadIn.
class SehirSceneTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps test programs that run at the same time out of each other's folder.
        // Whatever an earlier process with the same id left there is removed before the store
        // opens.
        dir_ = std::filesystem::temp_directory_path() / ("citydrive-sehir-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir_);
        store_ = SqliteStore::Open(dir_, [](std::string_view) {});
        SavedState::Install(store_.get());
        runtime_.Install();
        // Each line is copied into a string, since a string_view does not own its text.
        runtime_.AddLogSink([this](std::string_view line) { log_.emplace_back(line); });
        std::string error;
        const std::filesystem::path root = CITYDRIVE_SOURCE_DIR;
        ASSERT_TRUE(runtime_.Open({root / "scenes", root / "assets", CITYDRIVE_GENERATED_DIR}, &error))
            << error;
    }
    void TearDown() override {
        runtime_.UnloadScene();
        runtime_.Uninstall();
        // The saved state drops its pointer before the store is destroyed, and the store closes
        // its files before their folder is deleted.
        SavedState::Install(nullptr);
        store_.reset();
        std::filesystem::remove_all(dir_);
    }

    // All four keys are written on each call, so nothing of the previous mode remains, and before
    // the load, because the tests look at the active level without running a frame. (1, 0, 7, 0)
    // is city mission 7, (0, 1, 0, 7) parking mission 7, and four zeros are free drive.
    Scene& LoadIn(int gorevSistemi, int parkSistemi, int gorev, int parkgorev) {
        SavedState::WriteInt(keys::GorevSistemi, gorevSistemi);
        SavedState::WriteInt(keys::ParkSistemi, parkSistemi);
        SavedState::WriteInt(keys::gorev, gorev);
        SavedState::WriteInt(keys::parkgorev, parkgorev);
        // From here log_ holds only what this load and the frames after it write.
        log_.clear();
        std::string error;
        EXPECT_TRUE(runtime_.LoadSceneNow("Sehir", &error)) << error;
        return *runtime_.scene();
    }

    // Visits the node itself, then its children depth first, inactive ones included. The node must
    // not be null.
    static void ForEachBelow(ObjectNode* node, const std::function<void(ObjectNode*)>& fn) {
        fn(node);
        for (ObjectNode* child : node->children)
            ForEachBelow(child, fn);
    }
    static int CountTagged(ObjectNode* root, std::string_view tag) {
        int count = 0;
        ForEachBelow(root, [&](ObjectNode* n) { count += n->tag == tag; });
        return count;
    }
    // Compares the exact class name and counts disabled components too: it tells that a component
    // is there, not that it runs.
    static bool HasClassBelow(ObjectNode* root, std::string_view cls) {
        bool found = false;
        ForEachBelow(root, [&](ObjectNode* n) {
            for (Component* c : n->components)
                found |= c->className() == cls;
        });
        return found;
    }
    /// Which of the thirty roots under `group` are active.
    static std::vector<int> ActiveRoots(Scene& s, const std::string& group, const std::string& stem) {
        std::vector<int> active;
        for (int n = 1; n <= 30; ++n) {
            ObjectNode* root = s.FindPath(group + "/" + stem + std::to_string(n));
            EXPECT_NE(root, nullptr) << group << "/" << stem << n;
            // activeInHierarchy also takes the parents into account, so a root that is switched on
            // under a switched-off group does not count as shown.
            if (root && root->activeInHierarchy) active.push_back(n);
        }
        return active;
    }

    /// The moving traffic cars of the traffic group.
    static std::vector<ObjectNode*> TrafficCars(Scene& s) {
        // Picks the cars by tag, whether they are active or not. The pointers belong to the loaded
        // scene.
        std::vector<ObjectNode*> cars;
        ForEachBelow(s.FindPath("TrafikSistemi"), [&](ObjectNode* n) {
            if (n->tag == "Trafik Arabalar") cars.push_back(n);
        });
        return cars;
    }

    std::filesystem::path dir_;
    std::unique_ptr<SqliteStore> store_;
    Runtime runtime_;
    std::vector<std::string> log_;
};

TEST_F(SehirSceneTest, EachCityMissionModeShowsItsOwnMissionWithAWayToWinIt) {
    for (int n = 1; n <= keys::kLevelCount; ++n) {
        SCOPED_TRACE("city mission " + std::to_string(n));
        Scene& s = LoadIn(1, 0, n, 0);
        // Comparing the whole list catches both faults at once: the level not shown, and a second
        // level shown beside it.
        EXPECT_EQ(ActiveRoots(s, "Gorevler", "Gorev"), std::vector<int>{n});
        EXPECT_TRUE(ActiveRoots(s, "ParkGorevleri", "Park").empty());
        ObjectNode* root = s.FindPath("Gorevler/Gorev" + std::to_string(n));
        ASSERT_NE(root, nullptr);
        EXPECT_TRUE(HasClassBelow(root, "GorevScripti"));

        // Stays null for a mission without a row in kPuanTablosu. It points into the table itself,
        // so the check below can compare addresses to tell whether an enabled component belongs to
        // this mission's row.
        const PuanSatiri* member = nullptr;
        for (const PuanSatiri& row : kPuanTablosu) {
            if (row.mission == n) member = &row;
        }
        int enabledMembers = 0;
        // Searches the whole scene rather than the mission root, so a member left enabled for
        // another mission is found wherever it sits.
        s.ForEachNode([&](ObjectNode* node) {
            for (Component* c : node->components) {
                for (const PuanSatiri& row : kPuanTablosu) {
                    if (c->className() == row.className && c->enabled()) {
                        ++enabledMembers;
                        EXPECT_EQ(&row, member) << row.className << " is enabled in mission " << n;
                    }
                }
            }
        });
        if (member) {
            EXPECT_EQ(enabledMembers, 8) << "one member on each of the eight detection objects";
            // Counting up to target in increments of step takes target / step objects: a target of
            // 50 with a step of 10 needs at least 5 tagged ones.
            EXPECT_GE(CountTagged(root, member->targetTag), member->target / member->step)
                << "targets tagged \"" << member->targetTag << "\" under the mission root";
        } else if (n == 6) {
            // Mission 6 has no row in the table and is not asked for a finish line; what wins it
            // is on the car's control canvas, outside the mission root.
            EXPECT_EQ(enabledMembers, 0);
            EXPECT_TRUE(HasClassBelow(s.FindPath("Canvas/ArabaKontrolCanvasi"), "SpeedTargetDashboard"));
        } else {
            EXPECT_EQ(enabledMembers, 0);
            EXPECT_TRUE(HasClassBelow(root, "FinishScript")) << "a finish line under the mission root";
        }
    }
}

TEST_F(SehirSceneTest, EachParkingModeShowsItsOwnBay) {
    for (int n = 1; n <= keys::kLevelCount; ++n) {
        SCOPED_TRACE("parking mission " + std::to_string(n));
        Scene& s = LoadIn(0, 1, 0, n);
        EXPECT_EQ(ActiveRoots(s, "ParkGorevleri", "Park"), std::vector<int>{n});
        EXPECT_TRUE(ActiveRoots(s, "Gorevler", "Gorev").empty());
        ObjectNode* root = s.FindPath("ParkGorevleri/Park" + std::to_string(n));
        ASSERT_NE(root, nullptr);
        EXPECT_TRUE(HasClassBelow(root, "ParkFinish"));
        EXPECT_TRUE(HasClassBelow(root, "ParkGorevveBaslangic"));
        // At least one obstacle is required; how many a bay has is left to the scene.
        EXPECT_GT(CountTagged(root, "parkengel"), 0);
    }
}

TEST_F(SehirSceneTest, FreeDriveShowsNoLevel) {
    Scene& s = LoadIn(0, 0, 0, 0);
    EXPECT_TRUE(ActiveRoots(s, "Gorevler", "Gorev").empty());
    EXPECT_TRUE(ActiveRoots(s, "ParkGorevleri", "Park").empty());
}

TEST_F(SehirSceneTest, EveryNextLevelKeyNamesALockKeyOfItsList) {
    // The mode does not matter here: the total at the end includes components of levels that free
    // drive does not show.
    Scene& s = LoadIn(0, 0, 0, 0);
    int levels = 0;
    s.ForEachNode([&](ObjectNode* node) {
        for (Component* c : node->components) {
            // Components are found by the field, not by class, so a new class with this field is
            // checked too and changes the total below.
            const FieldInfo* key = engine::StateOf(*c).info->FindField("SonrakiGorevKoduPrefsi");
            if (!key) continue;
            ++levels;
            const std::string text = ReadField(*c, *key).get<std::string>();
            // Only ParkFinish has to name a key of the parking list; the other classes must name
            // one of the city list.
            const bool parking = c->className() == "ParkFinish";
            bool named = false;
            // A key of any level in the list is accepted; the test does not ask that it be the one
            // right after.
            for (int n = 1; n <= keys::kLevelCount; ++n) {
                named |= text == (parking ? keys::ParkGorevKilit(n) : keys::GorevKilit(n));
            }
            EXPECT_TRUE(named) << Scene::PathOf(node) << " " << c->className() << " writes \"" << text
                               << "\"";
        }
    });
    // 20 finish lines, 30 bays, the speed target, and 9 members on each of 8 detection objects.
    EXPECT_EQ(levels, 20 + 30 + 1 + 9 * 8);
}

}  // namespace
}  // namespace cd::test

namespace cd::test {
namespace {

// Traffic follows its loops for a minute of free drive: every car keeps moving, and no two ever come
// nearer than a car's length and a half, at corners and crossings included.
TEST_F(SehirSceneTest, TrafficNeverMeetsOtherTraffic) {
    // Free drive shows traffic as the player's scenery switch says; a first start turns it on.
    SavedState::WriteInt(keys::TrafikSistemi, 1);
    // LoadIn does not write TrafikSistemi, so the value set above is still in place when the scene
    // loads.
    Scene& s = LoadIn(0, 0, 0, 0);
    const std::vector<ObjectNode*> cars = TrafficCars(s);
    // Without enough cars the distance check would prove nothing.
    ASSERT_GE(cars.size(), 100u);
    std::vector<Vec3> start;
    start.reserve(cars.size());
    for (ObjectNode* car : cars)
        start.push_back(WorldPosition(car));
    float nearest = 1e9f;
    for (int frame = 1; frame <= 3600; ++frame) {
        runtime_.Frame(1.0f / 60.0f);
        // Looks ten times a second instead of sixty: 100 cars make 4950 pairs, so the 600 looks
        // already take about 3 million distances.
        if (frame % 6) continue;
        for (size_t a = 0; a < cars.size(); ++a) {
            const Vec3 pa = WorldPosition(cars[a]);
            for (size_t b = a + 1; b < cars.size(); ++b) {
                const Vec3 d = pa - WorldPosition(cars[b]);
                // Height is left out: cars that are 3 apart in x and 4 in z count as 5 apart, even
                // if one is on a bridge above the other.
                nearest = std::min(nearest, std::sqrt(d.x * d.x + d.z * d.z));
            }
        }
    }
    EXPECT_GE(nearest, 6.5f);
    // Compares the place after the full minute with the starting place, in a straight line.
    for (size_t a = 0; a < cars.size(); ++a)
        EXPECT_GT(glm::length(WorldPosition(cars[a]) - start[a]), 1.0f) << Scene::PathOf(cars[a]);
    // The whole line has to match, so this text must follow any change to the wording of the
    // logged message.
    for (const std::string& line : log_)
        EXPECT_NE(line, "Trafikte araba çarpıştı");
}

// Every level, city or parking: in the first five seconds (the 3 s hold behind the barrier and the
// start) no traffic car comes into the car's lane near it.
TEST_F(SehirSceneTest, NoLevelStartsWithTrafficInTheCarsWay) {
    for (int parking = 0; parking <= 1; ++parking) {
        for (int n = 1; n <= keys::kLevelCount; ++n) {
            SCOPED_TRACE((parking ? "parking mission " : "city mission ") + std::to_string(n));
            // Each level is a new load, so the car lists and the player below are looked up again
            // every time.
            Scene& s = parking ? LoadIn(0, 1, 0, n) : LoadIn(1, 0, n, 0);
            const std::vector<ObjectNode*> cars = TrafficCars(s);
            ObjectNode* player = s.FindPath("Araba");
            float nearest = 1e9f;
            for (int frame = 1; frame <= 300; ++frame) {
                runtime_.Frame(1.0f / 60.0f);
                // Five seconds are 300 frames; every fifth one is looked at, which gives 60
                // samples.
                if (frame % 5) continue;
                const Vec3 at = WorldPosition(player);
                for (ObjectNode* car : cars) {
                    const Vec3 d = WorldPosition(car) - at;
                    nearest = std::min(nearest, std::sqrt(d.x * d.x + d.z * d.z));
                }
            }
            // The limit is a circle around the car, so traffic beside or behind it counts as much
            // as traffic ahead.
            EXPECT_GT(nearest, 7.0f);
        }
    }
}

}  // namespace
}  // namespace cd::test
