#include "platform/ui/ScreenNote.h"

#include <imgui.h>

#include <algorithm>

#include "platform/ui/UiFonts.h"

namespace cd {

void DrawScreenNote(const char* text, NoteEdge edge, unsigned background, glm::vec2 screen,
                    const UiFonts& fonts) {
    // Sized like the interface: against a 1080-pixel-high reference screen.
    const float scale = screen.y / 1080.0f;
    const float pixels = std::max(12.0f, 26.0f * scale);
    const float pad = 12.0f * scale;
    ImFont* font = fonts.For(pixels);
    const float wrap = std::min(screen.x - 4.0f * pad, 1400.0f * scale);
    const ImVec2 size = font->CalcTextSizeA(pixels, wrap, wrap, text);
    const float top = edge == NoteEdge::Top ? pad : screen.y - size.y - 3.0f * pad;
    const ImVec2 at((screen.x - size.x) * 0.5f, top);
    ImDrawList* list = ImGui::GetForegroundDrawList();
    list->AddRectFilled(ImVec2(at.x - pad, at.y - pad * 0.5f),
                        ImVec2(at.x + size.x + pad, at.y + size.y + pad * 0.5f), background, pad * 0.6f);
    list->AddText(font, pixels, at, IM_COL32(255, 255, 255, 255), text, nullptr, wrap);
}

}  // namespace cd
