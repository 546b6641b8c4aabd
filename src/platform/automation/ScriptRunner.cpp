#include "platform/automation/ScriptRunner.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include "core/SavedState.h"
#include "core/Ui.h"
#include "engine/ComponentAccess.h"
#include "engine/FieldValues.h"
#include "engine/TransformMath.h"
#include "platform/app/GameHost.h"
#include "platform/headless/RecordingAudio.h"

namespace cd {

using nlohmann::json;

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr const char* kSetUsage =
    "set int KEY N | set text KEY \"TEXT\" | set active REF true|false | set field REF.Field VALUE";

bool ParseDouble(const std::string& text, double* value) {
    if (text.empty()) return false;
    char* end = nullptr;
    *value = std::strtod(text.c_str(), &end);
    return end && *end == '\0';
}

std::string Quote(const std::string& text) {
    return "\"" + text + "\"";
}

std::string Join(const std::vector<Token>& t, size_t from = 0) {
    std::string s;
    for (size_t i = from; i < t.size(); ++i) {
        if (i > from) s += ' ';
        s += t[i].quoted ? Quote(t[i].text) : t[i].text;
    }
    return s;
}

std::string VecText(Vec3 v) {
    std::ostringstream s;
    s << v.x << " " << v.y << " " << v.z;
    return s.str();
}

std::string Shown(const json& v) {
    if (v.is_number_float()) {
        std::ostringstream s;
        s << v.get<double>();
        return s.str();
    }
    return v.dump();
}

}  // namespace

ScriptRunner::ScriptRunner(GameHost& host, RecordingAudio* audio, std::ostream& out)
    : host_(host), audio_(audio), out_(out) {
    host_.AddLogListener([this](std::string_view line) {
        std::lock_guard lock(logMutex_);
        log_.emplace_back(line);
    });
}

int ScriptRunner::RunFile(const std::filesystem::path& script) {
    std::ifstream in(script, std::ios::binary);
    if (!in) {
        out_ << script.string() << ": cannot be read\n0 passed, 0 failed\n";
        return 2;
    }
    std::stringstream text;
    text << in.rdbuf();
    return RunText(text.str());
}

int ScriptRunner::RunText(std::string_view text) {
    std::vector<Token> tokens;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        std::string_view line =
            text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        ++line_;
        std::string error;
        try {
            if (!Tokenize(line, &tokens, &error)) throw ScriptError{error};
            if (!tokens.empty()) ExecuteExpanded(tokens);
        } catch (const ScriptError& e) {
            out_ << "line " << line_ << ": error: " << e.message << "\n";
            out_ << passed_ << " passed, " << failed_ << " failed\n";
            return 2;
        }
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    out_ << passed_ << " passed, " << failed_ << " failed\n";
    return failed_ > 0 ? 1 : 0;
}

// ---- Helpers ----------------------------------------------------------------------------------------

void ScriptRunner::Need(const std::vector<Token>& t, size_t count, std::string_view usage) {
    if (t.size() < count) throw ScriptError{"usage: " + std::string(usage)};
}

Scene& ScriptRunner::CurrentScene() {
    if (!host_.running() || !host_.runtime().scene())
        throw ScriptError{"no scene is loaded (use start first)"};
    return *host_.runtime().scene();
}

Resolved ScriptRunner::Ref(const std::string& text) {
    Resolved r;
    std::string error;
    if (!ReferenceResolver(CurrentScene()).Resolve(text, &r, &error)) throw ScriptError{error};
    return r;
}

ObjectNode* ScriptRunner::ObjectOf(const std::string& text) {
    Resolved r = Ref(text);
    if (!r.object) throw ScriptError{text + " is a value, not an object"};
    return r.object;
}

Component* ScriptRunner::ComponentOf(const std::string& text) {
    Resolved r = Ref(text);
    if (r.kind != Resolved::Kind::Component) throw ScriptError{text + " is not a component (try REF//Class)"};
    return r.component;
}

