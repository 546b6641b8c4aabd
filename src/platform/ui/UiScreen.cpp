/*
 * Turns the scene's widgets into a flat list of hits (node, rectangle, clip) and uses that list
 * for pointer tests, scrolling and drawing. Interact and Draw both start with Track, which drops
 * state of another scene, and Layout, which rebuilds the list; the helpers rely on it being
 * current. A press is remembered in pressed_ until its release, where it may become a click, while
 * focus_ receives the keyboard's and gamepad's commands. The focused input field is edited by Dear
 * ImGui, and the other widgets are painted by WidgetPainter.
 */
#include "platform/ui/UiScreen.h"

#include <SDL.h>
#include <imgui_stdlib.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "platform/ui/TextEditing.h"
#include "platform/ui/UiNavigation.h"
#include "platform/ui/WidgetPainter.h"

namespace cd {

namespace {

constexpr float kDragStartPixels = 12.0f;  ///< reference pixels a press moves before it scrolls instead

ImVec2 V(glm::vec2 v) {
    return ImVec2(v.x, v.y);
}

// Rectangles that do not meet give an empty one, not an inverted one: 0..100 and 150..200 first
// give 150..100, then the end is raised to 150.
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
            // An almost invisible panel, used to group or place its children, lets the press
            // through to whatever lies below.
            return w.color.a > 0.02f;
        case WidgetType::Label:
            return false;
    }
    return false;
}

// ImGui calls this after an edit, with UserData pointing at the field's maxLength. The text must
// be changed through DeleteChars, because ImGui keeps its own length and cursor for the buffer.
int KeepMaxLength(ImGuiInputTextCallbackData* data) {
    const int maxLetters = *static_cast<const int*>(data->UserData);
    if (maxLetters <= 0) return 0;
    std::string_view text(data->Buf, static_cast<size_t>(data->BufTextLen));
    if (LetterCount(text) <= maxLetters) return 0;
    std::string kept(text);
    KeepLetters(kept, maxLetters);
    // The cut is worked out on a copy, then the surplus bytes go from the end: "Şişli" held to 2
    // letters keeps 3 bytes and deletes 4 from position 3.
    data->DeleteChars(static_cast<int>(kept.size()), data->BufTextLen - static_cast<int>(kept.size()));
    return 0;
}

}  // namespace

// ---- Layout and hit testing ---------------------------------------------------------------------------

void UiScreen::Layout(Scene& scene, glm::vec2 screen) {
    // This refills the vector, so a Hit pointer from TopmostAt or HitOf must not be held across a
    // Layout.
    hits_.clear();
    const ScreenRect all{{0.0f, 0.0f}, screen};
    for (ObjectNode* root : scene.roots())
        LayoutNode(root, screen, all);
    // Everything outside the covering panel leaves the list, which takes it out of drawing and hit
    // testing at once.
    if (const ObjectNode* cover = FindCoveringPanel(scene)) {
        std::erase_if(hits_, [cover](const Hit& h) { return !IsInside(h.node, cover); });
    }
    CollectFocusable(scene, &focusable_);
    // A control that was hidden, disabled or shut out by a modal panel loses the focus here,
    // before any command can reach it. A press is likewise forgotten once its node has no hit.
    if (focus_ && std::find(focusable_.begin(), focusable_.end(), focus_) == focusable_.end())
        ChangeFocus(nullptr);
    if (pressed_ && !HitOf(pressed_)) pressed_ = nullptr;
}

// Parents are added before their children, so hits_ is in drawing order and the last match at a
// point is the topmost. A hidden node takes its whole subtree with it, while a node without a
// widget still passes its children on. The clip is passed by value, so narrowing it for one branch
// leaves the siblings alone.
void UiScreen::LayoutNode(ObjectNode* node, glm::vec2 screen, ScreenRect clip) {
    if (!node->activeInHierarchy || node->doomed) return;
    if (node->widget) {
        const ScreenRect rect = WidgetRect(node, screen);
        // Added before the clip is narrowed: a scrolling or grid panel limits its children, but is
        // itself limited by its ancestors alone.
        hits_.push_back({node, rect, clip});
        if (node->widget->type == WidgetType::Panel &&
            (node->widget->scroll || node->widget->gridColumns > 0)) {
            clip = Intersect(clip, rect);
        }
    }
    for (ObjectNode* child : node->children)
        LayoutNode(child, screen, clip);
}

