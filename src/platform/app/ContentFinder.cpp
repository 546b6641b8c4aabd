/*
 * Picks the folders of scenes and assets by testing for scenes/scenes.json, first in the installed
 * layout and then, for a program in its build folder, in the source tree.
 */
#include "platform/app/ContentFinder.h"

#include <system_error>

namespace cd {

namespace {

bool HasSceneList(const std::filesystem::path& scenes) {
    // With an error code, a missing or unreadable folder counts as having no list instead of
    // throwing.
    std::error_code ec;
    return std::filesystem::is_regular_file(scenes / "scenes.json", ec);
}

bool SameFolder(const std::filesystem::path& a, const std::filesystem::path& b) {
    std::error_code ec;
    // Compares the folders themselves, not their spelling, so a path through a symbolic link still
    // matches.
    return std::filesystem::equivalent(a, b, ec);
}

}  // namespace

ContentSearch ThisProgramsContentSearch() {
    std::error_code ec;
    return {std::filesystem::read_symlink("/proc/self/exe", ec), CITYDRIVE_DATA_FROM_BINARY,
            CITYDRIVE_BUILD_DIR, CITYDRIVE_SOURCE_DIR, CITYDRIVE_GENERATED_DIR};
}

std::optional<Runtime::Paths> FindContent(const ContentSearch& search, std::string* error) {
    const std::filesystem::path folder = search.program.parent_path();
    // From /opt/game/bin/citydrive and ../share/citydrive this makes /opt/game/share/citydrive.
    const std::filesystem::path installed = (folder / search.dataFromBinary).lexically_normal();
    if (HasSceneList(installed / "scenes"))
        return Runtime::Paths{installed / "scenes", installed / "assets", installed / "assets"};
    // An empty buildDir switches the source tree off.
    const bool inBuildFolder = !search.buildDir.empty() && SameFolder(folder, search.buildDir);
    if (inBuildFolder && HasSceneList(search.sourceDir / "scenes"))
        return Runtime::Paths{search.sourceDir / "scenes", search.sourceDir / "assets", search.generatedDir};
    *error = "citydrive: the game's scenes are not where they belong: no " +
             (installed / "scenes" / "scenes.json").string() +
             (inBuildFolder ? " and no " + (search.sourceDir / "scenes" / "scenes.json").string() : "") +
             "; reinstall the game, or give their folder with --content DIR";
    return std::nullopt;
}

}  // namespace cd
