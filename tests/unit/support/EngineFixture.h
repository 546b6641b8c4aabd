// A runtime over scene files written by the test into a temporary folder, and a probe component that
// records every lifecycle call it receives.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/ComponentClass.h"
#include "engine/Runtime.h"

namespace cd::test {

/// Every call a Probe receives, as "name.Step", in order.
std::vector<std::string>& Calls();

/// Records its steps; its fields make it act during them, so tests can set up the tricky orders.
class Probe : public Component {
  public:
    std::string name;
    bool deactivateSelfOnCreate = false;
    SceneObject activateOnStart;
    SceneObject activateOnUpdate;
    SceneObject destroyOnUpdate;
    std::string loadOnUpdate;  ///< a scene name, loaded (by name) in the first frame step
    float waitSeconds = 0;     ///< > 0: Start runs a routine that waits this long, then logs "name.Waited"
    bool waitFrames = false;   ///< Start runs a routine logging "name.Frame" once per frame
    Event whenStarted;         ///< invoked at the end of Start
    SoundClip clip;            ///< only held: the loader checks the clip exists
    Material material;         ///< only held: the loader checks the scene has it

    static void Describe(ClassBuilder<Probe>& c);

    void Create() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void TriggerEnter(SceneObject other) override;
    void TriggerExit(SceneObject other) override;
    void CollisionBegin(SceneObject other) override;
    void Tap() override;
    void Poke();
    void Say(const std::string& what);
    void Count(int32_t n);

  private:
    Routine Wait();
    Routine EveryFrame();
    bool loaded_ = false;
};

class EngineFixture : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    /// Writes scenes/<name>.json; the scene list holds every scene written so far, in order.
    void WriteScene(const std::string& name, const std::string& json);
    /// Writes the scene and loads it; fails the test when it is refused.
    Scene& Load(const std::string& json, const std::string& name = "Test");
    /// Loads a scene "Good" with one object "Before", then the scene `json` as "Bad", which must be
    /// refused with a message naming Bad.json while "Good" stays; returns the message.
    std::string RefusedAfterGood(const std::string& json);
    Scene& scene() { return *runtime_.scene(); }
    ObjectNode* Find(const std::string& path) { return scene().FindPath(path); }
    void Frames(int count, float dt = 1.0f / 60.0f);
    void ReopenList();

    std::filesystem::path dir_;
    std::vector<std::string> sceneNames_;
    Runtime runtime_;
    std::vector<std::string> log_;
};

}  // namespace cd::test
