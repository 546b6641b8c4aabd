// The sun's shadows as the window shows them, read back pixel by pixel: a moving car's shadow is
// where the car is in the same frame (never where the kept map of the still city last saw it), the
// still city's shadows stay while only the car moves and the kept map is not drawn again for it, and
// a still object that is hidden or moved by code takes its shadow with it at once.
// Needs a display: run under xvfb-run (the window-shadows test does).
#include <SDL.h>
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string>

#include "core/SceneObject.h"
#include "engine/Scene.h"
#include "engine/TransformMath.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/TextureCache.h"
#include "platform/render/WindowPixels.h"

namespace cd::test {
namespace {

constexpr glm::ivec2 kWindow{640, 360};
constexpr int kMedium = 3;  ///< the medium preset's level: one shadow map, kept and drawn over

class ShadowFollowsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        window_ = SDL_CreateWindow("shadows", 0, 0, kWindow.x, kWindow.y, SDL_WINDOW_OPENGL);
        ASSERT_NE(window_, nullptr) << SDL_GetError();
        context_ = SDL_GL_CreateContext(window_);
        ASSERT_NE(context_, nullptr) << SDL_GetError();
        auto report = [](std::string_view line) { ADD_FAILURE() << line; };
        textures_ = std::make_unique<TextureCache>(std::vector<std::filesystem::path>{}, report);
        renderer_ = std::make_unique<SceneRenderer>(*textures_, std::filesystem::path(), report);
        std::string error;
        ASSERT_TRUE(renderer_->Init(&error)) << error;
        BuildScene();
    }
    void TearDown() override {
        renderer_.reset();
        textures_.reset();
        scene_.reset();
        if (context_) SDL_GL_DeleteContext(context_);
        if (window_) SDL_DestroyWindow(window_);
        SDL_Quit();
    }

    ObjectNode* Box(const char* name, glm::vec3 position, glm::vec3 size, const MaterialData* material) {
        ObjectState state;
        state.name = name;
        state.local.position = position;
        state.mesh = std::make_unique<MeshPart>();
        state.mesh->size = size;
        state.mesh->material = material;
        return scene_->CreateObject(std::move(state), nullptr);
    }

    /// A grey square of ground, a still house, a car with a rigid body, seen from high above.
    void BuildScene() {
        scene_ = std::make_unique<Scene>("Shadows");
        MaterialData* grey = scene_->AddMaterial("Grey");
        grey->color = {0.8f, 0.8f, 0.8f, 1.0f};
        ObjectNode* ground = Box("Ground", {0, -0.5f, 10}, {80, 1, 80}, grey);
        (void)ground;
        house_ = Box("House", {-12, 4, 14}, {4, 8, 4}, grey);
        car_ = Box("Car", {6, 0.75f, 6}, {2, 1.5f, 4}, grey);
        car_->body = std::make_unique<BodyPart>();
        ObjectState eye;
        eye.name = "Eye";
        eye.local.position = {0, 34, -14};
        eye.local.rotation =
            glm::quatLookAtLH(glm::normalize(glm::vec3(0, 0, 10) - eye.local.position), glm::vec3(0, 1, 0));
        eye.camera = std::make_unique<CameraPart>();
        eye.camera->farClip = 200.0f;
        scene_->CreateObject(std::move(eye), nullptr);
    }

    void Draw() {
        renderer_->Draw(scene_.get(), kWindow, kMedium);
        pixels_ = ReadWindowPixels(kWindow);
    }

    /// The brightness (0 to 255) of the ground at a world point in the last frame drawn.
    float Brightness(glm::vec3 world) const {
        const glm::vec4 clip = renderer_->views().main.viewProjection * glm::vec4(world, 1.0f);
        const int x = static_cast<int>((clip.x / clip.w * 0.5f + 0.5f) * kWindow.x);
        const int y = static_cast<int>((0.5f - clip.y / clip.w * 0.5f) * kWindow.y);
        EXPECT_TRUE(x > 0 && y > 0 && x < kWindow.x - 1 && y < kWindow.y - 1) << "off screen";
        float sum = 0;
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                const size_t at = (static_cast<size_t>(y + dy) * kWindow.x + static_cast<size_t>(x + dx)) * 4;
                sum += 0.3f * pixels_.pixels[at] + 0.59f * pixels_.pixels[at + 1] +
                       0.11f * pixels_.pixels[at + 2];
            }
        }
        return sum / 9.0f;
    }

    /// The sun stands to the -x side and behind: a box's shadow falls toward +x beside it, within
    /// its length, and the ground on its other side is lit.
    bool Shaded(const ObjectNode* box) const {
        const glm::vec3 at = WorldPosition(box);
        const float halfWidth = box->mesh->size.x * 0.5f;
        const float shadowed = Brightness(
            {at.x + halfWidth + 0.4f * box->mesh->size.y * 0.5f + 0.3f, 0, at.z + box->mesh->size.y * 0.12f});
        const float lit = Brightness({at.x - halfWidth - 1.0f, 0, at.z});
        return shadowed < 0.8f * lit;
    }
    bool ShadowAt(glm::vec3 carPlace) {
        const glm::vec3 kept = WorldPosition(car_);
        SetWorldPosition(car_, carPlace);
        const bool shaded = Shaded(car_);
        SetWorldPosition(car_, kept);
        return shaded;
    }

    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    std::unique_ptr<TextureCache> textures_;
    std::unique_ptr<SceneRenderer> renderer_;
    std::unique_ptr<Scene> scene_;
    ObjectNode *house_ = nullptr, *car_ = nullptr;
    RgbaImage pixels_;
};

TEST_F(ShadowFollowsTest, AMovingCarsShadowFollowsItInTheSameFrameOverTheKeptStillCity) {
    Draw();
    ASSERT_TRUE(Shaded(car_)) << "the car casts a shadow";
    ASSERT_TRUE(Shaded(house_)) << "the house casts a shadow";
    const long long stillDraws = renderer_->shadowMap().stillDraws();

    const glm::vec3 places[] = {{10, 0.75f, 6}, {10, 0.75f, 16}, {2, 0.75f, 20}};
    glm::vec3 before = WorldPosition(car_);
    for (const glm::vec3& place : places) {
        // As the physics step moves a body: straight to its place, without telling anyone.
        SetWorldPosition(car_, place);
        Draw();
        EXPECT_TRUE(Shaded(car_)) << "the shadow is under the car at " << place.x << ", " << place.z;
        EXPECT_FALSE(ShadowAt(before)) << "and gone from where it was";
        EXPECT_TRUE(Shaded(house_)) << "the house keeps its shadow";
        before = place;
    }
    EXPECT_EQ(renderer_->shadowMap().stillDraws(), stillDraws)
        << "the car alone moved: the still city is kept";

    SceneObject(house_).SetPosition({-12, 4, 2});
    Draw();
    EXPECT_TRUE(Shaded(house_)) << "a still object moved by code casts its shadow where it went";
    EXPECT_FALSE(ShadowAt({-12, 0.75f, 14})) << "and not where it stood";
    scene_->SetActive(house_, false);
    Draw();
    EXPECT_FALSE(ShadowAt({-12, 0.75f, 2})) << "a hidden object casts no shadow";
    EXPECT_TRUE(Shaded(car_));
}

}  // namespace
}  // namespace cd::test
