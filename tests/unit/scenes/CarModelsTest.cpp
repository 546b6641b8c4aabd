// The eight cars as the test area loads them: every model mesh they name can be drawn, each car has
// the parts the garage and the lamps work with, its wheels are as big as its handling says, and no
// two cars have the same shape.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "core/SavedKeys.h"
#include "core/SavedState.h"
#include "engine/ModelMeshes.h"
#include "engine/Runtime.h"
#include "platform/render/ModelFile.h"
#include "platform/vehicle/VehicleController.h"
#include "store/StoreTestSupport.h"

namespace cd::test {
namespace {

const std::filesystem::path kSource = CITYDRIVE_SOURCE_DIR;

struct Extent {
    // Starts inside out, so the first vertex sets both corners. With no vertices it stays that
    // way, and hi - lo is about -2e9 on each axis.
    glm::vec3 lo{1e9f}, hi{-1e9f};
};

// Loads the test area afresh for each test, finds objects by their scene path, and reads their
// geometry straight from the .glb files under assets/models.
class CarModelsTest : public ::testing::Test {
  protected:
    // A failed ASSERT here skips the test body, but gtest still calls TearDown, so the saved state
    // and the runtime are uninstalled either way.
    void SetUp() override {
        // The scene's ads read the ads-removed flag when it is created.
        SavedState::Install(store_.get());
        runtime_.Install();
        std::string error;
        ASSERT_TRUE(runtime_.Open({kSource / "scenes", kSource / "assets", CITYDRIVE_GENERATED_DIR}, &error))
            << error;
        ASSERT_TRUE(runtime_.LoadSceneNow("TestAlani", &error)) << error;
    }
    void TearDown() override {
        // The scene goes first, while the runtime and the saved state are still installed. The
        // saved state lets go of the store last, before the fixture destroys it.
        runtime_.UnloadScene();
        runtime_.Uninstall();
        SavedState::Install(nullptr);
    }
    // The number is the one in the object's name, not an index: Car(5) looks for
    // "Arabalar/ArabaGolf5".
    ObjectNode* Car(int n) { return runtime_.scene()->FindPath("Arabalar/ArabaGolf" + std::to_string(n)); }
    ObjectNode* Part(int n, const std::string& path) {
        return runtime_.scene()->FindPath("Arabalar/ArabaGolf" + std::to_string(n) + "/" + path);
    }
    /// The parts of an object's model mesh; fails the test when they cannot be read.
    std::vector<ModelPartData> Parts(const ObjectNode* node) {
        std::vector<ModelPartData> parts;
        // A null node is accepted, so callers can pass the result of Part directly. The failure is
        // recorded and the empty list lets the test go on to the next part.
        if (!node || !node->mesh || node->mesh->model < 0) {
            ADD_FAILURE() << (node ? node->name : "a missing object") << " has no model mesh";
            return parts;
        }
        // The model number leads to a file name and a node inside that file. The file is read
        // again on each call.
        const ModelMeshName name = ModelMeshNameOf(node->mesh->model);
        ModelFile file;
        std::string error;
        // EXPECT rather than ASSERT, because gtest's ASSERT macros return without a value and this
        // method returns a list.
        EXPECT_TRUE(file.Read(kSource / "assets" / "models" / (name.model + ".glb"), &error)) << error;
        EXPECT_TRUE(file.NodeParts(name.node, &parts, &error)) << node->name << ": " << error;
        return parts;
    }
    static bool HasPaint(const std::vector<ModelPartData>& parts) {
        return std::any_of(parts.begin(), parts.end(), [](const ModelPartData& p) { return p.paint; });
    }
    static bool HasText(const std::vector<ModelPartData>& parts) {
        return std::any_of(parts.begin(), parts.end(), [](const ModelPartData& p) { return p.text; });
    }
    // The box is in the coordinates of the vertex data; the object's position, rotation and scale
    // in the scene are not applied.
    static Extent Bounds(const std::vector<ModelPartData>& parts) {
        Extent e;
        for (const ModelPartData& p : parts) {
            for (const MeshVertex& v : p.mesh.vertices) {
                e.lo = glm::min(e.lo, v.position);
                e.hi = glm::max(e.hi, v.position);
            }
        }
        return e;
    }

