/*
 * Paints one widget at a time into an ImGui draw list, from its data, its rectangle and its state,
 * and changes none of them. Widget picks the painting by type, and most types end in Text, which
 * fits and aligns the wording. Sizes written as plain numbers are reference pixels multiplied by
 * scale_, while others follow the rectangle's own size. What is added to the list later covers
 * what came before, so shadows and edges go first.
 */
#include "platform/ui/WidgetPainter.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <numbers>

namespace cd {

ImU32 Color(const glm::vec4& c, float alpha) {
    return ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, c.a * alpha));
}

namespace {

// Moves each channel part of the way to white and keeps the alpha: 0.5 lightened by 0.12 gives
// 0.56.
glm::vec4 Lighter(const glm::vec4& c, float by) {
    return glm::vec4(glm::mix(glm::vec3(c), glm::vec3(1.0f), by), c.a);
}
glm::vec4 Darker(const glm::vec4& c, float by) {
    return glm::vec4(glm::vec3(c) * (1.0f - by), c.a);
}

ImVec2 V(glm::vec2 v) {
    return ImVec2(v.x, v.y);
}

// Half a pixel of tolerance lets a backdrop still count when scaling leaves its edges slightly
// off.
bool FillsScreen(const ScreenRect& r, glm::vec2 screen) {
    return r.min.x <= 0.5f && r.min.y <= 0.5f && r.max.x >= screen.x - 0.5f && r.max.y >= screen.y - 0.5f;
}

}  // namespace

WidgetPainter::WidgetPainter(ImDrawList& list, const UiFonts& fonts, TextureCache& textures, float scale,
                             glm::vec2 screen)
    : list_(list), fonts_(fonts), textures_(textures), scale_(scale), screen_(screen) {}

void WidgetPainter::Text(const UiWidget& w, const ScreenRect& r, const char* text, ImU32 color, bool shadow) {
    if (!text || !*text) return;
    const float pixels = std::max(6.0f, w.fontSize * scale_);
    ImFont* font = fonts_.For(pixels);
    const float pad = 8.0f * scale_;
    const float width = std::max(1.0f, r.size().x - 2.0f * pad);
    // Measured on one line first; only text wider than the space is measured again with wrapping.
    // A wrap of 0 means no wrapping to ImGui, for measuring and drawing alike.
    ImVec2 size = font->CalcTextSizeA(pixels, FLT_MAX, 0.0f, text);
    const float wrap = size.x > width ? width : 0.0f;
    if (wrap > 0.0f) size = font->CalcTextSizeA(pixels, FLT_MAX, wrap, text);
    float x = r.min.x + (r.size().x - size.x) * 0.5f;
    if (w.align == "left") x = r.min.x + pad;
    if (w.align == "right") x = r.max.x - pad - size.x;
    // Whole pixels keep the glyphs sharp. Text taller than its rectangle spills out equally above
    // and below.
    const ImVec2 at(std::round(x), std::round(r.min.y + (r.size().y - size.y) * 0.5f));
    if (shadow) {
        const float off = std::max(1.0f, 2.0f * scale_);
        // The shadow fades with its text: an alpha of 153, a disabled button's 0.6, gives 110 *
        // 153 / 255 = 66.
        const ImU32 dark =
            IM_COL32(0, 0, 0, static_cast<int>(110 * ((color >> IM_COL32_A_SHIFT) & 0xFF) / 255));
        list_.AddText(font, pixels, ImVec2(at.x + off, at.y + off), dark, text, nullptr, wrap);
    }
    list_.AddText(font, pixels, at, color, text, nullptr, wrap);
}

