// A line of text over everything else at the top or the bottom of the screen, sized like the
// interface (SaveNoticeMetricsFor): the save notice and the screenshot note.
#pragma once

#include <glm/vec2.hpp>

namespace cd {

class UiFonts;

enum class NoteEdge { Top, Bottom };

/// Inside an ImGui frame; `background` is an ImGui colour (IM_COL32).
void DrawScreenNote(const char* text, NoteEdge edge, unsigned background, glm::vec2 screen,
                    const UiFonts& fonts);

}  // namespace cd
