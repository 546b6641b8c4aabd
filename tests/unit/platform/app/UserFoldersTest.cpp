// Where F12's screenshots go: the XDG pictures folder, from the environment, the user-dirs file or
// the default.
#include <gtest/gtest.h>

#include "platform/app/UserFolders.h"

namespace cd::test {
namespace {

TEST(UserFolders, PicturesFolderFollowsTheXdgRules) {
    // The first row fills both sources with different folders, so the result shows which one wins.
    // In the second, the wanted line comes after a comment and another XDG key, so both have to be
    // skipped. The function takes the file's text, not its path, so no real home folder is read.
    const struct {
        const char* what;
        const char* environment;
        const char* file;
        const char* expected;
    } cases[] = {
        {"the environment first", "/data/pics", "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n", "/data/pics"},
        {"the file's line, $HOME expanded", "",
         "# written by "
         "xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Masaüstü\"\nXDG_PICTURES_DIR=\"$HOME/Resimler\"\n",
         "/home/ayse/Resimler"},
        {"an absolute line", "", "XDG_PICTURES_DIR=\"/mnt/photos\"", "/mnt/photos"},
        {"no line: the default", "", "XDG_MUSIC_DIR=\"$HOME/Music\"\n", "/home/ayse/Pictures"},
        {"no file: the default", "", "", "/home/ayse/Pictures"},
        {"home itself: the default", "", "XDG_PICTURES_DIR=\"$HOME/\"\n", "/home/ayse/Pictures"},
        {"a relative value is under home", "shots", "", "/home/ayse/shots"},
    };
    // Paths are compared element by element as text, so none of these folders has to exist.
    for (const auto& c : cases)
        EXPECT_EQ(PicturesDirFrom("/home/ayse", c.environment, c.file), std::filesystem::path(c.expected))
            << c.what;
}

}  // namespace
}  // namespace cd::test