void WidgetPainter::Widget(const UiWidget& w, const ScreenRect& r, WidgetState state) {
    // Done once for all types, so a disabled control neither lights up nor looks pressed.
    state.hovered = state.hovered && w.interactable;
    switch (w.type) {
        case WidgetType::Panel:
            Panel(w, r);
            break;
        case WidgetType::Label:
            Text(w, r, w.text.c_str(), Color(w.textColor), true);
            break;
        case WidgetType::Button:
            Button(w, r, state);
            break;
        case WidgetType::Input: {
            InputFrame(w, r, state.focused);
            // The placeholder stands in for missing text at 45% of the text's opacity.
            const bool empty = w.text.empty();
            Text(w, r, empty ? w.placeholder.c_str() : w.text.c_str(),
                 Color(w.textColor, empty ? 0.45f : 1.0f), false);
            break;
        }
        case WidgetType::Slider:
            Slider(w, r, state);
            break;
        case WidgetType::Image:
            Image(w, r);
            break;
        case WidgetType::Gauge:
            Gauge(w, r);
            break;
    }
}

float WidgetPainter::Rounding(const ScreenRect& r) const {
    // Flat widgets get a smaller radius: at scale 1 a height of 40 gives 12, while 100 is capped
    // at 14.
    return std::min(14.0f * scale_, r.size().y * 0.3f);
}

void WidgetPainter::Panel(const UiWidget& w, const ScreenRect& r) {
    // A fully transparent panel gets no border either, so it can group widgets unseen.
    if (w.color.a <= 0.0f) return;
    // A backdrop filling the screen keeps square corners; a panel on it is rounded.
    const float round = FillsScreen(r, screen_) ? 0.0f : 18.0f * scale_;
    list_.AddRectFilled(V(r.min), V(r.max), Color(w.color), round);
    if (round > 0.0f)
        list_.AddRect(V(r.min), V(r.max), IM_COL32(255, 255, 255, 22), round, 0,
                      std::max(1.0f, 2.0f * scale_));
}

/// Raised on a darker edge, lit when hovered, pressed in when held, greyed when it cannot be used.
void WidgetPainter::Button(const UiWidget& w, const ScreenRect& r, WidgetState state) {
    const bool enabled = w.interactable;
    const float rounding = Rounding(r);
    // A held button rises again when the pointer leaves it, showing that a release there will not
    // click.
    const bool down = state.pressed && state.hovered;
    // Disabled, the three channels are replaced by roughly their average, which removes the hue:
    // (0.9, 0.3, 0) becomes about 0.4 in each.
    glm::vec4 face =
        enabled ? w.color
                : glm::vec4(glm::vec3(glm::dot(glm::vec3(w.color), glm::vec3(0.33f))), w.color.a * 0.55f);
    if (state.hovered) face = Lighter(face, 0.12f);
    // Held implies hovered, so this works on the lightened face: 0.5 goes to 0.56 and then to
    // about 0.46.
    if (down) face = Darker(face, 0.18f);
    // At rest the darker edge shows 4 units below the face. Held, the face drops by 3 and the edge
    // sits at 1, so it vanishes under the face's lower side.
    const float lift = down ? 1.0f * scale_ : 4.0f * scale_;
    list_.AddRectFilled(ImVec2(r.min.x, r.min.y + lift), ImVec2(r.max.x, r.max.y + lift),
                        Color(Darker(face, 0.45f), 0.9f), rounding);
    const ImVec2 min(r.min.x, r.min.y + (down ? 3.0f * scale_ : 0.0f)),
        max(r.max.x, r.max.y + (down ? 3.0f * scale_ : 0.0f));
    list_.AddRectFilled(min, max, Color(face), rounding);
    // A faint white band over the upper part gives the gloss; its strength follows the face's
    // alpha, so it fades on a disabled button.
    list_.AddRectFilled(ImVec2(min.x + rounding * 0.5f, min.y + 3.0f * scale_),
                        ImVec2(max.x - rounding * 0.5f, min.y + (max.y - min.y) * 0.42f),
                        Color(glm::vec4(1.0f), 0.08f * face.a), rounding * 0.7f);
    if (state.focused)
        list_.AddRect(ImVec2(min.x - 4 * scale_, min.y - 4 * scale_),
                      ImVec2(max.x + 4 * scale_, max.y + 4 * scale_), IM_COL32(255, 214, 64, 255),
                      rounding + 4 * scale_, 0, 4.0f * scale_);
    // Taken from the shifted face, so the text moves down with it when the button is held.
    ScreenRect textRect{{min.x, min.y}, {max.x, max.y}};
    Text(w, textRect, w.text.c_str(), Color(w.textColor, enabled ? 1.0f : 0.6f), true);
}