ObjectNode* ScriptRunner::Other(const std::vector<Token>& t, size_t at) {
    Need(t, at + 1, "COMMAND REF OTHER, where OTHER is a REF or tag:\"TEXT\"");
    if (t[at].text == "tag:" && !t[at].quoted) {
        if (t.size() < at + 2 || !t[at + 1].quoted) throw ScriptError{"tag: needs a text, e.g. tag:\"Koni\""};
        // A fresh object with that tag, standing where the player's car would touch the receiver.
        ObjectNode* node =
            CurrentScene().CreateObject("(script object " + std::to_string(++scriptObjects_) + ")", nullptr);
        node->tag = t[at + 1].text;
        return node;
    }
    return ObjectOf(t[at].text);
}

double ScriptRunner::Number(const std::vector<Token>& t, size_t& at) {
    if (at >= t.size()) throw ScriptError{"expected a number"};
    auto term = [&](const Token& token) {
        double v = 0;
        if (!token.quoted && ParseDouble(token.text, &v)) return v;
        if (token.quoted) throw ScriptError{"expected a number, found " + Quote(token.text)};
        Resolved r = Ref(token.text);
        if (r.kind != Resolved::Kind::Value || !r.value.is_number()) {
            throw ScriptError{token.text + " does not hold a number"};
        }
        return r.value.get<double>();
    };
    double value = term(t[at++]);
    while (at + 1 < t.size() && !t[at].quoted && (t[at].text == "+" || t[at].text == "-")) {
        const bool plus = t[at].text == "+";
        at += 1;
        double operand = term(t[at++]);
        value = plus ? value + operand : value - operand;
    }
    return value;
}

Vec3 ScriptRunner::Vector(const std::vector<Token>& t, size_t& at) {
    // One at a time: the three would be read in an unspecified order as arguments of one call.
    const double x = Number(t, at);
    const double y = Number(t, at);
    const double z = Number(t, at);
    return Vec3(x, y, z);
}

std::string ScriptRunner::Text(const std::vector<Token>& t, size_t& at) {
    if (at >= t.size()) throw ScriptError{"expected a text in double quotes"};
    const Token& token = t[at++];
    if (token.quoted) return token.text;
    Resolved r = Ref(token.text);
    if (r.kind != Resolved::Kind::Value || !r.value.is_string())
        throw ScriptError{token.text + " does not hold a text"};
    return r.value.get<std::string>();
}

json ScriptRunner::FieldValue(const std::vector<Token>& t, size_t& at) {
    if (at >= t.size()) throw ScriptError{"expected a value"};
    if (t[at].quoted) {
        std::string text = t[at++].text;
        return text;
    }
    json literal = json::parse(t[at].text, nullptr, false);
    if (!literal.is_discarded()) {
        if (literal.is_number()) return Number(t, at);
        ++at;
        return literal;
    }
    // Lists are written like the scene files: [1, 2, 3] may span several words.
    if (t[at].text.front() == '[') {
        std::string joined;
        while (at < t.size()) {
            joined += (t[at].quoted ? Quote(t[at].text) : t[at].text) + " ";
            if (t[at++].text.back() == ']') break;
        }
        json list = json::parse(joined, nullptr, false);
        if (list.is_discarded()) throw ScriptError{"cannot read the list " + joined};
        return list;
    }
    Resolved r = Ref(t[at].text);
    if (r.kind != Resolved::Kind::Value) throw ScriptError{t[at].text + " is not a field value"};
    if (r.value.is_number()) return Number(t, at);
    ++at;
    return r.value;
}

json ScriptRunner::FieldValueFor(const FieldInfo& field, const std::vector<Token>& t, size_t& at) {
    json value = FieldValue(t, at);
    // An object path may be written as a reference, "@Canvas/Panel", or as the scene file writes it.
    if (value.is_string() && IsReferenceKind(field.kind) && !value.get<std::string>().empty() &&
        value.get<std::string>().front() == '@') {
        value = value.get<std::string>().substr(1);
    }
    return value;
}

bool ScriptRunner::Bool(const std::vector<Token>& t, size_t at) {
    Need(t, at + 1, "... true|false");
    if (t[at].text == "true") return true;
    if (t[at].text == "false") return false;
    throw ScriptError{"expected true or false, found " + t[at].text};
}

