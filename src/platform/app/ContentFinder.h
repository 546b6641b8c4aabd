// Where the game finds its scenes and assets. An installed game keeps them under
// <prefix>/share/citydrive/ (scenes/, assets/ with the generated sounds and textures beside the
// source ones), reached from the program's own folder, so that an unpacked or moved install works
// too; a program run from the build folder it was built in reads the source tree and the build's
// generated assets, as developers expect. An installed program never reads the source tree.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/Runtime.h"

namespace cd {

struct ContentSearch {
    std::filesystem::path program;         ///< the running program's file
    std::filesystem::path dataFromBinary;  ///< the installed data folder, relative to the program's folder
    std::filesystem::path buildDir;        ///< the folder the program was built in
    std::filesystem::path sourceDir;       ///< the source tree it was built from
    std::filesystem::path generatedDir;    ///< the build's generated assets
};

/// The compiled-in search of this program, started from /proc/self/exe.
ContentSearch ThisProgramsContentSearch();

/// The installed data folder when it holds a scene list, else the build tree when the program is the
/// one in its build folder; otherwise nothing, with `error` naming where it looked.
std::optional<Runtime::Paths> FindContent(const ContentSearch& search, std::string* error);

}  // namespace cd