void WidgetPainter::Slider(const UiWidget& w, const ScreenRect& r, WidgetState state) {
    // An empty or reversed range puts the knob at the left end and avoids a division by zero.
    const float t = w.maxValue > w.minValue
                        ? std::clamp((w.value - w.minValue) / (w.maxValue - w.minValue), 0.0f, 1.0f)
                        : 0.0f;
    const float cy = (r.min.y + r.max.y) * 0.5f, thick = std::max(4.0f, r.size().y * 0.22f);
    // The same mapping as UiScreen::SetSlider, so the knob's centre sits under the dragging
    // pointer. At either end half of the knob reaches past the rectangle.
    const float knobX = r.min.x + t * r.size().x;
    list_.AddRectFilled(ImVec2(r.min.x, cy - thick * 0.5f), ImVec2(r.max.x, cy + thick * 0.5f),
                        IM_COL32(0, 0, 0, 90), thick * 0.5f);
    list_.AddRectFilled(ImVec2(r.min.x, cy - thick * 0.5f), ImVec2(knobX, cy + thick * 0.5f), Color(w.color),
                        thick * 0.5f);
    // A radius, not a width: a slider 40 high has a bar of 8.8 and a knob of 16.8.
    const float knob = std::max(thick * 1.3f, r.size().y * 0.42f);
    list_.AddCircleFilled(ImVec2(knobX, cy + 2.0f * scale_), knob, IM_COL32(0, 0, 0, 70));
    list_.AddCircleFilled(ImVec2(knobX, cy), knob,
                          state.hovered ? IM_COL32(255, 255, 255, 255) : IM_COL32(236, 238, 242, 255));
    if (state.focused)
        list_.AddCircle(ImVec2(knobX, cy), knob + 4 * scale_, IM_COL32(255, 214, 64, 255), 0, 4.0f * scale_);
}

void WidgetPainter::Image(const UiWidget& w, const ScreenRect& r) {
    const float rounding = Rounding(r) * 0.5f;
    // No image name, or a texture of 0, falls back to a plain rectangle in the widget's colour.
    // With a texture the same colour tints the picture.
    const GLuint texture = w.image.empty() ? 0 : textures_.Get(w.image);
    if (texture) {
        list_.AddImageRounded(reinterpret_cast<ImTextureID>(static_cast<intptr_t>(texture)), V(r.min),
                              V(r.max), ImVec2(0, 0), ImVec2(1, 1), Color(w.color), rounding);
    } else if (w.color.a > 0.0f) {
        list_.AddRectFilled(V(r.min), V(r.max), Color(w.color), rounding);
    }
    Text(w, r, w.text.c_str(), Color(w.textColor), true);
}

