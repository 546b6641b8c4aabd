#include "platform/ui/UiScreen.h"

#include <SDL.h>
#include <imgui_stdlib.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "platform/ui/TextEditing.h"

namespace cd {

namespace {

constexpr float kDragStartPixels = 12.0f;  ///< reference pixels a press moves before it scrolls instead

ImU32 Color(const glm::vec4& c, float alpha = 1.0f) {
    return ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, c.a * alpha));
}

glm::vec4 Lighter(const glm::vec4& c, float by) {
    return glm::vec4(glm::mix(glm::vec3(c), glm::vec3(1.0f), by), c.a);
}
glm::vec4 Darker(const glm::vec4& c, float by) {
    return glm::vec4(glm::vec3(c) * (1.0f - by), c.a);
}

ImVec2 V(glm::vec2 v) {
    return ImVec2(v.x, v.y);
}

ScreenRect Intersect(const ScreenRect& a, const ScreenRect& b) {
    ScreenRect r{glm::max(a.min, b.min), glm::min(a.max, b.max)};
    r.max = glm::max(r.max, r.min);
    return r;
}

/// Whether a widget stops a press from reaching the 3D view: controls always, panels and images when
/// they can be seen, text never (a title over the city does not block a tap on it).
bool TakesPointer(const UiWidget& w) {
    switch (w.type) {
        case WidgetType::Button:
        case WidgetType::Input:
        case WidgetType::Slider:
            return true;
        case WidgetType::Panel:
        case WidgetType::Image:
        case WidgetType::Gauge:
            return w.color.a > 0.02f;
        case WidgetType::Label:
            return false;
    }
    return false;
}

bool FillsScreen(const ScreenRect& r, glm::vec2 screen) {
    return r.min.x <= 0.5f && r.min.y <= 0.5f && r.max.x >= screen.x - 0.5f && r.max.y >= screen.y - 0.5f;
}

int KeepMaxLength(ImGuiInputTextCallbackData* data) {
    const int maxLetters = *static_cast<const int*>(data->UserData);
    if (maxLetters <= 0) return 0;
    std::string_view text(data->Buf, static_cast<size_t>(data->BufTextLen));
    if (LetterCount(text) <= maxLetters) return 0;
    std::string kept(text);
    KeepLetters(kept, maxLetters);
    data->DeleteChars(static_cast<int>(kept.size()), data->BufTextLen - static_cast<int>(kept.size()));
    return 0;
}

}  // namespace

// ---- Layout and hit testing ---------------------------------------------------------------------------

void UiScreen::Layout(Scene& scene, glm::vec2 screen) {
    hits_.clear();
    const ScreenRect all{{0.0f, 0.0f}, screen};
    for (ObjectNode* root : scene.roots())
        LayoutNode(root, screen, all);
    CollectFocusable(scene, &focusable_);
    if (focus_ && std::find(focusable_.begin(), focusable_.end(), focus_) == focusable_.end())
        ChangeFocus(nullptr);
    if (pressed_ && !HitOf(pressed_)) pressed_ = nullptr;
}

void UiScreen::LayoutNode(ObjectNode* node, glm::vec2 screen, ScreenRect clip) {
    if (!node->activeInHierarchy || node->doomed) return;
    if (node->widget) {
        const ScreenRect rect = WidgetRect(node, screen);
        hits_.push_back({node, rect, clip});
        if (node->widget->type == WidgetType::Panel &&
            (node->widget->scroll || node->widget->gridColumns > 0)) {
            clip = Intersect(clip, rect);
        }
    }
    for (ObjectNode* child : node->children)
        LayoutNode(child, screen, clip);
}

const UiScreen::Hit* UiScreen::TopmostAt(glm::vec2 p) const {
    for (auto it = hits_.rbegin(); it != hits_.rend(); ++it) {
        if (it->rect.Contains(p) && it->clip.Contains(p) && TakesPointer(*it->node->widget)) return &*it;
    }
    return nullptr;
}

const UiScreen::Hit* UiScreen::HitOf(const ObjectNode* node) const {
    for (const Hit& h : hits_) {
        if (h.node == node) return &h;
    }
    return nullptr;
}

