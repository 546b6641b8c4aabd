#include "platform/render/FrameTarget.h"

#include <algorithm>

namespace cd {

FrameTarget::~FrameTarget() {
    Release();
}

void FrameTarget::Release() {
    const GLuint fbos[] = {drawFbo_, resolveFbo_};
    const GLuint rbs[] = {colorRb_, depthRb_, resolveRb_};
    glDeleteFramebuffers(2, fbos);
    glDeleteRenderbuffers(3, rbs);
    drawFbo_ = colorRb_ = depthRb_ = resolveFbo_ = resolveRb_ = 0;
}

void FrameTarget::Begin(glm::ivec2 window, float scale, int samples) {
    const glm::ivec2 size = glm::max(glm::ivec2(glm::vec2(window) * scale + 0.5f), glm::ivec2(1));
    if (window != window_ || size != size_ || samples != samples_) {
        Release();
        window_ = window;
        size_ = size;
        samples_ = samples;
        direct_ = size == window && samples == 0;
        if (!direct_) {
            GLint maxSamples = 0;
            glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
            const int use = std::min(samples, static_cast<int>(maxSamples));
            glGenFramebuffers(1, &drawFbo_);
            glBindFramebuffer(GL_FRAMEBUFFER, drawFbo_);
            glGenRenderbuffers(1, &colorRb_);
            glBindRenderbuffer(GL_RENDERBUFFER, colorRb_);
            glRenderbufferStorageMultisample(GL_RENDERBUFFER, use, GL_RGBA8, size.x, size.y);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colorRb_);
            glGenRenderbuffers(1, &depthRb_);
            glBindRenderbuffer(GL_RENDERBUFFER, depthRb_);
            glRenderbufferStorageMultisample(GL_RENDERBUFFER, use, GL_DEPTH_COMPONENT24, size.x, size.y);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthRb_);
            if (use > 0) {
                glGenFramebuffers(1, &resolveFbo_);
                glBindFramebuffer(GL_FRAMEBUFFER, resolveFbo_);
                glGenRenderbuffers(1, &resolveRb_);
                glBindRenderbuffer(GL_RENDERBUFFER, resolveRb_);
                glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
                glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, resolveRb_);
            }
        }
    }
    glBindFramebuffer(GL_FRAMEBUFFER, direct_ ? 0 : drawFbo_);
    glViewport(0, 0, size_.x, size_.y);
}

void FrameTarget::Finish() {
    if (!direct_) {
        GLuint source = drawFbo_;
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
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, window_.x, window_.y);
}

}  // namespace cd
