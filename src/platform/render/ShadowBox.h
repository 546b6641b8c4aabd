// Where the sun's shadow map lies, and when the depth of the still city drawn into it can be kept.
//
// The box is a square seen from the sun, axes fixed by the sun's direction, placed over the part of
// the view that lies within the shadow distance and the scene's heights (no farther above or below
// the eye than that distance): the ground and walls the player sees, not a circle around a point ahead. Its
// side is one of a few steps (the largest covers as much as a map of this size can keep sharp; a view looking
// down gets a smaller, sharper one) and its centre sits on the map's texel grid, so that the box moves only
// by whole texels: a still object's shadow then falls on the same texels wherever the box is, and no edge
// crawls or pops when the box moves.
//
// The still part of the scene is drawn into a kept map that only the moving bodies are drawn over
// each frame. It is drawn again when the box must move more than its margin (the view has walked
// or turned toward the edge of what it covers), changes its side, the heights it must hold leave
// its depth range, or the still part changed (a mesh came into or left play, code moved one).
#pragma once

#include <cstdint>

#include <glm/glm.hpp>

#include "platform/render/RenderViews.h"
#include "platform/render/SceneGather.h"

namespace cd {

struct ShadowBox {
    glm::mat4 lightView{1.0f};  ///< world to the sun's view: x, y across the map, z away from the sun
    glm::vec2 centre{0.0f};     ///< of the square, in the sun's view
    float side = 0.0f;          ///< metres
    float nearZ = 0.0f, farZ = 0.0f;
    /// The depth range that the scene's height needs over the square (farZ - nearZ holds slack).
    float neededNear = 0.0f, neededFar = 0.0f;
    glm::mat4 viewProjection() const;
};

/// `reach`: how far from the eye shadows are drawn; `mapSize`: texels per side; `bounds`: the
/// scene's (its heights, within `reach` of the eye's, bound what receives and casts shadows).
ShadowBox FitShadowBox(const RenderView& view, float reach, const SceneBounds& bounds, glm::vec3 sunDirection,
                       int mapSize);

/// How far the box may move before the kept map is drawn again, for a box of `side` metres.
float ShadowMargin(float side);

/// What the kept still part of the scene was drawn from: which scene, how many of its objects code
/// has moved, and sums over the still meshes' places, sizes and shapes that change when one of them
/// is shown or hidden (or another scene takes the old one's address). Showing or hiding objects
/// that cast nothing (the interface's panels) changes none of it, so it costs no redraw.
struct StillCasters {
    const Scene* scene = nullptr;
    uint64_t motion = 0;
    size_t count = 0;
    glm::vec3 centreSum{0.0f};
    glm::vec4 shapeSum{0.0f};
    bool operator==(const StillCasters&) const = default;
};

StillCasters StillCastersOf(const Scene* scene, const std::vector<MeshInstance>& meshes);

struct ShadowCache {
    bool valid = false;
    int mapSize = 0;
    ShadowBox box;
    StillCasters still;
};

/// True when `cached` still serves a frame that wants `wanted` over `still` at `mapSize`.
bool KeepsStillShadows(const ShadowCache& cached, const ShadowBox& wanted, const StillCasters& still,
                       int mapSize);

}  // namespace cd
