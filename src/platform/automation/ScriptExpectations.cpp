/*
 * Judges the expect lines of automation scripts. Each handler reads the expected value, fetches
 * the actual one from the game, the saved state, the log or the recorded audio, and hands the
 * verdict to Check with the actual value as text. A line that cannot be judged, for example
 * because the object lacks the needed part, throws ScriptError instead, which keeps a wrong script
 * apart from a failed expectation.
 */
#include <algorithm>
#include <cmath>

#include "core/SavedState.h"
#include "core/Ui.h"
#include "engine/FieldValues.h"
#include "engine/TransformMath.h"
#include "platform/app/GameHost.h"
#include "platform/automation/ScriptAdCommands.h"
#include "platform/automation/ScriptArguments.h"
#include "platform/automation/ScriptCommands.h"
#include "platform/headless/RecordingAudio.h"

namespace cd {

using nlohmann::json;

namespace {

const char* BoolText(bool value) {
    return value ? "true" : "false";
}

// Guards the rows that read runtime values, so that the runtime is not touched before a game is
// running.
Runtime& RunningGame(ScriptSession& s) {
    if (!s.host().running()) throw ScriptError{"the game is not running"};
    return s.host().runtime();
}

void Int(ScriptSession& s, const ScriptLine& t) {
    s.host().OpenStore();
    const int32_t actual = SavedState::ReadInt(t[2].text);
    std::string relation = "=";
    size_t at = 3;
    // An unquoted > or < moves the number one word on: in "expect int coins > 5" it is word 4, in
    // "expect int coins 5" word 3. The row guarantees only four words, so a missing number after
    // the sign is refused by Number.
    if (!t[3].quoted && (t[3].text == ">" || t[3].text == "<")) {
        relation = t[3].text;
        ++at;
    }
    const double expected = ScriptArguments(s, t, at).Number();
    const bool ok =
        relation == "=" ? actual == expected : (relation == ">" ? actual > expected : actual < expected);
    s.Check(ok, t, std::to_string(actual));
}

void Text(ScriptSession& s, const ScriptLine& t) {
    s.host().OpenStore();
    const std::string expected = ScriptArguments(s, t, 3).Text();
    const std::string actual = SavedState::ReadText(t[2].text);
    s.Check(actual == expected, t, Quoted(actual));
}

void Active(ScriptSession& s, const ScriptLine& t) {
    ObjectNode* node = s.ObjectOf(t[2].text);
    const bool expected = ScriptArguments(s, t, 3).Bool(3);
    s.Check(node->activeSelf == expected, t, BoolText(node->activeSelf));
}

// Tests the state within the hierarchy, where expect active tests the object's own flag. An active
// object below an inactive parent is active but not visible.
void Visible(ScriptSession& s, const ScriptLine& t) {
    ObjectNode* node = s.ObjectOf(t[2].text);
    const bool expected = ScriptArguments(s, t, 3).Bool(3);
    s.Check(node->activeInHierarchy == expected, t, BoolText(node->activeInHierarchy));
}

void Enabled(ScriptSession& s, const ScriptLine& t) {
    Component* component = s.ComponentOf(t[2].text);
    const bool expected = ScriptArguments(s, t, 3).Bool(3);
    s.Check(component->enabled() == expected, t, BoolText(component->enabled()));
}

void Label(ScriptSession& s, const ScriptLine& t) {
    const TextLabel label(s.ObjectOf(t[2].text));
    if (!label.IsSet()) throw ScriptError{t[2].text + " has no label, input field or text surface"};
    const std::string expected = ScriptArguments(s, t, 3).Text();
    s.Check(label.text() == expected, t, Quoted(label.text()));
}

void Field(ScriptSession& s, const ScriptLine& t) {
    Resolved r = s.Ref(t[2].text);
    if (r.kind != Resolved::Kind::Value) throw ScriptError{t[2].text + " is not a field"};
    // The expected value is read to suit the field's kind: 3.0 becomes 3 for an integer field, and
    // "@Canvas/Panel" becomes "Canvas/Panel" for a reference. Without this, equal values could
    // compare as different.
    const json expected = ScriptArguments(s, t, 3).FieldValueFor(*r.field);
    s.Check(FieldValueEquals(r.value, expected), t, ValueText(r.value));
}

void SceneName(ScriptSession& s, const ScriptLine& t) {
    GameHost& host = s.host();
    // With no game or no scene the name reads "(none)", so a script can expect exactly that
    // instead of getting an error.
    const std::string actual =
        host.running() && host.runtime().scene() ? host.runtime().scene()->name() : "(none)";
    s.Check(actual == t[2].text, t, actual);
}

/// A global float of the runtime, equal within a millionth.
template <float Runtime::*Value>
void GlobalFloat(ScriptSession& s, const ScriptLine& t) {
    const double actual = RunningGame(s).*Value;
    const double expected = ScriptArguments(s, t, 2).Number();
    // The margin grows with the expected value, since a float rarely holds a decimal exactly: 0.1
    // is stored about 1.5e-9 too high, and the margin there is about 1e-7. For an expected 0 only
    // the fixed 1e-9 remains.
    s.Check(std::fabs(actual - expected) <= 1e-9 + 1e-6 * std::fabs(expected), t, ValueText(json(actual)));
}

template <int Runtime::*Value>
void GlobalInt(ScriptSession& s, const ScriptLine& t) {
    const int actual = RunningGame(s).*Value;
    const double expected = ScriptArguments(s, t, 2).Number();
    s.Check(actual == expected, t, std::to_string(actual));
}

void Speed(ScriptSession& s, const ScriptLine& t) {
    if (!s.host().running() || !s.host().runtime().vehicle)
        throw ScriptError{"this build has no vehicle package"};
    float kmh = 0;
    if (!s.host().runtime().vehicle->SpeedReading(s.CurrentScene(), &kmh))
        throw ScriptError{"the scene has no dashboard"};
    if (t[2].text != ">" && t[2].text != "<") throw ScriptError{"usage: expect speed > V | < V"};
    const double limit = ScriptArguments(s, t, 3).Number();
    // Both comparisons are strict, so a speed equal to the limit fails either way.
    s.Check(t[2].text == ">" ? kmh > limit : kmh < limit, t, ValueText(json(kmh)) + " km/h");
}

void Position(ScriptSession& s, const ScriptLine& t) {
    ObjectNode* node = s.ObjectOf(t[2].text);
    ScriptArguments args(s, t, 3);
    const Vec3 expected = args.Vector();
    const double tolerance = args.more() ? args.Number() : 0.01;
    const Vec3 actual = WorldPosition(node);
    // The tolerance applies to the straight distance, not to each axis: being off by 0.008 in both
    // X and Y is about 0.0113 apart and fails the default 0.01.
    s.Check(glm::length(actual - expected) <= tolerance, t, VecText(actual));
}

void Rotation(ScriptSession& s, const ScriptLine& t) {
    ObjectNode* node = s.ObjectOf(t[2].text);
    ScriptArguments args(s, t, 3);
    const Vec3 degrees = args.Vector();
    const double tolerance = args.more() ? args.Number() : 0.1;
    // Compared as rotations, not angle by angle: looking straight down (pitch 90), several Euler
    // triples name the same rotation.
    const Quat actual = WorldRotation(node);
    // The dot product of two unit quaternions is the cosine of half the angle between them. Its
    // sign is dropped because q and -q are the same rotation. Rounding can push it just above 1,
    // where acos gives NaN and the check would fail for equal rotations, hence the cap.
    const double cosHalf =
        std::min(1.0, static_cast<double>(std::fabs(glm::dot(actual, QuatFromEuler(degrees)))));
    // Doubles the half angle and turns it into degrees: a cosine of 0.7071 is 45 degrees, so the
    // rotations are 90 apart.
    const double apart = 2.0 * std::acos(cosHalf) * 180.0 / 3.14159265358979323846;
    s.Check(apart <= tolerance, t, VecText(EulerFromQuat(actual)));
}

void Property(ScriptSession& s, const ScriptLine& t) {
    ObjectNode* node = s.ObjectOf(t[2].text);
    const std::string& name = t[3].text;
    ScriptArguments args(s, t, 4);
    if (name == "material") {
        if (!node->mesh) throw ScriptError{t[2].text + " has no mesh renderer"};
        const std::string expected = args.Text();
        // A mesh without a material reads as an empty name, so the expected text "" matches it.
        const std::string actual = node->mesh->material ? node->mesh->material->name : "";
        s.Check(actual == expected, t, Quoted(actual));
    } else if (name == "far") {
        if (!node->camera) throw ScriptError{t[2].text + " has no camera"};
        const double expected = args.Number();
        s.Check(std::fabs(node->camera->farClip - expected) <= 1e-4, t,
                ValueText(json(node->camera->farClip)));
    } else if (name == "kinematic") {
        if (!node->body) throw ScriptError{t[2].text + " has no rigid body"};
        const bool expected = args.Bool(4);
        s.Check(node->body->kinematic == expected, t, BoolText(node->body->kinematic));
    } else {
        throw ScriptError{"unknown property " + name + " (material, far, kinematic)"};
    }
}

/// The lines since the mark, for an expectation that names one in double quotes at word 2.
std::vector<std::string> LogLines(ScriptSession& s, const ScriptLine& t) {
    if (!t[2].quoted) throw ScriptError{"expect " + t[1].text + " takes the line in double quotes"};
    return s.LogSinceMark();
}

int CountOf(const std::vector<std::string>& lines, const std::string& text) {
    return static_cast<int>(std::count(lines.begin(), lines.end(), text));
}

// Searches forward from the session's cursor and, on a match, moves the cursor past that line, so
// successive expect log lines must match in order. With A, B, A logged, expecting A, B, A leaves
// the cursor at 0, then 1, 2 and 3. Another B then fails, and the cursor stays at 3.
void Log(ScriptSession& s, const ScriptLine& t) {
    const std::vector<std::string> lines = LogLines(s, t);
    const std::string& text = t[2].text;
    size_t& cursor = s.logCursor();
    size_t found = cursor;
    while (found < lines.size() && lines[found] != text)
        ++found;
    const bool ok = found < lines.size();
    if (ok) cursor = found + 1;
    bool earlier = false;
    // Runs only after a failure, to tell a line that came too early from one that is absent. In
    // the example above, B is found at index 1, before the cursor.
    for (size_t i = 0; i < cursor && i < lines.size() && !ok; ++i)
        earlier |= lines[i] == text;
    s.Check(ok, t, earlier ? "it only before the line matched last" : "no such line since the mark");
}

// Counts whole lines equal to the text, not parts of lines, over everything since the mark. The
// cursor of expect log is neither used nor moved, so this row may stand anywhere between those.
void NoLog(ScriptSession& s, const ScriptLine& t) {
    const int count = CountOf(LogLines(s, t), t[2].text);
    s.Check(count == 0, t, std::to_string(count) + " times");
}

void LogCount(ScriptSession& s, const ScriptLine& t) {
    const int count = CountOf(LogLines(s, t), t[2].text);
    const double expected = ScriptArguments(s, t, 3).Number();
    s.Check(count == expected, t, std::to_string(count) + " times");
}

void Played(ScriptSession& s, const ScriptLine& t) {
    // The recorder is null outside headless runs, so the line is refused there rather than judged
    // against a count of zero.
    if (!s.audio()) throw ScriptError{"sounds are only counted in headless runs"};
    const double expected = ScriptArguments(s, t, 3).Number();
    const int actual = s.audio()->PlaysOf(t[2].text);
    s.Check(actual == expected, t, std::to_string(actual) + " times");
}

void Mixer(ScriptSession& s, const ScriptLine& t) {
    if (!s.audio()) throw ScriptError{"the mixer's volumes are only kept in headless runs"};
    ScriptArguments args(s, t, 2);
    // The two declarations are evaluated from left to right, so the sound volume is read before
    // the music volume.
    const double sounds = args.Number(), music = args.Number();
    const float actualSounds = s.audio()->soundVolume(), actualMusic = s.audio()->musicVolume();
    // The margin absorbs the difference between a volume kept as a float and the same decimal read
    // as a double.
    s.Check(std::fabs(actualSounds - sounds) <= 1e-4 && std::fabs(actualMusic - music) <= 1e-4, t,
            ValueText(json(actualSounds)) + " " + ValueText(json(actualMusic)));
}

// Names are matched by whole words, so "expect log" does not capture an "expect logcount" line,
// whatever the order of the rows.
constexpr ScriptCommand kExpectations[] = {
    {"expect int", 4, "expect int KEY N | KEY > N | KEY < N", Int},
    {"expect text", 4, "expect text KEY \"TEXT\"", Text},
    {"expect active", 4, "expect active REF true|false", Active},
    {"expect visible", 4, "expect visible REF true|false", Visible},
    {"expect enabled", 4, "expect enabled REF true|false", Enabled},
    {"expect label", 4, "expect label REF \"TEXT\"", Label},
    {"expect field", 4, "expect field REF.Field VALUE", Field},
    {"expect scene", 3, "expect scene NAME", SceneName},
    {"expect timescale", 3, "expect timescale V", GlobalFloat<&Runtime::timeScale>},
    {"expect volume", 3, "expect volume V", GlobalFloat<&Runtime::listenerVolume>},
    {"expect quality", 3, "expect quality N", GlobalInt<&Runtime::qualityLevel>},
    {"expect framerate", 3, "expect framerate N", GlobalInt<&Runtime::targetFrameRate>},
    {"expect steering", 3, "expect steering N", GlobalInt<&Runtime::steeringMode>},
    {"expect speed", 4, "expect speed > V | < V", Speed},
    {"expect position", 6, "expect position REF X Y Z [TOLERANCE]", Position},
    {"expect rotation", 6, "expect rotation REF X Y Z [TOLERANCE]", Rotation},
    {"expect property", 5, "expect property REF material|far|kinematic VALUE", Property},
    {"expect log", 3, "expect log \"TEXT\"", Log},
    {"expect nolog", 3, "expect nolog \"TEXT\"", NoLog},
    {"expect logcount", 4, "expect logcount \"TEXT\" N", LogCount},
    {"expect played", 4, "expect played \"CLIP\" N", Played},
    {"expect mixer", 4, "expect mixer SOUNDS MUSIC", Mixer},
    {"expect ad", 4, "expect ad banner|interstitial|video|secondary|none|close true|false", ExpectAd},
};

}  // namespace

// The span refers to a table with static storage, so it and pointers to its rows stay valid while
// the program runs.
std::span<const ScriptCommand> ScriptExpectations() {
    return kExpectations;
}

}  // namespace cd
