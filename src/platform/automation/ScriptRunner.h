// Runs an automation script (docs/automation.md) against a GameHost: one command per line, every
// `expect` counted, the run closed by "N passed, M failed". Exit code 0 when nothing failed, 1 when an
// expectation failed, 2 on a script or reference error (reported with its line number).
#pragma once

#include <filesystem>
#include <functional>
#include <mutex>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/automation/References.h"
#include "platform/automation/ScriptLexer.h"

namespace cd {

class GameHost;
class RecordingAudio;

class ScriptRunner {
  public:
    ScriptRunner(GameHost& host, RecordingAudio* audio, std::ostream& out);

    int RunFile(const std::filesystem::path& script);
    /// Called after every frame the script runs (the window draws it there); returning false ends the
    /// script with an error (the window was closed).
    void SetFrameObserver(std::function<bool()> observer) { frameObserver_ = std::move(observer); }
    int RunText(std::string_view text);

  private:
    struct ScriptError {
        std::string message;
    };

    void ExecuteExpanded(const std::vector<Token>& t);
    void Execute(const std::vector<Token>& t);
    void Expect(const std::vector<Token>& t);

    Scene& CurrentScene();
    Resolved Ref(const std::string& text);
    ObjectNode* ObjectOf(const std::string& text);
    Component* ComponentOf(const std::string& text);
    ObjectNode* Other(const std::vector<Token>& t, size_t at);

    double Number(const std::vector<Token>& t, size_t& at);
    /// Three numbers, X Y Z, read in that order.
    Vec3 Vector(const std::vector<Token>& t, size_t& at);
    std::string Text(const std::vector<Token>& t, size_t& at);
    nlohmann::json FieldValue(const std::vector<Token>& t, size_t& at);
    /// A value written for a field: as FieldValue, with "@path" read as the path of a reference.
    nlohmann::json FieldValueFor(const FieldInfo& field, const std::vector<Token>& t, size_t& at);
    bool Bool(const std::vector<Token>& t, size_t at);
    void Need(const std::vector<Token>& t, size_t count, std::string_view usage);

    void RunFrames(long long count, float dt);
    /// What a press, tap or trigger leaves: destroyed objects go, a requested load happens at once.
    void Settle();
    void Check(bool ok, const std::string& what, const std::string& found);
    void Dump(ObjectNode* node, int depth);
    std::vector<std::string> LogSinceMark();

    GameHost& host_;
    RecordingAudio* audio_;
    std::function<bool()> frameObserver_;
    std::ostream& out_;
    int line_ = 0;
    int passed_ = 0;
    int failed_ = 0;
    int scriptObjects_ = 0;

    std::mutex logMutex_;
    std::vector<std::string> log_;
    size_t mark_ = 0;
    size_t logCursor_ = 0;  ///< where the next `expect log` starts looking
};

}  // namespace cd
