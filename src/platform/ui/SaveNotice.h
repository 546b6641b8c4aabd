// The line the window shows while the player's progress is not safe on disk: writes waiting for the
// disk, another game holding the save folder, or a save that cannot be used this run. In the
// player's language; nothing at all while every write is on disk.
#pragma once

#include <glm/vec2.hpp>

#include "platform/store/SqliteStore.h"

namespace cd {

class UiFonts;

/// The notice for `trouble` in `language` (the saved language, 1 to 6; English for any other), or
/// null when there is nothing to tell.
const char* SaveNoticeText(SqliteStore::Trouble trouble, int language);

/// The notice's text size and wrap width, window pixels, on a screen of that size.
struct SaveNoticeMetrics {
    float pixels;  ///< the font size
    float pad;     ///< the margin around the text
    float wrap;    ///< the widest a line may be
};
SaveNoticeMetrics SaveNoticeMetricsFor(glm::vec2 screen);

/// Draws the notice across the top of the screen, over everything else. Inside an ImGui frame.
void DrawSaveNotice(SqliteStore::Trouble trouble, int language, glm::vec2 screen, const UiFonts& fonts);

}  // namespace cd
