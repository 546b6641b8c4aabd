/*
 * Gives the 3D view a framebuffer to be drawn into and brings the result to the window. After Init
 * has succeeded once, a frame calls Begin, draws, and calls Finish. Begin picks one of three
 * routes and rebuilds the target only when its settings change: straight to the window, into
 * renderbuffers that Finish blits across, or into a texture that Smooth draws through the two edge
 * smoothing programs. Finish relies on the sizes and flags Begin stored. All of it, the destructor
 * included, needs the GL context to be current.
 */
#include "platform/render/FrameTarget.h"

#include <algorithm>
#include <string>

#include "platform/render/EdgeSmoothingShaders.h"

namespace cd {

FrameTarget::~FrameTarget() {
    Release();
    glDeleteVertexArrays(1, &emptyVao_);
    glDeleteSamplers(1, &pointSampler_);
    glDeleteSamplers(1, &linearSampler_);
}

bool FrameTarget::Init(std::string* error) {
    // The version line must come first in a GLSL source, so it is put together here with the
    // define that selects the pass; both programs share the rest of the fragment source.
    const std::string version = "#version 300 es\n#define FIND_EDGES ";
    if (!findEdges_.Build(shaders::kEdgeSmoothingVertex, version + "1\n" + shaders::kEdgeSmoothingFragment,
                          error) ||
        !smoothing_.Build(shaders::kEdgeSmoothingVertex, version + "0\n" + shaders::kEdgeSmoothingFragment,
                          error))
        return false;
    glGenSamplers(1, &pointSampler_);
    glGenSamplers(1, &linearSampler_);
    // A bound sampler overrides the texture's own filter settings, which lets one texture be read
    // both ways at once.
    for (GLuint s : {pointSampler_, linearSampler_}) {
        const GLint filter = s == pointSampler_ ? GL_NEAREST : GL_LINEAR;
        glSamplerParameteri(s, GL_TEXTURE_MIN_FILTER, filter);
        glSamplerParameteri(s, GL_TEXTURE_MAG_FILTER, filter);
        glSamplerParameteri(s, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glSamplerParameteri(s, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    // The vertex shader works out its corners from gl_VertexID, so the vertex array holds no
    // attributes.
    glGenVertexArrays(1, &emptyVao_);
    return true;
}

void FrameTarget::Release() {
    // GL ignores the name 0 when deleting, so one list covers whichever target was made. Setting
    // the names back to 0 makes a second Release harmless and tells Finish that there is no
    // resolve buffer.
    const GLuint fbos[] = {drawFbo_, resolveFbo_};
    const GLuint rbs[] = {colorRb_, depthRb_, resolveRb_};
    glDeleteFramebuffers(2, fbos);
    glDeleteRenderbuffers(3, rbs);
    glDeleteTextures(1, &viewTexture_);
    drawFbo_ = colorRb_ = depthRb_ = resolveFbo_ = resolveRb_ = viewTexture_ = 0;
}

void FrameTarget::Begin(glm::ivec2 window, float scale, int samples, bool smooth) {
    // Rounds to the nearest pixel: 1001 at scale 0.5 is 500.5 and becomes 501. The floor of 1
    // keeps a tiny or minimised window from asking for empty storage.
    const glm::ivec2 size = glm::max(glm::ivec2(glm::vec2(window) * scale + 0.5f), glm::ivec2(1));
    // Smoothing takes the place of multisampling. Cleared before the comparison, so a changed
    // sample count does not rebuild the target while smoothing is on.
    if (smooth) samples = 0;
    if (window != window_ || size != size_ || samples != samples_ || smooth != smooth_) {
        Release();
        window_ = window;
        size_ = size;
        samples_ = samples;
        smooth_ = smooth;
        direct_ = size == window && samples == 0 && !smooth;
        if (smooth)
            MakeSmoothedTarget();
        else if (!direct_)
            MakeTarget(samples);
    }
    // Needed on every call: making a target may leave another framebuffer bound, and Finish leaves
    // the window's.
    glBindFramebuffer(GL_FRAMEBUFFER, direct_ ? 0 : drawFbo_);
    glViewport(0, 0, size_.x, size_.y);
}

void FrameTarget::MakeTarget(int samples) {
    GLint maxSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    // Asking for more than the driver's limit is a GL error and would leave the buffers without
    // storage. A request of 16 where 4 is the limit gets 4; 0 gives plain single-sampled buffers,
    // the case of a view that is only scaled.
    const int use = std::min(samples, static_cast<int>(maxSamples));
    glGenFramebuffers(1, &drawFbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, drawFbo_);
    glGenRenderbuffers(1, &colorRb_);
    glBindRenderbuffer(GL_RENDERBUFFER, colorRb_);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, use, GL_RGBA8, size_.x, size_.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colorRb_);
    glGenRenderbuffers(1, &depthRb_);
    glBindRenderbuffer(GL_RENDERBUFFER, depthRb_);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, use, GL_DEPTH_COMPONENT24, size_.x, size_.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthRb_);
    // GL ES does not scale while it resolves samples, and wants matching formats, so the samples
    // are first resolved into a buffer of the same size and format.
    if (use > 0) {
        glGenFramebuffers(1, &resolveFbo_);
        glBindFramebuffer(GL_FRAMEBUFFER, resolveFbo_);
        glGenRenderbuffers(1, &resolveRb_);
        glBindRenderbuffer(GL_RENDERBUFFER, resolveRb_);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size_.x, size_.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, resolveRb_);
    }
}

void FrameTarget::MakeSmoothedTarget() {
    glGenTextures(1, &viewTexture_);
    glBindTexture(GL_TEXTURE_2D, viewTexture_);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size_.x, size_.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindTexture(GL_TEXTURE_2D, 0);
    glGenFramebuffers(1, &drawFbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, drawFbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, viewTexture_, 0);
    glGenRenderbuffers(1, &depthRb_);
    glBindRenderbuffer(GL_RENDERBUFFER, depthRb_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size_.x, size_.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthRb_);
}

void FrameTarget::Smooth() {
    // Leaving drawFbo_ comes first: its colour attachment is the texture read below, and reading a
    // texture while drawing into it is undefined.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, window_.x, window_.y);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
    for (GLuint unit = 0; unit < 2; ++unit) {
        glActiveTexture(GL_TEXTURE0 + unit);
        glBindTexture(GL_TEXTURE_2D, viewTexture_);
        // Unit 0 reads exact texels only when view and window sizes match. A 1280x720 view in a
        // 1920x1080 window is copied with linear filtering instead, so that it scales smoothly.
        // The shader's texelFetch calls ignore the filter either way.
        glBindSampler(unit, unit == 0 && size_ == window_ ? pointSampler_ : linearSampler_);
    }
    glBindVertexArray(emptyVao_);
    // The first pass writes every pixel's depth, the second is drawn at 0.5: it shades where the
    // first wrote 0, an edge.
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    // GL writes depth only while the depth test is enabled, so the first pass keeps it on and lets
    // every pixel through, whatever depth the window held.
    glDepthFunc(GL_ALWAYS);
    // The order matters: the second program is held back by the depth the first one writes.
    for (const ShaderProgram* pass : {&findEdges_, &smoothing_}) {
        pass->Use();
        glUniform1i(pass->Uniform("uViewPoint"), 0);
        glUniform1i(pass->Uniform("uView"), 1);
        glUniform2f(pass->Uniform("uTexel"), 1.0f / static_cast<float>(size_.x),
                    1.0f / static_cast<float>(size_.y));
        glUniform2i(pass->Uniform("uLast"), size_.x - 1, size_.y - 1);
        // One triangle with corners (-1, -1), (3, -1) and (-1, 3) covers the whole window, without
        // the seam two triangles would have.
        glDrawArrays(GL_TRIANGLES, 0, 3);
        // Set after the first draw for the second: depth is now only read, and 0.5 passes over 0
        // but fails against 1. In the last round these two calls change nothing.
        glDepthMask(GL_FALSE);
        glDepthFunc(GL_GREATER);
    }
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DEPTH_TEST);
    // A sampler left bound would go on overriding the filters of any texture later bound to these
    // units.
    for (GLuint unit = 0; unit < 2; ++unit) {
        glActiveTexture(GL_TEXTURE0 + unit);
        glBindTexture(GL_TEXTURE_2D, 0);
        glBindSampler(unit, 0);
    }
    glActiveTexture(GL_TEXTURE0);
}

void FrameTarget::Finish() {
    if (smooth_) {
        Smooth();
    } else if (!direct_) {
        GLuint source = drawFbo_;
        // Set only when MakeTarget got real multisampling; otherwise drawFbo_ can be blitted to
        // the window directly.
        if (resolveFbo_) {
            glBindFramebuffer(GL_READ_FRAMEBUFFER, drawFbo_);
            glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolveFbo_);
            glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT,
                              GL_NEAREST);
            source = resolveFbo_;
        }
        glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, window_.x, window_.y, GL_COLOR_BUFFER_BIT,
                          size_ == window_ ? GL_NEAREST : GL_LINEAR);
    }
    // On all three routes the window ends up bound at its full size, so what is drawn next is not
    // scaled with the view.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, window_.x, window_.y);
}

}  // namespace cd
