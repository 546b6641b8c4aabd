// Moving through a screen without a pointer: Tab and Shift+Tab (or the gamepad's pad) step the focus
// through the visible controls in scene order, Enter (or the gamepad's A) presses the focused one, and
// Escape (or B) presses the visible button marked as the screen's cancel ("cancel": true), which is
// how every panel offers "back".
#pragma once

#include <vector>

#include "engine/ObjectNode.h"
#include "engine/Scene.h"

namespace cd {

/// What the keyboard and the gamepad asked of the interface this frame.
struct UiCommands {
    int step = 0;           ///< +1 next control, -1 previous
    int adjust = 0;         ///< +1 / -1: move the focused slider
    bool activate = false;  ///< press the focused button
    bool cancel = false;    ///< press the visible cancel button
};

/// Buttons, input fields and sliders that are visible and interactable.
bool IsFocusable(const ObjectNode* node);

/// The focusable widgets of the scene, in scene order.
void CollectFocusable(const Scene& scene, std::vector<ObjectNode*>* out);

/// The control `step` places after `current` in `order`, wrapping round; from no control (or one that
/// is gone) forward lands on the first and backward on the last.
ObjectNode* StepFocus(const std::vector<ObjectNode*>& order, const ObjectNode* current, int step);

/// The visible, interactable button marked as cancel that is drawn last (the topmost panel's), or null.
ObjectNode* FindCancelButton(const Scene& scene);

}  // namespace cd
