// The short note the window shows after F12 took a screenshot: where the picture went, or that it
// could not be written, in the player's language. The window shows it for a few seconds.
#pragma once

#include <string>

namespace cd {

/// The note's text in `language` (1 to 6; English for any other) for the picture `file`, or for a
/// failure when `file` is empty.
std::string ScreenshotNoteText(const std::string& file, int language);

}  // namespace cd
