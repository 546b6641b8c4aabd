/*
 * Keeps two depth maps of one size: the first holds the still meshes and is redrawn only when
 * KeepsStillShadows rejects the cached record, the second takes a copy of it with the moving
 * meshes drawn on top. Render settles which box applies and leaves in sampled_ the map to read
 * that frame. DrawCasters reads batches_ and lightViewProjection_, so both must be set before it
 * is called. Init has to build the depth program before the first Render.
 */
#include "platform/render/ShadowMap.h"

#include <algorithm>
#include <glm/gtc/type_ptr.hpp>

#include "platform/render/SceneShaders.h"

namespace cd {

ShadowMap::~ShadowMap() {
    Release();
}

bool ShadowMap::Init(std::string* error) {
    const std::string vertex = std::string(shaders::kMeshInputs) + shaders::kDepthVertex;
    return depth_.Build(vertex, shaders::kDepthFragment, error);
}

// GL ignores the name 0, so this also works before the first Ensure. The cache record must be
// dropped with the textures, or Render would go on using still depth that no longer exists.
void ShadowMap::Release() {
    for (DepthTarget* t : {&still_, &frame_}) {
        glDeleteFramebuffers(1, &t->fbo);
        glDeleteTextures(1, &t->texture);
        *t = {};
    }
    sampled_ = 0;
    size_ = 0;
    cache_.valid = false;
}

void ShadowMap::Ensure(int size) {
    if (size == size_) return;
    Release();
    size_ = size;
    for (DepthTarget* t : {&still_, &frame_}) {
        glGenTextures(1, &t->texture);
        glBindTexture(GL_TEXTURE_2D, t->texture);
        // This storage is immutable and cannot be resized, which is why a new size goes through
        // Release. Both maps share one format because a depth blit requires it.
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT24, size, size);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        // A lookup through a shadow sampler returns the result of the comparison, 1 where the
        // reference depth is no greater than the stored one, instead of the depth itself.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
        glGenFramebuffers(1, &t->fbo);
        glBindFramebuffer(GL_FRAMEBUFFER, t->fbo);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, t->texture, 0);
        const GLenum none = GL_NONE;
        glDrawBuffers(1, &none);
        glReadBuffer(GL_NONE);
    }
}

void ShadowMap::Render(const Scene* scene, const SceneGather& gather, const RenderView& view,
                       const RenderQuality& quality, float smallReach, glm::vec3 sunDirection,
                       int geometryCount) {
    Ensure(quality.shadowMapSize);
    const float reach = std::min(quality.shadowDistance, view.farClip);
    const ShadowBox wanted = FitShadowBox(view, reach, gather.bounds(), sunDirection, size_);
    const StillCasters still = StillCastersOf(scene, gather.meshes());
    const float propReach = std::min(smallReach, reach);
    // glClear obeys the depth mask too, so a mask left off by an earlier pass would keep old depth
    // in the map.
    glDepthMask(GL_TRUE);
    if (!KeepsStillShadows(cache_, wanted, still, size_)) {
        cache_ = {true, size_, wanted, still};
        lightViewProjection_ = wanted.viewProjection();
        // Small props as far as the eye can get before the box moves again, so that none of their
        // shadows appears only when the kept map is drawn anew.
        batches_.Build(gather.meshes(), Frustum(lightViewProjection_), view.position,
                       propReach + 2.0f * ShadowMargin(wanted.side), geometryCount, 0, Movement::Still);
        glBindFramebuffer(GL_FRAMEBUFFER, still_.fbo);
        glViewport(0, 0, size_, size_);
        glClear(GL_DEPTH_BUFFER_BIT);
        DrawCasters();
        ++stillDraws_;
    }
    // When the map is kept, the cached box can differ from the wanted one. Moving casters and the
    // later lookup must use the matrix that the still depth was drawn with, or the two kinds of
    // shadow would not line up.
    lightViewProjection_ = cache_.box.viewProjection();
    batches_.Build(gather.meshes(), Frustum(lightViewProjection_), view.position, propReach, geometryCount, 0,
                   Movement::Moving);
    if (batches_.batches().empty()) {
        sampled_ = still_.texture;
        return;
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, still_.fbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, frame_.fbo);
    glBlitFramebuffer(0, 0, size_, size_, 0, 0, size_, size_, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, frame_.fbo);
    glViewport(0, 0, size_, size_);
    DrawCasters();
    sampled_ = frame_.texture;
}

void ShadowMap::DrawCasters() {
    // The map holds the faces turned away from the sun: a lit face then never shadows itself in
    // stripes (acne), and the small slope-scaled offset keeps shadows attached to their casters.
    glCullFace(GL_FRONT);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // The offset is 1.5 times the polygon's depth slope plus 3 of the smallest depth steps: a face
    // square to the sun moves by the 3 steps alone, a steeper one by more.
    glPolygonOffset(1.5f, 3.0f);
    depth_.Use();
    glUniformMatrix4fv(depth_.Uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(lightViewProjection_));
    drawDepth_(batches_);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glCullFace(GL_BACK);
}

}  // namespace cd
