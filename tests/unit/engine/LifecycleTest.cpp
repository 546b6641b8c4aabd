// The runtime contract that every component relies on, checked with recording probes.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "support/EngineFixture.h"

namespace cd::test {
namespace {

using Strings = std::vector<std::string>;

// Builds the JSON of one recording component. extraFields is pasted straight after the name's
// closing quote, so it must begin with a comma: Probe("w", R"(, "waitSeconds": 3)") ends in
// "fields": {"name": "w", "waitSeconds": 3}}. Nothing is escaped, so a quote in the name would
// break the scene.
std::string Probe(const std::string& name, const std::string& extraFields = "") {
    return R"({"class": "Probe", "fields": {"name": ")" + name + "\"" + extraFields + "}}";
}

class LifecycleTest : public EngineFixture {};

// The order is depth first: the components of A in their listed order, then its child, then B. All
// objects finish one phase before the next phase begins, and the frame steps keep the same order.
TEST_F(LifecycleTest, EveryCreateRunsBeforeAnyStartInSceneOrder) {
    Load(R"({"objects": [
        {"name": "A", "components": [)" +
         Probe("a1") + "," + Probe("a2") + R"(],
         "children": [{"name": "A1", "components": [)" +
         Probe("child") + R"(]}]},
        {"name": "B", "components": [)" +
         Probe("b") + R"(]}]})");
    EXPECT_EQ(Calls(), (Strings{"a1.Create", "a2.Create", "child.Create", "b.Create", "a1.Start", "a2.Start",
                                "child.Start", "b.Start"}));
    // Calls() hands out the record itself, so clearing it leaves just the calls of the coming
    // frame to compare.
    Calls().clear();
    Frames(1);
    EXPECT_EQ(Calls(), (Strings{"a1.Update", "a2.Update", "child.Update", "b.Update", "a1.LateUpdate",
                                "a2.LateUpdate", "child.LateUpdate", "b.LateUpdate"}));
}

TEST_F(LifecycleTest, ObjectDeactivatedDuringItsCreateGetsNoStartUntilActivatedAgain) {
    Load(R"({"objects": [{"name": "Self", "components": [)" +
         Probe("self", R"(, "deactivateSelfOnCreate": true)") + R"(]}, {"name": "Other", "components": [)" +
         Probe("other") + "]}]}");
    // Switching itself off costs self its Start, yet the phase carries on and other gets both
    // calls.
    EXPECT_EQ(Calls(), (Strings{"self.Create", "other.Create", "other.Start"}));
    Frames(2);
    EXPECT_EQ(std::count(Calls().begin(), Calls().end(), "self.Update"), 0);

    Calls().clear();
    // Activation alone records nothing, because Create ran during the load. The missing Start
    // waits for the next frame and comes ahead of that frame's Update calls, including those of
    // other.
    SceneObject(Find("Self")).SetActive(true);
    EXPECT_TRUE(Calls().empty()) << "Create is not repeated";
    Frames(1);
    EXPECT_EQ(Calls(),
              (Strings{"self.Start", "self.Update", "other.Update", "self.LateUpdate", "other.LateUpdate"}));
}

TEST_F(LifecycleTest, InactiveAndDisabledComponentsGetNoCalls) {
    Load(R"({"objects": [
        {"name": "Off", "active": false, "components": [)" +
         Probe("off") + R"(]},
        {"name": "On", "components": [{"class": "Probe", "enabled": false, "fields": {"name": "disabled"}}]}]})");
    Frames(3);
    // Events are sent straight to the objects here, with no frame involved, so the silence must
    // come from the delivery checking both the object's active flag and the component's enabled
    // flag.
    runtime_.scene()->SendTriggerEnter(Find("Off"), Find("On"));
    runtime_.scene()->SendTap(Find("On"));
    EXPECT_TRUE(Calls().empty()) << ::testing::PrintToString(Calls());
}

// Trigger activates Late in its own Update. Late comes after Trigger in scene order, so a loop
// that simply walked on to newly active objects would step it in the same frame; the first
// expectation rules that out.
TEST_F(LifecycleTest, LateActivationCreatesAtOnceAndStartsBeforeTheNextFrameStep) {
    Load(R"({"objects": [
        {"name": "Trigger", "components": [)" +
         Probe("trigger", R"(, "activateOnUpdate": "Late")") + R"(]},
        {"name": "Late", "active": false, "components": [)" +
         Probe("late") + R"(]}]})");
    Calls().clear();
    Frames(1);
    EXPECT_EQ(Calls(), (Strings{"trigger.Update", "late.Create", "trigger.LateUpdate"}))
        << "created at once, but neither started nor stepped in the frame of its activation";
    Calls().clear();
    Frames(1);
    EXPECT_EQ(Calls(), (Strings{"late.Start", "trigger.Update", "late.Update", "trigger.LateUpdate",
                                "late.LateUpdate"}));
}

TEST_F(LifecycleTest, ObjectsActivatedDuringTheStartPhaseStartBeforeTheFirstFrame) {
    Load(R"({"objects": [
        {"name": "Late", "active": false, "components": [)" +
         Probe("late") + R"(]},
        {"name": "Opener", "components": [)" +
         Probe("opener", R"(, "activateOnStart": "Late")") + R"(]}]})");
    // No frame has run yet. The start phase therefore has to go on until objects activated by a
    // Start have been started too, instead of leaving them for the first frame.
    EXPECT_EQ(Calls(), (Strings{"opener.Create", "opener.Start", "late.Create", "late.Start"}));
}

TEST_F(LifecycleTest, EnablingAComponentLaterCreatesAtOnceAndStartsInTheNextStartPhase) {
    Load(
        R"({"objects": [{"name": "O", "components": [{"class": "Probe", "enabled": false, "fields": {"name": "p"}}]}]})");
    // A disabled component is still listed on its object, which is how the test reaches it before
    // it has had any call.
    Component* probe = Find("O")->components[0];
    probe->SetEnabled(true);
    EXPECT_EQ(Calls(), (Strings{"p.Create"}));
    Frames(1);
    EXPECT_EQ(Calls(), (Strings{"p.Create", "p.Start", "p.Update", "p.LateUpdate"}));
    // Switching off and on again after Start must not count as a new beginning: both counts below
    // stay at 1 after another frame.
    probe->SetEnabled(false);
    probe->SetEnabled(true);
    Frames(1);
    EXPECT_EQ(std::count(Calls().begin(), Calls().end(), "p.Create"), 1);
    EXPECT_EQ(std::count(Calls().begin(), Calls().end(), "p.Start"), 1);
}

TEST_F(LifecycleTest, DestroyTakesEffectAtTheEndOfThePhaseAndSilencesTheObjectAtOnce) {
    Load(R"({"objects": [
        {"name": "Killer", "components": [)" +
         Probe("killer", R"(, "destroyOnUpdate": "Victim")") + R"(]},
        {"name": "Victim", "components": [)" +
         Probe("victim") + R"(]}]})");
    Calls().clear();
    // The pointer is taken before the frame, since Find no longer returns the object once it is
    // destroyed.
    ObjectNode* victim = Find("Victim");
    Frames(1);
    EXPECT_EQ(Calls(), (Strings{"killer.Update", "killer.LateUpdate"}))
        << "the victim is silent from the call on";
    EXPECT_EQ(Find("Victim"), nullptr);
    // The old pointer is still used after the destruction, here and in the tap below, so the node
    // has to remain readable after Find has lost it.
    EXPECT_TRUE(SceneObject(victim).destroyed());
    runtime_.scene()->SendTap(victim);
    // The two entries are killer.Update and killer.LateUpdate; the tap on the destroyed object
    // added none.
    EXPECT_EQ(Calls().size(), 2u);
}

TEST_F(LifecycleTest, LoadByNameTakesEffectAfterTheRequestingStepReturns) {
    WriteScene("Next", R"({"objects": [{"name": "N", "components": [)" + Probe("next") + "]}]}");
    Load(R"({"objects": [{"name": "A", "components": [)" + Probe("a", R"(, "loadOnUpdate": "Next")") + "," +
         Probe("b") + "]}]}");
    Calls().clear();
    Frames(1);
    // The request returns to its caller, which records AfterLoadRequest, and the old scene then
    // finishes the whole frame, late steps included. Just after that does Next get its Create and
    // Start, still within the same Frames(1).
    EXPECT_EQ(Calls(), (Strings{"a.Update", "a.AfterLoadRequest", "b.Update", "a.LateUpdate", "b.LateUpdate",
                                "next.Create", "next.Start"}));
    EXPECT_EQ(runtime_.scene()->name(), "Next");
}

TEST_F(LifecycleTest, AnUnknownSceneNameIsRefusedAndTheSceneStays) {
    Load(R"({"objects": [{"name": "A", "components": [)" + Probe("a", R"(, "loadOnUpdate": "Nowhere")") +
         "]}]}");
    Frames(2);
    EXPECT_EQ(runtime_.scene()->name(), "Test");
    // This has to be an ASSERT: calling back() on an empty log would be undefined, so the test
    // must stop here when nothing was logged.
    ASSERT_FALSE(log_.empty());
    EXPECT_NE(log_.back().find("\"Nowhere\" is not in"), std::string::npos) << log_.back();
}

TEST_F(LifecycleTest, EventsGoToEveryComponentOfTheReceivingObject) {
    Load(R"({"objects": [{"name": "Gate", "components": [)" + Probe("one") + "," + Probe("two") +
         R"(]}, {"name": "Car", "tag": "Araba"}]})");
    Calls().clear();
    // Gate receives the event and Car is the other party, whose tag each probe records. Car has no
    // components, so every entry comes from Gate, in component order.
    runtime_.scene()->SendTriggerEnter(Find("Gate"), Find("Car"));
    EXPECT_EQ(Calls(), (Strings{"one.TriggerEnter Araba", "two.TriggerEnter Araba"}));
}

// ---- Routines --------------------------------------------------------------------------------------

TEST_F(LifecycleTest, ThreeSecondWaitAtHalfTimeScaleLastsSixSecondsOfRealTime) {
    // The scale is set before the load, so that it applies from the very first frame of the wait.
    runtime_.timeScale = 0.5f;
    Load(R"({"objects": [{"name": "W", "components": [)" + Probe("w", R"(, "waitSeconds": 3)") + "]}]}");
    // The lambda counts afresh at each call and captures nothing, which works as long as Calls()
    // can be called without the fixture object.
    auto waited = [] { return std::count(Calls().begin(), Calls().end(), "w.Waited"); };
    // A frame lasts 1/60 s, so 359 frames are 5.98 s, or 2.99 s at half speed. The next frame
    // brings the total to 360, which is 3 s of game time.
    Frames(359);
    EXPECT_EQ(waited(), 0) << "5.98 s of real time is 2.99 s of game time";
    Frames(1);
    EXPECT_EQ(waited(), 1) << "6 s of real time";
    // Another 600 frames are 5 s of game time, enough for a second wait of 3 s, so a routine that
    // started over would be caught.
    Frames(600);
    EXPECT_EQ(waited(), 1);
}

TEST_F(LifecycleTest, WaitsStandStillWhilePaused) {
    Load(R"({"objects": [{"name": "W", "components": [)" + Probe("w", R"(, "waitSeconds": 3)") + "]}]}");
    // The pause is a tiny scale rather than zero: 3600 frames are 60 s of real time but just
    // 0.00006 s of game time, far short of the 3 s wait.
    runtime_.timeScale = 0.000001f;
    Frames(60 * 60);
    EXPECT_EQ(std::count(Calls().begin(), Calls().end(), "w.Waited"), 0);
}

TEST_F(LifecycleTest, RoutinesEndWhenTheirObjectIsDeactivated) {
    Load(R"({"objects": [{"name": "Parent", "children": [{"name": "R", "components": [)" +
         Probe("r", R"(, "waitFrames": true, "waitSeconds": 1)") + "]}]}]}");
    Frames(2);
    EXPECT_EQ(std::count(Calls().begin(), Calls().end(), "r.Frame"), 2);
    // The parent is switched off, not the object that holds the probe, so the routines must also
    // end when the deactivation comes from further up.
    SceneObject(Find("Parent")).SetActive(false);
    EXPECT_EQ(runtime_.scene()->routineCount(), 0u);
    SceneObject(Find("Parent")).SetActive(true);
    // At full speed 120 frames are 2 s, twice the wait of 1 s, so a timed routine that survived
    // the deactivation would have recorded Waited by then.
    Frames(120);
    EXPECT_EQ(std::count(Calls().begin(), Calls().end(), "r.Frame"), 2)
        << "a deactivation ends the routine for good";
    EXPECT_EQ(std::count(Calls().begin(), Calls().end(), "r.Waited"), 0);
}

TEST_F(LifecycleTest, RoutinesEndWithTheirScene) {
    WriteScene("Next", R"({"objects": [{"name": "Empty"}]})");
    Load(R"({"objects": [{"name": "R", "components": [)" +
         Probe("r", R"(, "waitFrames": true, "loadOnUpdate": "Next")") + "]}]}");
    // The request is made in the first frame, and the other four run in Next. A routine that
    // outlived its scene would record more than one Frame.
    Frames(5);
    EXPECT_EQ(runtime_.scene()->name(), "Next");
    EXPECT_EQ(std::count(Calls().begin(), Calls().end(), "r.Frame"), 1)
        << "resumed once in the frame of the request";
}

TEST_F(LifecycleTest, NextFrameResumesInTheFollowingFrameOnly) {
    Load(R"({"objects": [{"name": "R", "components": [)" + Probe("r", R"(, "waitFrames": true)") + "]}]}");
    Calls().clear();
    Frames(1);
    EXPECT_EQ(Calls(), (Strings{"r.Update", "r.Frame", "r.LateUpdate"}))
        << "routines run between frame and late steps";
}

// ---- Background loads ------------------------------------------------------------------------------

TEST_F(LifecycleTest, BackgroundLoadRunsOnALoadingThreadAndReplacesTheSceneAtAFrameEnd) {
    WriteScene("Next", R"({"objects": [{"name": "N", "components": [)" + Probe("next") + "]}]}");
    Load(R"({"objects": [{"name": "A", "components": [)" + Probe("a") + "]}]}");
    std::shared_ptr<BackgroundLoad> load =
        runtime_.RequestBackgroundLoad(*runtime_.sceneList().PositionOf("Next"));
    // Reading may already be over on the other thread, but the load is not done until a frame end
    // puts the scene in place, so this holds however fast the reading is.
    EXPECT_FALSE(load->isDone());
    EXPECT_EQ(load->progress(), 0.0f) << "progress moves once per frame";
    // The reading takes an unknown time, so frames are run with a short sleep between them. The
    // limit of 5000 turns a load that never ends into a failure below instead of a hang.
    for (int i = 0; i < 5000 && !load->isDone(); ++i) {
        Frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(load->isDone());
    EXPECT_EQ(load->progress(), 1.0f);
    EXPECT_EQ(runtime_.scene()->name(), "Next");
    // The loop stops at the frame that brought the scene in. With next.Start as the last call,
    // Next was started in that frame but not yet stepped.
    EXPECT_EQ(Calls().back(), "next.Start");
}

TEST_F(LifecycleTest, DeterministicBackgroundLoadEndsWithItsFirstFrame) {
    // With this switch set, the load completes in a fixed frame whatever the thread timing, so the
    // test needs a single frame and no waiting loop.
    runtime_.SetDeterministicLoads(true);
    WriteScene("Next", R"({"objects": [{"name": "N"}]})");
    Load(R"({"objects": [{"name": "A"}]})");
    std::shared_ptr<BackgroundLoad> load =
        runtime_.RequestBackgroundLoad(*runtime_.sceneList().PositionOf("Next"));
    EXPECT_EQ(load->progress(), 0.0f);
    Frames(1);
    EXPECT_TRUE(load->isDone());
    EXPECT_EQ(runtime_.scene()->name(), "Next");
}

TEST_F(LifecycleTest, BackgroundLoadOfAPositionOutsideTheListIsDoneAtOnce) {
    Load(R"({"objects": [{"name": "A"}]})");
    // Even for a position that does not exist the caller gets a usable handle. It is done without
    // any frame, so code that waits for isDone() cannot wait forever.
    std::shared_ptr<BackgroundLoad> load = runtime_.RequestBackgroundLoad(7);
    EXPECT_TRUE(load->isDone());
    Frames(1);
    EXPECT_EQ(runtime_.scene()->name(), "Test");
}

}  // namespace
}  // namespace cd::test
