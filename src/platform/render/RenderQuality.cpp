#include "platform/render/RenderQuality.h"

#include <algorithm>
#include <array>

namespace cd {

namespace {

constexpr std::array<RenderQuality, 6> kLevels = {{
    {0.5f, 0, 0, 0.0f, false},
    {0.75f, 0, 0, 0.0f, false},
    {0.85f, 0, 1024, 60.0f, false},
    {1.0f, 2, 1024, 80.0f, false},
    {1.0f, 4, 2048, 110.0f, true},
    {1.0f, 4, 4096, 150.0f, true},
}};

}  // namespace

const RenderQuality& QualitySettings(int level) {
    return kLevels[static_cast<size_t>(std::clamp(level, 0, 5))];
}

}  // namespace cd
