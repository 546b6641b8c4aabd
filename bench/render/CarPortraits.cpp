#include "CarPortraits.h"

#include <cstdio>
#include <string>

#include "core/Math.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/TransformMath.h"
#include "platform/app/GameHost.h"
#include "platform/render/Gl.h"
#include "platform/render/PngFile.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/WindowPixels.h"

namespace cd::bench {

namespace {

constexpr int kCars[] = {1, 2, 22, 3, 4, 5, 6, 7};

struct Shot {
    glm::vec3 offset;  ///< of the camera, in the car's frame
};

const Shot kFront{{-3.7f, 1.35f, 4.6f}};
const Shot kRear{{3.4f, 1.5f, -4.8f}};

void Aim(ObjectNode* camera, ObjectNode* car, const Shot& shot) {
    const glm::vec3 at = WorldPosition(car) + glm::vec3(0, 0.25f, 0);
    const glm::quat turn = WorldRotation(car);
    const glm::vec3 eye = WorldPosition(car) + turn * shot.offset;
    camera->local.position = eye;
    camera->local.rotation = LookRotation(at - eye);
}

bool Picture(SceneRenderer& renderer, Scene& scene, glm::ivec2 size, const std::filesystem::path& file) {
    FrameDrawStats() = {};
    renderer.Draw(&scene, size, 5);
    const DrawStats stats = FrameDrawStats();
    std::string error;
    if (!WritePng(file, ReadWindowPixels(size), &error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return false;
    }
    std::printf("%s: %d draw calls, %d triangles\n", file.filename().c_str(), stats.drawCalls,
                stats.triangles);
    return true;
}

}  // namespace

bool WriteCarPortraits(GameHost& game, SceneRenderer& renderer, glm::ivec2 size,
                       const std::filesystem::path& dir) {
    std::string error;
    if (!game.runtime().LoadSceneNow("TestAlani", &error)) {
        std::fprintf(stderr, "the test area did not load: %s\n", error.c_str());
        return false;
    }
    Scene& scene = *game.runtime().scene();
    // Only the car and the ground: the minimap's inset would cover a corner.
    scene.ForEachNode([&scene](ObjectNode* node) {
        if (node->camera && node->camera->viewport != Vec4(0, 0, 1, 1)) scene.SetActive(node, false);
    });
    ObjectNode* camera = scene.CreateObject("Portre", nullptr);
    camera->camera = std::make_unique<CameraPart>();
    camera->camera->priority = 100000;
    camera->camera->fieldOfView = 34.0f;
    std::filesystem::create_directories(dir);
    ObjectNode* cars = scene.FindPath("Arabalar");
    bool ok = true;
    for (int number : kCars) {
        for (ObjectNode* car : cars->children)
            scene.SetActive(car, car->name == "ArabaGolf" + std::to_string(number));
        for (int i = 0; i < 40; ++i)
            game.Frame(1.0f / 60.0f);
        ObjectNode* car = nullptr;
        for (ObjectNode* c : cars->children)
            car = c->activeSelf ? c : car;
        Aim(camera, car, kFront);
        ok &= Picture(renderer, scene, size, dir / ("car_" + std::to_string(number) + ".png"));
        if (number == 1) {  // the tail and its plate
            Aim(camera, car, kRear);
            ok &= Picture(renderer, scene, size, dir / "car_1_rear.png");
        }
        if (number == 3) {
            // Painted red, the third spoiler fitted, the brake and reversing lights lit.
            if (const MaterialData* red = scene.FindMaterial("KirmiziMat"))
                car->children[0]->mesh->material = red;
            for (const char* path : {"RuzgarlikYeri/Ruzgarlik3", "Stoplar", "OnFarlar"}) {
                if (ObjectNode* part = scene.FindPath("Arabalar/" + car->name + "/" + path))
                    scene.SetActive(part, true);
            }
            Aim(camera, car, kRear);
            ok &= Picture(renderer, scene, size, dir / "painted_spoiler_braking.png");
            Aim(camera, car, kFront);
            ok &= Picture(renderer, scene, size, dir / "painted_spoiler_front.png");
        }
    }
    return ok;
}

}  // namespace cd::bench