// Searches from the end because later hits are drawn over earlier ones. A label on a button is
// passed over, so the button gets the press.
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

// Unlike TopmostAt, this ignores the controls lying on the panel, so a list scrolls even when the
// pointer is over one of its buttons. Of nested scrolling panels the inner one is found first.
ObjectNode* UiScreen::ScrollPanelAt(glm::vec2 p) const {
    for (auto it = hits_.rbegin(); it != hits_.rend(); ++it) {
        if (it->node->widget->type == WidgetType::Panel && it->node->widget->scroll && it->rect.Contains(p) &&
            it->clip.Contains(p)) {
            return it->node;
        }
    }
    return nullptr;
}

// Movement comes in window pixels, while scrollOffset is kept in reference pixels and so stays
// valid at another window size. Positive values move towards the end of the content.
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
        // Adding the current offset back makes the reach independent of the scroll position. At
        // scale 2, a child ending 300 pixels below the panel gives 150 reference pixels; scrolled
        // by 50 it ends 200 below, and 200 + 100 is 300 again.
        reach = glm::max(reach, c->rect.max + w.scrollOffset * scale - hit->rect.max);
    }
    // One grid gap is left after the last child, and content that fits gives a limit of 0 when
    // there is no gap.
    const glm::vec2 limit = glm::max(reach / scale + w.gridSpacing, glm::vec2(0.0f));
    w.scrollOffset = glm::clamp(w.scrollOffset + byPixels / scale, glm::vec2(0.0f), limit);
}

// Scrolls just the nearest scrolling ancestor, and by no more than needed: in a panel from 100 to
// 500, a button from 480 to 540 asks for 40, one starting at 60 asks for -40, and one fully inside
// asks for 0.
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
    // The width is held to at least 1 to avoid dividing by zero. For a slider starting at 200 and
    // 400 wide, x = 300 gives t = 0.25, so a range of 0 to 10 is set to 2.5; positions beyond the
    // ends clamp.
    const float t = std::clamp((x - hit->rect.min.x) / std::max(1.0f, hit->rect.size().x), 0.0f, 1.0f);
    w.value = w.minValue + t * (w.maxValue - w.minValue);
}

// editingText() reads focus_, so it is asked before and after the change. Moving between two input
// fields leaves SDL's text input running, without a stop and start in between.
void UiScreen::ChangeFocus(ObjectNode* node) {
    const bool wasText = editingText();
    focus_ = node;
    const bool isText = editingText();
    // On a phone this raises and lowers the on-screen keyboard.
    if (isText && !wasText) SDL_StartTextInput();
    if (!isText && wasText) SDL_StopTextInput();
    // Makes DrawInput claim ImGui's keyboard focus again for the newly focused field.
    inputActive_ = false;
}

// The order matters: layout first, so the pointer meets the current rectangles, then wheel, press
// or drag, release, and commands last. A null scene gives no tap and ignores the commands.
UiScreen::Pointer UiScreen::Interact(Scene* scene, glm::vec2 screen, const UiCommands& commands) {
    Pointer result;
    Track(scene);
    if (!scene) return result;
    Layout(*scene, screen);
    const ImGuiIO& io = ImGui::GetIO();
    const glm::vec2 pointer(io.MousePos.x, io.MousePos.y);

    if (io.MouseWheel != 0.0f || io.MouseWheelH != 0.0f) WheelScroll(pointer, io, screen);
    if (io.MouseClicked[0]) {
        if (!PressAt(pointer)) result = {true, pointer};
    } else if (pressed_ && io.MouseDown[0]) {
        DragTo(pointer, screen);
    }
    // A click ends the step here, so a command of the same frame cannot run a second operation on
    // top of it.
    if (pressed_ && io.MouseReleased[0] && ReleaseAt(pointer)) return result;
    ApplyCommands(*scene, commands, screen);
    return result;
}

