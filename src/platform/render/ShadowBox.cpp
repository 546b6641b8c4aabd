#include "platform/render/ShadowBox.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace cd {

namespace {

/// The largest box covers as much ground as a map of this size keeps sharp: the circle of 0.6 reach
/// that shadows covered before the box was fitted to the view.
constexpr float kLargestSideOfReach = 1.2f;
constexpr int kSmallerSides = 2;  ///< halvings of the largest side for views that see less ground
constexpr float kMarginOfSide = 0.15f;
/// The depth range the shadow bias of the mesh shader was tuned to (it is a fraction of the range).
constexpr float kDepthOfReach = 3.6f;
/// Shadows are cast and received this far above and below the eye, in reaches: a city's tallest
/// building over the car; anything higher or lower (a far seabed, the sky's props) would only
/// stretch the depth range and with it the bias.
constexpr float kHeightOfReach = 1.0f;

glm::mat4 SunView(glm::vec3 sun) {
    const glm::vec3 up = std::abs(sun.y) > 0.999f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    return glm::lookAtLH(glm::vec3(0.0f), -sun, up);
}

/// Up to six corners: a quad clipped by two planes.
struct Polygon {
    std::array<glm::vec3, 8> points;
    int count = 0;
};

/// Keeps the part of `in` where sign * (y - height) >= 0.
Polygon ClipByHeight(const Polygon& in, float height, float sign) {
    Polygon out;
    for (int i = 0; i < in.count; ++i) {
        const glm::vec3& a = in.points[static_cast<size_t>(i)];
        const glm::vec3& b = in.points[static_cast<size_t>((i + 1) % in.count)];
        const float da = sign * (a.y - height), db = sign * (b.y - height);
        if (da >= 0.0f) out.points[static_cast<size_t>(out.count++)] = a;
        if ((da >= 0.0f) != (db >= 0.0f))
            out.points[static_cast<size_t>(out.count++)] = a + (b - a) * (da / (da - db));
    }
    return out;
}

struct Rect {
    glm::vec2 min{1e30f}, max{-1e30f};
    bool empty() const { return min.x > max.x; }
    void Add(glm::vec2 p) {
        min = glm::min(min, p);
        max = glm::max(max, p);
    }
};

struct Heights {
    float low, high;
};

/// The heights that cast and receive shadows: the scene's, within kHeightOfReach of the eye.
Heights ShadowHeights(const RenderView& view, float reach, const SceneBounds& bounds) {
    Heights h{view.position.y - kHeightOfReach * reach, view.position.y + kHeightOfReach * reach};
    if (!bounds.empty && bounds.max.y > h.low && bounds.min.y < h.high) {
        h.low = std::max(h.low, bounds.min.y);
        h.high = std::min(h.high, bounds.max.y);
    }
    return h;
}

/// The sun's-view rectangle over the part of the view within `reach`, cut to the shadows' heights.
Rect SeenGround(const RenderView& view, float reach, Heights heights, const glm::mat4& sunView) {
    const glm::mat4 eyeToWorld = glm::inverse(view.view);
    const glm::vec2 size = glm::max(view.pixels.size(), glm::vec2(1.0f));
    const float tanHalf = std::tan(glm::radians(view.fieldOfView) * 0.5f);
    std::array<glm::vec3, 8> corners;
    const float distances[2] = {view.nearClip, std::max(view.nearClip, std::min(reach, view.farClip))};
    for (size_t d = 0; d < 2; ++d) {
        const float y = distances[d] * tanHalf, x = y * size.x / size.y;
        const glm::vec2 signs[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
        for (size_t c = 0; c < 4; ++c) {
            corners[d * 4 + c] =
                glm::vec3(eyeToWorld * glm::vec4(signs[c].x * x, signs[c].y * y, distances[d], 1.0f));
        }
    }
    constexpr int kFaces[6][4] = {{0, 1, 2, 3}, {4, 5, 6, 7}, {0, 1, 5, 4},
                                  {1, 2, 6, 5}, {2, 3, 7, 6}, {3, 0, 4, 7}};
    Rect seen, whole;
    for (const auto& face : kFaces) {
        Polygon p;
        for (int corner : face) {
            p.points[static_cast<size_t>(p.count++)] = corners[static_cast<size_t>(corner)];
            whole.Add(glm::vec2(sunView * glm::vec4(corners[static_cast<size_t>(corner)], 1.0f)));
        }
        p = ClipByHeight(ClipByHeight(p, heights.low, 1.0f), heights.high, -1.0f);
        for (int i = 0; i < p.count; ++i)
            seen.Add(glm::vec2(sunView * glm::vec4(p.points[static_cast<size_t>(i)], 1.0f)));
    }
    // A view of nothing but sky receives no shadows; the whole slice then keeps the map somewhere sane.
    return seen.empty() ? whole : seen;
}

}  // namespace

glm::mat4 ShadowBox::viewProjection() const {
    const float h = side * 0.5f;
    return glm::orthoLH_NO(centre.x - h, centre.x + h, centre.y - h, centre.y + h, nearZ, farZ) * lightView;
}

float ShadowMargin(float side) {
    return side * kMarginOfSide;
}

ShadowBox FitShadowBox(const RenderView& view, float reach, const SceneBounds& bounds, glm::vec3 sunDirection,
                       int mapSize) {
    ShadowBox box;
    box.lightView = SunView(sunDirection);
    const Heights heights = ShadowHeights(view, reach, bounds);
    const Rect seen = SeenGround(view, reach, heights, box.lightView);
    const glm::vec2 extent = seen.max - seen.min;
    const float largest = kLargestSideOfReach * reach;
    box.side = largest;
    for (int halvings = kSmallerSides; halvings > 0; --halvings) {
        const float side = largest / static_cast<float>(1 << halvings);
        if (std::max(extent.x, extent.y) <= side * (1.0f - 2.0f * kMarginOfSide)) {
            box.side = side;
            break;
        }
    }
    const float margin = ShadowMargin(box.side);
    glm::vec2 centre = (seen.min + seen.max) * 0.5f;
    if (std::max(extent.x, extent.y) > box.side - 2.0f * margin) {
        // More is seen than the box holds: keep the ground around the eye, where shadows show most.
        const glm::vec2 eye(box.lightView * glm::vec4(view.position, 1.0f));
        const float half = box.side * 0.5f - margin;
        centre = glm::clamp(centre, eye - half, eye + half);
    }
    const float texel = box.side / static_cast<float>(std::max(mapSize, 1));
    box.centre = glm::round(centre / texel) * texel;

    // Along the sun's rays over the square, from the highest caster to the lowest receiver.
    const glm::mat4& v = box.lightView;
    const float rise = std::abs(v[1][2]) < 0.05f ? std::copysign(0.05f, v[1][2]) : v[1][2];
    box.neededNear = 1e30f;
    box.neededFar = -1e30f;
    const float h = box.side * 0.5f;
    for (const glm::vec2 corner : {glm::vec2(-h, -h), glm::vec2(h, -h), glm::vec2(h, h), glm::vec2(-h, h)}) {
        const glm::vec2 p = box.centre + corner;
        for (const float height : {heights.low, heights.high}) {
            const float z = (height - p.x * v[1][0] - p.y * v[1][1]) / rise;
            box.neededNear = std::min(box.neededNear, z);
            box.neededFar = std::max(box.neededFar, z);
        }
    }
    box.nearZ = box.neededNear - margin;
    box.farZ = std::max(box.neededFar + margin, box.nearZ + kDepthOfReach * reach);
    return box;
}

StillCasters StillCastersOf(const Scene* scene, const std::vector<MeshInstance>& meshes) {
    StillCasters still;
    still.scene = scene;
    if (scene) still.motion = scene->motionVersion();
    for (const MeshInstance& m : meshes) {
        if (m.moving || m.layer != 0) continue;
        ++still.count;
        still.centreSum += m.centre;
        still.shapeSum += glm::vec4(m.centre, m.radius) * static_cast<float>(m.geometry + 1);
    }
    return still;
}

bool KeepsStillShadows(const ShadowCache& cached, const ShadowBox& wanted, const StillCasters& still,
                       int mapSize) {
    if (!cached.valid || cached.mapSize != mapSize || !(cached.still == still)) return false;
    const ShadowBox& box = cached.box;
    if (box.lightView != wanted.lightView || box.side != wanted.side) return false;
    const glm::vec2 moved = glm::abs(wanted.centre - box.centre);
    return std::max(moved.x, moved.y) <= ShadowMargin(box.side) && wanted.neededNear >= box.nearZ &&
           wanted.neededFar <= box.farZ;
}

}  // namespace cd
