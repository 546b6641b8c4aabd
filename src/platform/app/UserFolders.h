// The desktop's folders for the player's own files, as the XDG user directories name them.
#pragma once

#include <filesystem>
#include <string_view>

namespace cd {

/// The pictures folder: $XDG_PICTURES_DIR when set, else the XDG_PICTURES_DIR line of
/// `userDirsFile` (user-dirs.dirs, where "$HOME" stands for `home`), else `home`/Pictures. A
/// relative value counts as relative to `home`, as the XDG rules say.
std::filesystem::path PicturesDirFrom(const std::filesystem::path& home, std::string_view environment,
                                      std::string_view userDirsFile);

/// The same for this process: $HOME, $XDG_PICTURES_DIR and $XDG_CONFIG_HOME/user-dirs.dirs
/// (default ~/.config/user-dirs.dirs).
std::filesystem::path PicturesDir();

}  // namespace cd