void UiScreen::WheelScroll(glm::vec2 pointer, const ImGuiIO& io, glm::vec2 screen) {
    // ImGui reports a wheel turned up as positive, which must lower the offset, hence the minus
    // signs. One notch moves 90 reference pixels.
    if (ObjectNode* panel = ScrollPanelAt(pointer))
        Scroll(panel, glm::vec2(-io.MouseWheelH, -io.MouseWheel) * (90.0f * UiScale(screen)), screen);
}

bool UiScreen::PressAt(glm::vec2 pointer) {
    showFocus_ = false;
    const Hit* hit = TopmostAt(pointer);
    if (!hit) {
        // A press beside all widgets also ends typing, so the keys are free for driving again.
        ChangeFocus(nullptr);
        return false;
    }
    // A press on a panel is kept too: it can still scroll it (a list dragged between its entries).
    pressed_ = hit->node;
    // pressAt_ stays put to measure how far the pointer has strayed, while lastPointer_ follows it
    // to give each frame's movement.
    pressAt_ = lastPointer_ = pointer;
    dragScrolling_ = false;
    if (!IsFocusable(hit->node)) {
        ChangeFocus(nullptr);
        return true;
    }
    // Pressing the field that is already focused changes nothing, so its editing is not started
    // anew.
    if (hit->node != focus_) ChangeFocus(hit->node);
    if (pressed_->widget->type == WidgetType::Slider) SetSlider(pressed_, pointer.x);
    return true;
}

void UiScreen::DragTo(glm::vec2 pointer, glm::vec2 screen) {
    if (pressed_->widget->type == WidgetType::Slider) {
        // The slider follows the pointer even when it has left the slider's rectangle; SetSlider
        // clamps the value.
        SetSlider(pressed_, pointer.x);
    } else if (ObjectNode* panel = ScrollPanelAt(pressAt_)) {
        // The panel is looked up where the press began, so a drag that leaves it still scrolls it.
        // Once past the threshold the press stays a scroll, even if the pointer comes back.
        if (!dragScrolling_ && glm::length(pointer - pressAt_) > kDragStartPixels * UiScale(screen))
            dragScrolling_ = true;
        // The content follows the pointer: moving up by 10 pixels adds 10 to the offset. The
        // distance covered before the threshold is not made up for, so the list does not jump when
        // scrolling begins.
        if (dragScrolling_) Scroll(panel, lastPointer_ - pointer, screen);
    }
    lastPointer_ = pointer;
}

bool UiScreen::ReleaseAt(glm::vec2 pointer) {
    // Cleared before anything else, so the press is over on every path out of here, including a
    // release that clicks nothing.
    ObjectNode* released = pressed_;
    pressed_ = nullptr;
    const Hit* hit = HitOf(released);
    // A click needs the release over the button that was pressed, without scrolling in between.
    // The button is checked again because it may have been disabled while held.
    if (dragScrolling_ || !hit || !hit->rect.Contains(pointer) ||
        released->widget->type != WidgetType::Button || !IsFocusable(released)) {
        return false;
    }
    released->widget->onClick.Invoke();
    return true;
}

void UiScreen::ApplyCommands(const Scene& scene, const UiCommands& commands, glm::vec2 screen) {
    if (commands.step != 0) {
        showFocus_ = true;
        // With nothing focusable this leaves the focus as it was, hence the null check before
        // scrolling.
        ChangeFocus(StepFocus(focusable_, focus_, commands.step));
        if (focus_) ScrollIntoView(focus_, screen);
    }
    if (commands.adjust != 0 && focus_ && focus_->widget->type == WidgetType::Slider) {
        UiWidget& w = *focus_->widget;
        // One step is a twentieth of the range: 10 on a slider from 0 to 200, held inside its
        // ends.
        w.value =
            std::clamp(w.value + commands.adjust * (w.maxValue - w.minValue) * 0.05f, w.minValue, w.maxValue);
    }
    if (commands.activate && focus_ && focus_->widget->type == WidgetType::Button) {
        focus_->widget->onClick.Invoke();
        // Returns at once, so an activate and a cancel in the same frame do not both run an
        // operation.
        return;
    }
    if (commands.activate && editingText()) {
        // Enter ends typing and moves on, as in a form.
        ChangeFocus(StepFocus(focusable_, focus_, 1));
    }
    if (commands.cancel) {
        if (ObjectNode* cancel = FindCancelButton(scene)) cancel->widget->onClick.Invoke();
    }
}