ObjectNode* UiScreen::ScrollPanelAt(glm::vec2 p) const {
    for (auto it = hits_.rbegin(); it != hits_.rend(); ++it) {
        if (it->node->widget->type == WidgetType::Panel && it->node->widget->scroll && it->rect.Contains(p) &&
            it->clip.Contains(p)) {
            return it->node;
        }
    }
    return nullptr;
}

void UiScreen::Scroll(ObjectNode* panel, glm::vec2 byPixels, glm::vec2 screen) {
    const Hit* hit = HitOf(panel);
    if (!hit) return;
    UiWidget& w = *panel->widget;
    const float scale = UiScale(screen);
    // How far the content reaches beyond the panel, measured as if it were not scrolled.
    glm::vec2 reach(0.0f);
    for (const ObjectNode* child : panel->children) {
        const Hit* c = HitOf(child);
        if (!c) continue;
        reach = glm::max(reach, c->rect.max + w.scrollOffset * scale - hit->rect.max);
    }
    const glm::vec2 limit = glm::max(reach / scale + w.gridSpacing, glm::vec2(0.0f));
    w.scrollOffset = glm::clamp(w.scrollOffset + byPixels / scale, glm::vec2(0.0f), limit);
}

void UiScreen::ScrollIntoView(const ObjectNode* node, glm::vec2 screen) {
    const Hit* hit = HitOf(node);
    if (!hit) return;
    for (ObjectNode* p = node->parent; p; p = p->parent) {
        if (!p->widget || !p->widget->scroll) continue;
        const Hit* panel = HitOf(p);
        if (!panel) return;
        glm::vec2 by(0.0f);
        by = glm::min(hit->rect.min - panel->rect.min, glm::vec2(0.0f)) +
             glm::max(hit->rect.max - panel->rect.max, glm::vec2(0.0f));
        Scroll(p, by, screen);
        return;
    }
}

void UiScreen::SetSlider(ObjectNode* node, float x) {
    const Hit* hit = HitOf(node);
    if (!hit) return;
    UiWidget& w = *node->widget;
    const float t = std::clamp((x - hit->rect.min.x) / std::max(1.0f, hit->rect.size().x), 0.0f, 1.0f);
    w.value = w.minValue + t * (w.maxValue - w.minValue);
}

void UiScreen::ChangeFocus(ObjectNode* node) {
    const bool wasText = editingText();
    focus_ = node;
    const bool isText = editingText();
    // On a phone this raises and lowers the on-screen keyboard.
    if (isText && !wasText) SDL_StartTextInput();
    if (!isText && wasText) SDL_StopTextInput();
    inputActive_ = false;
}

UiScreen::Pointer UiScreen::Interact(Scene* scene, glm::vec2 screen, const UiCommands& commands) {
    Pointer result;
    Track(scene);
    if (!scene) return result;
    Layout(*scene, screen);
    const ImGuiIO& io = ImGui::GetIO();
    const glm::vec2 pointer(io.MousePos.x, io.MousePos.y);
    const float scale = UiScale(screen);

    if (io.MouseWheel != 0.0f || io.MouseWheelH != 0.0f) {
        if (ObjectNode* panel = ScrollPanelAt(pointer)) {
            Scroll(panel, glm::vec2(-io.MouseWheelH, -io.MouseWheel) * (90.0f * scale), screen);
        }
    }
    if (io.MouseClicked[0]) {
        showFocus_ = false;
        const Hit* hit = TopmostAt(pointer);
        if (!hit) {
            result = {true, pointer};
            ChangeFocus(nullptr);
        } else if (IsFocusable(hit->node)) {
            pressed_ = hit->node;
            pressAt_ = lastPointer_ = pointer;
            dragScrolling_ = false;
            if (hit->node != focus_) ChangeFocus(hit->node);
            if (pressed_->widget->type == WidgetType::Slider) SetSlider(pressed_, pointer.x);
        } else {
            // A press on a panel can still scroll it (a list dragged between its entries).
            pressed_ = hit->node;
            pressAt_ = lastPointer_ = pointer;
            dragScrolling_ = false;
            ChangeFocus(nullptr);
        }
    } else if (pressed_ && io.MouseDown[0]) {
        if (pressed_->widget->type == WidgetType::Slider) {
            SetSlider(pressed_, pointer.x);
        } else if (ObjectNode* panel = ScrollPanelAt(pressAt_)) {
            if (!dragScrolling_ && glm::length(pointer - pressAt_) > kDragStartPixels * scale)
                dragScrolling_ = true;
            if (dragScrolling_) Scroll(panel, lastPointer_ - pointer, screen);
        }
        lastPointer_ = pointer;
    }
    if (pressed_ && io.MouseReleased[0]) {
        ObjectNode* released = pressed_;
        pressed_ = nullptr;
        const Hit* hit = HitOf(released);
        if (!dragScrolling_ && hit && hit->rect.Contains(pointer) &&
            released->widget->type == WidgetType::Button && IsFocusable(released)) {
            released->widget->onClick.Invoke();
            return result;
        }
    }

    if (commands.step != 0) {
        showFocus_ = true;
        ChangeFocus(StepFocus(focusable_, focus_, commands.step));
        if (focus_) ScrollIntoView(focus_, screen);
    }
    if (commands.adjust != 0 && focus_ && focus_->widget->type == WidgetType::Slider) {
        UiWidget& w = *focus_->widget;
        w.value =
            std::clamp(w.value + commands.adjust * (w.maxValue - w.minValue) * 0.05f, w.minValue, w.maxValue);
    }
    if (commands.activate && focus_ && focus_->widget->type == WidgetType::Button) {
        focus_->widget->onClick.Invoke();
        return result;
    }
    if (commands.activate && editingText()) {
        // Enter ends typing and moves on, as in a form.
        ChangeFocus(StepFocus(focusable_, focus_, 1));
    }
    if (commands.cancel) {
        if (ObjectNode* cancel = FindCancelButton(*scene)) cancel->widget->onClick.Invoke();
    }
    return result;
}

