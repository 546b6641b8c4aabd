// Draws the 3D view of a scene into the window: the shadow map of the sun, the view camera's picture
// with sky and fog, and the inset cameras (the minimap) over it, at the settings of the quality level.
// The interface is drawn afterwards, over all of it, at the window's full resolution.
#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/Scene.h"
#include "platform/render/DrawBatches.h"
#include "platform/render/FrameTarget.h"
#include "platform/render/Gl.h"
#include "platform/render/GuideMeshes.h"
#include "platform/render/MeshBuffers.h"
#include "platform/render/ModelShelf.h"
#include "platform/render/PrimitiveMeshes.h"
#include "platform/render/RenderQuality.h"
#include "platform/render/RenderViews.h"
#include "platform/render/SceneGather.h"
#include "platform/render/ShaderProgram.h"
#include "platform/render/ShadowMap.h"
#include "platform/render/TextureCache.h"

namespace cd {

/// The light and air of every scene: a late-morning sun over a hazy city.
struct Environment {
    glm::vec3 sunDirection = glm::normalize(glm::vec3(-0.45f, 0.78f, -0.43f));  ///< toward the sun
    glm::vec3 sunColor{0.9f, 0.86f, 0.78f};
    glm::vec3 skyAmbient{0.56f, 0.6f, 0.68f};
    glm::vec3 groundAmbient{0.36f, 0.34f, 0.31f};
    glm::vec3 horizon{0.74f, 0.83f, 0.92f};  ///< also the fog's colour, so far things fade into the sky
    glm::vec3 zenith{0.27f, 0.5f, 0.86f};
    float fogStartFraction = 0.35f;  ///< of the far clipping distance; the fog is whole at that distance
};

class SceneRenderer {
  public:
    /// Models are read from `modelFolder` (assets/models); `report` hears of what cannot be drawn.
    SceneRenderer(TextureCache& textures, std::filesystem::path modelFolder,
                  std::function<void(std::string_view)> report);
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    bool Init(std::string* error);
    /// Draws the scene (or only the sky without one) and leaves the window's framebuffer bound.
    void Draw(const Scene* scene, glm::ivec2 window, int qualityLevel);
    /// Fills the window with the colour of the horizon and nothing else, with no program of the 3D
    /// view: the first picture of a start, shown while those programs are made ready.
    void DrawBackdrop(glm::ivec2 window);
    /// The cameras of the last frame drawn, in window pixels: what a tap on the view points at.
    const RenderViews& views() const { return views_; }
    const ShadowMap& shadowMap() const { return shadows_; }
    /// The debug view: the guides that components draw (routes, waypoints) shown in the scene.
    void ShowGuides(bool show) { showGuides_ = show; }
    bool guidesShown() const { return showGuides_; }

  private:
    void DrawView(const RenderView& view, float scale, int shadowMode);  ///< 0 none, 1 one tap, 2 soft
    void UseMeshProgram(const RenderView& view, int shadowMode);
    void DrawSky(const RenderView& view);
    enum class Pass { Depth, Opaque, SeeThrough };
    void DrawBatchList(const DrawBatches& batches, Pass pass);

    TextureCache& textures_;
    Environment environment_;
    /// The lit mesh program by shadow mode (none, one tap, soft) and texture mode (none, a tiled
    /// texture file, a text surface), each compiled with only what it needs.
    std::array<std::array<ShaderProgram, 3>, 3> meshPrograms_;
    int shadowMode_ = 0;  ///< the view being drawn's
    ShaderProgram sky_;
    std::array<std::array<MeshBuffers, kMeshShapeCount>, 2> shapes_{};  ///< low detail, full detail
    ModelShelf models_;
    int detail_ = 1;
    float smallReach_ = 0.0f;
    GLuint instanceBuffer_ = 0, skyVao_ = 0;
    ShadowMap shadows_;
    FrameTarget target_;
    glm::ivec2 window_{0};
    SceneGather gather_;
    GuideMeshes guides_;
    bool showGuides_ = false;
    DrawBatches batches_;
    RenderViews views_;
};

}  // namespace cd