// ---- Drawing -----------------------------------------------------------------------------------------

void UiScreen::Track(const Scene* scene) {
    if (scene == scene_) return;
    // A new scene: what was pressed or focused belonged to the old one.
    scene_ = scene;
    // Set directly and not through ChangeFocus, which would read the widget of the old focus, a
    // node that may have gone with its scene. The text input is therefore stopped separately
    // below.
    focus_ = pressed_ = nullptr;
    hits_.clear();
    if (SDL_IsTextInputActive()) SDL_StopTextInput();
}

void UiScreen::Draw(Scene* scene, glm::vec2 screen, const UiFonts& fonts) {
    Track(scene);
    if (!scene) return;
    // Laid out again because the game's frame ran since Interact and may have moved, shown or
    // hidden widgets.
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
    WidgetPainter painter(*ImGui::GetWindowDrawList(), fonts, textures_, scale, screen);
    const ImVec2 mouse = ImGui::GetIO().MousePos;
    const glm::vec2 pointer(mouse.x, mouse.y);
    bool inputDrawn = false;
    for (const Hit& hit : hits_) {
        ImDrawList& list = *ImGui::GetWindowDrawList();
        // The false makes this clip replace ImGui's current one; hit.clip already combines the
        // limits of all enclosing panels.
        list.PushClipRect(V(hit.clip.min), V(hit.clip.max), false);
        if (hit.node == focus_ && editingText()) {
            painter.InputFrame(*hit.node->widget, hit.rect, true);
            DrawInput(hit, fonts, scale);
            inputDrawn = true;
        } else {
            const bool hovered = hit.rect.Contains(pointer) && hit.clip.Contains(pointer);
            painter.Widget(*hit.node->widget, hit.rect,
                           {hovered, hit.node == pressed_, showFocus_ && hit.node == focus_});
        }
        list.PopClipRect();
    }
    // The field was not drawn this frame, so when it returns it must ask for the keyboard again.
    if (!inputDrawn) inputActive_ = false;
    ImGui::End();
    ImGui::PopStyleVar(2);
}

/// The focused input field: Dear ImGui edits its text (typing through SDL text input, so ı ş ğ İ
/// arrive as typed), held to the field's maxLength in letters.
void UiScreen::DrawInput(const Hit& hit, const UiFonts& fonts, float scale) {
    UiWidget& w = *hit.node->widget;
    const ScreenRect& r = hit.rect;
    const float pixels = std::max(6.0f, w.fontSize * scale);
    ImFont* font = fonts.For(pixels);
    ImGui::PushFont(font);
    // The loaded font is usually not exactly the wanted size, so it is scaled: 24 pixels drawn
    // from a 26 pixel font gives about 0.92.
    ImGui::SetWindowFontScale(pixels / font->FontSize);
    const float pad = 8.0f * scale;
    // InputText adds FramePadding.y above its text, so that much is taken off to keep the text
    // centred in the widget.
    ImGui::SetCursorScreenPos(
        ImVec2(r.min.x + pad, r.min.y + (r.size().y - pixels) * 0.5f - ImGui::GetStyle().FramePadding.y));
    // ImGui's own frame is made invisible because InputFrame has already drawn one.
    ImGui::PushStyleColor(ImGuiCol_FrameBg, IM_COL32(0, 0, 0, 0));
    ImGui::PushStyleColor(ImGuiCol_Text, Color(w.textColor));
    ImGui::PushStyleColor(ImGuiCol_TextDisabled, Color(w.textColor, 0.45f));
    ImGui::SetNextItemWidth(r.size().x - 2.0f * pad);
    // Asked for only until ImGui reports the field active, so a field in use is left undisturbed.
    if (!inputActive_) ImGui::SetKeyboardFocusHere();
    // All fields share the label "##input"; the node's address keeps their editing states apart in
    // ImGui.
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
