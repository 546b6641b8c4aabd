// Where the 3D view is drawn before it reaches the window: straight into the window at full scale
// without anti-aliasing, otherwise into an offscreen target at the quality's render scale and sample
// count, resolved and stretched onto the window afterwards; or, with edge smoothing, into a texture
// that one pass smooths and stretches onto the window.
#pragma once

#include <string>

#include <glm/glm.hpp>

#include "platform/render/Gl.h"
#include "platform/render/ShaderProgram.h"

namespace cd {

class FrameTarget {
  public:
    FrameTarget() = default;
    ~FrameTarget();
    FrameTarget(const FrameTarget&) = delete;
    FrameTarget& operator=(const FrameTarget&) = delete;

    /// Builds the edge-smoothing program; false with the driver's message in `error`.
    bool Init(std::string* error);
    /// Binds the target for a frame of the window's size at a scale and sample count, or smoothed
    /// (`smooth`, which takes the place of samples); rebuilds it only when one of them changed.
    void Begin(glm::ivec2 window, float scale, int samples, bool smooth);
    /// Copies the drawn view onto the window's framebuffer, and leaves that bound.
    void Finish();
    glm::ivec2 size() const { return size_; }

  private:
    void Release();

    void MakeTarget(int samples);
    void MakeSmoothedTarget();
    void Smooth();

    glm::ivec2 window_{0}, size_{0};
    int samples_ = -1;
    bool smooth_ = false;
    bool direct_ = true;
    ShaderProgram findEdges_, smoothing_;  ///< the two passes of edge smoothing
    GLuint pointSampler_ = 0, linearSampler_ = 0;
    GLuint emptyVao_ = 0;
    GLuint viewTexture_ = 0;  ///< smoothed: what the view is drawn into
    GLuint drawFbo_ = 0, colorRb_ = 0, depthRb_ = 0;
    /// A multisampled view is resolved here first: a resolving blit must keep the format, and the
    /// window's may differ from ours.
    GLuint resolveFbo_ = 0, resolveRb_ = 0;
};

}  // namespace cd
