/*
 * Gathers SDL events and polled device state into the shared InputState, and adds up the
 * navigation commands of one frame. Handle applies touches at once, records key presses and
 * releases in keysDown_, and offers a fresh press to a waiting capture before it may become a
 * command. EndFrame then publishes the keys and polls the pad, mouse, accelerometer and window
 * size. A frame therefore runs BeginFrame, Handle for its events, then EndFrame. One controller is
 * open at a time, and another is looked for when it is unplugged.
 */
#include "platform/window/SdlInput.h"

#include <algorithm>
#include <array>
#include <utility>

#include "platform/input/DrivingBindings.h"

namespace cd {

namespace {

// EndFrame walks the whole table. A Key added without a row would leave a zero-filled pair here,
// which overwrites the held state of the Key with value 0.
constexpr std::array<std::pair<Key, SDL_Scancode>, static_cast<size_t>(Key::Count)> kKeys = {{
    {Key::Up, SDL_SCANCODE_UP},
    {Key::Down, SDL_SCANCODE_DOWN},
    {Key::Left, SDL_SCANCODE_LEFT},
    {Key::Right, SDL_SCANCODE_RIGHT},
    {Key::W, SDL_SCANCODE_W},
    {Key::A, SDL_SCANCODE_A},
    {Key::S, SDL_SCANCODE_S},
    {Key::D, SDL_SCANCODE_D},
    {Key::Space, SDL_SCANCODE_SPACE},
    {Key::Shift, SDL_SCANCODE_LSHIFT},
    {Key::C, SDL_SCANCODE_C},
    {Key::R, SDL_SCANCODE_R},
    {Key::Escape, SDL_SCANCODE_ESCAPE},
    {Key::Enter, SDL_SCANCODE_RETURN},
    {Key::Tab, SDL_SCANCODE_TAB},
    {Key::F11, SDL_SCANCODE_F11},
    {Key::V, SDL_SCANCODE_V},
    {Key::F12, SDL_SCANCODE_F12},
}};

// Reads a stick or trigger as -1..1, with the dead zone cut out and the rest stretched to the full
// range.
float Axis(SDL_GameController* c, SDL_GameControllerAxis axis) {
    const float v = static_cast<float>(SDL_GameControllerGetAxis(c, axis)) / 32767.0f;
    // A resting stick drifts a little; inside the dead zone it reads 0.
    constexpr float kDeadZone = 0.12f;
    if (std::abs(v) < kDeadZone) return 0.0f;
    // Subtracting the dead zone first makes the value grow from 0 at its edge instead of jumping
    // to 0.12: a reading of 0.56 gives (0.56 - 0.12) / 0.88 = 0.5. The clamp catches -32768, which
    // divides to just under -1.
    return std::clamp((v - std::copysign(kDeadZone, v)) / (1.0f - kDeadZone), -1.0f, 1.0f);
}

}  // namespace

SdlInput::SdlInput() {
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_SENSOR);
    // A desktop is driven by keyboard, mouse or pad until a finger touches the screen: the on-screen
    // driving controls wait for that touch (or for the player's setting that shows them anyway).
    CurrentInput().touchScreen = false;
    // Stops at the first pad that opens; joysticks SDL has no controller mapping for are passed
    // over.
    for (int i = 0; i < SDL_NumJoysticks() && !controller_; ++i)
        OpenController(i);
    for (int i = 0; i < SDL_NumSensors() && !accelerometer_; ++i) {
        if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) accelerometer_ = SDL_SensorOpen(i);
    }
}

SdlInput::~SdlInput() {
    if (controller_) SDL_GameControllerClose(controller_);
    if (accelerometer_) SDL_SensorClose(accelerometer_);
}

// Does nothing while a controller is open, so callers can offer every index and the first pad
// keeps its place.
void SdlInput::OpenController(int index) {
    if (!controller_ && SDL_IsGameController(index)) controller_ = SDL_GameControllerOpen(index);
}

// Moves the finger if it is already listed, otherwise appends it. Down and motion events share
// this, so a motion whose finger is not listed adds it.
void SdlInput::SetTouch(SDL_FingerID id, glm::vec2 position) {
    InputState& in = CurrentInput();
    for (int i = 0; i < in.touchCount; ++i) {
        if (in.touches[static_cast<size_t>(i)].id == id) {
            in.touches[static_cast<size_t>(i)].position = position;
            return;
        }
    }
    // With the list full, a further finger is ignored until one is lifted.
    if (in.touchCount < InputState::kMaxTouches)
        in.touches[static_cast<size_t>(in.touchCount++)] = {id, position};
}

