// The automation script runner on any text, against a game started once on its first scene: lines
// are read, expanded, resolved and run, and a bad one ends the script with exit code 2. Lines that
// only spend time (start, restart, scene, frames, seconds) are left out, so that an input is about
// reading a script and not about playing for hours; a line whose first word is not a plain command
// is left out for the same reason (a list in it could stand for one of those).
#include <unistd.h>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <sstream>
#include <string>
#include <string_view>

#include "platform/app/GameHost.h"
#include "platform/automation/ScriptRunner.h"
#include "platform/headless/RecordingAudio.h"
#include "platform/headless/RecordingDesktop.h"

namespace {

bool Kept(std::string_view line) {
    const size_t begin = line.find_first_not_of(" \t");
    if (begin == std::string_view::npos) return true;
    const std::string_view word = line.substr(begin, line.find_first_of(" \t", begin) - begin);
    for (std::string_view allowed : {"press", "click", "tap", "enter", "exit", "collide", "input", "place",
                                     "type", "set", "add", "mark", "dump", "ad", "expect", "#"}) {
        if (word == allowed) return true;
    }
    return false;
}

struct Game {
    cd::RecordingAudio audio;
    cd::RecordingDesktop desktop;  ///< links are recorded, never opened
    cd::GameHost host;

    static cd::HostOptions Options(cd::RecordingAudio* audio, cd::RecordingDesktop* desktop) {
        cd::HostOptions o;
        o.paths = {std::filesystem::path(CITYDRIVE_SOURCE_DIR) / "scenes",
                   std::filesystem::path(CITYDRIVE_SOURCE_DIR) / "assets", CITYDRIVE_GENERATED_DIR};
        o.saveDir =
            std::filesystem::temp_directory_path() / ("citydrive-fuzz-script-" + std::to_string(getpid()));
        o.configFile = o.saveDir / "no-config.json";
        o.echoLog = false;
        o.deterministic = true;
        o.audio = audio;
        o.desktop = desktop;
        return o;
    }
    Game() : host(Options(&audio, &desktop)) {
        std::string error;
        if (!host.Start(&error)) std::abort();
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Never destroyed: at exit it would outlive the registries of static objects it refers to.
    static Game& game = *new Game;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string kept;
    for (size_t start = 0; start <= text.size();) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = text.substr(start, end - start);
        // Left-out lines stay as empty ones, so that line numbers still count the input's lines.
        if (Kept(line)) kept += line;
        kept += '\n';
        start = end + 1;
    }
    std::ostringstream out;
    cd::ScriptRunner runner(game.host, &game.audio, out);
    const int code = runner.RunText(kept);
    if (code < 0 || code > 2) std::abort();
    return 0;
}