// ---- Drawing -----------------------------------------------------------------------------------------

void UiScreen::Track(const Scene* scene) {
    if (scene == scene_) return;
    // A new scene: what was pressed or focused belonged to the old one.
    scene_ = scene;
    focus_ = pressed_ = nullptr;
    hits_.clear();
    if (SDL_IsTextInputActive()) SDL_StopTextInput();
}

void UiScreen::Draw(Scene* scene, glm::vec2 screen, const UiFonts& fonts) {
    Track(scene);
    if (!scene) return;
    Layout(*scene, screen);
    const float scale = UiScale(screen);
    ImGui::SetNextWindowPos(ImVec2(0, 0));
    ImGui::SetNextWindowSize(V(screen));
    constexpr ImGuiWindowFlags kFlags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground |
                                        ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings |
                                        ImGuiWindowFlags_NoBringToFrontOnFocus | ImGuiWindowFlags_NoNav |
                                        ImGuiWindowFlags_NoScrollWithMouse;
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0, 0));
    ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0.0f);
    ImGui::Begin("##screen", nullptr, kFlags);
    ImDrawList& list = *ImGui::GetWindowDrawList();
    bool inputDrawn = false;
    for (const Hit& hit : hits_) {
        list.PushClipRect(V(hit.clip.min), V(hit.clip.max), false);
        if (hit.node == focus_ && editingText()) {
            DrawInput(list, hit, fonts, scale);
            inputDrawn = true;
        } else {
            DrawWidget(list, hit, fonts, scale);
        }
        list.PopClipRect();
    }
    if (!inputDrawn) inputActive_ = false;
    ImGui::End();
    ImGui::PopStyleVar(2);
}

void UiScreen::DrawText(ImDrawList& list, const UiWidget& w, const ScreenRect& r, const UiFonts& fonts,
                        float scale, const char* text, ImU32 color, bool shadow) {
    if (!text || !*text) return;
    const float pixels = std::max(6.0f, w.fontSize * scale);
    ImFont* font = fonts.For(pixels);
    const float pad = 8.0f * scale;
    const float width = std::max(1.0f, r.size().x - 2.0f * pad);
    ImVec2 size = font->CalcTextSizeA(pixels, FLT_MAX, 0.0f, text);
    const float wrap = size.x > width ? width : 0.0f;
    if (wrap > 0.0f) size = font->CalcTextSizeA(pixels, FLT_MAX, wrap, text);
    float x = r.min.x + (r.size().x - size.x) * 0.5f;
    if (w.align == "left") x = r.min.x + pad;
    if (w.align == "right") x = r.max.x - pad - size.x;
    const ImVec2 at(std::round(x), std::round(r.min.y + (r.size().y - size.y) * 0.5f));
    if (shadow) {
        const float off = std::max(1.0f, 2.0f * scale);
        const ImU32 dark =
            IM_COL32(0, 0, 0, static_cast<int>(110 * ((color >> IM_COL32_A_SHIFT) & 0xFF) / 255));
        list.AddText(font, pixels, ImVec2(at.x + off, at.y + off), dark, text, nullptr, wrap);
    }
    list.AddText(font, pixels, at, color, text, nullptr, wrap);
}

