/*
 * Turns a widget's anchors, size and pivot into a pixel rect, working from the outermost widget
 * inwards. WidgetRect calls itself for the nearest widget ancestor to get the area, then either
 * picks a grid cell or resolves anchors in that area. Results are recomputed on every call.
 */
#include "engine/UiLayout.h"

#include <algorithm>

namespace cd {

namespace {

// Ancestors without a widget are skipped, so plain grouping objects do not affect the layout.
const ObjectNode* WidgetParent(const ObjectNode* node) {
    for (const ObjectNode* p = node->parent; p; p = p->parent) {
        if (p->widget) return p;
    }
    return nullptr;
}

/// Index of `node` among the widget children of `parent` that take part in its grid.
int GridIndex(const ObjectNode* parent, const ObjectNode* node) {
    int index = 0;
    // Inactive siblings take no cell, so later ones close the gap when one is switched off.
    for (const ObjectNode* child : parent->children) {
        if (child == node) return index;
        if (child->widget && child->activeSelf) ++index;
    }
    return index;
}

}  // namespace

// On 2400x1080 this is min(1.25, 1) = 1, so the extra width does not enlarge widgets.
float UiScale(glm::vec2 screen) {
    return std::min(screen.x / 1920.0f, screen.y / 1080.0f);
}

// The node must have a widget, as it is dereferenced unchecked.
ScreenRect WidgetRect(const ObjectNode* node, glm::vec2 screen) {
    const float scale = UiScale(screen);
    const ObjectNode* parent = WidgetParent(node);
    ScreenRect area = parent ? WidgetRect(parent, screen) : ScreenRect{{0.0f, 0.0f}, screen};
    const UiWidget& w = *node->widget;
    if (parent && parent->widget->gridColumns > 0) {
        const UiWidget& grid = *parent->widget;
        const int i = GridIndex(parent, node);
        const glm::vec2 cell = grid.gridCell * scale;
        const glm::vec2 step = cell + grid.gridSpacing * scale;
        const int columns = grid.gridColumns;
        // The row is centred in the area: three 100 px columns with 10 px gaps at scale 1 are 320
        // wide. Index 4 then falls in row 1, column 1, 110 px right of the origin. The child's own
        // anchors, size and position are not used in a grid.
        const float rowWidth = columns * cell.x + (columns - 1) * grid.gridSpacing.x * scale;
        glm::vec2 origin(area.min.x + (area.size().x - rowWidth) * 0.5f,
                         area.min.y + grid.gridSpacing.y * scale);
        origin -= grid.scrollOffset * scale;
        const int row = i / columns;
        glm::vec2 topLeft =
            origin + glm::vec2(static_cast<float>(i % columns) * step.x, static_cast<float>(row) * step.y);
        return {topLeft, topLeft + cell};
    }
    glm::vec2 offset(0.0f);
    if (parent && parent->widget->scroll) offset = -parent->widget->scrollOffset * scale;
    const glm::vec2 anchorMin = area.min + glm::vec2(w.anchor.x, w.anchor.y) * area.size();
    const glm::vec2 anchorMax = area.min + glm::vec2(w.anchor.z, w.anchor.w) * area.size();
    // Equal anchors leave just the widget's size; anchors set apart stretch it, with the size
    // added on top.
    const glm::vec2 size = (anchorMax - anchorMin) + w.size * scale;
    const glm::vec2 pivotAt = anchorMin + (anchorMax - anchorMin) * w.pivot + w.pos * scale + offset;
    // A centred 200x100 widget with pivot 0.5 on 1920x1080 has its pivot at (960, 540) and its
    // top-left at (860, 490).
    const glm::vec2 topLeft = pivotAt - size * w.pivot;
    return {topLeft, topLeft + size};
}

}  // namespace cd
