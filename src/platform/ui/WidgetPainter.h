// How each kind of widget looks: panels, labels, buttons (raised, lit when the pointer is over them,
// pressed in when held, ringed when the keyboard has focused them), input fields, sliders, images and
// gauges (a speedometer dial), drawn into Dear ImGui's draw list at the rects the layout gave them.
#pragma once

#include <imgui.h>
#include <glm/glm.hpp>

#include "engine/ObjectNode.h"
#include "engine/UiLayout.h"
#include "platform/render/TextureCache.h"
#include "platform/ui/UiFonts.h"

namespace cd {

struct WidgetState {
    bool hovered = false;  ///< the pointer is over it
    bool pressed = false;  ///< the pointer went down on it and is held
    bool focused = false;  ///< the keyboard or gamepad has moved to it
};

class WidgetPainter {
  public:
    WidgetPainter(ImDrawList& list, const UiFonts& fonts, TextureCache& textures, float scale,
                  glm::vec2 screen);

    void Widget(const UiWidget& w, const ScreenRect& r, WidgetState state);
    /// A text in the widget's font size and alignment, centred up and down, wrapped when too wide.
    void Text(const UiWidget& w, const ScreenRect& r, const char* text, ImU32 color, bool shadow);
    /// The box of an input field; its text is drawn by the painter or, while typed in, by ImGui.
    void InputFrame(const UiWidget& w, const ScreenRect& r, bool focused);

  private:
    float Rounding(const ScreenRect& r) const;  ///< corner radius of a control of that size
    void Panel(const UiWidget& w, const ScreenRect& r);
    void Button(const UiWidget& w, const ScreenRect& r, WidgetState state);
    void Slider(const UiWidget& w, const ScreenRect& r, WidgetState state);
    void Image(const UiWidget& w, const ScreenRect& r);
    void Gauge(const UiWidget& w, const ScreenRect& r);

    ImDrawList& list_;
    const UiFonts& fonts_;
    TextureCache& textures_;
    float scale_;
    glm::vec2 screen_;
};

/// A widget colour as ImGui's, its alpha times `alpha`.
ImU32 Color(const glm::vec4& c, float alpha = 1.0f);

}  // namespace cd
