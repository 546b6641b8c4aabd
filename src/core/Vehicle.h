// The vehicle package as game components see it. The package drives the player's car (the active
// object tagged "Araba" that carries the package's car controller); the components below follow it,
// read it and put its controls on the screen. The game derives its own from two of them:
//
//     class SpeedTargetDashboard : public VehicleDashboard {
//         static void Describe(ClassBuilder<SpeedTargetDashboard>& c) {
//             VehicleDashboard::DescribeFields(c);   // the package's fields come first
//             c.Field("GecerliGorev", &SpeedTargetDashboard::GecerliGorev);
//         }
//         void Update() override;   // InterfaceOff() ... own test ... RefreshReadings()
//     };
#pragma once

#include <cstdint>

#include "core/ComponentClass.h"

namespace cd {

// ---- Steering mode ----------------------------------------------------------------------------------

/// The package's steering modes. One mode serves every touch-control panel and outlives scenes.
inline constexpr int kSteeringButtons = 0;
inline constexpr int kSteeringTilt = 1;
inline constexpr int kSteeringWheel = 2;
inline constexpr int kSteeringJoystick = 3;

int SteeringMode();
/// A mode outside 0..3 is refused with a log line and changes nothing.
void SetSteeringMode(int mode);

/// The dashboard shows miles per hour instead of km/h; global, outlives scenes. Readings (and
/// `speedKmh()`) stay in km/h.
bool DashboardInMiles();
void SetDashboardInMiles(bool miles);

// ---- Lamps ------------------------------------------------------------------------------------------

/// What a car's lamps show of it, from its last physics step.
struct VehicleLightState {
    bool braking = false;    ///< the brake pedal, or the throttle held against the roll
    bool reversing = false;  ///< in reverse gear
};

/// The state of the car whose root object is `car` (the object carrying the package's car
/// controller); all false for an object without one or a car that cannot drive.
VehicleLightState VehicleLights(SceneObject car);

// ---- Follow camera ----------------------------------------------------------------------------------

/// The driving camera's views, in the order V (or the gamepad's Back) cycles them.
inline constexpr int kViewChaseNear = 0;
inline constexpr int kViewChaseFar = 1;
inline constexpr int kViewBonnet = 2;
inline constexpr int kViewTopDown = 3;  ///< straight down on the car, its nose up the screen: for parking
inline constexpr int kViewCount = 4;

/// Follows the player's car in one of four views; V (or the gamepad's Back, or the operation
/// NextView) moves to the next, C (or the gamepad's Y) looks back while held. The chase views keep
/// their distance whatever the speed and swing round behind the car at `followRate`, so the car
/// stays framed in hard turns and at top speed. On the object that carries the camera. While
/// disabled it leaves its camera where it is and gives the camera `disabledPriority`, so any other
/// active camera of higher priority takes the view; a show camera activated with a higher priority
/// than the vehicle camera's takes it in any case.
class VehicleCamera : public Component {
  public:
    SceneObject target;               ///< the car followed; unset: the player's active car
    int32_t view = kViewChaseNear;    ///< one of the kView values; another value shows the near chase
    float distance = 6.0f;            ///< near chase: metres behind the car
    float height = 2.2f;              ///< near chase: metres above the car's origin
    float lookHeight = 1.0f;          ///< chase views: metres above the car's origin that the camera looks at
    float farDistance = 10.0f;        ///< far chase: metres behind the car
    float farHeight = 3.6f;           ///< far chase: metres above the car's origin
    float bonnetHeight = 1.05f;       ///< bonnet: metres above the car's origin
    float bonnetForward = 1.1f;       ///< bonnet: metres ahead of the car's origin, before the windscreen
    float topHeight = 18.0f;          ///< top-down: metres above the car
    float followRate = 8.0f;          ///< 1/s: how quickly a chase view swings round behind the car
    int32_t disabledPriority = -100;  ///< the camera's priority while this component is disabled

    static void Describe(ClassBuilder<VehicleCamera>& c);
    void Create() override;
    void Start() override;
    void LateUpdate() override;
    ~VehicleCamera() override;

    /// The next view, after the last the first.
    void NextView();
    bool lookingBack() const { return lookingBack_; }

  private:
    friend struct VehicleCameraAccess;
    int32_t priority_ = 0;  ///< the camera's own priority, taken when the component is created
    bool lookingBack_ = false;
    bool placed_ = false;
    bool switchHeld_ = false;  ///< the view key or button was down last frame
    Vec3 heading_{0, 0, 1};    ///< the chase views' heading on the ground, swinging toward the car's
};

// ---- Dashboard --------------------------------------------------------------------------------------

/// Speed and gear of the player's active car, on a gauge and two labels. Its frame step turns it off
/// when the package shows no on-screen interface, and otherwise refreshes the readings.
class VehicleDashboard : public Component {
  public:
    Slider speedGauge;          ///< the speedometer: a gauge widget whose value is km/h
    TextLabel speedLabel;       ///< km/h in digits
    TextLabel gearLabel;        ///< "R" or the forward gear, "1" up
    bool interfaceOff = false;  ///< the package's setting: no on-screen interface at all
    /// The speed reading of the last refresh, km/h, never negative. A field, so that a test can stage
    /// a reading between two frames.
    float speedReading = 0.0f;

