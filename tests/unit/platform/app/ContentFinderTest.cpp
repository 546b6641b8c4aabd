// Where the game reads its scenes and assets: an installed program from its share/citydrive, found
// from its own folder, and never from the source tree it was built from; the program in its build
// folder from the source tree; anything else is named as missing.
#include "platform/app/ContentFinder.h"

#include <gtest/gtest.h>

#include <fstream>

#include "store/StoreTestSupport.h"

namespace cd::test {
namespace {

class ContentFinderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const char* folder : {"usr/bin", "usr/share/citydrive/scenes", "src/scenes", "build"})
            std::filesystem::create_directories(root() / folder);
    }
    const std::filesystem::path& root() const { return dir_.path(); }
    void WriteSceneList(const std::filesystem::path& scenes) {
        std::ofstream(scenes / "scenes.json") << "[]";
    }
    ContentSearch Search(const std::filesystem::path& programFolder) const {
        return {root() / programFolder / "citydrive", "../share/citydrive", root() / "build", root() / "src",
                root() / "build/generated"};
    }

  private:
    ScratchDir dir_;
};

TEST_F(ContentFinderTest, PicksTheInstalledDataThenTheBuildTreeAndNamesWhatIsMissing) {
    struct Case {
        const char* what;
        bool installed, source;
        const char* programFolder;
        const char* scenes;     ///< expected, relative to root; nullptr: nothing found
        const char* generated;  ///< expected generated assets
        bool errorNamesSource;
    };
    const Case cases[] = {
        {"installed program", true, true, "usr/bin", "usr/share/citydrive/scenes",
         "usr/share/citydrive/assets", false},
        {"installed program, no source tree", true, false, "usr/bin", "usr/share/citydrive/scenes",
         "usr/share/citydrive/assets", false},
        {"program in its build folder", false, true, "build", "src/scenes", "build/generated", false},
        {"installed program with its data gone", false, true, "usr/bin", nullptr, nullptr, false},
        {"build folder without a source tree", false, false, "build", nullptr, nullptr, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(root() / "usr/share/citydrive/scenes/scenes.json");
        std::filesystem::remove(root() / "src/scenes/scenes.json");
        if (c.installed) WriteSceneList(root() / "usr/share/citydrive/scenes");
        if (c.source) WriteSceneList(root() / "src/scenes");
        std::string error;
        const std::optional<Runtime::Paths> found = FindContent(Search(c.programFolder), &error);
        if (!c.scenes) {
            ASSERT_FALSE(found);
            const std::filesystem::path installed =
                root() / c.programFolder / "../share/citydrive/scenes/scenes.json";
            EXPECT_NE(error.find(installed.lexically_normal().string()), std::string::npos) << error;
            EXPECT_EQ(error.find((root() / "src").string()) != std::string::npos, c.errorNamesSource)
                << error;
            continue;
        }
        ASSERT_TRUE(found) << error;
        EXPECT_EQ(found->scenes, root() / c.scenes);
        EXPECT_EQ(found->generated, root() / c.generated);
        EXPECT_EQ(found->assets.parent_path(), found->scenes.parent_path());
    }
}

// A build folder that also holds an installed layout beside it (an install into the build tree):
// the installed data wins and the source tree is not read.
TEST_F(ContentFinderTest, InstalledDataBeatsTheSourceTreeInTheBuildFolder) {
    WriteSceneList(root() / "usr/share/citydrive/scenes");
    WriteSceneList(root() / "src/scenes");
    ContentSearch search = Search("usr/bin");
    search.buildDir = root() / "usr/bin";
    std::string error;
    const std::optional<Runtime::Paths> found = FindContent(search, &error);
    ASSERT_TRUE(found) << error;
    EXPECT_EQ(found->scenes, root() / "usr/share/citydrive/scenes");
}

TEST_F(ContentFinderTest, ThisProgramIsFoundFromItsOwnFile) {
    const ContentSearch search = ThisProgramsContentSearch();
    EXPECT_TRUE(std::filesystem::exists(search.program)) << search.program;
    EXPECT_TRUE(search.dataFromBinary.is_relative()) << search.dataFromBinary;
}

}  // namespace
}  // namespace cd::test