void UiScreen::DrawWidget(ImDrawList& list, const Hit& hit, const UiFonts& fonts, float scale) {
    const UiWidget& w = *hit.node->widget;
    const ScreenRect& r = hit.rect;
    const bool enabled = w.interactable;
    const float rounding = std::min(14.0f * scale, r.size().y * 0.3f);
    const ImVec2 pointer = ImGui::GetIO().MousePos;
    const bool hovered =
        enabled && r.Contains({pointer.x, pointer.y}) && hit.clip.Contains({pointer.x, pointer.y});
    const bool focused = showFocus_ && hit.node == focus_;
    switch (w.type) {
        case WidgetType::Panel:
            if (w.color.a > 0.0f) {
                const glm::vec2 screen =
                    ImGui::GetIO().DisplaySize.x > 0
                        ? glm::vec2(ImGui::GetIO().DisplaySize.x, ImGui::GetIO().DisplaySize.y)
                        : r.max;
                const float round = FillsScreen(r, screen) ? 0.0f : 18.0f * scale;
                list.AddRectFilled(V(r.min), V(r.max), Color(w.color), round);
                if (round > 0.0f)
                    list.AddRect(V(r.min), V(r.max), IM_COL32(255, 255, 255, 22), round, 0,
                                 std::max(1.0f, 2.0f * scale));
            }
            break;
        case WidgetType::Label:
            DrawText(list, w, r, fonts, scale, w.text.c_str(), Color(w.textColor), true);
            break;
        case WidgetType::Button: {
            const bool down = hit.node == pressed_ && hovered;
            glm::vec4 face = enabled ? w.color
                                     : glm::vec4(glm::vec3(glm::dot(glm::vec3(w.color), glm::vec3(0.33f))),
                                                 w.color.a * 0.55f);
            if (hovered) face = Lighter(face, 0.12f);
            if (down) face = Darker(face, 0.18f);
            const float lift = down ? 1.0f * scale : 4.0f * scale;
            list.AddRectFilled(ImVec2(r.min.x, r.min.y + lift), ImVec2(r.max.x, r.max.y + lift),
                               Color(Darker(face, 0.45f), 0.9f), rounding);
            const ImVec2 min(r.min.x, r.min.y + (down ? 3.0f * scale : 0.0f)),
                max(r.max.x, r.max.y + (down ? 3.0f * scale : 0.0f));
            list.AddRectFilled(min, max, Color(face), rounding);
            list.AddRectFilled(ImVec2(min.x + rounding * 0.5f, min.y + 3.0f * scale),
                               ImVec2(max.x - rounding * 0.5f, min.y + (max.y - min.y) * 0.42f),
                               Color(glm::vec4(1.0f), 0.08f * face.a), rounding * 0.7f);
            if (focused)
                list.AddRect(ImVec2(min.x - 4 * scale, min.y - 4 * scale),
                             ImVec2(max.x + 4 * scale, max.y + 4 * scale), IM_COL32(255, 214, 64, 255),
                             rounding + 4 * scale, 0, 4.0f * scale);
            ScreenRect textRect{{min.x, min.y}, {max.x, max.y}};
            DrawText(list, w, textRect, fonts, scale, w.text.c_str(),
                     Color(w.textColor, enabled ? 1.0f : 0.6f), true);
            break;
        }
        case WidgetType::Input: {
            list.AddRectFilled(V(r.min), V(r.max), Color(w.color), rounding * 0.6f);
            list.AddRect(V(r.min), V(r.max), focused ? IM_COL32(255, 214, 64, 255) : IM_COL32(0, 0, 0, 60),
                         rounding * 0.6f, 0, (focused ? 4.0f : 2.0f) * scale);
            const bool empty = w.text.empty();
            DrawText(list, w, r, fonts, scale, empty ? w.placeholder.c_str() : w.text.c_str(),
                     Color(w.textColor, empty ? 0.45f : 1.0f), false);
            break;
        }
        case WidgetType::Slider: {
            const float t = w.maxValue > w.minValue
                                ? std::clamp((w.value - w.minValue) / (w.maxValue - w.minValue), 0.0f, 1.0f)
                                : 0.0f;
            const float cy = (r.min.y + r.max.y) * 0.5f, thick = std::max(4.0f, r.size().y * 0.22f);
            const float knobX = r.min.x + t * r.size().x;
            list.AddRectFilled(ImVec2(r.min.x, cy - thick * 0.5f), ImVec2(r.max.x, cy + thick * 0.5f),
                               IM_COL32(0, 0, 0, 90), thick * 0.5f);
            list.AddRectFilled(ImVec2(r.min.x, cy - thick * 0.5f), ImVec2(knobX, cy + thick * 0.5f),
                               Color(w.color), thick * 0.5f);
            const float knob = std::max(thick * 1.3f, r.size().y * 0.42f);
            list.AddCircleFilled(ImVec2(knobX, cy + 2.0f * scale), knob, IM_COL32(0, 0, 0, 70));
            list.AddCircleFilled(ImVec2(knobX, cy), knob,
                                 hovered ? IM_COL32(255, 255, 255, 255) : IM_COL32(236, 238, 242, 255));
            if (focused)
                list.AddCircle(ImVec2(knobX, cy), knob + 4 * scale, IM_COL32(255, 214, 64, 255), 0,
                               4.0f * scale);
            break;
        }
        case WidgetType::Image: {
            const GLuint texture = w.image.empty() ? 0 : textures_.Get(w.image);
            if (texture) {
                list.AddImageRounded(reinterpret_cast<ImTextureID>(static_cast<intptr_t>(texture)), V(r.min),
                                     V(r.max), ImVec2(0, 0), ImVec2(1, 1), Color(w.color), rounding * 0.5f);
            } else if (w.color.a > 0.0f) {
                list.AddRectFilled(V(r.min), V(r.max), Color(w.color), rounding * 0.5f);
            }
            DrawText(list, w, r, fonts, scale, w.text.c_str(), Color(w.textColor), true);
            break;
        }
        case WidgetType::Gauge:
            DrawGauge(list, w, r, fonts, scale);
            break;
    }
}