    ScratchDir storeDir_;
    // Needs storeDir_ declared above it, as the path is used here. Destruction runs the other way:
    // runtime, store, then the folder.
    std::unique_ptr<SqliteStore> store_ = OpenQuiet(storeDir_.path());
    Runtime runtime_;
};

TEST_F(CarModelsTest, EveryCarHasItsPaintableBodyGlassWheelsLampsPlatesAndSpoilers) {
    for (int n : keys::kCarNumbers) {
        SCOPED_TRACE("car " + std::to_string(n));
        // An ASSERT ends the whole test, so a missing object leaves the later cars unchecked; an
        // EXPECT lets the remaining checks run.
        ASSERT_NE(Car(n), nullptr);
        ObjectNode* body = Part(n, "Govde");
        ASSERT_NE(body, nullptr);
        ASSERT_NE(body->mesh->material, nullptr);
        EXPECT_EQ(body->mesh->material->name, "GriMat") << "the body carries the paint";
        EXPECT_TRUE(HasPaint(Parts(body)));
        EXPECT_EQ(Parts(body).size(), 1u) << "paint and trim draw as one";
        EXPECT_FALSE(Parts(Part(n, "Cam")).empty());
        for (const char* lamp : {"Stoplar", "GeriIsiklar", "OnFarlar"}) {
            ObjectNode* node = Part(n, lamp);
            ASSERT_NE(node, nullptr) << lamp;
            // Asks for the object's own switch, so a lamp left on under an inactive parent still
            // fails.
            EXPECT_FALSE(node->activeSelf) << lamp << " is off until switched on";
            const auto parts = Parts(node);
            // Each part of a lamp has to glow, while one painted part is enough for the body.
            EXPECT_TRUE(std::all_of(parts.begin(), parts.end(),
                                    [](const ModelPartData& p) { return p.emissive > 0; }))
                << lamp << " glows";
        }
        for (const char* plate : {"PlakaOn", "PlakaArka"}) {
            ObjectNode* node = Part(n, plate);
            ASSERT_NE(node, nullptr) << plate;
            EXPECT_TRUE(node->mesh->textSurface) << plate;
            EXPECT_TRUE(HasText(Parts(node))) << plate << " shows its text";
        }
        for (int k = 1; k <= 6; ++k) {
            ObjectNode* spoiler = Part(n, "RuzgarlikYeri/Ruzgarlik" + std::to_string(k));
            ASSERT_NE(spoiler, nullptr) << k;
            EXPECT_FALSE(spoiler->activeSelf) << "no spoiler is fitted until one is chosen";
            EXPECT_FALSE(Parts(spoiler).empty());
        }
    }
}

TEST_F(CarModelsTest, WheelsAreAsBigAsTheHandlingSaysAndEachCarHasItsOwnShape) {
    std::vector<std::pair<int, glm::vec3>> sizes;
    for (int n : keys::kCarNumbers) {
        SCOPED_TRACE("car " + std::to_string(n));
        const auto* controller = SceneObject(Car(n)).GetComponent<VehicleController>();
        ASSERT_NE(controller, nullptr);
        for (const char* wheel : {"TekerOnSol", "TekerOnSag", "TekerArkaSol", "TekerArkaSag"}) {
            const auto parts = Parts(Part(n, std::string(wheel) + "/Jant"));
            float radius = 0;
            for (const ModelPartData& p : parts) {
                // The distance from the x axis, which is the axle, to the farthest vertex: one at
                // y 0.3 and z 0.4 gives a radius of 0.5.
                for (const MeshVertex& v : p.mesh.vertices)
                    radius = std::max(radius, std::hypot(v.position.y, v.position.z));
            }
            // With a handling radius of 0.30, a mesh radius from about 0.26 to 0.34 passes.
            EXPECT_NEAR(radius, controller->wheelRadius, 0.04f) << wheel << ": the tyre meets the ground";
        }
        const Extent e = Bounds(Parts(Part(n, "Govde")));
        sizes.emplace_back(n, e.hi - e.lo);
    }
    for (size_t a = 0; a < sizes.size(); ++a) {
        // Starting after a compares each pair once and never a car with itself: eight cars make 28
        // pairs.
        for (size_t b = a + 1; b < sizes.size(); ++b) {
            const glm::vec3 d = glm::abs(sizes[a].second - sizes[b].second);
            // One axis that differs enough will do: bodies of 1.80 x 1.40 x 4.20 and 1.82 x 1.45 x
            // 4.20 differ by 0.02, 0.05 and 0, and the 0.05 passes.
            EXPECT_GT(std::max({d.x, d.y, d.z}), 0.04f)
                << "cars " << sizes[a].first << " and " << sizes[b].first << " have the same size";
        }
    }
}

}  // namespace
}  // namespace cd::test
