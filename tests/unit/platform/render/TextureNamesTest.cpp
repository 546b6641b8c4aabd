/*
 * Runs IsTextureName over sample names: letters, digits, an underscore and a hyphen pass, while
 * names holding a slash or a dot are refused.
 */
#include <gtest/gtest.h>

#include "platform/render/TextureCache.h"

namespace cd {
namespace {

TEST(TextureNamesTest, ANameFromASceneCannotLeaveTheTextureFolders) {
    const std::pair<const char*, bool> cases[] = {
        {"asfalt", true},       {"bina_cam-2", true}, {"../scenes/AnaMenu", false},
        {"/etc/passwd", false}, {"a.png", false},     {"", false},
    };
    for (const auto& [name, ok] : cases)
        EXPECT_EQ(IsTextureName(name), ok) << name;
}

}  // namespace
}  // namespace cd