void SdlInput::RemoveTouch(SDL_FingerID id) {
    InputState& in = CurrentInput();
    for (int i = 0; i < in.touchCount; ++i) {
        if (in.touches[static_cast<size_t>(i)].id == id) {
            // The last touch fills the gap, so the list stays packed but its order changes:
            // removing 5 from 5, 7, 9 leaves 9, 7. Fingers must be followed by id, not by position
            // in the list.
            in.touches[static_cast<size_t>(i)] = in.touches[static_cast<size_t>(--in.touchCount)];
            return;
        }
    }
}

void SdlInput::Handle(const SDL_Event& e) {
    // Runs before any capture or command, so the held state follows every press and release. The
    // bound keeps the scancode inside the array.
    if ((e.type == SDL_KEYDOWN || e.type == SDL_KEYUP) && e.key.keysym.scancode < SDL_NUM_SCANCODES)
        keysDown_[e.key.keysym.scancode] = e.type == SDL_KEYDOWN;
    // Keys let go while the window was elsewhere send no event to it.
    if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) keysDown_ = {};
    switch (e.type) {
        case SDL_KEYDOWN:
            // A key pressed for the controls settings is theirs alone.
            if (e.key.repeat || !OfferToCapture(e.key.keysym.scancode)) KeyCommand(e.key);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
            if (!OfferToCapture(kPadButton + e.cbutton.button)) PadCommand(e.cbutton.button);
            break;
        case SDL_CONTROLLERAXISMOTION:
            OfferAxis(e.caxis.axis, e.caxis.value);
            break;
        case SDL_CONTROLLERDEVICEADDED:
            ControllerAdded(e.cdevice.which);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            ControllerRemoved(e.cdevice.which);
            break;
        case SDL_FINGERDOWN:
            CurrentInput().touchScreen = true;
            // SDL gives finger positions as 0..1 of the window; the size they are multiplied by is
            // the one the latest EndFrame stored.
            SetTouch(e.tfinger.fingerId, glm::vec2(e.tfinger.x, e.tfinger.y) * CurrentInput().screen);
            break;
        case SDL_FINGERMOTION:
            SetTouch(e.tfinger.fingerId, glm::vec2(e.tfinger.x, e.tfinger.y) * CurrentInput().screen);
            break;
        case SDL_FINGERUP:
            RemoveTouch(e.tfinger.fingerId);
            break;
        default:
            break;
    }
}

void SdlInput::KeyCommand(const SDL_KeyboardEvent& key) {
    switch (key.keysym.sym) {
        case SDLK_TAB:
            // Steps add up over the frame's events, so two Tabs move by 2, and a Tab with a
            // Shift+Tab cancels out.
            commands_.step += (key.keysym.mod & KMOD_SHIFT) ? -1 : 1;
            break;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            // A held key activates once, on its first press; the or keeps a press from earlier in
            // the frame when a repeat follows.
            commands_.activate = commands_.activate || !key.repeat;
            break;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            commands_.cancel = commands_.cancel || !key.repeat;
            break;
        case SDLK_LEFT:
            commands_.adjust -= 1;
            break;
        case SDLK_RIGHT:
            commands_.adjust += 1;
            break;
        default:
            break;
    }
}

void SdlInput::PadCommand(Uint8 button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            commands_.step += 1;
            break;
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            commands_.step -= 1;
            break;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            commands_.adjust -= 1;
            break;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            commands_.adjust += 1;
            break;
        case SDL_CONTROLLER_BUTTON_A:
            commands_.activate = true;
            break;
        case SDL_CONTROLLER_BUTTON_B:
        case SDL_CONTROLLER_BUTTON_START:
            commands_.cancel = true;
            break;
        default:
            break;
    }
}

void SdlInput::OfferAxis(Uint8 axis, Sint16 value) {
    // Only a stick or trigger pushed well over is meant; the drift of one at rest is not.
    constexpr Sint16 kPushedOver = 22000;
    // Each axis has two capture codes, the even offset for its negative side and the odd one for
    // its positive: axis 1 pushed negative is kPadAxis + 2, positive kPadAxis + 3.
    if (value > kPushedOver) OfferToCapture(kPadAxis + 2 * axis + 1);
    if (value < -kPushedOver) OfferToCapture(kPadAxis + 2 * axis);
}

