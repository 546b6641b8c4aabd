// Where the 3D view is drawn before it reaches the window: straight into the window at full scale
// without anti-aliasing, otherwise into an offscreen target at the quality's render scale and sample
// count, resolved and stretched onto the window afterwards.
#pragma once

#include <glm/glm.hpp>

#include "platform/render/Gl.h"

namespace cd {

class FrameTarget {
  public:
    FrameTarget() = default;
    ~FrameTarget();
    FrameTarget(const FrameTarget&) = delete;
    FrameTarget& operator=(const FrameTarget&) = delete;

    /// Binds the target for a frame of the window's size at a scale and sample count; rebuilds it
    /// only when one of them changed.
    void Begin(glm::ivec2 window, float scale, int samples);
    /// Copies the drawn view onto the window's framebuffer, and leaves that bound.
    void Finish();
    glm::ivec2 size() const { return size_; }

  private:
    void Release();

    glm::ivec2 window_{0}, size_{0};
    int samples_ = -1;
    bool direct_ = true;
    GLuint drawFbo_ = 0, colorRb_ = 0, depthRb_ = 0;
    /// A multisampled view is resolved here first: a resolving blit must keep the format, and the
    /// window's may differ from ours.
    GLuint resolveFbo_ = 0, resolveRb_ = 0;
};

}  // namespace cd