/// A speedometer dial: a 270° arc from the lower left, ticks and numbers, the needle, and the gauge's
/// text (a unit) under the hub. The reading itself is a label of the scene's, so it can be styled there.
void WidgetPainter::Gauge(const UiWidget& w, const ScreenRect& r) {
    constexpr float kPi = std::numbers::pi_v<float>;
    const ImVec2 c((r.min.x + r.max.x) * 0.5f, (r.min.y + r.max.y) * 0.5f);
    const float radius = std::min(r.size().x, r.size().y) * 0.5f;
    // Screen y grows downwards, so angles run clockwise: 135° is the lower left, and 270° further
    // is the lower right.
    const float from = kPi * 0.75f, sweep = kPi * 1.5f;
    const float span = w.maxValue - w.minValue;
    const float t = span > 0.0f ? std::clamp((w.value - w.minValue) / span, 0.0f, 1.0f) : 0.0f;
    if (w.color.a > 0.0f) list_.AddCircleFilled(c, radius, Color(w.color), 64);
    list_.AddCircle(c, radius - 1.5f * scale_, IM_COL32(255, 255, 255, 40), 64, 3.0f * scale_);
    const float ring = radius * 0.84f;
    list_.PathArcTo(c, ring, from, from + sweep, 48);
    list_.PathStroke(IM_COL32(255, 255, 255, 45), 0, radius * 0.07f);
    // At the minimum the coloured arc would have no length, so it is left out.
    if (t > 0.0f) {
        list_.PathArcTo(c, ring, from, from + sweep * t, 48);
        list_.PathStroke(IM_COL32(255, 170, 40, 235), 0, radius * 0.07f);
    }
    // About eight numbered ticks on a round step (20, 40, 50, 100 ...).
    float step = 1.0f;
    if (span > 0.0f) {
        // The step is the first of these multiples to reach an eighth of the range. A span of 240
        // gives raw 30 and magnitude 10; 10, 20 and 25 are too small, so it becomes 50. The
        // multiple 10 guarantees a fit.
        const float raw = span / 8.0f, magnitude = std::pow(10.0f, std::floor(std::log10(raw)));
        for (float m : {1.0f, 2.0f, 2.5f, 5.0f, 10.0f}) {
            step = m * magnitude;
            if (step >= raw) break;
        }
    }
    const ImU32 ink = Color(w.textColor);
    const float numberPixels = std::max(8.0f, radius * 0.15f);
    ImFont* small = fonts_.For(numberPixels);
    char buffer[24];
    // The hundredth of a step absorbs the rounding that repeated adding builds up, so a tick due
    // exactly at the maximum is still drawn. Testing span here also guards the division below.
    for (float v = w.minValue; span > 0.0f && v <= w.maxValue + step * 0.01f; v += step) {
        const float a = from + sweep * (v - w.minValue) / span;
        const ImVec2 dir(std::cos(a), std::sin(a));
        list_.AddLine(ImVec2(c.x + dir.x * radius * 0.66f, c.y + dir.y * radius * 0.66f),
                      ImVec2(c.x + dir.x * radius * 0.74f, c.y + dir.y * radius * 0.74f), ink, 3.0f * scale_);
        std::snprintf(buffer, sizeof buffer, "%.0f", v);
        const ImVec2 size = small->CalcTextSizeA(numberPixels, FLT_MAX, 0.0f, buffer);
        // Placed by its measured size, so each number is centred on its tick's ray whatever its
        // digit count.
        list_.AddText(small, numberPixels,
                      ImVec2(c.x + dir.x * radius * 0.52f - size.x * 0.5f,
                             c.y + dir.y * radius * 0.52f - size.y * 0.5f),
                      ink, buffer);
    }
    // The same formula as for the ticks, so the needle points exactly at the value's place on the
    // scale.
    const float a = from + sweep * t;
    const ImVec2 tip(c.x + std::cos(a) * radius * 0.78f, c.y + std::sin(a) * radius * 0.78f);
    list_.AddLine(c, tip, IM_COL32(235, 60, 50, 255), std::max(2.0f, radius * 0.045f));
    // Drawn after the needle to cover its blunt start at the centre.
    list_.AddCircleFilled(c, radius * 0.08f, IM_COL32(235, 60, 50, 255));
    if (!w.text.empty()) {
        const ImVec2 size = small->CalcTextSizeA(numberPixels, FLT_MAX, 0.0f, w.text.c_str());
        list_.AddText(small, numberPixels, ImVec2(c.x - size.x * 0.5f, c.y + radius * 0.58f - size.y * 0.5f),
                      Color(w.textColor, 0.7f), w.text.c_str());
    }
}

// Draws the frame without text: Widget adds the text for a field at rest, while UiScreen lets
// ImGui draw it in the field being edited.
void WidgetPainter::InputFrame(const UiWidget& w, const ScreenRect& r, bool focused) {
    const float rounding = Rounding(r) * 0.6f;
    list_.AddRectFilled(V(r.min), V(r.max), Color(w.color), rounding);
    list_.AddRect(V(r.min), V(r.max), focused ? IM_COL32(255, 214, 64, 255) : IM_COL32(0, 0, 0, 60), rounding,
                  0, (focused ? 4.0f : 2.0f) * scale_);
}

}  // namespace cd