void ScriptRunner::Check(bool ok, const std::string& what, const std::string& found) {
    if (ok) {
        ++passed_;
        return;
    }
    ++failed_;
    out_ << "line " << line_ << ": FAILED " << what << ": found " << found << "\n";
}

void ScriptRunner::Settle() {
    if (!host_.running()) return;
    Runtime& rt = host_.runtime();
    if (rt.scene()) rt.scene()->FlushDestroys();
    if (rt.quitRequested) {
        host_.Quit();
        return;
    }
    // Only a load by name happens at once; a background load runs over the frames that follow.
    rt.ApplyPendingLoad(Runtime::LoadKinds::ByName);
}

void ScriptRunner::RunFrames(long long count, float dt) {
    if (!host_.running()) throw ScriptError{"the game is not running (use start first)"};
    for (long long i = 0; i < count; ++i) {
        host_.Frame(dt);
        if (host_.runtime().quitRequested) {
            out_ << "the game quit after " << (i + 1) << " frames\n";
            host_.Quit();
            return;
        }
        if (frameObserver_ && !frameObserver_()) throw ScriptError{"the window was closed"};
    }
}

std::vector<std::string> ScriptRunner::LogSinceMark() {
    std::lock_guard lock(logMutex_);
    return std::vector<std::string>(log_.begin() + static_cast<long>(mark_), log_.end());
}

// ---- Commands ---------------------------------------------------------------------------------------

void ScriptRunner::ExecuteExpanded(const std::vector<Token>& t) {
    // One range {A..B} in a word stands for the line written once for each number from A to B, and
    // one list {a,b,c} for the line written once for each of its words.
    for (size_t i = 0; i < t.size(); ++i) {
        if (t[i].quoted) continue;
        const std::string& word = t[i].text;
        const size_t listOpen = word.find('{'), listClose = word.find('}', listOpen);
        if (listClose != std::string::npos && word.find(',', listOpen) < listClose) {
            std::vector<std::string> entries;
            for (size_t from = listOpen + 1; from <= listClose;) {
                const size_t comma = std::min(word.find(',', from), listClose);
                if (comma == from) throw ScriptError{"the list in " + word + " has an empty entry"};
                entries.push_back(word.substr(from, comma - from));
                from = comma + 1;
            }
            std::vector<Token> copy = t;
            for (const std::string& entry : entries) {
                copy[i].text = word.substr(0, listOpen) + entry + word.substr(listClose + 1);
                ExecuteExpanded(copy);
            }
            return;
        }
        size_t open = word.find('{'), dots = word.find("..", open), close = word.find('}', dots);
        if (open == std::string::npos || dots == std::string::npos || close == std::string::npos) continue;
        char* end = nullptr;
        long from = std::strtol(word.c_str() + open + 1, &end, 10);
        if (end != word.c_str() + dots) continue;
        long to = std::strtol(word.c_str() + dots + 2, &end, 10);
        if (end != word.c_str() + close) continue;
        if (to < from || to - from > 10000)
            throw ScriptError{"the range in " + word + " runs backwards or is too long"};
        std::vector<Token> copy = t;
        for (long n = from; n <= to; ++n) {
            copy[i].text = word.substr(0, open) + std::to_string(n) + word.substr(close + 1);
            ExecuteExpanded(copy);
        }
        return;
    }
    Execute(t);
}

