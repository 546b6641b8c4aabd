/*
 * Builds a grid city of primitive meshes in code, with a car and two cameras placed in one of its
 * streets. A single seeded number sequence runs through the blocks in loop order and picks parks,
 * building sizes and paints. The builder adds its materials first, then hangs parts under group
 * nodes, with positions relative to the group, and counts each mesh as it goes. Adding or removing
 * one draw changes what follows it, so timings from before and after such a change no longer
 * compare the same scene.
 */
#include "SyntheticCity.h"

#include <array>
#include <cstdint>
#include <string>

#include "core/Math.h"

namespace cd::bench {

namespace {

// Metres: 40 of block and 12 of road repeat every 52, so 14 blocks span 728.
constexpr float kBlock = 40.0f, kRoad = 12.0f, kPitch = kBlock + kRoad;

/// A fixed sequence, so every run builds the same city.
struct Dice {
    // Must not be zero: the shifts and xors below would then give zero for good.
    uint32_t state = 2463534242u;
    float Next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        // The result runs from 0 to 0.9999 and never reaches 1, so Next() * 4 cut to an integer is
        // a valid index from 0 to 3.
        return static_cast<float>(state % 10000u) / 10000.0f;
    }
    float Between(float a, float b) { return a + (b - a) * Next(); }
};

class Builder {
  public:
    Builder(Scene& scene, CityCounts& counts) : scene_(scene), counts_(counts) {
        // Mesh() finds materials by these names, so a renamed entry must be renamed at its uses
        // too. Some serve twice: "Araba" also colours the sign's disc, and "Bina2" is also a car
        // paint.
        const std::array<std::pair<const char*, Vec4>, 16> palette = {{
            {"Asfalt", {0.2f, 0.21f, 0.23f, 1}},
            {"Kaldirim", {0.62f, 0.6f, 0.56f, 1}},
            {"Serit", {0.95f, 0.93f, 0.85f, 1}},
            {"Cimen", {0.33f, 0.55f, 0.27f, 1}},
            {"Bina1", {0.85f, 0.78f, 0.66f, 1}},
            {"Bina2", {0.68f, 0.72f, 0.78f, 1}},
            {"Bina3", {0.78f, 0.52f, 0.42f, 1}},
            {"Bina4", {0.92f, 0.9f, 0.86f, 1}},
            {"Cati", {0.45f, 0.3f, 0.26f, 1}},
            {"Govde", {0.42f, 0.3f, 0.2f, 1}},
            {"Yaprak", {0.25f, 0.5f, 0.22f, 1}},
            {"Metal", {0.35f, 0.37f, 0.4f, 1}},
            {"Lamba", {1.0f, 0.95f, 0.75f, 1}},
            {"Koni", {0.98f, 0.45f, 0.1f, 1}},
            {"Araba", {0.8f, 0.12f, 0.12f, 1}},
            {"Cam", {0.55f, 0.75f, 0.9f, 0.6f}},
        }};
        for (const auto& [name, color] : palette)
            scene_.AddMaterial(name)->color = color;
    }

    // A node without a mesh, so it is not counted; yaw is in degrees.
    ObjectNode* Group(const std::string& name, ObjectNode* parent, Vec3 at, float yaw = 0.0f) {
        ObjectNode* node = scene_.CreateObject(name, parent);
        node->local.position = at;
        node->local.rotation = QuatFromEuler({0.0f, yaw, 0.0f});
        return node;
    }

    // `at` is the centre of the part, so something standing on the ground needs half its height as
    // y. The node is returned for callers that also turn it, as Car() does with its wheels.
    ObjectNode* Mesh(ObjectNode* parent, MeshShape shape, Vec3 at, Vec3 size, const char* material) {
        ObjectNode* node = scene_.CreateObject("Parca", parent);
        node->local.position = at;
        node->mesh = std::make_unique<MeshPart>();
        node->mesh->shape = shape;
        node->mesh->size = size;
        node->mesh->material = scene_.FindMaterial(material);
        ++counts_.objects;
        return node;
    }

