/*
 * Turns the gathered cameras into views with matrices and pixel rectangles, and window pixels back
 * into world rays. ChooseViews splits the cameras by whether their viewport covers the screen: one
 * of the covering ones becomes the main view, the smaller ones become insets, and a computed view
 * steps in when none covers it. All of them are built by ViewOf, so its limits on clipping and
 * field of view apply to each. PixelRay inverts the matrix that ViewOf stored.
 */
#include "platform/render/RenderViews.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

namespace cd {

namespace {

bool CoversScreen(const glm::vec4& v) {
    // The slack absorbs float error in the fractions: a viewport 0.9995 wide still counts as full.
    // Both passes of ChooseViews use this one test, so a camera cannot land in both groups.
    constexpr float e = 1e-3f;
    return v.x <= e && v.y <= e && v.x + v.z >= 1.0f - e && v.y + v.w >= 1.0f - e;
}

ScreenRect PixelsOf(const glm::vec4& v, glm::vec2 screen) {
    const glm::vec2 min = glm::clamp(glm::vec2(v.x, v.y), 0.0f, 1.0f) * screen;
    const glm::vec2 max = glm::clamp(glm::vec2(v.x + v.z, v.y + v.w), 0.0f, 1.0f) * screen;
    // Edges are rounded rather than sizes, so two viewports that share an edge meet without a gap.
    return {glm::round(min), glm::round(max)};
}

/// Looks at what the scene draws from behind and above, the way a level editor opens a scene.
RenderView DefaultView(const SceneGather& gather, glm::vec2 screen) {
    CameraPart camera;
    camera.farClip = 1000.0f;
    glm::vec3 centre(0.0f), eye(0.0f, 6.0f, -12.0f);
    if (!gather.bounds().empty) {
        const SceneBounds& b = gather.bounds();
        centre = (b.min + b.max) * 0.5f;
        const float radius = std::max(2.0f, glm::length(b.max - b.min) * 0.5f);
        // With a radius of 10 the eye sits 8.8 above and 16 behind the centre, about 18.3 away.
        // The far side of the bounds is then within 2.9 radii, well inside the far clip of at
        // least 6.
        eye = centre + glm::vec3(0.0f, 0.55f, -1.0f) * (radius * 1.6f);
        camera.farClip = std::max(1000.0f, radius * 6.0f);
    }
    const glm::vec3 forward = glm::normalize(centre - eye);
    // Up cross forward, in this order, gives +X when looking along +Z; the other order would
    // mirror the view.
    const glm::vec3 right = glm::normalize(glm::cross(glm::vec3(0, 1, 0), forward));
    const glm::vec3 up = glm::cross(forward, right);
    glm::mat4 world(1.0f);
    world[0] = glm::vec4(right, 0);
    world[1] = glm::vec4(up, 0);
    world[2] = glm::vec4(forward, 0);
    world[3] = glm::vec4(eye, 1);
    return ViewOf(world, camera, {{0, 0}, screen});
}

}  // namespace

RenderView ViewOf(const glm::mat4& world, const CameraPart& camera, const ScreenRect& pixels) {
    RenderView v;
    v.position = glm::vec3(world[3]);
    v.forward = glm::normalize(glm::vec3(world[2]));
    const glm::vec3 up = glm::normalize(glm::vec3(world[1]));
    v.nearClip = std::max(0.01f, camera.nearClip);
    // The projection divides by the distance between the two planes, so far must stay beyond near
    // whatever the camera says.
    v.farClip = std::max(v.nearClip + 0.1f, camera.farClip);
    v.fieldOfView = std::clamp(camera.fieldOfView, 1.0f, 170.0f);
    v.pixels = pixels;
    // At least one pixel each way, since the aspect ratio below divides by the height.
    const glm::vec2 size = glm::max(pixels.size(), glm::vec2(1.0f));
    // Left-handed: with +Y up and +Z forward, +X is to the right on screen.
    v.view = glm::lookAtLH(v.position, v.position + v.forward, up);
    v.projection = glm::perspectiveLH_NO(glm::radians(v.fieldOfView), size.x / size.y, v.nearClip, v.farClip);
    v.viewProjection = v.projection * v.view;
    return v;
}

void ChooseViews(const SceneGather& gather, glm::vec2 screen, RenderViews* out) {
    out->insets.clear();
    const CameraInstance* best = nullptr;
    for (const CameraInstance& c : gather.cameras()) {
        if (!CoversScreen(c.node->camera->viewport)) continue;
        if (!best || c.node->camera->priority > best->node->camera->priority) best = &c;
    }
    if (best) {
        out->main = ViewOf(best->world, *best->node->camera, {{0, 0}, screen});
        out->main.camera = best->node;
    } else {
        out->main = DefaultView(gather, screen);
    }
    for (const CameraInstance& c : gather.cameras()) {
        if (CoversScreen(c.node->camera->viewport)) continue;
        const ScreenRect pixels = PixelsOf(c.node->camera->viewport, screen);
        // Clamping leaves a viewport that lies off the screen with no area, and it is dropped
        // here.
        if (pixels.size().x < 1.0f || pixels.size().y < 1.0f) continue;
        RenderView v = ViewOf(c.world, *c.node->camera, pixels);
        v.camera = c.node;
        out->insets.push_back(v);
    }
    // Lowest priority first, ties in scene order; an insertion sort, since std::stable_sort would
    // take a buffer from the heap every frame for the one or two insets there are.
    auto& v = out->insets;
    for (size_t i = 1; i < v.size(); ++i) {
        // Stopping at an equal priority is what keeps ties in order: 5, 1, 5 becomes 1, 5, 5 with
        // the two fives unswapped. Each inset had its camera set above, so the pointer is not
        // null.
        for (size_t j = i; j > 0 && v[j - 1].camera->camera->priority > v[j].camera->camera->priority; --j) {
            std::swap(v[j - 1], v[j]);
        }
    }
}

void PixelRay(const RenderView& view, glm::vec2 pixel, glm::vec3* origin, glm::vec3* direction) {
    const glm::vec2 size = glm::max(view.pixels.size(), glm::vec2(1.0f));
    // Maps the view's rectangle to -1 to 1 and flips y, which runs down in the window and up in
    // clip space. In a view from x = 100 to 300, pixel 200 gives 0.
    const glm::vec2 ndc((pixel.x - view.pixels.min.x) / size.x * 2.0f - 1.0f,
                        1.0f - (pixel.y - view.pixels.min.y) / size.y * 2.0f);
    const glm::mat4 inverse = glm::inverse(view.viewProjection);
    // Depths -1 and 1 are the near and far planes of the projection ViewOf builds. The ray
    // therefore starts on the near plane, not at the eye itself.
    glm::vec4 nearPoint = inverse * glm::vec4(ndc, -1.0f, 1.0f);
    glm::vec4 farPoint = inverse * glm::vec4(ndc, 1.0f, 1.0f);
    nearPoint /= nearPoint.w;
    farPoint /= farPoint.w;
    *origin = glm::vec3(nearPoint);
    *direction = glm::normalize(glm::vec3(farPoint - nearPoint));
}

}  // namespace cd
