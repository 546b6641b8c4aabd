// The physics world on small scenes: events, fast bodies, activity, code moving bodies, picking.
#include <gtest/gtest.h>

#include "platform/physics/BulletPhysics.h"
#include "support/EngineFixture.h"

namespace cd::test {
namespace {

using Strings = std::vector<std::string>;

// Builds the JSON of a probe component, whose name becomes the prefix of its recorded calls, as in
// "floor.CollisionBegin Kutu". The name is inserted unescaped, so it must not contain quotes or
// backslashes.
std::string Probe(const std::string& name) {
    return R"({"class": "Probe", "fields": {"name": ")" + name + "\"}}";
}

class PhysicsWorldTest : public EngineFixture {
  protected:
    // The physics is attached after the base set-up and before any test calls Load, so the runtime
    // already has it when the scene's objects are made.
    void SetUp() override {
        EngineFixture::SetUp();
        runtime_.physics = &physics_;
    }
    // The path must name an object in the loaded scene that has a body, since both pointers are
    // dereferenced unchecked.
    btRigidBody& Body(const std::string& path) { return *physics_.world()->BodyOf(*Find(path)); }
    // Counts entries equal to the whole text, so the probe, the event and the other object's tag
    // must all match.
    int Count(const std::string& call) {
        return static_cast<int>(std::count(Calls().begin(), Calls().end(), call));
    }