    template <class T>
    static void DescribeFields(ClassBuilder<T>& c) {
        c.template Field<Slider>("speedGauge", &VehicleDashboard::speedGauge);
        c.template Field<TextLabel>("speedLabel", &VehicleDashboard::speedLabel);
        c.template Field<TextLabel>("gearLabel", &VehicleDashboard::gearLabel);
        c.template Field<bool>("interfaceOff", &VehicleDashboard::interfaceOff);
        c.template Field<float>("speedReading", &VehicleDashboard::speedReading);
    }
    static void Describe(ClassBuilder<VehicleDashboard>& c) { DescribeFields(c); }

    /// Off when InterfaceOff() (own object deactivated, component disabled), else RefreshReadings().
    void Update() override;

    /// The reading of the last refresh, km/h, never negative.
    float speedKmh() const { return speedReading; }
    /// The gear of the last refresh: -1 reverse, 1 and up forward.
    int gear() const { return gear_; }

  protected:
    bool InterfaceOff() const { return interfaceOff; }
    /// With the interface turned off, deactivates the dashboard's object, disables the dashboard and
    /// returns true: the frame step ends there and does not run again.
    bool SwitchOffWithoutInterface();
    /// Reads the player's active car; with no active car, or one that takes no control, the readings
    /// keep their values.
    void RefreshReadings();

  private:
    int gear_ = 1;
    float gaugeMaxKmh_ = -1.0f;  ///< the gauge's scale as the scene set it, taken at the first refresh
};

// ---- Touch controls ---------------------------------------------------------------------------------

/// The on-screen driving controls: widgets of the scene, pressed by touches and the mouse. Each
/// steering mode shows its own set (touch buttons: left and right; tilt: neither, with the brake
/// moved to the left button's place; steering wheel: the wheel and the boost beside it; joystick: the
/// joystick); gas, brake, handbrake and gear show in every mode. Keyboard and gamepad drive in every
/// mode as well.
class TouchControlPanel : public Component {
  public:
    SceneObject gas;         ///< full throttle while pressed
    SceneObject gradualGas;  ///< a pedal: throttle by how high on it the finger is
    SceneObject left;
    SceneObject right;
    SceneObject brake;
    SceneObject steeringWheel;  ///< steers by the finger's angle around its centre
    SceneObject handbrake;
    SceneObject boost;
    SceneObject wheelBoost;        ///< the boost button placed by the steering wheel
    SceneObject gear;              ///< switches between forward and reverse
    SceneObject joystick;          ///< steers and drives by the finger's offset from its centre
    bool mobileControls = true;    ///< the package is configured for on-screen controls
    float tiltSensitivity = 2.0f;  ///< full lock at 1 / tiltSensitivity g of sideways tilt
    /// Shown on a desktop too; otherwise the controls wait for the first touch of a touch screen.
    bool alwaysShown = false;
    float controlScale = 1.0f;  ///< the controls' size and their distance from the screen's edges

    template <class T>
    static void DescribeFields(ClassBuilder<T>& c) {
        c.template Field<SceneObject>("gas", &TouchControlPanel::gas);
        c.template Field<SceneObject>("gradualGas", &TouchControlPanel::gradualGas);
        c.template Field<SceneObject>("left", &TouchControlPanel::left);
        c.template Field<SceneObject>("right", &TouchControlPanel::right);
        c.template Field<SceneObject>("brake", &TouchControlPanel::brake);
        c.template Field<SceneObject>("steeringWheel", &TouchControlPanel::steeringWheel);
        c.template Field<SceneObject>("handbrake", &TouchControlPanel::handbrake);
        c.template Field<SceneObject>("boost", &TouchControlPanel::boost);
        c.template Field<SceneObject>("wheelBoost", &TouchControlPanel::wheelBoost);
        c.template Field<SceneObject>("gear", &TouchControlPanel::gear);
        c.template Field<SceneObject>("joystick", &TouchControlPanel::joystick);
        c.template Field<bool>("mobileControls", &TouchControlPanel::mobileControls);
        c.template Field<float>("tiltSensitivity", &TouchControlPanel::tiltSensitivity);
        c.template Field<bool>("alwaysShown", &TouchControlPanel::alwaysShown);
        c.template Field<float>("controlScale", &TouchControlPanel::controlScale);
    }
    static void Describe(ClassBuilder<TouchControlPanel>& c) { DescribeFields(c); }

    void Start() override { PackageStart(); }
    /// Follows the steering mode and turns touches into driving input.
    void Update() override;

    /// The steering mode whose control set is shown, -1 before the panel's start.
    int shownMode() const { return shownMode_; }

  protected:
    /// The package's start: without mobile controls, hides every control that is set and switches the
    /// panel off; otherwise sizes the controls, remembers where the brake stands and shows the current
    /// mode's controls (once a touch screen is in use, or always when `alwaysShown`).
    void PackageStart();

  private:
    void ShowMode(int mode, bool shown);
    Vec4 brakeAnchor_{0.5f};  ///< where the brake stood at the start, to which the modes but tilt return it
    glm::vec2 brakePivot_{0.5f}, brakePos_{0.0f};
    int shownMode_ = -1;
    bool shown_ = false;  ///< the mode's controls are on the screen
    bool reverse_ = false;
    bool gearHeld_ = false;
};

}  // namespace cd
