// The eight cars on the test area's real scene: each reaches 200 km/h, stays upright under full lock
// at speed, brakes, reverses; and the same drive gives the same positions.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string>

#include "core/SavedKeys.h"
#include "core/SavedState.h"
#include "core/SceneObject.h"
#include "core/Vehicle.h"
#include "engine/Runtime.h"
#include "platform/input/InputState.h"
#include "platform/physics/BulletPhysics.h"
#include "platform/vehicle/CarRegistry.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehicleSystem.h"
#include "store/StoreTestSupport.h"

namespace cd::test {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kDegree = 3.14159265f / 180.0f;
constexpr int kUpArrow = 82, kRightArrow = 79, kKeyD = 7;  ///< USB scancodes, the default bindings

/// The test area with physics and the vehicle package, one car active.
class TestArea {
  public:
    explicit TestArea(int car) {
        // The scene reads the saved state when it starts: the ads-removed flag, the chosen car.
        SavedState::Install(store_.get());
        runtime_.Install();
        physics_.SetStepHook(&vehicles_);
        runtime_.physics = &physics_;
        runtime_.vehicle = &vehicles_;
        const std::filesystem::path source = CITYDRIVE_SOURCE_DIR;
        std::string error;
        EXPECT_TRUE(runtime_.Open({source / "scenes", source / "assets", CITYDRIVE_GENERATED_DIR}, &error))
            << error;
        loaded_ = runtime_.LoadSceneNow("TestAlani", &error);
        EXPECT_TRUE(loaded_) << error;
        if (!loaded_) return;
        for (int other : keys::kCarNumbers)
            Car(other).SetActive(other == car);
        car_ = Car(car);
    }
    /// False when the scene was refused: the test stops there rather than drive no car.
    bool loaded() const { return loaded_; }
    ~TestArea() {
        runtime_.UnloadScene();
        runtime_.Uninstall();
        SavedState::Install(nullptr);
    }
    SceneObject Car(int n) {
        return SceneObject(runtime_.scene()->FindPath("Arabalar/ArabaGolf" + std::to_string(n)));
    }
    void Drive(float throttle, float steer, float brake, float handbrake, float seconds) {
        vehicles_.SetDriverInput(throttle, steer, brake, handbrake);
        for (int i = 0; i < std::max(1, static_cast<int>(seconds * 60)); ++i) {
            runtime_.Frame(kFrame);
            lowestUp_ = std::min(lowestUp_, (car_.rotation() * Vec3(0, 1, 0)).y);
        }
    }
    /// Frames with `keys` held on the keyboard (the devices' input, not a script's), then released;
    /// the largest front-wheel angle seen, rad.
    /// `keys` are USB scancodes (core/DrivingKeys.h).
    float HoldKeys(std::initializer_list<int> keys, float seconds) {
        InputState& in = CurrentInput();
        for (int k : keys)
            in.keys[static_cast<size_t>(k)] = true;
        float widest = 0;
        for (int i = 0; i < static_cast<int>(std::lround(seconds * 60)); ++i) {
            runtime_.Frame(kFrame);
            widest = std::max(widest, std::fabs(WheelAngle()));
        }
        in.keys = {};
        return widest;
    }
    SceneObject Camera() { return SceneObject(runtime_.scene()->FindPath("AracKamerasi")); }
    float WheelAngle() { return cars::PlayerCar(*runtime_.scene())->vehicle()->wheelAngle(); }
    /// Frames until the front wheels are straight again (within 0.1°), at most `limit` seconds.
    float SecondsToCentre(float limit) {
        float seconds = 0;
        for (; seconds < limit && std::fabs(WheelAngle()) > 0.1f * kDegree; seconds += kFrame)
            runtime_.Frame(kFrame);
        return seconds;
    }
    /// Full throttle until the reading passes `kmh`; the seconds it took, or `limit` if it never did.
    float TimeTo(float kmh, float limit) {
        float seconds = 0;
        for (; seconds < limit && Kmh() <= kmh; seconds += kFrame)
            Drive(1, 0, 0, 0, kFrame);
        return seconds;
    }
    float Kmh() {
        float kmh = 0;
        EXPECT_TRUE(vehicles_.SpeedReading(*runtime_.scene(), &kmh));
        return kmh;
    }
    /// Forward speed, below 0 when reversing.
    float ForwardKmh() {
        auto* body = physics_.world()->BodyOf(*car_.node());
        return body->getLinearVelocity().dot(body->getWorldTransform().getBasis().getColumn(2)) * 3.6f;
    }
    SceneObject car_;
    float lowestUp_ = 1.0f;  ///< the least the car's up axis pointed up