    BulletPhysics physics_;
};

// Deliberately left open inside the components list: the caller adds probes or nothing, then
// closes it with "]}". The box is 1 high and centred at y = -0.5, so its top lies at y = 0.
constexpr const char* kFloor =
    R"({"name": "Floor", "tag": "Zemin", "position": [0, -0.5, 0], "collider": {"shape": "box", "size": [200, 1, 200]}, "components": [)";

TEST_F(PhysicsWorldTest, ABodyLandingOnTheFloorBeginsOneCollisionForBoth) {
    Load(std::string(R"({"objects": [)") + kFloor + Probe("floor") + R"(]},
        {"name": "Crate", "tag": "Kutu", "position": [0, 2, 0], "collider": {"shape": "box", "size": [1, 1, 1]},
         "body": {"mass": 10}, "components": [)" +
         Probe("crate") + "]}]}");
    Frames(120);
    // Each side hears the other's tag. One begin each also means that the crate lying on the floor
    // does not start the contact again. Half of its 1 m edge puts the resting centre at 0.5.
    EXPECT_EQ(Count("floor.CollisionBegin Kutu"), 1);
    EXPECT_EQ(Count("crate.CollisionBegin Zemin"), 1);
    EXPECT_NEAR(SceneObject(Find("Crate")).position().y, 0.5f, 0.02f) << "written back to the object";
}

struct FastCase {
    const char* what;
    const char* mover;  ///< collider of the fast body
    float speed;        ///< m/s along +Z, from z = 0
};

// PhysicsWorldTest already brings in GoogleTest's Test base, so only the parameter interface is
// added; TestWithParam would bring in a second one.
class FastBodyTest : public PhysicsWorldTest, public ::testing::WithParamInterface<FastCase> {};

// At 200 m/s the ball covers 3.33 m in 1/60 s, so it could be wholly before the 0.5 m gate at one
// step and beyond it at the next. Testing overlap only at the end of each step would miss both the
// gate and the wall.
TEST_P(FastBodyTest, StopsAtAThinWallAndReportsAThinTriggerItCrossed) {
    // Gravity off the table: the body flies level, 1 m above a floor it never touches.
    Load(std::string(R"({"objects": [
        {"name": "Gate", "tag": "Kapi", "position": [0, 1, 20], "collider": {"shape": "box", "size": [10, 10, 0.5], "trigger": true},
         "components": [)") +
         Probe("gate") + R"(]},
        {"name": "Wall", "tag": "Duvar", "position": [0, 1, 40], "collider": {"shape": "box", "size": [10, 10, 0.1]}},
        {"name": "Mover", "tag": "Hizli", "position": [0, 1, 0], "collider": )" +
         GetParam().mover + R"(, "body": {"mass": 50}}]})");
    // Set after Load because Bullet gives a body the world's gravity when it is added, which would
    // replace an earlier value.
    btRigidBody& body = Body("Mover");
    body.setGravity(btVector3(0, 0, 0));
    body.setLinearVelocity(btVector3(0, 0, GetParam().speed));
    Frames(60);
    EXPECT_EQ(Count("gate.TriggerEnter Hizli"), 1) << GetParam().what;
    EXPECT_EQ(Count("gate.TriggerExit Hizli"), 1) << GetParam().what;
    EXPECT_LT(SceneObject(Find("Mover")).position().z, 40.0f)
        << GetParam().what << " passed through the wall";
}

INSTANTIATE_TEST_SUITE_P(Cases, FastBodyTest,
                         ::testing::Values(FastCase{"a car-sized box at 300 km/h",
                                                    R"({"shape": "box", "size": [1.8, 1.3, 4.1]})", 83.4f},
                                           FastCase{"a small ball at 200 m/s",
                                                    R"({"shape": "sphere", "radius": 0.1})", 200.0f}));

// Covers both ways of being inactive: the floor is switched off during play, while the shelf is
// inactive from loading on. The crate starts with its underside exactly at the floor's top.
TEST_F(PhysicsWorldTest, DeactivatedObjectsLeaveTheWorldAndComeBackWhenActivated) {
    Load(std::string(R"({"objects": [)") + kFloor + R"(]},
        {"name": "Crate", "position": [0, 0.5, 0], "collider": {"shape": "box", "size": [1, 1, 1]}, "body": {"mass": 10}},
        {"name": "Shelf", "active": false, "position": [5, 0.5, 0], "collider": {"shape": "box", "size": [1, 1, 1]}}]})");
    Frames(30);
    SceneObject floor(Find("Floor"));
    floor.SetActive(false);
    Frames(30);
    EXPECT_LT(SceneObject(Find("Crate")).position().y, 0.0f)
        << "the crate falls once the floor is out of play";
    // The ray runs from y = 5 to y = -5 and would cross both the shelf and the floor, so a null
    // result shows that neither is in the world.
    EXPECT_EQ(physics_.world()->Pick(Vec3(5, 5, 0), Vec3(0, -1, 0), 10), nullptr)
        << "inactive objects are not there";
    SceneObject(Find("Shelf")).SetActive(true);
    Frames(1);
    EXPECT_EQ(physics_.world()->Pick(Vec3(5, 5, 0), Vec3(0, -1, 0), 10), Find("Shelf"));
}

TEST_F(PhysicsWorldTest, ADestroyedObjectReportsNothingMore) {
    Load(std::string(R"({"objects": [
        {"name": "Zone", "tag": "Bolge", "collider": {"shape": "box", "size": [4, 4, 4], "trigger": true}, "components": [)") +
         Probe("zone") + R"(]},
        {"name": "Ball", "tag": "Top", "position": [0, 0, 0], "collider": {"shape": "sphere", "radius": 0.5},
         "body": {"mass": 1, "kinematic": true}, "components": [)" +
         Probe("ball") + "]}]}");
    Frames(2);
    // The full list fixes the order: every Create, every Start, the trigger entries, then Update
    // and LateUpdate for each of the two frames. A repeated entry in the second frame would also
    // break the match.
    EXPECT_EQ(Calls(), (Strings{"zone.Create", "ball.Create", "zone.Start", "ball.Start",
                                "zone.TriggerEnter Top", "ball.TriggerEnter Bolge", "zone.Update",
                                "ball.Update", "zone.LateUpdate", "ball.LateUpdate", "zone.Update",
                                "ball.Update", "zone.LateUpdate", "ball.LateUpdate"}))
        << "both get the entry once, in the physics phase, before the frame steps";
    // Emptied so that only calls made after the destruction are counted.
    Calls().clear();
    Destroy(SceneObject(Find("Ball")));
    Frames(3);
    // Destruction is not treated as leaving: the zone gets no exit for the ball. The pick then
    // finds nothing, because the zone that remains is a trigger.
    EXPECT_EQ(Count("zone.TriggerExit Top"), 0);
    EXPECT_EQ(physics_.world()->Pick(Vec3(0, 5, 0), Vec3(0, -1, 0), 10), nullptr);
}

TEST_F(PhysicsWorldTest, CodeMovingABodyTeleportsItAtRest) {
    Load(std::string(R"({"objects": [)") + kFloor + R"(]},
        {"name": "Crate", "position": [0, 20, 0], "collider": {"shape": "box", "size": [1, 1, 1]}, "body": {"mass": 10}}]})");
    Frames(60);
    // Makes sure the crate is really falling; otherwise the zero speed below would prove nothing.
    ASSERT_LT(Body("Crate").getLinearVelocity().y(), -5.0f);
    SceneObject(Find("Crate")).SetPosition(Vec3(3, 10, 3));
    // Checked before another frame runs, so it is SetPosition itself that must clear the velocity.
    EXPECT_EQ(Body("Crate").getLinearVelocity().length(), 0.0f);
    Frames(1);
    EXPECT_NEAR(SceneObject(Find("Crate")).position().x, 3.0f, 1e-4f);
    // Had it kept its speed of over 5 m/s, it would drop more than 0.08 m in 1/60 s, well outside
    // the tolerance.
    EXPECT_NEAR(SceneObject(Find("Crate")).position().y, 10.0f, 0.01f) << "it starts falling from rest";
}

TEST_F(PhysicsWorldTest, AWalkerMovedByCodeThroughAZoneEntersOnceAndLeavesOnce) {
    // The zone hangs above the ground: only the upper part of the walker's capsule, which stands on
    // the walker's feet (its collider's centre is half its height up), reaches into it. Frames of
    // 1/30 s run several sub-steps for each move of the walker; it stops in the zone for three seconds,
    // long enough for a body that code leaves alone to sleep.
    Load(std::string(R"({"objects": [
        {"name": "Zone", "tag": "Bolge", "position": [0, 2.2, 10], "collider": {"shape": "box", "size": [4, 1, 4], "trigger": true},
         "components": [)") +
         Probe("zone") + R"(]},
        {"name": "Walker", "tag": "Yaya", "body": {"mass": 70, "kinematic": true},
         "collider": {"shape": "capsule", "radius": 0.3, "height": 1.75, "center": [0, 0.875, 0]}}]})");
    const SceneObject walker(Find("Walker"));
    // Steps of 0.25 are exact in a float, so the loop reaches its end value without rounding
    // error: from 0 to 10 it makes 41 moves, the last at 10.
    auto walkTo = [&](float from, float to) {
        for (float z = from; z <= to; z += 0.25f) {
            walker.SetPosition(Vec3(0, 0, z));
            Frames(1, 1.0f / 30.0f);
        }
    };
    // The zone spans z = 8 to 12: this walk ends in its middle, and the later one leaves by the
    // far side.
    walkTo(0, 10);
    EXPECT_EQ(Count("zone.TriggerEnter Yaya"), 1);
    Frames(90, 1.0f / 30.0f);
    EXPECT_EQ(Count("zone.TriggerExit Yaya"), 0) << "standing still in the zone";
    walkTo(10, 20);
    EXPECT_EQ(Count("zone.TriggerEnter Yaya"), 1);
    EXPECT_EQ(Count("zone.TriggerExit Yaya"), 1);
    // The capsule's top normally reaches 1.75, just above the zone's underside at 1.7. Lowered by
    // half a metre it ends at 1.25, so being at the right x and z is not enough to enter.
    walker.SetPosition(Vec3(0, -0.5f, 10));
    Frames(2);
    EXPECT_EQ(Count("zone.TriggerEnter Yaya"), 1) << "a walker half a metre lower stays below the zone";
}

TEST_F(PhysicsWorldTest, PickFindsTheNearestSolidColliderAndLooksThroughTriggers) {
    Load(std::string(R"({"objects": [)") + kFloor + R"(]},
        {"name": "Zone", "position": [0, 4, 0], "collider": {"shape": "box", "size": [4, 1, 4], "trigger": true}},
        {"name": "Car", "position": [0, 1, 0], "body": {"mass": 100, "kinematic": true},
         "collider": {"shape": "box", "size": [2, 1, 4]},
         "children": [{"name": "Roof", "position": [0, 1, 0], "collider": {"shape": "box", "size": [1.5, 0.5, 2]}}]}]})");
    Frames(1);
    PhysicsWorld& world = *physics_.world();
    // The roof's centre is at y = 1 + 1 = 2, above the car's box, and the ray meets the trigger at
    // y = 4 first. The result is the object that owns the collider, not the parent that owns the
    // body.
    EXPECT_EQ(world.Pick(Vec3(0, 10, 0), Vec3(0, -1, 0), 20), Find("Car/Roof"))
        << "a child collider of a body";
    // x = 0.9 and z = 1.5 lie outside the roof's half sizes of 0.75 and 1 but inside the car's 1
    // and 2, so the ray passes the roof and hits the car.
    EXPECT_EQ(world.Pick(Vec3(0.9f, 10, 1.5f), Vec3(0, -1, 0), 20), Find("Car"));
    EXPECT_EQ(world.Pick(Vec3(20, 10, 0), Vec3(0, -1, 0), 20), Find("Floor"));
    // From y = 10 a reach of 5 ends at y = 5, short of the floor's top at 0.
    EXPECT_EQ(world.Pick(Vec3(20, 10, 0), Vec3(0, -1, 0), 5), nullptr) << "out of reach";
    EXPECT_EQ(world.Pick(Vec3(20, 10, 0), Vec3(0, 1, 0), 50), nullptr) << "nothing above";
}

TEST_F(PhysicsWorldTest, AKinematicPropReleasedByCodeFalls) {
    Load(std::string(R"({"objects": [)") + kFloor + R"(]},
        {"name": "Crate", "position": [0, 3, 0], "collider": {"shape": "box", "size": [1, 1, 1]},
         "body": {"mass": 10, "kinematic": true}}]})");
    Frames(60);
    // Nothing supports the crate, so staying at 3 shows that gravity does not move a kinematic
    // body.
    EXPECT_FLOAT_EQ(SceneObject(Find("Crate")).position().y, 3.0f);
    // The change must take effect on a body already in the world and get it moving, or the crate
    // would go on hanging at 3.
    SceneObject(Find("Crate")).body().SetKinematic(false);
    Frames(120);
    EXPECT_NEAR(SceneObject(Find("Crate")).position().y, 0.5f, 0.02f);
}

}  // namespace
}  // namespace cd::test
