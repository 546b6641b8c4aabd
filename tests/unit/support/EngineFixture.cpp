/*
 * Runs scene files through a Runtime and logs the calls that reach the Probe components in them. A
 * test writes JSON with WriteScene or Load, which store the file in a temporary folder, rewrite
 * the scene list and reopen the runtime on it; Frames then steps it. Probes append to the one list
 * behind Calls(), so the order between different probes can be checked too. SetUp must come first,
 * as it clears that list, makes the folder and installs the runtime.
 */
#include "support/EngineFixture.h"

#include <fstream>

#include "core/Log.h"
#include "core/Scenes.h"

namespace cd::test {

std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

// The strings are the keys a scene file uses under "fields". loaded_ is not listed because it is
// running state, not a setting.
void Probe::Describe(ClassBuilder<Probe>& c) {
    c.Field("name", &Probe::name);
    c.Field("deactivateSelfOnCreate", &Probe::deactivateSelfOnCreate);
    c.Field("activateOnStart", &Probe::activateOnStart);
    c.Field("activateOnUpdate", &Probe::activateOnUpdate);
    c.Field("destroyOnUpdate", &Probe::destroyOnUpdate);
    c.Field("loadOnUpdate", &Probe::loadOnUpdate);
    c.Field("waitSeconds", &Probe::waitSeconds);
    c.Field("waitFrames", &Probe::waitFrames);
    c.Field("whenStarted", &Probe::whenStarted);
    c.Field("clip", &Probe::clip);
    c.Field("material", &Probe::material);
    c.Operation("Poke", &Probe::Poke);
    c.Operation("Say", &Probe::Say);
    c.Operation("Count", &Probe::Count);
}

void Probe::Create() {
    // Logged before the field acts, so calls set off by SetActive land after this entry.
    Calls().push_back(name + ".Create");
    if (deactivateSelfOnCreate) gameObject().SetActive(false);
}

void Probe::Start() {
    Calls().push_back(name + ".Start");
    if (activateOnStart) activateOnStart.SetActive(true);
    if (waitSeconds > 0) StartRoutine(Wait(), "Wait");
    if (waitFrames) StartRoutine(EveryFrame(), "EveryFrame");
    whenStarted.Invoke();
}

void Probe::Update() {
    Calls().push_back(name + ".Update");
    if (activateOnUpdate) activateOnUpdate.SetActive(true);
    if (destroyOnUpdate) Destroy(destroyOnUpdate);
    if (!loadOnUpdate.empty() && !loaded_) {
        // Set before the request, so a probe that keeps updating asks for the scene once. The
        // AfterLoadRequest entry shows what ran before Update got control back from LoadScene.
        loaded_ = true;
        LoadScene(loadOnUpdate);
        Calls().push_back(name + ".AfterLoadRequest");
    }
}

void Probe::LateUpdate() {
    Calls().push_back(name + ".LateUpdate");
}
void Probe::TriggerEnter(SceneObject other) {
    Calls().push_back(name + ".TriggerEnter " + other.tag());
}
void Probe::TriggerExit(SceneObject other) {
    Calls().push_back(name + ".TriggerExit " + other.tag());
}
void Probe::CollisionBegin(SceneObject other) {
    Calls().push_back(name + ".CollisionBegin " + other.tag());
}
void Probe::Tap() {
    Calls().push_back(name + ".Tap");
}
void Probe::Poke() {
    Calls().push_back(name + ".Poke");
}
void Probe::Say(const std::string& what) {
    Calls().push_back(name + ".Say " + what);
}
void Probe::Count(int32_t n) {
    // Logs one more than it was given: Count(4) leaves "name.Count 5".
    Calls().push_back(name + ".Count " + std::to_string(n + 1));
}

Routine Probe::Wait() {
    co_await WaitSeconds(waitSeconds);
    Calls().push_back(name + ".Waited");
}

Routine Probe::EveryFrame() {
    for (;;) {
        // The wait comes first, so nothing is logged until the routine has been resumed once.
        co_await NextFrame();
        Calls().push_back(name + ".Frame");
    }
}

CD_REGISTER_COMPONENT(Probe);

void EngineFixture::SetUp() {
    Calls().clear();
    // Process id and test name keep test processes running side by side out of each other's
    // folders.
    dir_ = std::filesystem::temp_directory_path() /
           ("citydrive-engine-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_ / "scenes" / "prefabs");
    runtime_.Install();
    runtime_.AddLogSink([this](std::string_view line) { log_.emplace_back(line); });
}

void EngineFixture::TearDown() {
    // The scene goes while the runtime is still installed; the folder goes last.
    runtime_.UnloadScene();
    runtime_.Uninstall();
    std::filesystem::remove_all(dir_);
}

void EngineFixture::ReopenList() {
    std::ofstream list(dir_ / "scenes" / "scenes.json");
    list << "{\"scenes\": [";
    for (size_t i = 0; i < sceneNames_.size(); ++i)
        list << (i ? ", " : "") << "\"" << sceneNames_[i] << "\"";
    list << "]}";
    // Flushes the list to disk before Open reads it.
    list.close();
    std::string error;
    // ASSERT_TRUE leaves only this function: callers carry on with the test marked as failed.
    ASSERT_TRUE(runtime_.Open({dir_ / "scenes", dir_ / "assets", dir_ / "generated"}, &error)) << error;
}

void EngineFixture::WriteScene(const std::string& name, const std::string& json) {
    std::ofstream(dir_ / "scenes" / (name + ".json")) << json;
    // Writing a name again replaces its file but keeps its one place in the list.
    if (std::find(sceneNames_.begin(), sceneNames_.end(), name) == sceneNames_.end())
        sceneNames_.push_back(name);
    ReopenList();
}

Scene& EngineFixture::Load(const std::string& json, const std::string& name) {
    WriteScene(name, json);
    std::string error;
    EXPECT_TRUE(runtime_.LoadSceneNow(name, &error)) << error;
    return *runtime_.scene();
}

std::string EngineFixture::RefusedAfterGood(const std::string& json) {
    Load(R"({"objects": [{"name": "Before"}]})", "Good");
    // This reopens the runtime while Good is loaded, so the checks below need Good to outlast both
    // the reopening and the refused load.
    WriteScene("Bad", json);
    std::string error;
    EXPECT_FALSE(runtime_.LoadSceneNow("Bad", &error));
    EXPECT_NE(error.find("Bad.json"), std::string::npos) << error;
    EXPECT_EQ(runtime_.scene()->name(), "Good");
    EXPECT_NE(runtime_.scene()->FindPath("Before"), nullptr);
    return error;
}

void EngineFixture::Frames(int count, float dt) {
    for (int i = 0; i < count; ++i)
        runtime_.Frame(dt);
}

}  // namespace cd::test
