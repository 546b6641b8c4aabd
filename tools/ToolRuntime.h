// The game as a measuring tool drives it: a scratch saved state, the runtime with the vehicle
// package attached, the game's log on stderr, and the source tree's scenes and assets.
#pragma once

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

#include "ScratchStore.h"
#include "engine/Runtime.h"
#include "platform/vehicle/DrivingPlatform.h"

namespace cd {

struct ToolRuntime {
    explicit ToolRuntime(const std::string& tool) : store(tool) {
        runtime.Install();
        driving.AttachTo(runtime);
        runtime.AddLogSink([](std::string_view line) {
            std::fprintf(stderr, "log: %.*s\n", int(line.size()), line.data());
        });
    }

    /// Opens the source tree's content; false (the reason on stderr) when it cannot be read.
    bool Open() {
        std::string error;
        const std::filesystem::path source = CITYDRIVE_SOURCE_DIR;
        if (runtime.Open({source / "scenes", source / "assets", CITYDRIVE_GENERATED_DIR}, &error))
            return true;
        std::fprintf(stderr, "%s\n", error.c_str());
        return false;
    }

    ScratchStore store;  ///< first: scenes read the store as they start, and it outlives them
    Runtime runtime;
    DrivingPlatform driving;
};

}  // namespace cd
