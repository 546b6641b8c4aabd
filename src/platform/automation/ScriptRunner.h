// Runs an automation script (docs/automation.md) against a GameHost: one command per line, every
// `expect` counted, the run closed by "N passed, M failed". Exit code 0 when nothing failed, 1 when an
// expectation failed, 2 on a script or reference error (reported with its line number). The commands
// themselves are the rows of ScriptCommands.h.
#pragma once

#include <filesystem>
#include <functional>
#include <ostream>
#include <string_view>

#include "platform/app/GameHost.h"
#include "platform/automation/ScriptSession.h"

namespace cd {

class RecordingAudio;

class ScriptRunner {
  public:
    ScriptRunner(GameHost& host, RecordingAudio* audio, std::ostream& out);

    int RunFile(const std::filesystem::path& script);
    /// Called after every frame the script runs (the window draws it there); returning false ends the
    /// script with an error (the window was closed).
    void SetFrameObserver(std::function<bool()> observer) { session_.SetFrameObserver(std::move(observer)); }
    /// Where `key` and `focus` lines send their events (the window's queue); unset, they act directly.
    void SetDeviceEvents(std::function<void(const DeviceEvent&)> sink) {
        session_.SetDeviceEvents(std::move(sink));
    }
    int RunText(std::string_view text);

  private:
    /// Runs the line once for each number of a {A..B} range or entry of a {a,b,c} list in it.
    /// `product`: how many lines the ranges and lists already expanded make of the script's line.
    void ExecuteExpanded(const ScriptLine& t, long product = 1);
    void Execute(const ScriptLine& t);

    ScriptSession session_;
    std::ostream& out_;
    /// Declared last, so it is removed first: the host (its store's close included) logs nothing
    /// into a runner that is going.
    GameHost::LogListener logListener_;
};

}  // namespace cd
