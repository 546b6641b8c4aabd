/*
 * Turns the text of a gamepad script into a list of control changes, each stamped with a frame.
 * The parser cuts the text into lines, has each split into words and hands them to one Reader,
 * whose cursor is the frame the next command starts at. Commands append changes at the cursor, and
 * waits and timed holds push it forward, so the list comes out in frame order without sorting. The
 * first line that makes no command stops the parse, and its message gets the line number and, for
 * a file, the path in front.
 */
#include "platform/input/GamepadScript.h"

#include <array>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>
#include <utility>

#include "platform/automation/ScriptLexer.h"

namespace cd {

namespace {

/// How long `press` holds a button: a quick press of a thumb, seen by the game as one press.
constexpr double kPressSeconds = 0.1;

// The size is tied to the enum, so a button added there needs a row here: a missing row would
// leave an entry with an empty name at the end.
constexpr std::array<std::pair<std::string_view, PadControl>, kPadButtonCount> kButtons = {{
    {"a", PadControl::A},
    {"b", PadControl::B},
    {"x", PadControl::X},
    {"y", PadControl::Y},
    {"back", PadControl::Back},
    {"guide", PadControl::Guide},
    {"start", PadControl::Start},
    {"leftstick", PadControl::LeftStick},
    {"rightstick", PadControl::RightStick},
    {"leftshoulder", PadControl::LeftShoulder},
    {"rightshoulder", PadControl::RightShoulder},
    {"up", PadControl::Up},
    {"down", PadControl::Down},
    {"left", PadControl::Left},
    {"right", PadControl::Right},
}};

constexpr std::array<std::pair<std::string_view, PadControl>, 4> kSticks = {{
    {"leftx", PadControl::LeftX},
    {"lefty", PadControl::LeftY},
    {"rightx", PadControl::RightX},
    {"righty", PadControl::RightY},
}};

// These names also occur among the buttons, which is why each command searches its own table:
// `press left` is PadControl::Left, `trigger left 1` is PadControl::TriggerLeft.
constexpr std::array<std::pair<std::string_view, PadControl>, 2> kTriggers = {{
    {"left", PadControl::TriggerLeft},
    {"right", PadControl::TriggerRight},
}};

// Matches the exact spelling, case included; `*control` stays unset when the name is not found.
template <size_t N>
bool Find(const std::array<std::pair<std::string_view, PadControl>, N>& names, std::string_view name,
          PadControl* control) {
    for (const auto& [text, c] : names) {
        if (text == name) {
            *control = c;
            return true;
        }
    }
    return false;
}

template <size_t N>
std::string Names(const std::array<std::pair<std::string_view, PadControl>, N>& names) {
    std::string out;
    for (const auto& [text, c] : names) {
        if (!out.empty()) out += ", ";
        out += text;
    }
    return out;
}

// Carries the cursor and the first error from line to line, so one Reader serves one script from
// start to end.
class Reader {
  public:
    Reader(int framesPerSecond, GamepadScript* script) : fps_(framesPerSecond), script_(*script) {}

    /// One line's words; false with `error_` set when they make no command.
    bool Line(const std::vector<Token>& words) {
        words_ = &words;
        // The caller passes at least one word; lines without words are skipped before they get
        // here.
        const std::string& command = words[0].text;
        // In each command the word count is tested first and && stops there, so no later step
        // indexes past the end of the words.
        if (command == "wait") return Count(2, "wait SECONDS") && Wait(Seconds(1, 0.0));
        if (command == "press") {
            PadControl button;
            return Count(2, "press BUTTON") && Button(1, &button) && Hold(button, 1.0f, kPressSeconds);
        }
        if (command == "hold") {
            PadControl button;
            // Without SECONDS the duration is 0: the button stays down and the cursor stays put,
            // so the following line acts in the same frame.
            return Count(2, 3, "hold BUTTON [SECONDS]") && Button(1, &button) &&
                   Hold(button, 1.0f, Duration(2));
        }
        if (command == "release") {
            PadControl button;
            return Count(2, "release BUTTON") && Button(1, &button) && Hold(button, 0.0f, 0.0);
        }
        if (command == "axis") {
            PadControl stick;
            if (!Count(3, 4, "axis STICK VALUE [SECONDS]")) return false;
            if (!Find(kSticks, words[1].text, &stick))
                return Fail("no stick \"" + words[1].text + "\"; the sticks are " + Names(kSticks));
            // A bad number arrives in Hold as NaN and is refused there. C++ leaves open which
            // argument is evaluated first, so with two bad numbers either may be the one reported.
            return Hold(stick, Value(2, -1.0, 1.0), Duration(3));
        }
        if (command == "trigger") {
            PadControl trigger;
            if (!Count(3, 4, "trigger left|right VALUE [SECONDS]")) return false;
            if (!Find(kTriggers, words[1].text, &trigger))
                return Fail("no trigger \"" + words[1].text + "\"; the triggers are left, right");
            return Hold(trigger, Value(2, 0.0, 1.0), Duration(3));
        }
        return Fail("unknown command \"" + command + "\" (wait, press, hold, release, axis, trigger)");
    }

