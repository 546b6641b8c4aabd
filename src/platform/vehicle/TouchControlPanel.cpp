/*
 * Turns fingers, or the pressed mouse, on the on-screen driving controls into one DriverInput per
 * update. PackageStart scales the controls and remembers the brake's own place, ShowMode shows the
 * set that belongs to the steering mode, and Update follows changes of mode, tests the controls
 * and writes the result to TouchInput(). Of the driving input only the reverse switch carries over
 * between updates; the rest starts at rest each time, so a lifted finger lets go at once.
 */
#include <array>
#include <cmath>

#include "core/Vehicle.h"
#include "engine/UiLayout.h"
#include "platform/input/InputState.h"
#include "platform/vehicle/DriverInput.h"

namespace cd {

namespace {

// The columns of kShown and the list in ControlsOf follow this order; a control added or moved
// here has to be added or moved in both.
enum Control {
    kGas,
    kGradualGas,
    kLeft,
    kRight,
    kBrake,
    kWheel,
    kHandbrake,
    kBoost,
    kWheelBoost,
    kGear,
    kJoystick,
    kCount
};

/// The controls each steering mode shows, by mode number. In tilt mode the brake also takes the left
/// button's place.
constexpr std::array<std::array<bool, kCount>, 4> kShown = {{
    //  gas    gradual left   right  brake  wheel  hand   boost  wboost gear   joystick
    {{true, false, true, true, true, false, true, true, false, true, false}},    // touch buttons
    {{true, false, false, false, true, false, true, true, false, true, false}},  // tilt
    {{false, true, false, false, true, true, true, false, true, true, false}},   // steering wheel
    {{true, false, false, false, true, false, true, true, false, true, true}},   // joystick
}};

std::array<SceneObject*, kCount> ControlsOf(TouchControlPanel& p) {
    return {&p.gas,       &p.gradualGas, &p.left,       &p.right, &p.brake,   &p.steeringWheel,
            &p.handbrake, &p.boost,      &p.wheelBoost, &p.gear,  &p.joystick};
}

/// Where a finger (or the pressed mouse) is on a shown control, if anywhere.
bool Touching(const SceneObject& control, const InputState& in, ScreenRect* rect, glm::vec2* point) {
    // Under a full-screen ad the fingers are on the ad.
    if (in.coveredByAd || !control || !control.activeInHierarchy() || !control.node()->widget) return false;
    *rect = WidgetRect(control.node(), in.screen);
    // The first finger inside counts. Every control searches the whole list, so several can be
    // held at once, and one finger counts for each control it overlaps.
    for (int i = 0; i < in.touchCount; ++i) {
        if (rect->Contains(in.touches[i].position)) {
            *point = in.touches[i].position;
            return true;
        }
    }
    if (in.mouseDown && rect->Contains(in.mouse)) {
        *point = in.mouse;
        return true;
    }
    return false;
}

constexpr float kPi = 3.14159265f;
constexpr float kGravity = 9.81f;

}  // namespace

void TouchControlPanel::PackageStart() {
    const std::array<SceneObject*, kCount> controls = ControlsOf(*this);
    if (!mobileControls) {
        for (SceneObject* control : controls) {
            if (*control) control->SetActive(false);
        }
        SetEnabled(false);
        return;
    }
    for (SceneObject* control : controls) {
        if (*control && control->node()->widget) {
            UiWidget& w = *control->node()->widget;
            w.size *= controlScale;
            w.pos *= controlScale;
        }
    }
    // Saved after the scaling, so that ShowMode puts the brake back at its scaled position.
    if (brake && brake.node()->widget) {
        const UiWidget& w = *brake.node()->widget;
        brakeAnchor_ = w.anchor;
        brakePivot_ = w.pivot;
        brakePos_ = w.pos;
    }
    ShowMode(SteeringMode(), alwaysShown || CurrentInput().touchScreen);
}

void TouchControlPanel::ShowMode(int mode, bool shown) {
    const std::array<SceneObject*, kCount> controls = ControlsOf(*this);
    for (int i = 0; i < kCount; ++i) {
        if (*controls[i]) controls[i]->SetActive(shown && kShown[mode][i]);
    }
    if (brake && brake.node()->widget) {
        UiWidget& w = *brake.node()->widget;
        // Only the left button's place is read, so it does not matter that tilt mode hides that
        // button.
        const UiWidget* place =
            mode == kSteeringTilt && left && left.node()->widget ? left.node()->widget.get() : nullptr;
        w.anchor = place ? place->anchor : brakeAnchor_;
        w.pivot = place ? place->pivot : brakePivot_;
        w.pos = place ? place->pos : brakePos_;
    }
    shownMode_ = mode;
    shown_ = shown;
}

void TouchControlPanel::Update() {
    const InputState& in = CurrentInput();
    const bool shown = alwaysShown || in.touchScreen;
    if (SteeringMode() != shownMode_ || shown != shown_) ShowMode(SteeringMode(), shown);
    const auto touching = [&in](const SceneObject& control, ScreenRect* rect, glm::vec2* point) {
        return Touching(control, in, rect, point);
    };
    DriverInput touch;
    ScreenRect r;
    glm::vec2 p;
    if (touching(gas, &r, &p)) touch.throttle = 1.0f;
    // Higher up means more gas, with y growing downwards: on a control from y 100 to 300, a finger
    // at 150 gives (300 - 150) / 200 = 0.75.
    if (touching(gradualGas, &r, &p))
        touch.throttle = std::clamp((r.max.y - p.y) / std::max(1.0f, r.size().y), 0.0f, 1.0f);
    if (touching(brake, &r, &p)) touch.brake = 1.0f;
    if (touching(left, &r, &p)) touch.steer -= 1.0f;
    if (touching(right, &r, &p)) touch.steer += 1.0f;
    if (touching(steeringWheel, &r, &p)) {
        // The finger's angle around the wheel's centre, 0 at the top and a quarter turn to full lock.
        const glm::vec2 c = (r.min + r.max) * 0.5f;
        // A finger level with the centre on its right gives pi/2 and so 1; up and right at 45
        // degrees gives 0.5. Below the centre the clamp holds full lock.
        touch.steer = std::clamp(std::atan2(p.x - c.x, c.y - p.y) / (kPi / 2), -1.0f, 1.0f);
    }
    if (touching(joystick, &r, &p)) {
        const glm::vec2 offset = (p - (r.min + r.max) * 0.5f) / glm::max(r.size() * 0.5f, glm::vec2(1.0f));
        touch.steer = std::clamp(offset.x, -1.0f, 1.0f);
        // Up the screen is negative y, hence the sign. Below its centre the stick asks for
        // negative throttle, and while touched it replaces the gas button's value.
        touch.throttle = std::clamp(-offset.y, -1.0f, 1.0f);
    }
    if (touching(handbrake, &r, &p)) touch.handbrake = 1.0f;
    touch.boost = touching(boost, &r, &p) || touching(wheelBoost, &r, &p);
    const bool gearPressed = touching(gear, &r, &p);
    // The switch flips on the press alone; without gearHeld_ a held button would flip it on every
    // update.
    if (gearPressed && !gearHeld_) reverse_ = !reverse_;
    gearHeld_ = gearPressed;
    // Only forward throttle is turned round, so a joystick already pulled back still reverses.
    if (reverse_ && touch.throttle > 0.0f) touch.throttle = -touch.throttle;
    // Tilt comes last and replaces any steering from touches: at sensitivity 1, a sideways pull of
    // half of gravity gives half lock.
    if (shownMode_ == kSteeringTilt && in.accelerometer) {
        touch.steer = std::clamp(in.acceleration.x / kGravity * tiltSensitivity, -1.0f, 1.0f);
    }
    TouchInput() = touch;
}

CD_REGISTER_COMPONENT(TouchControlPanel);

}  // namespace cd