    void Building(ObjectNode* block, Vec3 at, Vec3 size, int style) {
        static const char* kWalls[] = {"Bina1", "Bina2", "Bina3", "Bina4"};
        ObjectNode* b = Group("Bina", block, at);
        Mesh(b, MeshShape::Box, {0, size.y * 0.5f, 0}, size, kWalls[style % 4]);
        // Window bands on the two long faces, a shop front, and a roof.
        for (float y = 4.0f; y < size.y - 2.0f; y += 3.5f) {
            Mesh(b, MeshShape::Box, {0, y, -size.z * 0.5f - 0.05f}, {size.x * 0.86f, 1.4f, 0.1f}, "Cam");
        }
        Mesh(b, MeshShape::Box, {0, 1.4f, -size.z * 0.5f - 0.08f}, {size.x * 0.7f, 2.2f, 0.12f}, "Cam");
        // Even styles carry a wedge over the +z half of the roof, odd ones a small metal box; both
        // are raised by half their height to rest on the walls.
        if (style % 2 == 0) {
            Mesh(b, MeshShape::Wedge, {0, size.y + 1.5f, size.z * 0.25f}, {size.x, 3.0f, size.z * 0.5f},
                 "Cati");
        } else {
            Mesh(b, MeshShape::Box, {size.x * 0.2f, size.y + 1.0f, 0}, {3.0f, 2.0f, 3.0f}, "Metal");
        }
    }

    void Tree(ObjectNode* parent, Vec3 at) {
        ObjectNode* t = Group("Agac", parent, at);
        Mesh(t, MeshShape::Cylinder, {0, 1.5f, 0}, {0.35f, 3.0f, 0.35f}, "Govde");
        Mesh(t, MeshShape::Sphere, {0, 4.0f, 0}, {3.0f, 3.2f, 3.0f}, "Yaprak");
    }

    void Lamp(ObjectNode* parent, Vec3 at) {
        ObjectNode* l = Group("SokakLambasi", parent, at);
        Mesh(l, MeshShape::Cylinder, {0, 3.0f, 0}, {0.2f, 6.0f, 0.2f}, "Metal");
        Mesh(l, MeshShape::Box, {0.6f, 6.0f, 0}, {1.4f, 0.15f, 0.3f}, "Metal");
        Mesh(l, MeshShape::Sphere, {1.2f, 5.85f, 0}, {0.45f, 0.3f, 0.45f}, "Lamba");
    }

    void Sign(ObjectNode* parent, Vec3 at) {
        ObjectNode* s = Group("Tabela", parent, at);
        Mesh(s, MeshShape::Cylinder, {0, 1.3f, 0}, {0.1f, 2.6f, 0.1f}, "Metal");
        Mesh(s, MeshShape::Cylinder, {0, 2.6f, 0}, {0.8f, 0.05f, 0.8f}, "Araba");
    }

    void Car(ObjectNode* parent, Vec3 at, float yaw, const char* paint) {
        ObjectNode* c = Group("Araba", parent, at, yaw);
        Mesh(c, MeshShape::Box, {0, 0.75f, 0}, {1.8f, 0.7f, 4.2f}, paint);
        Mesh(c, MeshShape::Box, {0, 1.35f, -0.2f}, {1.6f, 0.6f, 2.2f}, "Cam");
        for (float x : {-0.85f, 0.85f}) {
            for (float z : {-1.35f, 1.35f}) {
                ObjectNode* w = Mesh(c, MeshShape::Cylinder, {x, 0.38f, z}, {0.76f, 0.3f, 0.76f}, "Asfalt");
                // Lays the cylinder's axis across the car. The centre height of 0.38 is the
                // wheel's radius, so it touches the ground.
                w->local.rotation = QuatFromEuler({0.0f, 0.0f, 90.0f});
            }
        }
    }