    const std::string& error() const { return error_; }
    long cursor() const { return cursor_; }

  private:
    bool Fail(std::string message) {
        // The first message wins; a second failure on the same line does not replace it.
        if (error_.empty()) error_ = std::move(message);
        return false;
    }

    bool Count(size_t n, const char* usage) { return Count(n, n, usage); }
    bool Count(size_t least, size_t most, const char* usage) {
        if (words_->size() < least || words_->size() > most) return Fail(std::string("expected ") + usage);
        return true;
    }

    bool Button(size_t at, PadControl* button) {
        if (Find(kButtons, (*words_)[at].text, button)) return true;
        return Fail("no button \"" + (*words_)[at].text + "\"; the buttons are " + Names(kButtons));
    }

    /// The number at `at`, held to [least, most]; NaN (and the error set) when it is not one.
    double Value(size_t at, double least, double most) {
        const std::string& text = (*words_)[at].text;
        double v = 0.0;
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
        // from_chars stops at the first character that doesn't fit, so "0.5s" is caught by the end
        // test; it also reads "inf" and "nan", which isfinite turns away.
        if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(v)) {
            Fail("\"" + text + "\" is not a number");
            return std::nan("");
        }
        if (v < least || v > most) {
            std::ostringstream message;
            message << text << " is outside " << least << " to " << most;
            Fail(message.str());
            return std::nan("");
        }
        return v;
    }

    // The ceiling is one day, 86400 seconds, which at 60 frames per second is 5184000 frames for
    // one command.
    double Seconds(size_t at, double least) { return Value(at, least, 24.0 * 3600.0); }
    /// An optional duration: 0 when the line ends before it (the control keeps its value).
    double Duration(size_t at) { return at < words_->size() ? Seconds(at, 1.0 / fps_) : 0.0; }

    bool Wait(double seconds) {
        if (std::isnan(seconds)) return false;
        // Each wait is rounded by itself: at 60 frames per second three waits of 0.01 s take 1
        // frame each, while a single wait of 0.03 s takes 2.
        cursor_ += std::lround(seconds * fps_);
        return true;
    }

    /// `control` reads `value` from now on; after `seconds` (when more than 0) it rests again, for one
    /// frame before the script goes on, so that two presses in a row are two presses.
    bool Hold(PadControl control, double value, double seconds) {
        if (std::isnan(value) || std::isnan(seconds)) return false;
        script_.changes.push_back({cursor_, control, static_cast<float>(value)});
        if (seconds > 0.0) {
            // At least one frame, or a press at a low rate would vanish: at 4 frames per second
            // 0.1 s rounds to 0.
            cursor_ += std::max(1L, std::lround(seconds * fps_));
            script_.changes.push_back({cursor_, control, 0.0f});
            // At 60 frames per second two presses of A go down at frame 0, up at 6, down at 7 and
            // up at 13; without this step the release and the next press would share frame 6.
            ++cursor_;
        }
        return true;
    }

    int fps_;
    GamepadScript& script_;
    // Points at the caller's words and is set anew for each line.
    const std::vector<Token>* words_ = nullptr;
    long cursor_ = 0;
    std::string error_;
};

}  // namespace

// `framesPerSecond` must be above 0, as its inverse is the shortest duration allowed. After a
// failure the script holds the changes of the lines before the bad one, with `frames` still 0.
bool ParseGamepadScript(std::string_view text, int framesPerSecond, GamepadScript* script,
                        std::string* error) {
    *script = {};
    Reader reader(framesPerSecond, script);
    std::vector<Token> words;
    int number = 0;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        // Counted before the blank-line test, so the numbers in messages match the lines of the
        // file.
        ++number;
        std::string lexError;
        if (!Tokenize(line, &words, &lexError)) {
            *error = "line " + std::to_string(number) + ": " + lexError;
            return false;
        }
        if (words.empty()) continue;
        if (!reader.Line(words)) {
            *error = "line " + std::to_string(number) + ": " + reader.error();
            return false;
        }
    }
    // Only time that passes counts: a script of the single line `hold a` has one change and lasts
    // 0 frames.
    script->frames = reader.cursor();
    return true;
}

// A file that cannot be opened leaves `*script` as it was; an empty one gives an empty script and
// succeeds.
bool ReadGamepadScript(const std::filesystem::path& file, int framesPerSecond, GamepadScript* script,
                       std::string* error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        *error = file.string() + ": cannot be read";
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    if (!ParseGamepadScript(text.str(), framesPerSecond, script, error)) {
        *error = file.string() + ": " + *error;
        return false;
    }
    return true;
}

}  // namespace cd
