#include "platform/automation/ScriptRunner.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "platform/app/GameHost.h"
#include "platform/automation/ScriptCommands.h"

namespace cd {

ScriptRunner::ScriptRunner(GameHost& host, RecordingAudio* audio, std::ostream& out)
    : session_(host, audio, out),
      out_(out),
      logListener_(host.AddLogListener([this](std::string_view line) { session_.RecordLog(line); })) {}

int ScriptRunner::RunFile(const std::filesystem::path& script) {
    // A folder opens as a stream on Linux and reads as empty: it would pass as a script of no lines.
    std::error_code error;
    const bool file = std::filesystem::is_regular_file(script, error);
    std::ifstream in;
    if (file) in.open(script, std::ios::binary);
    std::stringstream text;
    if (in) text << in.rdbuf();
    if (!file || !in) {
        out_ << script.string() << (file ? ": cannot be read" : ": not a script file")
             << "\n0 passed, 0 failed\n";
        return 2;
    }
    return RunText(text.str());
}

int ScriptRunner::RunText(std::string_view text) {
    std::vector<Token> tokens;
    size_t start = 0;
    int line = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        std::string_view lineText =
            text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        session_.SetLine(++line);
        std::string error;
        try {
            if (!Tokenize(lineText, &tokens, &error)) throw ScriptError{error};
            if (!tokens.empty()) ExecuteExpanded(tokens);
        } catch (const ScriptError& e) {
            out_ << "line " << line << ": error: " << e.message << "\n";
            out_ << session_.passed() << " passed, " << session_.failed() << " failed\n";
            return 2;
        }
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    out_ << session_.passed() << " passed, " << session_.failed() << " failed\n";
    return session_.failed() > 0 ? 1 : 0;
}

namespace {

/// Lines that one script line may stand for, its ranges and lists multiplied out.
constexpr long kMostLines = 10000;

/// The entries of the first {a,b,c} list in `word`, or none.
bool ListEntries(const std::string& word, size_t* open, size_t* close, std::vector<std::string>* entries) {
    const size_t listOpen = word.find('{'), listClose = word.find('}', listOpen);
    if (listClose == std::string::npos || word.find(',', listOpen) >= listClose) return false;
    for (size_t from = listOpen + 1; from <= listClose;) {
        const size_t comma = std::min(word.find(',', from), listClose);
        if (comma == from) throw ScriptError{"the list in " + word + " has an empty entry"};
        entries->push_back(word.substr(from, comma - from));
        from = comma + 1;
    }
    *open = listOpen;
    *close = listClose;
    return true;
}

/// The numbers of the first {A..B} range in `word`, or none.
bool RangeEntries(const std::string& word, size_t* open, size_t* close, std::vector<std::string>* entries) {
    const size_t rangeOpen = word.find('{'), dots = word.find("..", rangeOpen),
                 rangeClose = word.find('}', dots);
    if (rangeOpen == std::string::npos || dots == std::string::npos || rangeClose == std::string::npos)
        return false;
    char* end = nullptr;
    const long from = std::strtol(word.c_str() + rangeOpen + 1, &end, 10);
    if (end != word.c_str() + dots) return false;
    const long to = std::strtol(word.c_str() + dots + 2, &end, 10);
    if (end != word.c_str() + rangeClose) return false;
    // Bounds within a billion keep `to - from` inside a long (strtol gives LONG_MAX for more).
    constexpr long kFarthest = 1000000000;
    if (std::labs(from) > kFarthest || std::labs(to) > kFarthest)
        throw ScriptError{"the range in " + word + " goes beyond -1000000000..1000000000"};
    if (to < from || to - from >= kMostLines)
        throw ScriptError{"the range in " + word + " runs backwards or is too long"};
    for (long n = from; n <= to; ++n)
        entries->push_back(std::to_string(n));
    *open = rangeOpen;
    *close = rangeClose;
    return true;
}

}  // namespace

void ScriptRunner::ExecuteExpanded(const ScriptLine& t, long product) {
    // One range {A..B} in a word stands for the line written once for each number from A to B, and
    // one list {a,b,c} for the line written once for each of its words.
    for (size_t i = 0; i < t.size(); ++i) {
        if (t[i].quoted) continue;
        const std::string& word = t[i].text;
        size_t open = 0, close = 0;
        std::vector<std::string> entries;
        if (!ListEntries(word, &open, &close, &entries) && !RangeEntries(word, &open, &close, &entries))
            continue;
        // Several ranges multiply: the whole product is bounded before the first line runs.
        product *= static_cast<long>(entries.size());
        if (product > kMostLines)
            throw ScriptError{"the line stands for more than " + std::to_string(kMostLines) + " lines"};
        ScriptLine copy = t;
        for (const std::string& entry : entries) {
            copy[i].text = word.substr(0, open) + entry + word.substr(close + 1);
            ExecuteExpanded(copy, product);
        }
        return;
    }
    Execute(t);
}

void ScriptRunner::Execute(const ScriptLine& t) {
    const bool expectation = t[0].text == "expect";
    if (expectation) ScriptSession::Need(t, 3, "expect WHAT ...");
    const std::span<const ScriptCommand> table = expectation ? ScriptExpectations() : ScriptCommands();
    const ScriptCommand* command = FindScriptCommand(table, t);
    if (!command) {
        // A first word with several forms ("set int", "set text", ...) answers with their usages.
        std::string usages;
        for (const ScriptCommand& row : table) {
            if (!expectation && row.name.starts_with(t[0].text + " "))
                usages += (usages.empty() ? "" : " | ") + std::string(row.usage);
        }
        if (!usages.empty()) throw ScriptError{"usage: " + usages};
        throw ScriptError{expectation ? "unknown expectation " + t[1].text : "unknown command " + t[0].text};
    }
    ScriptSession::Need(t, command->words, command->usage);
    command->handler(session_, t);
}

}  // namespace cd