    void Block(int i, int j, Vec3 origin, Dice& dice) {
        const Vec3 centre = origin + Vec3((static_cast<float>(i) + 0.5f) * kPitch, 0.0f,
                                          (static_cast<float>(j) + 0.5f) * kPitch);
        ObjectNode* block = Group("Ada", nullptr, centre);
        Mesh(block, MeshShape::Box, {0, 0.1f, 0}, {kBlock, 0.2f, kBlock}, "Kaldirim");
        // Roads on two sides: with the neighbours' they cover the grid.
        Mesh(block, MeshShape::Plane, {0, 0.01f, kPitch * 0.5f}, {kPitch, 1, kRoad}, "Asfalt");
        // Only kBlock long, because the other road, a full pitch long, already covers the
        // crossing; overlapping planes at the same height would flicker.
        Mesh(block, MeshShape::Plane, {kPitch * 0.5f, 0.01f, 0}, {kRoad, 1, kBlock}, "Asfalt");
        // Seven dashes of 3 m with 3 m gaps, at -17 to 19 along each road.
        for (float d = -kBlock * 0.5f + 3.0f; d < kBlock * 0.5f; d += 6.0f) {
            Mesh(block, MeshShape::Box, {d, 0.02f, kPitch * 0.5f}, {3.0f, 0.02f, 0.2f}, "Serit");
            Mesh(block, MeshShape::Box, {kPitch * 0.5f, 0.02f, d}, {0.2f, 0.02f, 3.0f}, "Serit");
        }
        // About one block in eight becomes a park, which returns early without buildings, lamps or
        // cars and so takes a different number of draws.
        if (dice.Next() < 0.12f) {
            Mesh(block, MeshShape::Box, {0, 0.25f, 0}, {kBlock - 6.0f, 0.1f, kBlock - 6.0f}, "Cimen");
            for (int t = 0; t < 8; ++t)
                Tree(block, {dice.Between(-14, 14), 0.2f, dice.Between(-14, 14)});
            return;
        }
        for (int q = 0; q < 4; ++q) {
            // q gives the four corners in turn: 0 is (-9.5, -9.5), 3 is (9.5, 9.5). With sides
            // under 17 m a building stays between 1 and 18 m from the block's middle lines, so
            // neighbours never touch and the pavement's edge at 20 m stays clear.
            const float x = (q % 2 == 0 ? -1.0f : 1.0f) * 9.5f, z = (q < 2 ? -1.0f : 1.0f) * 9.5f;
            Building(block, {x, 0.2f, z}, {dice.Between(12, 17), dice.Between(8, 40), dice.Between(12, 17)},
                     static_cast<int>(dice.Next() * 4.0f));
        }
        for (float d = -15.0f; d <= 15.0f; d += 10.0f) {
            Tree(block, {d, 0.2f, -kBlock * 0.5f + 1.2f});
            Lamp(block, {-kBlock * 0.5f + 1.0f, 0.2f, d});
        }
        Sign(block, {kBlock * 0.5f - 1.0f, 0.2f, kBlock * 0.5f - 1.0f});
        Mesh(block, MeshShape::Box, {8.0f, 0.45f, kBlock * 0.5f - 1.2f}, {2.0f, 0.5f, 0.6f}, "Govde");
        for (int k = 0; k < 3; ++k) {
            // In the road, just past the pavement's edge, at z -6, -4 and -2; the car parked on
            // that side is centred at z 8, clear of them.
            Mesh(block, MeshShape::Cone, {kBlock * 0.5f + 2.0f, 0.4f, -6.0f + 2.0f * static_cast<float>(k)},
                 {0.5f, 0.8f, 0.5f}, "Koni");
        }
        static const char* kPaints[] = {"Araba", "Bina2", "Metal", "Bina4"};
        Car(block, {kBlock * 0.5f + 2.2f, 0.0f, 8.0f}, 0.0f, kPaints[static_cast<int>(dice.Next() * 4.0f)]);
        Car(block, {-6.0f, 0.0f, kBlock * 0.5f + 2.2f}, 90.0f, kPaints[static_cast<int>(dice.Next() * 4.0f)]);
    }

  private:
    Scene& scene_;
    CityCounts& counts_;
};

}  // namespace

std::unique_ptr<Scene> BuildSyntheticCity(int blocks, float farClip, CityCounts* counts) {
    auto scene = std::make_unique<Scene>("SentetikSehir");
    *counts = {};
    Builder b(*scene, *counts);
    Dice dice;
    const float half = static_cast<float>(blocks) * kPitch * 0.5f;
    for (int i = 0; i < blocks; ++i) {
        for (int j = 0; j < blocks; ++j)
            b.Block(i, j, {-half, 0.0f, -half}, dice);
    }
    // The player's car in the street, the follow camera behind it, the minimap above.
    const int middleBlock = blocks / 2;  // a whole block: the car stands in a street, not in a block
    // With 14 blocks, x is 52 * 7 - 364 + 52 = 52, the middle of the road on the +x side of block
    // 7.
    const Vec3 street(kPitch * static_cast<float>(middleBlock) - half + kPitch, 0.0f, -half * 0.5f);
    b.Car(nullptr, street + Vec3(0, 0, 6), 0.0f, "Araba");
    ObjectNode* view = b.Group("TakipKamerasi", nullptr, street + Vec3(0.0f, 3.2f, 0.0f));
    view->local.rotation = QuatFromEuler({8.0f, 0.0f, 0.0f});
    view->camera = std::make_unique<CameraPart>();
    view->camera->farClip = farClip;
    view->camera->priority = 10;
    // Shares the car's x and z, 90 m up; the far clip of 200 m reaches the ground.
    ObjectNode* map = b.Group("MiniHarita", nullptr, street + Vec3(0.0f, 90.0f, 6.0f));
    map->local.rotation = QuatFromEuler({90.0f, 0.0f, 0.0f});
    map->camera = std::make_unique<CameraPart>();
    map->camera->farClip = 200.0f;
    // Fractions of the window. Being less than the whole window also keeps SetFarClip() in the
    // benchmark from changing this camera's distance.
    map->camera->viewport = {0.78f, 0.03f, 0.2f, 0.3f};
    scene->Begin();
    return scene;
}

}  // namespace cd::bench
