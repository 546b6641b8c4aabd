/*
 * Turns the words of a script line into calls on the game host and its current scene, and keeps
 * the run's results. The reference helpers build on one another and leave by throwing ScriptError,
 * so their callers get a usable result or do not continue. Time moves on through RunFrames, while
 * Settle finishes what an action left without running a frame. Check reports under the number last
 * given to SetLine, which therefore has to come first. Log lines are kept for the whole run, and a
 * mark index selects the recent ones.
 */
#include "platform/automation/ScriptSession.h"

#include <sstream>

#include "platform/app/GameHost.h"
#include "platform/headless/RecordingAudio.h"
#include "platform/input/DrivingBindings.h"
#include "platform/input/InputState.h"

namespace cd {

ScriptSession::ScriptSession(GameHost& host, RecordingAudio* audio, std::ostream& out)
    : host_(host), audio_(audio), out_(out) {}

void ScriptSession::Need(const ScriptLine& t, size_t count, std::string_view usage) {
    if (t.size() < count) throw ScriptError{"usage: " + std::string(usage)};
}

Scene& ScriptSession::CurrentScene() {
    if (!host_.running() || !host_.runtime().scene())
        throw ScriptError{"no scene is loaded (use start first)"};
    return *host_.runtime().scene();
}

Resolved ScriptSession::Ref(const std::string& text) {
    Resolved r;
    std::string error;
    // The resolver is built for this one reference on the scene loaded now, so a scene change
    // between two script lines is picked up.
    if (!ReferenceResolver(CurrentScene()).Resolve(text, &r, &error)) throw ScriptError{error};
    return r;
}

ObjectNode* ScriptSession::ObjectOf(const std::string& text) {
    Resolved r = Ref(text);
    if (!r.object) throw ScriptError{text + " is a value, not an object"};
    return r.object;
}

Component* ScriptSession::ComponentOf(const std::string& text) {
    Resolved r = Ref(text);
    if (r.kind != Resolved::Kind::Component) throw ScriptError{text + " is not a component (try REF//Class)"};
    return r.component;
}

ObjectNode* ScriptSession::Other(const ScriptLine& t, size_t at) {
    Need(t, at + 1, "COMMAND REF OTHER, where OTHER is a REF or tag:\"TEXT\"");
    // The lexer splits tag:"Koni" at the quote, so the tag's text is the next word, at + 1. The
    // quoted test keeps a text that merely reads "tag:" out of this branch.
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

void ScriptSession::RunFrames(long long count, float dt) {
    if (!host_.running()) throw ScriptError{"the game is not running (use start first)"};
    for (long long i = 0; i < count; ++i) {
        host_.Frame(dt);
        // Looked at after each frame: a quit in frame 3 of 10 reports 3 and skips the other seven.
        // It ends the command normally, whereas a closed window stops the script with an error.
        if (host_.runtime().quitRequested) {
            out_ << "the game quit after " << (i + 1) << " frames\n";
            host_.Quit();
            return;
        }
        if (frameObserver_ && !frameObserver_()) throw ScriptError{"the window was closed"};
    }
}

void ScriptSession::SendDeviceEvent(const DeviceEvent& e) {
    if (deviceEvents_) {
        deviceEvents_(e);
        return;
    }
    InputState& in = CurrentInput();
    switch (e.kind) {
        case DeviceEvent::Kind::KeyDown:
            // As the window hands a pressed key to the controls settings when they wait for one.
            if (!in.keys[static_cast<size_t>(e.code)] && OfferToCapture(e.code)) return;
            // Reached only if the capture did not take the key, so a key just bound in the
            // settings is not also marked as pressed.
            in.keys[static_cast<size_t>(e.code)] = true;
            break;
        case DeviceEvent::Kind::KeyUp:
            in.keys[static_cast<size_t>(e.code)] = false;
            break;
        case DeviceEvent::Kind::FocusLost:
            // The keys are released before the host hears of the loss, so none still counts as
            // down when it reacts.
            in.keys = {};
            in.held = {};
            host_.FocusChanged(false);
            break;
        case DeviceEvent::Kind::FocusGained:
            host_.FocusChanged(true);
            break;
    }
}

void ScriptSession::Settle() {
    if (!host_.running()) return;
    Runtime& rt = host_.runtime();
    // Flushed before the load below, while the scene the action ran in is still the current one. A
    // requested quit then wins over a pending load.
    if (rt.scene()) rt.scene()->FlushDestroys();
    if (rt.quitRequested) {
        host_.Quit();
        return;
    }
    // Only a load by name happens at once; a background load runs over the frames that follow.
    rt.ApplyPendingLoad(Runtime::LoadKinds::ByName);
}

void ScriptSession::Check(bool ok, const ScriptLine& t, const std::string& found) {
    if (ok) {
        ++passed_;
        return;
    }
    ++failed_;
    out_ << "line " << line_ << ": FAILED " << LineAsWritten(t) << ": found " << found << "\n";
}

void ScriptSession::RecordLog(std::string_view line) {
    std::lock_guard lock(logMutex_);
    log_.emplace_back(line);
}

void ScriptSession::Mark() {
    std::lock_guard lock(logMutex_);
    // Nothing is erased: after 12 lines the mark is 12, and LogSinceMark starts at the thirteenth.
    // The cursor counts from the mark, so it has to return to 0 with it.
    mark_ = log_.size();
    logCursor_ = 0;
    if (audio_) audio_->Forget();
}

std::vector<std::string> ScriptSession::LogSinceMark() {
    std::lock_guard lock(logMutex_);
    // The log only grows, so the mark cannot lie past its end. The copy lets the caller search the
    // lines after the lock is released.
    return std::vector<std::string>(log_.begin() + static_cast<long>(mark_), log_.end());
}

std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}

std::string LineAsWritten(const ScriptLine& t) {
    std::string s;
    for (size_t i = 0; i < t.size(); ++i) {
        if (i > 0) s += ' ';
        s += t[i].quoted ? Quoted(t[i].text) : t[i].text;
    }
    return s;
}

std::string VecText(Vec3 v) {
    std::ostringstream s;
    s << v.x << " " << v.y << " " << v.z;
    return s.str();
}

std::string ValueText(const nlohmann::json& v) {
    if (v.is_number_float()) {
        std::ostringstream s;
        // The stream's default of six significant digits shows a float 0.1 as 0.1, where dump
        // would print the digits of its widened double.
        s << v.get<double>();
        return s.str();
    }
    return v.dump();
}

}  // namespace cd
