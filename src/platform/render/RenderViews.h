// Which cameras draw, and where. The view is the active camera with the highest priority whose
// viewport covers the whole screen (the follow camera, or the mission's show camera while it is
// active); cameras with a smaller viewport (the minimap) draw into their part of the screen over it,
// lowest priority first. Ties go to the camera first in scene order. A scene without a full-screen
// camera is seen from a default view that frames everything it draws.
//
// Viewports are fractions [x, y, width, height] from the top-left of the screen, y down, as widget
// anchors are.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/UiLayout.h"
#include "platform/render/SceneGather.h"

namespace cd {

struct RenderView {
    const ObjectNode* camera = nullptr;  ///< null for the default view
    glm::mat4 view{1.0f}, projection{1.0f}, viewProjection{1.0f};
    glm::vec3 position{0.0f}, forward{0.0f, 0.0f, 1.0f};
    float nearClip = 0.1f, farClip = 1000.0f;
    float fieldOfView = 60.0f;  ///< vertical, degrees
    ScreenRect pixels;          ///< where it draws, window pixels from the top-left
};

struct RenderViews {
    RenderView main;
    std::vector<RenderView> insets;  ///< in drawing order
};

void ChooseViews(const SceneGather& gather, glm::vec2 screen, RenderViews* out);

/// A view from a camera's world matrix (+Z forward, +Y up, +X to the right on screen).
RenderView ViewOf(const glm::mat4& world, const CameraPart& camera, const ScreenRect& pixels);

/// The ray from the view's eye through a pixel of the window.
void PixelRay(const RenderView& view, glm::vec2 pixel, glm::vec3* origin, glm::vec3* direction);

}  // namespace cd