  private:
    bool loaded_ = false;
    ScratchDir storeDir_;
    std::unique_ptr<SqliteStore> store_ = OpenQuiet(storeDir_.path());
    Runtime runtime_;
    BulletPhysics physics_;
    VehicleSystem vehicles_;
};

class CarHandlingTest : public ::testing::TestWithParam<int> {};

TEST_P(CarHandlingTest, PassesTwoHundredAndStaysUprightBrakesAndReverses) {
    TestArea area(GetParam());
    ASSERT_TRUE(area.loaded());
    EXPECT_LT(area.TimeTo(200, 25), 25.0f) << "200 km/h within 25 s";
    area.Drive(1, 1, 0, 0, 2);
    area.Drive(1, -1, 0, 1, 2);
    EXPECT_GT(area.lowestUp_, 0.8f) << "full lock and the handbrake at speed do not tip the car";
    area.Drive(0, 0, 1, 0, 8);
    EXPECT_LT(area.Kmh(), 1.0f) << "the brakes stop it";
    area.Drive(-1, 0, 0, 0, 3);
    EXPECT_LT(area.ForwardKmh(), -10.0f) << "from rest, the brake-and-reverse pedal reverses";
}

/// The lamps' reading of the car: braking, reversing.
std::pair<bool, bool> Lamps(const TestArea& area) {
    const VehicleLightState s = VehicleLights(area.car_);
    return {s.braking, s.reversing};
}

TEST_P(CarHandlingTest, TheLampsReadingFollowsTheBrakesAndTheReverseGear) {
    TestArea area(GetParam());
    ASSERT_TRUE(area.loaded());
    const std::pair<bool, bool> kOff{false, false}, kBraking{true, false}, kReversing{false, true};
    area.Drive(1, 0, 0, 0, 3);
    EXPECT_EQ(Lamps(area), kOff) << "driving forward";
    area.Drive(1, 0, 0, 1, 0.2f);
    EXPECT_EQ(Lamps(area), kOff) << "the handbrake is not the brake";
    area.Drive(-1, 0, 0, 0, 0.2f);
    EXPECT_EQ(Lamps(area), kBraking) << "the reverse pedal brakes a car rolling forward";
    area.Drive(0, 0, 1, 0, 6);
    EXPECT_EQ(Lamps(area), kBraking) << "the brake pedal held";
    area.Drive(-1, 0, 0, 0, 2);
    EXPECT_EQ(Lamps(area), kReversing) << "from rest, the reverse pedal reverses";
    area.Drive(0, 0, 0, 0, 0.1f);
    EXPECT_EQ(Lamps(area), kReversing) << "coasting in reverse gear";
    const VehicleLightState none = VehicleLights(SceneObject());
    EXPECT_FALSE(none.braking || none.reversing) << "no car, no lamps";
}

INSTANTIATE_TEST_SUITE_P(Cars, CarHandlingTest, ::testing::ValuesIn(keys::kCarNumbers));

// Car 1's keyboard, at rest: its prefab sets 34° of lock, 1.5 locks a second out, 3 back, 2.5 pedals
// a second in. A tap turns the wheels a little, a hold reaches the lock, a release straightens them
// faster than they turned; a short tap of the throttle moves the car far less than the same time of
// full throttle would.
TEST(KeyboardFeelTest, KeysRampInAndOutAtTheCarsRates) {
    TestArea keyboard(1);
    const float lock = 34.0f * kDegree;
    EXPECT_LT(keyboard.HoldKeys({kRightArrow}, 0.1f), 0.2f * lock) << "a 0.1 s tap steers a little";
    keyboard.SecondsToCentre(1);
    EXPECT_NEAR(keyboard.HoldKeys({kKeyD}, 1.0f), lock, 0.01f) << "a 1 s hold reaches the lock";
    const float back = keyboard.SecondsToCentre(2);
    EXPECT_GT(back, 0.2f);
    EXPECT_LT(back, 0.45f) << "released, the wheels come back in about a third of a second";

    keyboard.HoldKeys({kUpArrow}, 0.3f);
    keyboard.HoldKeys({}, 1.0f);
    const float tapped = keyboard.Kmh();
    TestArea instant(1);
    instant.Drive(0, 0, 0, 0, 2);  // as long at rest as the keyboard's car was
    instant.Drive(1, 0, 0, 0, 0.3f);
    instant.Drive(0, 0, 0, 0, 1);
    EXPECT_GT(tapped, 0.5f) << "a tap still moves the car";
    EXPECT_LT(tapped, 0.6f * instant.Kmh()) << "a tap is not a burst of full throttle";
}

// The near chase view keeps its distance at 200 km/h and through a hard turn at that speed, so the car
// stays the same size in the frame: a camera that chased a point would fall far behind.
TEST(ChaseCameraTest, StaysCloseAtTwoHundredAndInAHardTurn) {
    TestArea area(7);
    area.Drive(0, 0, 0, 0, 0.5f);
    cars::PlayerCar(*area.car_.node()->scene)->Launch(200);
    float farthest = 0, nearest = 1e9f;
    for (float steer : {0.0f, 1.0f, -1.0f}) {
        for (int frame = 0; frame < 60; ++frame) {
            area.Drive(1, steer, 0, 0, kFrame);
            const float gap = glm::length(area.Camera().position() - area.car_.position());
            farthest = std::max(farthest, gap);
            nearest = std::min(nearest, gap);
        }
    }
    EXPECT_GT(area.Kmh(), 150.0f) << "the car kept its speed";
    // 6 m behind and 2.2 m above: 6.4 m away.
    EXPECT_LT(farthest, 7.0f);
    EXPECT_GT(nearest, 5.8f);
}

TEST(CarDeterminismTest, TheSameDriveGivesTheSamePositions) {
    Vec3 ends[2];
    for (Vec3& end : ends) {
        TestArea area(1);
        ASSERT_TRUE(area.loaded());
        area.Drive(1, 0.3f, 0, 0, 6);
        area.Drive(0.5f, -1, 0, 1, 2);
        end = area.car_.position();
    }
    EXPECT_EQ(ends[0], ends[1]);
}

}  // namespace
}  // namespace cd::test
