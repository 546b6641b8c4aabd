/*
 * Measures the wrapped text, centres it across the screen and draws a rounded box with white text
 * on ImGui's foreground list, which lies over all windows.
 */
#include "platform/ui/ScreenNote.h"

#include <imgui.h>

#include "platform/ui/SaveNotice.h"
#include "platform/ui/UiFonts.h"

namespace cd {

void DrawScreenNote(const char* text, NoteEdge edge, unsigned background, glm::vec2 screen,
                    const UiFonts& fonts) {
    // Sized as the save notice is, which the translation check measures.
    const auto [pixels, pad, wrap] = SaveNoticeMetricsFor(screen);
    ImFont* font = fonts.For(pixels);
    const ImVec2 size = font->CalcTextSizeA(pixels, wrap, wrap, text);
    // The box reaches half a pad past the text above and below. With a pad of 10, a top note's box
    // starts at 5 and a bottom note's box ends 25 above the screen's edge.
    const float top = edge == NoteEdge::Top ? pad : screen.y - size.y - 3.0f * pad;
    const ImVec2 at((screen.x - size.x) * 0.5f, top);
    ImDrawList* list = ImGui::GetForegroundDrawList();
    list->AddRectFilled(ImVec2(at.x - pad, at.y - pad * 0.5f),
                        ImVec2(at.x + size.x + pad, at.y + size.y + pad * 0.5f), background, pad * 0.6f);
    list->AddText(font, pixels, at, IM_COL32(255, 255, 255, 255), text, nullptr, wrap);
}

}  // namespace cd
