// The sun's shadow map: the depth of what the sun sees over the box fitted to the view (ShadowBox.h).
// The still city's depth is drawn into a kept map only when the box or the still part of the scene
// changes; each frame starts from a copy of it and draws only the moving bodies over it (the
// player's car, traffic, walkers, props that were tapped), so that a frame of a city costs a copy and
// a few cars instead of the whole city. A frame with no moving body in the box samples the kept
// map itself. Both maps are plain depth textures, copied by a framebuffer blit: right on GLES 3.0.
#pragma once

#include <functional>
#include <string>
#include <utility>

#include <glm/glm.hpp>

#include "platform/render/DrawBatches.h"
#include "platform/render/Gl.h"
#include "platform/render/RenderQuality.h"
#include "platform/render/ShaderProgram.h"
#include "platform/render/ShadowBox.h"

namespace cd {

class ShadowMap {
  public:
    /// Draws a batch list into the bound framebuffer with the depth program in use.
    using DepthDrawer = std::function<void(const DrawBatches&)>;
    explicit ShadowMap(DepthDrawer drawDepth) : drawDepth_(std::move(drawDepth)) {}
    ~ShadowMap();
    ShadowMap(const ShadowMap&) = delete;
    ShadowMap& operator=(const ShadowMap&) = delete;

    /// Builds the depth program; false with the driver's message in `error`.
    bool Init(std::string* error);
    /// This frame's map of `gather`'s meshes for `view`. `smallReach`: how far from the eye the view
    /// draws small props; `geometryCount` as DrawBatches takes it.
    void Render(const Scene* scene, const SceneGather& gather, const RenderView& view,
                const RenderQuality& quality, float smallReach, glm::vec3 sunDirection, int geometryCount);

    GLuint texture() const { return sampled_; }
    int size() const { return size_; }
    const glm::mat4& lightViewProjection() const { return lightViewProjection_; }
    /// How many times the still city has been drawn into the kept map.
    long long stillDraws() const { return stillDraws_; }

  private:
    struct DepthTarget {
        GLuint texture = 0, fbo = 0;
    };
    void Ensure(int size);
    void Release();
    void DrawCasters();

    DepthDrawer drawDepth_;
    ShaderProgram depth_;
    DepthTarget still_, frame_;
    GLuint sampled_ = 0;
    int size_ = 0;
    ShadowCache cache_;
    glm::mat4 lightViewProjection_{1.0f};
    DrawBatches batches_;
    long long stillDraws_ = 0;
};

}  // namespace cd
