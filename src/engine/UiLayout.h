// Where widgets stand on the screen. The renderer draws by it and touch controls hit-test by it, so
// both agree to the pixel. Sizes in scene files are reference pixels of a 1920x1080 canvas, scaled by
// min(width / 1920, height / 1080) so that a layout fits 16:9, 20:9 and 4:3 screens alike.
#pragma once

#include <glm/glm.hpp>

#include "engine/ObjectNode.h"

namespace cd {

struct ScreenRect {
    glm::vec2 min{0.0f};  ///< top-left, pixels
    glm::vec2 max{0.0f};  ///< bottom-right, pixels
    bool Contains(glm::vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
    glm::vec2 size() const { return max - min; }
};

/// Reference pixels to screen pixels.
float UiScale(glm::vec2 screen);

/// The rect of a widget's object: laid out in the nearest ancestor with a widget, or in the screen.
/// A grid panel places its widget children in cells, in child order; a scrolled panel moves them.
ScreenRect WidgetRect(const ObjectNode* node, glm::vec2 screen);

}  // namespace cd
