#include "platform/window/WindowApp.h"

#include <imgui.h>

#include <algorithm>
#include <memory>

#include "platform/audio/AudioTee.h"
#include "platform/audio/CarEngineSound.h"
#include "platform/audio/MixerAudio.h"
#include "platform/automation/ScriptRunner.h"
#include "platform/headless/RecordingAudio.h"
#include "platform/window/FramePacer.h"
#include "platform/window/GameWindow.h"
#include "platform/window/StartupReport.h"
#include "platform/window/VirtualGamepad.h"

namespace cd {

namespace {

constexpr int kFramesPerSecond = 60;  ///< of the frame clock
constexpr float kFixedStep =
    1.0f / kFramesPerSecond;                 ///< screenshots and scripts: the same picture every run
constexpr float kLongestStep = 0.1f;         ///< a stall (a window drag) is not a leap in game time
constexpr const char* kMusicClip = "muzik";  ///< the catalogue's tune, played from the start to the end

/// The game's own loop: until the window closes or the game quits (or N frames for a screenshot, or
/// the end of a gamepad script). A gamepad script runs on the frame clock, each frame 1/60 s of game
/// time, so that it plays the same however fast the machine draws: at 60 frames a second to be
/// watched, as fast as they draw when only the last picture is wanted.
int PlayGame(GameWindow& window, GameHost& game, const WindowOptions& options, std::ostream& out,
             MixerAudio& mixer, VirtualGamepad* pad) {
    std::string error;
    if (!game.Start(&error)) {
        out << "citydrive: the game did not start: " << error << "\n";
        return 1;
    }
    const Runtime& runtime = game.runtime();
    mixer.SetListenerVolume(runtime.listenerVolume * runtime.effectsVolume);
    mixer.SetMusicVolume(runtime.listenerVolume * runtime.musicVolume);
    if (const ClipData* music = runtime.assets().FindClip(kMusicClip)) mixer.PlayMusic(*music);
    CarEngineSound engine(mixer);
    const bool fixed = !options.screenshot.empty() || options.frames >= 0 || pad;
    FramePacer pacer;
    StartupReport startup;
    double elapsed = kFixedStep;
    for (long frame = 0; options.frames < 0 || frame < options.frames; ++frame) {
        if (pad && frame >= pad->frames()) break;
        if (pad) pad->Play(frame);
        if (!window.PumpEvents(game)) break;
        window.BeginUi();
        window.Interact(game);
        window.input().EndFrame(window.sdl(), window.ui().editingText());
        game.Frame(fixed ? kFixedStep : static_cast<float>(std::min<double>(elapsed, kLongestStep)));
        if (game.runtime().quitRequested) {
            ImGui::EndFrame();
            break;
        }
        engine.Update(game.runtime());
        const bool last =
            (options.frames >= 0 && frame + 1 == options.frames) || (pad && frame + 1 == pad->frames());
        // The first picture goes up as soon as the interface can draw it; the 3D view and its
        // shaders follow in the next frame. A picture to be kept is always the whole one.
        window.Render(game, frame > 0 || (last && !options.screenshot.empty()));
        if (last && !options.screenshot.empty()) break;
        window.Swap();
        startup.FrameShown(game.runtime().scene());
        if (!pad)
            elapsed = pacer.Pace(game.runtime().targetFrameRate);
        else if (options.screenshot.empty())
            pacer.Pace(kFramesPerSecond);
    }
    int code = 0;
    if (!options.screenshot.empty()) {
        if (!window.Screenshot(options.screenshot, &error)) {
            out << "citydrive: " << error << "\n";
            code = 1;
        }
    }
    game.Quit();
    return code;
}

/// A script played in the window: each of its frames drawn as it runs, at the pace of 60 a second
/// unless only its last picture is wanted.
int PlayScript(GameWindow& window, GameHost& game, RecordingAudio& recording, const WindowOptions& options,
               std::ostream& out) {
    ScriptRunner runner(game, &recording, out);
    FramePacer pacer;
    const bool watch = options.screenshot.empty();
    runner.SetFrameObserver([&] {
        if (!window.PumpEvents(game)) return false;
        window.BeginUi();
        window.input().EndFrame(window.sdl(), false);
        window.Render(game);
        window.Swap();
        if (watch) pacer.Pace(kFramesPerSecond);
        return true;
    });
    // A script's key and focus changes are the window's own events: pushed, then read at once, so
    // that the next frame sees them as the headless player's would.
    runner.SetDeviceEvents([&](const DeviceEvent& device) {
        SDL_Event e{};
        const bool key = device.kind == DeviceEvent::Kind::KeyDown || device.kind == DeviceEvent::Kind::KeyUp;
        if (key) {
            e.type = device.kind == DeviceEvent::Kind::KeyDown ? SDL_KEYDOWN : SDL_KEYUP;
            e.key.windowID = SDL_GetWindowID(window.sdl());
            e.key.state = e.type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
            e.key.keysym.scancode = static_cast<SDL_Scancode>(device.code);
            e.key.keysym.sym = SDL_GetKeyFromScancode(e.key.keysym.scancode);
        } else {
            e.type = SDL_WINDOWEVENT;
            e.window.windowID = SDL_GetWindowID(window.sdl());
            e.window.event = device.kind == DeviceEvent::Kind::FocusLost ? SDL_WINDOWEVENT_FOCUS_LOST
                                                                         : SDL_WINDOWEVENT_FOCUS_GAINED;
        }
        SDL_PushEvent(&e);
        window.PumpEvents(game);
        window.input().EndFrame(window.sdl(), false);
    });
    int code = runner.RunFile(options.script);
    if (!options.screenshot.empty()) {
        window.PumpEvents(game);
        window.BeginUi();
        window.Render(game);
        std::string error;
        if (!window.Screenshot(options.screenshot, &error)) {
            out << "citydrive: " << error << "\n";
            code = std::max(code, 2);
        }
    }
    return code;
}

}  // namespace

int RunWindowed(HostOptions host, const WindowOptions& options, std::ostream& out) {
    std::string error;
    GamepadScript script;
    const bool scripted = !options.gamepadScript.empty();
    if (scripted && !ReadGamepadScript(options.gamepadScript, kFramesPerSecond, &script, &error)) {
        out << "citydrive: " << error << "\n";
        return 2;
    }
    GameWindow window;
    if (!window.Open(options.size, host.paths, &error)) {
        out << error << "\n";
        return 1;
    }
    window.ShowGuides(options.guides);
    // Unplugged before the window closes SDL.
    std::unique_ptr<VirtualGamepad> pad;
    if (scripted) {
        pad = std::make_unique<VirtualGamepad>(std::move(script));
        if (!pad->Attach(&error)) {
            out << error << "\n";
            return 1;
        }
    }
    auto report = [](std::string_view line) { SDL_Log("%.*s", static_cast<int>(line.size()), line.data()); };
    MixerAudio mixer(report);
    RecordingAudio recording;
    AudioTee tee(mixer, recording);
    host.audio = &tee;
    if (!options.script.empty() || pad) host.deterministic = true;
    GameHost game(host);
    if (!options.script.empty()) return PlayScript(window, game, recording, options, out);
    return PlayGame(window, game, options, out, mixer, pad.get());
}

}  // namespace cd