/// A speedometer dial: a 270° arc from the lower left, ticks and numbers, the needle, and the gauge's
/// text (a unit) under the hub. The reading itself is a label of the scene's, so it can be styled there.
void UiScreen::DrawGauge(ImDrawList& list, const UiWidget& w, const ScreenRect& r, const UiFonts& fonts,
                         float scale) {
    constexpr float kPi = std::numbers::pi_v<float>;
    const ImVec2 c((r.min.x + r.max.x) * 0.5f, (r.min.y + r.max.y) * 0.5f);
    const float radius = std::min(r.size().x, r.size().y) * 0.5f;
    const float from = kPi * 0.75f, sweep = kPi * 1.5f;
    const float span = w.maxValue - w.minValue;
    const float t = span > 0.0f ? std::clamp((w.value - w.minValue) / span, 0.0f, 1.0f) : 0.0f;
    if (w.color.a > 0.0f) list.AddCircleFilled(c, radius, Color(w.color), 64);
    list.AddCircle(c, radius - 1.5f * scale, IM_COL32(255, 255, 255, 40), 64, 3.0f * scale);
    const float ring = radius * 0.84f;
    list.PathArcTo(c, ring, from, from + sweep, 48);
    list.PathStroke(IM_COL32(255, 255, 255, 45), 0, radius * 0.07f);
    if (t > 0.0f) {
        list.PathArcTo(c, ring, from, from + sweep * t, 48);
        list.PathStroke(IM_COL32(255, 170, 40, 235), 0, radius * 0.07f);
    }
    // About eight numbered ticks on a round step (20, 40, 50, 100 ...).
    float step = 1.0f;
    if (span > 0.0f) {
        const float raw = span / 8.0f, magnitude = std::pow(10.0f, std::floor(std::log10(raw)));
        for (float m : {1.0f, 2.0f, 2.5f, 5.0f, 10.0f}) {
            step = m * magnitude;
            if (step >= raw) break;
        }
    }
    const ImU32 ink = Color(w.textColor);
    const float numberPixels = std::max(8.0f, radius * 0.15f);
    ImFont* small = fonts.For(numberPixels);
    char buffer[24];
    for (float v = w.minValue; span > 0.0f && v <= w.maxValue + step * 0.01f; v += step) {
        const float a = from + sweep * (v - w.minValue) / span;
        const ImVec2 dir(std::cos(a), std::sin(a));
        list.AddLine(ImVec2(c.x + dir.x * radius * 0.66f, c.y + dir.y * radius * 0.66f),
                     ImVec2(c.x + dir.x * radius * 0.74f, c.y + dir.y * radius * 0.74f), ink, 3.0f * scale);
        std::snprintf(buffer, sizeof buffer, "%.0f", v);
        const ImVec2 size = small->CalcTextSizeA(numberPixels, FLT_MAX, 0.0f, buffer);
        list.AddText(small, numberPixels,
                     ImVec2(c.x + dir.x * radius * 0.52f - size.x * 0.5f,
                            c.y + dir.y * radius * 0.52f - size.y * 0.5f),
                     ink, buffer);
    }
    const float a = from + sweep * t;
    const ImVec2 tip(c.x + std::cos(a) * radius * 0.78f, c.y + std::sin(a) * radius * 0.78f);
    list.AddLine(c, tip, IM_COL32(235, 60, 50, 255), std::max(2.0f, radius * 0.045f));
    list.AddCircleFilled(c, radius * 0.08f, IM_COL32(235, 60, 50, 255));
    if (!w.text.empty()) {
        const ImVec2 size = small->CalcTextSizeA(numberPixels, FLT_MAX, 0.0f, w.text.c_str());
        list.AddText(small, numberPixels, ImVec2(c.x - size.x * 0.5f, c.y + radius * 0.58f - size.y * 0.5f),
                     Color(w.textColor, 0.7f), w.text.c_str());
    }
}

