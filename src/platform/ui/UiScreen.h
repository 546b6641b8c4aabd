// The scene's widgets on the screen: laid out by WidgetRect (the touch controls hit-test by the same
// rects), drawn with Dear ImGui's draw lists in scene order (children over parents), and worked by
// pointer, keyboard and gamepad. A click or tap that no widget takes goes to the 3D view.
//
// Per frame, in the main loop's order: Interact() before the game's frame (clicks call their bound
// operations there, as platform events), Draw() after it, inside the ImGui frame.
#pragma once

#include <vector>

#include <imgui.h>
#include <glm/glm.hpp>

#include "engine/Scene.h"
#include "engine/UiLayout.h"
#include "platform/render/TextureCache.h"
#include "platform/ui/UiFonts.h"
#include "platform/ui/UiNavigation.h"

namespace cd {

class UiScreen {
  public:
    explicit UiScreen(TextureCache& textures) : textures_(textures) {}

    struct Pointer {
        bool tapOnView = false;  ///< a press that no widget took: a tap on the 3D view
        glm::vec2 at{0.0f};      ///< where, window pixels
    };
    Pointer Interact(Scene* scene, glm::vec2 screen, const UiCommands& commands);
    void Draw(Scene* scene, glm::vec2 screen, const UiFonts& fonts);

    /// An input field has the keyboard: keys type letters instead of driving.
    bool editingText() const { return focus_ && focus_->widget->type == WidgetType::Input; }

  private:
    struct Hit {
        ObjectNode* node;
        ScreenRect rect;
        ScreenRect clip;  ///< the part of the screen its scrolling panels let it be seen in
    };

    void Track(const Scene* scene);
    void Layout(Scene& scene, glm::vec2 screen);
    void LayoutNode(ObjectNode* node, glm::vec2 screen, ScreenRect clip);
    const Hit* TopmostAt(glm::vec2 p) const;
    const Hit* HitOf(const ObjectNode* node) const;
    ObjectNode* ScrollPanelAt(glm::vec2 p) const;
    void Scroll(ObjectNode* panel, glm::vec2 byPixels, glm::vec2 screen);
    void ScrollIntoView(const ObjectNode* node, glm::vec2 screen);
    void SetSlider(ObjectNode* node, float x);
    void ChangeFocus(ObjectNode* node);

    // The steps of Interact(): each pointer phase, then the keyboard's and gamepad's commands.
    void WheelScroll(glm::vec2 pointer, const ImGuiIO& io, glm::vec2 screen);
    bool PressAt(glm::vec2 pointer);  ///< false: no widget took the press, it goes to the 3D view
    void DragTo(glm::vec2 pointer, glm::vec2 screen);
    bool ReleaseAt(glm::vec2 pointer);  ///< true: a button was clicked (nothing else acts this frame)
    void ApplyCommands(const Scene& scene, const UiCommands& commands, glm::vec2 screen);

    void DrawInput(const Hit& hit, const UiFonts& fonts, float scale);

    TextureCache& textures_;
    const Scene* scene_ = nullptr;
    std::vector<Hit> hits_;
    std::vector<ObjectNode*> focusable_;
    ObjectNode* focus_ = nullptr;
    ObjectNode* pressed_ = nullptr;
    glm::vec2 pressAt_{0.0f}, lastPointer_{0.0f};
    bool dragScrolling_ = false;
    bool showFocus_ = false;  ///< a focus ring only once the keyboard or gamepad has moved it
    bool inputActive_ = false;
};

}  // namespace cd
