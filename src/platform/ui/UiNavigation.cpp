/*
 * Answers which control the keyboard or gamepad may reach, by walking the scene afresh on each
 * query and keeping no state. The visible modal panel found last limits both the focus list and
 * the cancel button to its own subtree. StepFocus then works on the collected list alone, without
 * looking at the scene.
 */
#include "platform/ui/UiNavigation.h"

#include <algorithm>

namespace cd {

bool IsFocusable(const ObjectNode* node) {
    if (!node->widget || !node->activeInHierarchy || node->doomed || !node->widget->interactable)
        return false;
    const WidgetType t = node->widget->type;
    return t == WidgetType::Button || t == WidgetType::Input || t == WidgetType::Slider;
}

ObjectNode* FindModalPanel(const Scene& scene) {
    ObjectNode* found = nullptr;
    // Each match overwrites the one before, so the last panel visited wins when several show.
    scene.ForEachNode([&found](ObjectNode* node) {
        if (node->widget && node->widget->modal && node->activeInHierarchy && !node->doomed) found = node;
    });
    return found;
}

ObjectNode* FindCoveringPanel(const Scene& scene) {
    ObjectNode* found = nullptr;
    scene.ForEachNode([&found](ObjectNode* node) {
        if (node->widget && node->widget->covers && node->activeInHierarchy && !node->doomed) found = node;
    });
    return found;
}

bool IsInside(const ObjectNode* node, const ObjectNode* panel) {
    for (const ObjectNode* p = node; p; p = p->parent) {
        if (p == panel) return true;
    }
    return false;
}

namespace {}  // namespace

void CollectFocusable(const Scene& scene, std::vector<ObjectNode*>* out) {
    out->clear();
    const ObjectNode* modal = FindModalPanel(scene);
    scene.ForEachNode([out, modal](ObjectNode* node) {
        // Without a modal panel every focusable node is listed; with one, a node must have it
        // among its ancestors.
        if (IsFocusable(node) && (!modal || IsInside(node, modal))) out->push_back(node);
    });
}

ObjectNode* StepFocus(const std::vector<ObjectNode*>& order, const ObjectNode* current, int step) {
    // With nowhere to go the focus stays as it was, null included. The const_cast only hands back
    // the pointer the caller passed in.
    if (order.empty() || step == 0) return const_cast<ObjectNode*>(current);
    const auto it = std::find(order.begin(), order.end(), current);
    const int n = static_cast<int>(order.size());
    if (it == order.end()) return step > 0 ? order.front() : order.back();
    const int at = static_cast<int>(it - order.begin());
    // C++ keeps the sign in %, so n is added before the second one: from 0 with step -1 and n = 5,
    // -1 becomes 4, the last control.
    return order[static_cast<size_t>(((at + step) % n + n) % n)];
}

ObjectNode* FindCancelButton(const Scene& scene) {
    ObjectNode* found = nullptr;
    const ObjectNode* modal = FindModalPanel(scene);
    scene.ForEachNode([&found, modal](ObjectNode* node) {
        // IsFocusable also rules out a hidden or disabled cancel button, so cancelling does
        // nothing when no usable one is left.
        if (IsFocusable(node) && node->widget->type == WidgetType::Button && node->widget->cancel &&
            (!modal || IsInside(node, modal)))
            found = node;
    });
    return found;
}

}  // namespace cd