void ScriptRunner::Execute(const std::vector<Token>& t) {
    const std::string& c = t[0].text;
    if (c == "start") {
        std::string error;
        if (!host_.Start(&error)) throw ScriptError{"the game did not start: " + error};
    } else if (c == "restart") {
        if (!host_.running()) throw ScriptError{"restart needs a running game (use start)"};
        host_.Quit();
        std::string error;
        if (!host_.Start(&error)) throw ScriptError{"the game did not start again: " + error};
    } else if (c == "scene") {
        Need(t, 2, "scene NAME");
        CurrentScene();
        host_.runtime().LoadSceneNow(t[1].text);
    } else if (c == "frames") {
        Need(t, 2, "frames N [DT]");
        size_t at = 1;
        double n = Number(t, at);
        double dt = at < t.size() ? Number(t, at) : kFrame;
        if (n < 0 || dt <= 0) throw ScriptError{"frames needs N >= 0 and DT > 0"};
        RunFrames(static_cast<long long>(n), static_cast<float>(dt));
    } else if (c == "seconds") {
        Need(t, 2, "seconds S");
        size_t at = 1;
        double s = Number(t, at);
        RunFrames(std::llround(s * 60.0), kFrame);
    } else if (c == "press") {
        Need(t, 2, "press REF.Operation [\"ARG\"]");
        std::string_view refText, opName;
        if (!ReferenceResolver::SplitLast(t[1].text, &refText, &opName))
            throw ScriptError{"usage: press REF.Operation"};
        Resolved r = Ref(std::string(refText));
        if (!r.object) throw ScriptError{std::string(refText) + " is a value, not a component"};
        Component* target = r.kind == Resolved::Kind::Component ? r.component : nullptr;
        const OperationInfo* op = nullptr;
        if (target) {
            op = engine::StateOf(*target).info->FindOperation(opName);
        } else {
            for (Component* candidate : r.object->components) {
                if ((op = engine::StateOf(*candidate).info->FindOperation(opName))) {
                    target = candidate;
                    break;
                }
            }
        }
        if (!op) throw ScriptError{"no operation " + std::string(opName) + " on " + std::string(refText)};
        if (op->takesArgument() && t.size() < 3)
            throw ScriptError{std::string(opName) + " needs an argument"};
        if (!op->takesArgument() && t.size() > 2)
            throw ScriptError{std::string(opName) + " takes no argument"};
        std::string argument;
        if (t.size() > 2) {
            size_t at = 2;
            // An integer argument may be written as a number (or a field that holds one).
            argument = op->argument == ArgumentKind::Int && !t[2].quoted
                           ? std::to_string(std::llround(Number(t, at)))
                           : Text(t, at);
        }
        op->call(*target, argument);
        Settle();
    } else if (c == "click") {
        Need(t, 2, "click REF");
        ObjectNode* node = ObjectOf(t[1].text);
        if (!node->widget || node->widget->type != WidgetType::Button)
            throw ScriptError{t[1].text + " is not a button"};
        if (!node->activeInHierarchy)
            throw ScriptError{t[1].text + " is not visible, so it cannot be clicked"};
        if (!node->widget->interactable) throw ScriptError{t[1].text + " is not interactable"};
        node->widget->onClick.Invoke();
        Settle();
    } else if (c == "tap") {
        Need(t, 2, "tap REF");
        CurrentScene().SendTap(ObjectOf(t[1].text));
        Settle();
    } else if (c == "enter" || c == "exit" || c == "collide") {
        Need(t, 3, c + " REF OTHER");
        ObjectNode* receiver = ObjectOf(t[1].text);
        ObjectNode* other = Other(t, 2);
        Scene& scene = CurrentScene();
        if (c == "enter")
            scene.SendTriggerEnter(receiver, other);
        else if (c == "exit")
            scene.SendTriggerExit(receiver, other);
        else
            scene.SendCollisionBegin(receiver, other);
        Settle();
    } else if (c == "input") {
        Need(t, 4, "input THROTTLE STEER BRAKE [HANDBRAKE]");
        if (!host_.running() || !host_.runtime().vehicle)
            throw ScriptError{"this build has no vehicle package"};
        size_t at = 1;
        float throttle = static_cast<float>(Number(t, at));
        float steer = static_cast<float>(Number(t, at));
        float brake = static_cast<float>(Number(t, at));
        float handbrake = at < t.size() ? static_cast<float>(Number(t, at)) : 0.0f;
        host_.runtime().vehicle->SetDriverInput(throttle, steer, brake, handbrake);
    } else if (c == "place") {
        Need(t, 5, "place REF X Y Z [RX RY RZ]");
        SceneObject object(ObjectOf(t[1].text));
        size_t at = 2;
        object.SetPosition(Vector(t, at));
        if (t.size() >= 8) object.SetEulerAngles(Vector(t, at));
    } else if (c == "type") {
        Need(t, 3, "type REF \"TEXT\"");
        ObjectNode* node = ObjectOf(t[1].text);
        if (!node->widget || node->widget->type != WidgetType::Input)
            throw ScriptError{t[1].text + " is not an input field"};
        size_t at = 2;
        std::string text = Text(t, at);
        // An input field takes at most maxLength letters, counted as UTF-8 code points.
        if (node->widget->maxLength > 0) {
            size_t letters = 0, cut = 0;
            for (; cut < text.size(); ++cut) {
                if ((static_cast<unsigned char>(text[cut]) & 0xC0) != 0x80 &&
                    letters++ == static_cast<size_t>(node->widget->maxLength))
                    break;
            }
            text.resize(cut);
        }
        node->widget->text = text;
    } else if (c == "set" && t.size() > 1 && t[1].text == "active") {
        Need(t, 4, "set active REF true|false");
        SceneObject(ObjectOf(t[2].text)).SetActive(Bool(t, 3));
        Settle();
    } else if (c == "set" && t.size() >= 2 && t[1].text == "field") {
        Need(t, 4, "set field REF.Field VALUE");
        Resolved r = Ref(t[2].text);
        if (r.kind != Resolved::Kind::Value) throw ScriptError{t[2].text + " is not a field"};
        if (r.field->kind == FieldKind::Event)
            throw ScriptError{"bindings are set in the scene file, not by scripts"};
        size_t at = 3;
        json value = FieldValueFor(*r.field, t, at);
        const std::string problem = CheckFieldValue(r.field->kind, value);
        if (!problem.empty()) throw ScriptError{t[2].text + ": " + problem};
        if (IsReferenceKind(r.field->kind) && value.is_string() &&
            !CurrentScene().FindPath(value.get<std::string>())) {
            throw ScriptError{t[2].text + ": no object at " + value.get<std::string>()};
        }
        AssignField(*r.component, *r.field, value, CurrentScene(), host_.runtime().assets());
    } else if (c == "set") {
        Need(t, 4, kSetUsage);
        host_.OpenStore();
        size_t at = 3;
        if (t[1].text == "int") {
            SavedState::WriteInt(t[2].text, static_cast<int32_t>(std::llround(Number(t, at))));
        } else if (t[1].text == "text") {
            SavedState::WriteText(t[2].text, Text(t, at));
        } else {
            throw ScriptError{std::string("usage: ") + kSetUsage};
        }
    } else if (c == "mark") {
        std::lock_guard lock(logMutex_);
        mark_ = log_.size();
        logCursor_ = 0;
        if (audio_) audio_->Forget();
    } else if (c == "dump") {
        Need(t, 2, "dump REF");
        Dump(ObjectOf(t[1].text), 0);
    } else if (c == "expect") {
        Expect(t);
    } else {
        throw ScriptError{"unknown command " + c};
    }
}

