/*
 * Passes web addresses to SDL's opener and reports the ones refused or failed.
 */
#include "platform/window/DesktopLinks.h"

#include <SDL.h>

namespace cd {

bool IsWebLink(std::string_view url) {
    const bool scheme = url.starts_with("https://") || url.starts_with("http://");
    if (!scheme) return false;
    for (char c : url) {
        // Without the cast, bytes above 0x7F would be negative where char is signed, and count as
        // control characters.
        if (static_cast<unsigned char>(c) <= ' ' || c == 0x7F) return false;
    }
    return url.find("://") + 3 < url.size();
}

void DesktopLinks::OpenLink(std::string_view url) {
    const std::string text(url);
    if (!IsWebLink(url)) {
        report_("link not opened, it is not an http or https address: \"" + text + "\"");
        return;
    }
    if (SDL_OpenURL(text.c_str()) != 0) report_("link not opened: " + text + ": " + SDL_GetError());
}

}  // namespace cd