/// The focused input field: Dear ImGui edits its text (typing through SDL text input, so ı ş ğ İ
/// arrive as typed), held to the field's maxLength in letters.
void UiScreen::DrawInput(ImDrawList& list, const Hit& hit, const UiFonts& fonts, float scale) {
    UiWidget& w = *hit.node->widget;
    const ScreenRect& r = hit.rect;
    const float rounding = std::min(14.0f * scale, r.size().y * 0.3f) * 0.6f;
    list.AddRectFilled(V(r.min), V(r.max), Color(w.color), rounding);
    list.AddRect(V(r.min), V(r.max), IM_COL32(255, 214, 64, 255), rounding, 0, 4.0f * scale);
    const float pixels = std::max(6.0f, w.fontSize * scale);
    ImFont* font = fonts.For(pixels);
    ImGui::PushFont(font);
    ImGui::SetWindowFontScale(pixels / font->FontSize);
    const float pad = 8.0f * scale;
    ImGui::SetCursorScreenPos(
        ImVec2(r.min.x + pad, r.min.y + (r.size().y - pixels) * 0.5f - ImGui::GetStyle().FramePadding.y));
    ImGui::PushStyleColor(ImGuiCol_FrameBg, IM_COL32(0, 0, 0, 0));
    ImGui::PushStyleColor(ImGuiCol_Text, Color(w.textColor));
    ImGui::PushStyleColor(ImGuiCol_TextDisabled, Color(w.textColor, 0.45f));
    ImGui::SetNextItemWidth(r.size().x - 2.0f * pad);
    if (!inputActive_) ImGui::SetKeyboardFocusHere();
    ImGui::PushID(hit.node);
    ImGui::InputTextWithHint("##input", w.placeholder.c_str(), &w.text, ImGuiInputTextFlags_CallbackEdit,
                             KeepMaxLength, &w.maxLength);
    inputActive_ = ImGui::IsItemActive();
    ImGui::PopID();
    ImGui::PopStyleColor(3);
    ImGui::SetWindowFontScale(1.0f);
    ImGui::PopFont();
}

}  // namespace cd
