/*
 * Runs two name checks, IsWebLink and IsTextureName, over tables that pair an input with the
 * expected verdict. A failing row prints its input, so a new case needs only a new row.
 */
#include <gtest/gtest.h>

#include "platform/render/TextureCache.h"
#include "platform/window/DesktopLinks.h"

namespace cd {
namespace {

TEST(SafeNamesTest, OnlyWebLinksAreHandedToTheBrowser) {
    const std::pair<const char*, bool> cases[] = {
        {"https://example.org/citydrive", true},
        {"http://example.org", true},
        {"https://", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://example.org/a b", false},
        {"https://example.org/\n--option", false},
        {"", false},
    };
    for (const auto& [url, ok] : cases)
        EXPECT_EQ(IsWebLink(url), ok) << url;
}

TEST(SafeNamesTest, TextureNamesCannotLeaveTheTextureFolder) {
    // Underscore, hyphen and digits may appear; a slash or a dot is refused, so a name carries
    // neither a folder nor an extension.
    const std::pair<const char*, bool> cases[] = {
        {"asfalt", true},       {"bina_cam-2", true}, {"../scenes/AnaMenu", false},
        {"/etc/passwd", false}, {"a.png", false},     {"", false},
    };
    for (const auto& [name, ok] : cases)
        EXPECT_EQ(IsTextureName(name), ok) << name;
}

}  // namespace
}  // namespace cd