// Takes a device index, as SDL sends for an added controller, whereas ControllerRemoved gets an
// instance id.
void SdlInput::ControllerAdded(Sint32 index) {
    // A gamepad script's virtual pad takes over from a real one, so that the script plays alone.
    if (controller_ && SDL_JoystickIsVirtual(index)) {
        SDL_GameControllerClose(controller_);
        controller_ = nullptr;
    }
    OpenController(index);
}

void SdlInput::ControllerRemoved(SDL_JoystickID instance) {
    // The removal of a pad other than the open one changes nothing.
    if (!controller_ || SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller_)) != instance)
        return;
    SDL_GameControllerClose(controller_);
    controller_ = nullptr;
    // Another pad still plugged in takes over at once, without waiting for an added event.
    for (int i = 0; i < SDL_NumJoysticks() && !controller_; ++i)
        OpenController(i);
}

// While typing, the keys read as released, but keysDown_ keeps the truth, so a key still held
// counts again once typing ends.
void SdlInput::EndFrame(SDL_Window* window, bool typing) {
    InputState& in = CurrentInput();
    for (const auto& [key, code] : kKeys)
        in.held[static_cast<size_t>(key)] = !typing && keysDown_[code];
    for (size_t code = 0; code < in.keys.size(); ++code)
        in.keys[code] = !typing && keysDown_[code];
    // The table knows the left Shift alone; this replaces its result so that either Shift counts.
    if (!typing)
        in.held[static_cast<size_t>(Key::Shift)] =
            keysDown_[SDL_SCANCODE_LSHIFT] || keysDown_[SDL_SCANCODE_RSHIFT];

    in.gamepad = controller_ != nullptr;
    if (controller_) {
        in.padLeftX = Axis(controller_, SDL_CONTROLLER_AXIS_LEFTX);
        in.padLeftY = Axis(controller_, SDL_CONTROLLER_AXIS_LEFTY);
        // A trigger has no negative side, so anything below 0 is cut off.
        in.padTriggerLeft = std::max(0.0f, Axis(controller_, SDL_CONTROLLER_AXIS_TRIGGERLEFT));
        in.padTriggerRight = std::max(0.0f, Axis(controller_, SDL_CONTROLLER_AXIS_TRIGGERRIGHT));
        in.padSouth = SDL_GameControllerGetButton(controller_, SDL_CONTROLLER_BUTTON_A);
        in.padEast = SDL_GameControllerGetButton(controller_, SDL_CONTROLLER_BUTTON_B);
        in.padWest = SDL_GameControllerGetButton(controller_, SDL_CONTROLLER_BUTTON_X);
        in.padNorth = SDL_GameControllerGetButton(controller_, SDL_CONTROLLER_BUTTON_Y);
        for (size_t b = 0; b < in.padButtons.size(); ++b)
            in.padButtons[b] =
                SDL_GameControllerGetButton(controller_, static_cast<SDL_GameControllerButton>(b)) != 0;
        // These axes keep their raw value, scaled but without the dead zone that Axis applies to
        // the named ones.
        for (size_t a = 0; a < in.padAxes.size(); ++a)
            in.padAxes[a] = std::clamp(static_cast<float>(SDL_GameControllerGetAxis(
                                           controller_, static_cast<SDL_GameControllerAxis>(a))) /
                                           32767.0f,
                                       -1.0f, 1.0f);
    } else {
        // Without this, a pad unplugged with a trigger pressed would leave that trigger held in
        // the shared state.
        in.padButtons.fill(false);
        in.padAxes.fill(0.0f);
        in.padLeftX = in.padLeftY = in.padTriggerLeft = in.padTriggerRight = 0.0f;
        in.padSouth = in.padEast = in.padWest = in.padNorth = false;
    }

    int x = 0, y = 0;
    const Uint32 buttons = SDL_GetMouseState(&x, &y);
    in.mouse = glm::vec2(static_cast<float>(x), static_cast<float>(y));
    in.mouseDown = (buttons & SDL_BUTTON_LMASK) != 0;

    in.accelerometer = accelerometer_ != nullptr;
    if (accelerometer_) {
        float data[3] = {0, 0, 0};
        SDL_SensorGetData(accelerometer_, data, 3);
        in.acceleration = glm::vec3(data[0], data[1], data[2]);
    }

    int w = 0, h = 0;
    // Window size and mouse position are both in SDL's window coordinates, so they can be compared
    // directly.
    SDL_GetWindowSize(window, &w, &h);
    in.screen = glm::vec2(static_cast<float>(w), static_cast<float>(h));
}

}  // namespace cd
