// Moving through a screen without a pointer: Tab and Shift+Tab (or the gamepad's pad) step the focus
// through the visible controls in scene order, Enter (or the gamepad's A) presses the focused one, and
// Escape (or B, or Start) presses the visible button marked as the screen's cancel ("cancel": true),
// which is how every panel offers "back". While a panel marked "modal" is visible (a dialog, the pause
// panel, the end of a level), all of it works only inside the topmost one, so the pad cannot wander
// off to the controls behind it.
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

/// The visible modal panel drawn last, or null.
ObjectNode* FindModalPanel(const Scene& scene);

/// The visible panel marked "covers" drawn last, or null: while it shows, only what is inside it is
/// drawn and pressed (the big map over the driving screen, whose dashboard and hints would lie on it).
ObjectNode* FindCoveringPanel(const Scene& scene);

/// Whether `node` is `panel` or lies inside it.
bool IsInside(const ObjectNode* node, const ObjectNode* panel);

/// The focusable widgets of the scene in scene order (inside the topmost modal panel, if one shows).
void CollectFocusable(const Scene& scene, std::vector<ObjectNode*>* out);

/// The control `step` places after `current` in `order`, wrapping round; from no control (or one that
/// is gone) forward lands on the first and backward on the last.
ObjectNode* StepFocus(const std::vector<ObjectNode*>& order, const ObjectNode* current, int step);

/// The visible, interactable button marked as cancel that is drawn last (the topmost panel's; inside
/// the topmost modal panel, if one shows), or null.
ObjectNode* FindCancelButton(const Scene& scene);

}  // namespace cd
