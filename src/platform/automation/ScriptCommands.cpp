/*
 * Carries out the action lines of automation scripts. A table pairs the leading words of a line
 * with a handler, and FindScriptCommand picks the row. Handlers resolve references through the
 * session, read values with ScriptArguments, and refuse a line by throwing ScriptError. Some then
 * act on the game directly and finish with Settle, while others run frames or send device events.
 * They index words such as t[1] without checking, relying on the row's word count having been
 * enforced before the call.
 */
#include "platform/automation/ScriptCommands.h"

#include <cmath>
#include <cstdint>

#include "core/SavedState.h"
#include "core/SceneObject.h"
#include "engine/ComponentAccess.h"
#include "engine/ComponentRegistry.h"
#include "engine/FieldValues.h"
#include "platform/app/GameHost.h"
#include "platform/automation/ScriptAdCommands.h"
#include "platform/automation/ScriptArguments.h"
#include "platform/input/DrivingBindings.h"
#include "platform/input/InputState.h"

namespace cd {

namespace {

// The default step of frames and the fixed step of seconds and autopilot, which both turn seconds
// into frames by multiplying by 60.
constexpr float kFrame = 1.0f / 60.0f;
/// The longest run one line may ask for: about four and a half hours of 1/60 s frames.
constexpr double kMostFrames = 1e6;

void Start(ScriptSession& s, const ScriptLine&) {
    std::string error;
    if (!s.host().Start(&error)) throw ScriptError{"the game did not start: " + error};
}

// Quits and starts again in one line. The running check comes first, so a script cannot use
// restart in place of start. When the second start fails, the earlier game has already been quit.
void Restart(ScriptSession& s, const ScriptLine&) {
    if (!s.host().running()) throw ScriptError{"restart needs a running game (use start)"};
    s.host().Quit();
    std::string error;
    if (!s.host().Start(&error)) throw ScriptError{"the game did not start again: " + error};
}

void LoadScene(ScriptSession& s, const ScriptLine& t) {
    s.CurrentScene();
    s.host().runtime().LoadSceneNow(t[1].text);
}

void Frames(ScriptSession& s, const ScriptLine& t) {
    ScriptArguments args(s, t, 1);
    // A fractional count is cut off, not rounded, when it becomes an integer: 2.9 runs 2 frames.
    const double n = args.Number(0, kMostFrames);
    const double dt = args.more() ? args.Number(0, 1) : kFrame;
    // The range check before this lets 0 through because its ends are included, so a zero step has
    // to be refused here.
    if (dt <= 0) throw ScriptError{"frames needs DT > 0"};
    s.RunFrames(static_cast<long long>(n), static_cast<float>(dt));
}

void Seconds(ScriptSession& s, const ScriptLine& t) {
    ScriptArguments args(s, t, 1);
    // Rounds to the nearest whole frame: 0.5 s is 30 frames, and 0.02 s is 1.2, so 1 frame.
    // Dividing the limit by 60 keeps the result within kMostFrames.
    s.RunFrames(std::llround(args.Number(0, kMostFrames / 60) * 60.0), kFrame);
}

// An operation together with the component to call it on. Both pointers are borrowed; the name is
// a copy, so it does not depend on the script text it was cut from.
struct BoundOperation {
    Component* target;
    const OperationInfo* op;
    std::string name;
};

/// The operation named at the end of REF.Operation, on the component REF names or, for an object, on
/// the first of its components that has one by that name.
BoundOperation FindOperation(ScriptSession& s, const std::string& text) {
    std::string_view refText, opName;
    if (!ReferenceResolver::SplitLast(text, &refText, &opName))
        throw ScriptError{"usage: press REF.Operation"};
    Resolved r = s.Ref(std::string(refText));
    if (!r.object) throw ScriptError{std::string(refText) + " is a value, not a component"};
    if (r.kind == Resolved::Kind::Component) {
        if (const OperationInfo* op = engine::StateOf(*r.component).info->FindOperation(opName))
            return {r.component, op, std::string(opName)};
    } else {
        // Components are tried in their order on the object and the first match wins. When two of
        // them have the same operation, the second is reached only by naming its component in REF.
        for (Component* candidate : r.object->components) {
            if (const OperationInfo* op = engine::StateOf(*candidate).info->FindOperation(opName))
                return {candidate, op, std::string(opName)};
        }
    }
    throw ScriptError{"no operation " + std::string(opName) + " on " + std::string(refText)};
}

void Press(ScriptSession& s, const ScriptLine& t) {
    const auto [target, op, opName] = FindOperation(s, t[1].text);
    if (op->takesArgument() && t.size() < 3) throw ScriptError{opName + " needs an argument"};
    if (!op->takesArgument() && t.size() > 2) throw ScriptError{opName + " takes no argument"};
    std::string argument;
    // The operation takes its argument as text, so a number is rounded to a whole one and written
    // out again: 2.6 is passed as "3". The range keeps it within 32 bits. A quoted word skips this
    // and is passed as written.
    if (t.size() > 2) {
        ScriptArguments args(s, t, 2);
        // An integer argument may be written as a number (or a field that holds one).
        argument = op->argument == ArgumentKind::Int && !t[2].quoted
                       ? std::to_string(std::llround(args.Number(INT32_MIN, INT32_MAX)))
                       : args.Text();
    }
    op->call(*target, argument);
    s.Settle();
}

// Refuses a click on a button that is hidden or not interactable, then invokes its onClick
// directly. No screen position is involved, so what lies in front of the button makes no
// difference.
void Click(ScriptSession& s, const ScriptLine& t) {
    ObjectNode* node = s.ObjectOf(t[1].text);
    if (!node->widget || node->widget->type != WidgetType::Button)
        throw ScriptError{t[1].text + " is not a button"};
    if (!node->activeInHierarchy) throw ScriptError{t[1].text + " is not visible, so it cannot be clicked"};
    if (!node->widget->interactable) throw ScriptError{t[1].text + " is not interactable"};
    node->widget->onClick.Invoke();
    s.Settle();
}

void Tap(ScriptSession& s, const ScriptLine& t) {
    s.CurrentScene().SendTap(s.ObjectOf(t[1].text));
    s.Settle();
}

// One handler for the trigger and collision rows; the template argument chooses the Scene method.
// Word 1 receives the contact and word 2 is the other party, so swapping them changes who is told.
template <void (Scene::*Send)(ObjectNode*, ObjectNode*)>
void Contact(ScriptSession& s, const ScriptLine& t) {
    ObjectNode* receiver = s.ObjectOf(t[1].text);
    ObjectNode* other = s.Other(t, 2);
    (s.CurrentScene().*Send)(receiver, other);
    s.Settle();
}

void Input(ScriptSession& s, const ScriptLine& t) {
    if (!s.host().running() || !s.host().runtime().vehicle)
        throw ScriptError{"this build has no vehicle package"};
    // Each value goes into its own variable, which fixes the reading order as throttle, steer,
    // brake. A handbrake left out is sent as 0.
    ScriptArguments args(s, t, 1);
    const float throttle = static_cast<float>(args.Number(-1, 1));
    const float steer = static_cast<float>(args.Number(-1, 1));
    const float brake = static_cast<float>(args.Number(-1, 1));
    const float handbrake = args.more() ? static_cast<float>(args.Number(-1, 1)) : 0.0f;
    s.host().runtime().vehicle->SetDriverInput(throttle, steer, brake, handbrake);
}

/// The code named by the text at word 1, of the kind asked for.
int NamedInput(ScriptSession& s, const ScriptLine& t, bool pad) {
    ScriptArguments args(s, t, 1);
    const std::string name = args.Text();
    const int code = InputCodeByName(name);
    // One lookup serves keys and gamepad controls alike, so the kind is checked afterwards: a
    // gamepad name in a key line is refused even though it has a code.
    if (pad ? !IsPadCode(code) : !IsKeyCode(code))
        throw ScriptError{"no " + std::string(pad ? "gamepad control" : "key") + " \"" + name + "\""};
    return code;
}

void Key(ScriptSession& s, const ScriptLine& t) {
    const int code = NamedInput(s, t, false);
    if (t[2].text != "down" && t[2].text != "up") throw ScriptError{"usage: key \"NAME\" down|up"};
    s.SendDeviceEvent({t[2].text == "down" ? DeviceEvent::Kind::KeyDown : DeviceEvent::Kind::KeyUp, code});
}

// Writes the gamepad state directly, whereas key sends a device event. A push may first be taken
// by a waiting capture, and then the control's state stays as it was.
void Pad(ScriptSession& s, const ScriptLine& t) {
    const int code = NamedInput(s, t, true);
    const double value = ScriptArguments(s, t, 2).Number();
    if (value < 0 || value > 1) throw ScriptError{"a gamepad control is pushed from 0 to 1"};
    InputState& in = CurrentInput();
    in.gamepad = true;
    // Only the push that crosses 0.68 is offered to a capture: a slot at 0.5 pushed to 0.8 is
    // offered, one at 0.8 pushed to 0.9 is not. The old value must be read before the state is
    // written.
    const bool pushedOver = value > 0.68 && SlotValue(in, code) <= 0.68f;
    if (pushedOver && OfferToCapture(code)) return;
    // Button codes lie below kPadAxis and axis codes from it on. A button counts as pressed only
    // above 0.5, so exactly 0.5 releases it.
    if (code < kPadAxis) {
        in.padButtons[static_cast<size_t>(code - kPadButton)] = value > 0.5;
    } else {
        // Every axis has two codes, the even one for its negative half and the odd one for its
        // positive half. Half 4 pushed to 0.7 sets axis 2 to -0.7; half 5 sets the same axis to
        // 0.7. The halves share one value, so moving one replaces the other.
        const int half = code - kPadAxis;
        in.padAxes[static_cast<size_t>(half / 2)] = static_cast<float>(half % 2 ? value : -value);
    }
}

void StartAutopilot(ScriptSession& s, const ScriptLine& t) {
    if (!s.host().running() || !s.host().runtime().vehicle)
        throw ScriptError{"this build has no vehicle package"};
    VehicleBackend& vehicle = *s.host().runtime().vehicle;
    std::string error;
    if (!vehicle.StartAutopilot(s.CurrentScene(), &error)) throw ScriptError{"autopilot: " + error};
    // Without a limit the line ends here, and later lines have to run the frames in which the car
    // is driven.
    if (t.size() < 2) return;
    // With a limit, the frames run until the autopilot has handed the car back, or the limit is up.
    const long long limit = std::llround(ScriptArguments(s, t, 1).Number() * 60.0);
    // Running single frames lets the loop stop as soon as the autopilot hands back. A limit of 30
    // allows at most 1800 frames, and reaching it is not an error.
    for (long long frame = 0; frame < limit && vehicle.AutopilotDriving(); ++frame)
        s.RunFrames(1, kFrame);
}

void Place(ScriptSession& s, const ScriptLine& t) {
    SceneObject object(s.ObjectOf(t[1].text));
    ScriptArguments args(s, t, 2);
    object.SetPosition(args.Vector());
    if (t.size() >= 8) object.SetEulerAngles(args.Vector());
}

/// At most `limit` letters of `text`, counted as UTF-8 code points.
std::string CutToLetters(std::string text, size_t limit) {
    size_t letters = 0, cut = 0;
    for (; cut < text.size(); ++cut) {
        if ((static_cast<unsigned char>(text[cut]) & 0xC0) != 0x80 && letters++ == limit) break;
    }
    text.resize(cut);
    return text;
}

void Type(ScriptSession& s, const ScriptLine& t) {
    ObjectNode* node = s.ObjectOf(t[1].text);
    if (!node->widget || node->widget->type != WidgetType::Input)
        throw ScriptError{t[1].text + " is not an input field"};
    ScriptArguments args(s, t, 2);
    std::string text = args.Text();
    // A maxLength of zero or less means the field has no limit. The text replaces what the field
    // held.
    if (node->widget->maxLength > 0)
        text = CutToLetters(std::move(text), static_cast<size_t>(node->widget->maxLength));
    node->widget->text = text;
}

// Asks for no running game, only for the store to be opened first. The value is rounded with
// halves going away from zero: 2.5 is stored as 3 and -2.5 as -3.
void SetInt(ScriptSession& s, const ScriptLine& t) {
    s.host().OpenStore();
    ScriptArguments args(s, t, 3);
    SavedState::WriteInt(t[2].text, static_cast<int32_t>(std::llround(args.Number(INT32_MIN, INT32_MAX))));
}

void SetText(ScriptSession& s, const ScriptLine& t) {
    s.host().OpenStore();
    ScriptArguments args(s, t, 3);
    SavedState::WriteText(t[2].text, args.Text());
}

void SetActive(ScriptSession& s, const ScriptLine& t) {
    SceneObject(s.ObjectOf(t[2].text)).SetActive(ScriptArguments(s, t, 3).Bool(3));
    s.Settle();
}

// All checks come before AssignField, so a refused line leaves the field as it was. FieldValueFor
// has already dropped a leading "@", so the path looked up for "@Canvas/Panel" is "Canvas/Panel".
void SetField(ScriptSession& s, const ScriptLine& t) {
    Resolved r = s.Ref(t[2].text);
    if (r.kind != Resolved::Kind::Value) throw ScriptError{t[2].text + " is not a field"};
    if (r.field->kind == FieldKind::Event)
        throw ScriptError{"bindings are set in the scene file, not by scripts"};
    ScriptArguments args(s, t, 3);
    const nlohmann::json value = args.FieldValueFor(*r.field);
    const std::string problem = CheckFieldValue(r.field->kind, value);
    if (!problem.empty()) throw ScriptError{t[2].text + ": " + problem};
    if (IsReferenceKind(r.field->kind) && value.is_string() &&
        !s.CurrentScene().FindPath(value.get<std::string>())) {
        throw ScriptError{t[2].text + ": no object at " + value.get<std::string>()};
    }
    AssignField(*r.component, *r.field, value, s.CurrentScene(), s.host().runtime().assets());
}

void Add(ScriptSession& s, const ScriptLine& t) {
    ObjectNode* node = s.ObjectOf(t[1].text);
    const ClassInfo* cls = ComponentRegistry::Find(t[2].text);
    if (!cls) throw ScriptError{"no component class " + t[2].text + " in this build"};
    s.CurrentScene().AddComponent(node, *cls);
}

void Mark(ScriptSession& s, const ScriptLine&) {
    s.Mark();
}

template <DeviceEvent::Kind kind>
void FocusEvent(ScriptSession& s, const ScriptLine&) {
    if (!s.host().running()) throw ScriptError{"the game is not running (use start first)"};
    s.SendDeviceEvent({kind, 0});
}

void Dump(ScriptSession& s, const ScriptLine& t) {
    DumpObject(s, s.ObjectOf(t[1].text));
}

// The word count covers the name and the required arguments but not those in brackets: "set int
// KEY N" is 4. Handlers index words up to that count unchecked, so lowering it can make them read
// past the line.
constexpr ScriptCommand kCommands[] = {
    {"start", 1, "start", Start},
    {"restart", 1, "restart", Restart},
    {"scene", 2, "scene NAME", LoadScene},
    {"frames", 2, "frames N [DT]", Frames},
    {"seconds", 2, "seconds S", Seconds},
    {"press", 2, "press REF.Operation [\"ARG\"]", Press},
    {"click", 2, "click REF", Click},
    {"tap", 2, "tap REF", Tap},
    {"enter", 3, "enter REF OTHER", Contact<&Scene::SendTriggerEnter>},
    {"exit", 3, "exit REF OTHER", Contact<&Scene::SendTriggerExit>},
    {"collide", 3, "collide REF OTHER", Contact<&Scene::SendCollisionBegin>},
    {"input", 4, "input THROTTLE STEER BRAKE [HANDBRAKE]", Input},
    {"key", 3, "key \"NAME\" down|up", Key},
    {"pad", 3, "pad \"NAME\" V", Pad},
    {"autopilot", 1, "autopilot [SECONDS]", StartAutopilot},
    {"place", 5, "place REF X Y Z [RX RY RZ]", Place},
    {"type", 3, "type REF \"TEXT\"", Type},
    {"set int", 4, "set int KEY N", SetInt},
    {"set text", 4, "set text KEY \"TEXT\"", SetText},
    {"set active", 4, "set active REF true|false", SetActive},
    {"set field", 4, "set field REF.Field VALUE", SetField},
    {"add", 3, "add REF CLASS", Add},
    {"focus lost", 2, "focus lost", FocusEvent<DeviceEvent::Kind::FocusLost>},
    {"focus gained", 2, "focus gained", FocusEvent<DeviceEvent::Kind::FocusGained>},
    {"mark", 1, "mark", Mark},
    {"dump", 2, "dump REF", Dump},
    {"ad close", 2, "ad close", CloseAd},
    {"ad amount", 3, "ad amount N", SetAdAmount},
    {"ad fail", 3, "ad fail banner|interstitial|video|secondary", FailAdLoad},
    {"ad reward", 2, "ad reward", RaiseAdReward},
};

}  // namespace

std::span<const ScriptCommand> ScriptCommands() {
    return kCommands;
}

// Compares whole words, so "set interest" does not match "set int". For "set int" the first pass
// takes letters 0 to 3, the second 4 to 7, and then from is 8, past the end, which stops the loop.
// A line shorter than the name does not match. The first matching row wins, and the pointer
// returned points into the caller's table.
const ScriptCommand* FindScriptCommand(std::span<const ScriptCommand> table, const ScriptLine& t) {
    for (const ScriptCommand& row : table) {
        size_t word = 0, from = 0;
        bool matches = true;
        while (matches && from <= row.name.size()) {
            const size_t space = std::min(row.name.find(' ', from), row.name.size());
            matches = word < t.size() && t[word].text == row.name.substr(from, space - from);
            ++word;
            from = space + 1;
        }
        if (matches) return &row;
    }
    return nullptr;
}

}  // namespace cd
