// What the lines of one automation script share: the game host, the counted expectations, the log
// written since the last `mark`, and the references into the loaded scene. Commands and expectations
// (ScriptCommands.cpp, ScriptExpectations.cpp) act on it; the line loop (ScriptRunner) owns it.
#pragma once

#include <functional>
#include <mutex>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "core/Math.h"
#include "platform/automation/References.h"
#include "platform/automation/ScriptLexer.h"
#include "platform/input/DeviceEvent.h"

namespace cd {

class GameHost;
class RecordingAudio;

/// The words of one script line.
using ScriptLine = std::vector<Token>;

/// Stops the script: exit code 2, reported with the line number.
struct ScriptError {
    std::string message;
};

class ScriptSession {
  public:
    ScriptSession(GameHost& host, RecordingAudio* audio, std::ostream& out);

    GameHost& host() { return host_; }
    /// The recording of the sounds played, in headless runs; null in the window.
    RecordingAudio* audio() { return audio_; }
    std::ostream& out() { return out_; }

    /// Throws "usage: USAGE" when the line has fewer than `count` words.
    static void Need(const ScriptLine& t, size_t count, std::string_view usage);

    Scene& CurrentScene();
    Resolved Ref(const std::string& text);
    ObjectNode* ObjectOf(const std::string& text);
    Component* ComponentOf(const std::string& text);
    /// The OTHER of enter, exit and collide at word `at`: a REF, or tag:"TEXT" for a fresh object.
    ObjectNode* Other(const ScriptLine& t, size_t at);

    void SetFrameObserver(std::function<bool()> observer) { frameObserver_ = std::move(observer); }
    /// Where `key` and `focus` send their events: the window's queue. Unset (headless), they change
    /// the input state and the host's focus directly.
    void SetDeviceEvents(std::function<void(const DeviceEvent&)> sink) { deviceEvents_ = std::move(sink); }
    /// A key or the focus changes as a player's hands would change it; seen by the next frame.
    void SendDeviceEvent(const DeviceEvent& event);
    void RunFrames(long long count, float dt);
    /// What a press, tap or trigger leaves: destroyed objects go, a requested load happens at once.
    void Settle();

    /// Counts an expectation of line `t`; a failed one is printed with what was found.
    void Check(bool ok, const ScriptLine& t, const std::string& found);
    int passed() const { return passed_; }
    int failed() const { return failed_; }
    void SetLine(int line) { line_ = line; }

    void RecordLog(std::string_view line);
    /// Forgets the log and the counted sounds written so far.
    void Mark();
    std::vector<std::string> LogSinceMark();
    /// Where the next `expect log` starts looking, within the lines since the mark.
    size_t& logCursor() { return logCursor_; }

  private:
    GameHost& host_;
    RecordingAudio* audio_;
    std::function<bool()> frameObserver_;
    std::function<void(const DeviceEvent&)> deviceEvents_;
    std::ostream& out_;
    int line_ = 0;
    int passed_ = 0;
    int failed_ = 0;
    int scriptObjects_ = 0;

    std::mutex logMutex_;
    std::vector<std::string> log_;
    size_t mark_ = 0;
    size_t logCursor_ = 0;
};

/// A text as a script writes it, in double quotes.
std::string Quoted(const std::string& text);
/// A line as the script wrote it, texts in double quotes.
std::string LineAsWritten(const ScriptLine& t);
std::string VecText(Vec3 v);
/// A field value as a failure or a dump shows it (floats in their short form).
std::string ValueText(const nlohmann::json& v);

}  // namespace cd
