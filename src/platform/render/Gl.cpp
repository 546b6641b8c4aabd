/*
 * Keeps one set of draw counts for the program, zeroed at start.
 */
#include "platform/render/Gl.h"

namespace cd {

DrawStats& FrameDrawStats() {
    static DrawStats stats;
    return stats;
}

}  // namespace cd