void ScriptRunner::Expect(const std::vector<Token>& t) {
    Need(t, 3, "expect WHAT ...");
    const std::string& what = t[1].text;
    const std::string shown = Join(t);
    if (what == "int") {
        host_.OpenStore();
        Need(t, 4, "expect int KEY N | KEY > N | KEY < N");
        const int32_t actual = SavedState::ReadInt(t[2].text);
        size_t at = 3;
        std::string relation = "=";
        if (!t[3].quoted && (t[3].text == ">" || t[3].text == "<")) {
            relation = t[3].text;
            ++at;
        }
        const double expected = Number(t, at);
        bool ok =
            relation == "=" ? actual == expected : (relation == ">" ? actual > expected : actual < expected);
        Check(ok, shown, std::to_string(actual));
    } else if (what == "text") {
        host_.OpenStore();
        Need(t, 4, "expect text KEY \"TEXT\"");
        size_t at = 3;
        const std::string expected = Text(t, at);
        const std::string& actual = SavedState::ReadText(t[2].text);
        Check(actual == expected, shown, Quote(actual));
    } else if (what == "active" || what == "visible") {
        ObjectNode* node = ObjectOf(t[2].text);
        const bool expected = Bool(t, 3);
        const bool actual = what == "active" ? node->activeSelf : node->activeInHierarchy;
        Check(actual == expected, shown, actual ? "true" : "false");
    } else if (what == "enabled") {
        Component* component = ComponentOf(t[2].text);
        const bool expected = Bool(t, 3);
        Check(component->enabled() == expected, shown, component->enabled() ? "true" : "false");
    } else if (what == "label") {
        Need(t, 4, "expect label REF \"TEXT\"");
        ObjectNode* node = ObjectOf(t[2].text);
        const TextLabel label(node);
        if (!label.IsSet()) throw ScriptError{t[2].text + " has no label, input field or text surface"};
        size_t at = 3;
        const std::string expected = Text(t, at);
        Check(label.text() == expected, shown, Quote(label.text()));
    } else if (what == "field") {
        Need(t, 4, "expect field REF.Field VALUE");
        Resolved r = Ref(t[2].text);
        if (r.kind != Resolved::Kind::Value) throw ScriptError{t[2].text + " is not a field"};
        size_t at = 3;
        const json expected = FieldValueFor(*r.field, t, at);
        Check(FieldValueEquals(r.value, expected), shown, Shown(r.value));
    } else if (what == "scene") {
        const std::string actual =
            host_.running() && host_.runtime().scene() ? host_.runtime().scene()->name() : "(none)";
        Check(actual == t[2].text, shown, actual);
    } else if (what == "timescale" || what == "volume") {
        if (!host_.running()) throw ScriptError{"the game is not running"};
        size_t at = 2;
        const double expected = Number(t, at);
        const double actual =
            what == "timescale" ? host_.runtime().timeScale : host_.runtime().listenerVolume;
        Check(std::fabs(actual - expected) <= 1e-9 + 1e-6 * std::fabs(expected), shown, Shown(json(actual)));
    } else if (what == "quality" || what == "framerate" || what == "steering") {
        if (!host_.running()) throw ScriptError{"the game is not running"};
        size_t at = 2;
        const double expected = Number(t, at);
        const Runtime& rt = host_.runtime();
        const int actual = what == "quality" ? rt.qualityLevel
                                             : (what == "framerate" ? rt.targetFrameRate : rt.steeringMode);
        Check(actual == expected, shown, std::to_string(actual));
    } else if (what == "speed") {
        Need(t, 4, "expect speed > V | < V");
        if (!host_.running() || !host_.runtime().vehicle)
            throw ScriptError{"this build has no vehicle package"};
        float kmh = 0;
        if (!host_.runtime().vehicle->SpeedReading(CurrentScene(), &kmh))
            throw ScriptError{"the scene has no dashboard"};
        if (t[2].text != ">" && t[2].text != "<") throw ScriptError{"usage: expect speed > V | < V"};
        size_t at = 3;
        const double limit = Number(t, at);
        Check(t[2].text == ">" ? kmh > limit : kmh < limit, shown, Shown(json(kmh)) + " km/h");
    } else if (what == "position") {
        Need(t, 6, "expect position REF X Y Z [TOLERANCE]");
        ObjectNode* node = ObjectOf(t[2].text);
        size_t at = 3;
        const Vec3 expected = Vector(t, at);
        const double tolerance = at < t.size() ? Number(t, at) : 0.01;
        const Vec3 actual = WorldPosition(node);
        Check(glm::length(actual - expected) <= tolerance, shown, VecText(actual));
    } else if (what == "rotation") {
        Need(t, 6, "expect rotation REF X Y Z [TOLERANCE]");
        ObjectNode* node = ObjectOf(t[2].text);
        size_t at = 3;
        const Vec3 degrees = Vector(t, at);
        const double tolerance = at < t.size() ? Number(t, at) : 0.1;
        // Compared as rotations, not angle by angle: looking straight down (pitch 90), several Euler
        // triples name the same rotation.
        const Quat actual = WorldRotation(node);
        const double cosHalf =
            std::min(1.0, static_cast<double>(std::fabs(glm::dot(actual, QuatFromEuler(degrees)))));
        const double apart = 2.0 * std::acos(cosHalf) * 180.0 / 3.14159265358979323846;
        Check(apart <= tolerance, shown, VecText(EulerFromQuat(actual)));
    } else if (what == "property") {
        Need(t, 5, "expect property REF material|far|kinematic VALUE");
        ObjectNode* node = ObjectOf(t[2].text);
        const std::string& name = t[3].text;
        size_t at = 4;
        if (name == "material") {
            if (!node->mesh) throw ScriptError{t[2].text + " has no mesh renderer"};
            const std::string expected = Text(t, at);
            const std::string actual = node->mesh->material ? node->mesh->material->name : "";
            Check(actual == expected, shown, Quote(actual));
        } else if (name == "far") {
            if (!node->camera) throw ScriptError{t[2].text + " has no camera"};
            const double expected = Number(t, at);
            Check(std::fabs(node->camera->farClip - expected) <= 1e-4, shown,
                  Shown(json(node->camera->farClip)));
        } else if (name == "kinematic") {
            if (!node->body) throw ScriptError{t[2].text + " has no rigid body"};
            const bool expected = Bool(t, 4);
            Check(node->body->kinematic == expected, shown, node->body->kinematic ? "true" : "false");
        } else {
            throw ScriptError{"unknown property " + name + " (material, far, kinematic)"};
        }
    } else if (what == "log" || what == "nolog" || what == "logcount") {
        if (!t[2].quoted) throw ScriptError{"expect " + what + " takes the line in double quotes"};
        const std::vector<std::string> lines = LogSinceMark();
        const std::string& text = t[2].text;
        if (what == "log") {
            size_t found = logCursor_;
            while (found < lines.size() && lines[found] != text)
                ++found;
            const bool ok = found < lines.size();
            if (ok) logCursor_ = found + 1;
            bool earlier = false;
            for (size_t i = 0; i < logCursor_ && i < lines.size() && !ok; ++i)
                earlier |= lines[i] == text;
            Check(ok, shown,
                  earlier ? "it only before the line matched last" : "no such line since the mark");
        } else if (what == "nolog") {
            int count = 0;
            for (const std::string& l : lines)
                count += l == text;
            Check(count == 0, shown, std::to_string(count) + " times");
        } else {
            Need(t, 4, "expect logcount \"TEXT\" N");
            size_t at = 3;
            const double expected = Number(t, at);
            int count = 0;
            for (const std::string& l : lines)
                count += l == text;
            Check(count == expected, shown, std::to_string(count) + " times");
        }
    } else if (what == "played") {
        Need(t, 4, "expect played \"CLIP\" N");
        if (!audio_) throw ScriptError{"sounds are only counted in headless runs"};
        size_t at = 3;
        const double expected = Number(t, at);
        const int actual = audio_->PlaysOf(t[2].text);
        Check(actual == expected, shown, std::to_string(actual) + " times");
    } else {
        throw ScriptError{"unknown expectation " + what};
    }
}

void ScriptRunner::Dump(ObjectNode* node, int depth) {
    const std::string indent(static_cast<size_t>(depth) * 2, ' ');
    out_ << indent << "@" << Scene::PathOf(node) << (node->tag.empty() ? "" : " tag " + Quote(node->tag))
         << " active " << (node->activeSelf ? "true" : "false") << " visible "
         << (node->activeInHierarchy ? "true" : "false") << (node->doomed ? " destroyed" : "") << "\n";
    out_ << indent << "  position " << VecText(WorldPosition(node)) << " rotation "
         << VecText(EulerFromQuat(WorldRotation(node))) << "\n";
    if (node->widget) out_ << indent << "  text " << Quote(node->widget->text) << "\n";
    for (Component* c : node->components) {
        const ClassInfo& info = *engine::StateOf(*c).info;
        out_ << indent << "  " << info.name << (c->enabled() ? "" : " (disabled)") << "\n";
        for (const FieldInfo& f : info.fields)
            out_ << indent << "    " << f.name << " = " << Shown(ReadField(*c, f)) << "\n";
        for (const std::string& r : CurrentScene().RoutineNames(*c))
            out_ << indent << "    routine " << r << "\n";
    }
}

}  // namespace cd
