/*
 * Keeps the quality levels in one constant table and hands out references into it, which stay
 * valid for the whole run.
 */
#include "platform/render/RenderQuality.h"

#include <algorithm>
#include <array>

namespace cd {

namespace {

// Values stand in the order of RenderQuality's fields, so a field added or moved there must change
// every row here.
constexpr std::array<RenderQuality, 6> kLevels = {{
    {0.5f, 0, false, 0, 0.0f, false, false, 0.3f},
    {0.75f, 0, false, 0, 0.0f, false, false, 0.4f},
    {0.85f, 0, false, 1024, 60.0f, false, true, 0.5f},
    {1.0f, 0, true, 1024, 80.0f, false, true, 0.6f},
    {1.0f, 4, false, 2048, 110.0f, true, true, 0.8f},
    {1.0f, 4, false, 4096, 150.0f, true, true, 1.0f},
}};

}  // namespace

const RenderQuality& QualitySettings(int level) {
    return kLevels[static_cast<size_t>(std::clamp(level, 0, 5))];
}

}  // namespace cd
