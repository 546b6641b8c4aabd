// OpenGL ES 3.0, as the window's context provides it, and the draw-call count of the frame: the
// renderer and the interface count every draw they issue, so benchmarks and tests can hold the frame
// to a budget without timing it.
#pragma once

#include <GLES3/gl3.h>

namespace cd {

struct DrawStats {
    int drawCalls = 0;
    int instances = 0;  ///< mesh instances drawn, all passes
    int triangles = 0;
};

/// The counts of the frame being drawn; the window clears them when a frame begins.
DrawStats& FrameDrawStats();

}  // namespace cd
