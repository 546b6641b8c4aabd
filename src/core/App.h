// The application around the game: quitting, opening links, deployment configuration.
#pragma once

#include <string>
#include <string_view>

namespace cd {

/// Ends the application at the end of the current frame: the store is closed with every write kept.
void QuitApplication();

/// The game's window has the focus and the application is in the foreground; false while the player
/// is elsewhere.
bool ApplicationFocused();

/// Opens a link outside the game with the desktop's opener.
void OpenLink(std::string_view url);

/// A deployment configuration value (the config file, or its documented default), "" when unknown.
const std::string& ConfigValue(std::string_view key);

}  // namespace cd
