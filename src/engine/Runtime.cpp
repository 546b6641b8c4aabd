/*
 * Owns the current scene, drives it through the phases of a frame and swaps it for another.
 * Requests made during a frame are only recorded, by name as a position or in the background as a
 * thread reading data; Frame applies them last, when its phases have returned and the old scene
 * can be destroyed. Both ways end in Replace, which unloads the old scene before the new one
 * begins. Install has to come before Current is used.
 */
#include "engine/Runtime.h"

#include <cstdio>

namespace cd {

namespace {
Runtime* g_current = nullptr;
}

/// A scene read on a loading thread. The thread only reads files and builds plain data; the scene
/// itself is built on the main loop at the end of a frame.
class Runtime::Background : public BackgroundLoad {
  public:
    float progress() const override { return shown_; }
    bool isDone() const override { return done_; }

    // The thread holds `this` and the loader by reference, so both must live until Join. It writes
    // only the data, the error and the two atomics; shown_ and done_ belong to the main loop.
    void Begin(const SceneLoader& loader, int position) {
        worker_ = std::thread([this, &loader, position] {
            data_ = loader.Read(position, &error_, &workerProgress_);
            // Release here pairs with acquire in finished(): whoever sees true also sees the
            // complete data_ and error_.
            finished_.store(true, std::memory_order_release);
        });
    }
    void RefuseAtOnce() { done_ = true; }
    void ShowProgress() { shown_ = workerProgress_.load(std::memory_order_relaxed); }
    bool finished() const { return finished_.load(std::memory_order_acquire); }
    void Join() {
        if (worker_.joinable()) worker_.join();
    }
    void End(float finalProgress) {
        Join();
        shown_ = finalProgress;
        done_ = true;
    }
    std::unique_ptr<SceneData>& data() { return data_; }
    const SceneError& error() const { return error_; }
    ~Background() override { Join(); }

  private:
    std::thread worker_;
    std::atomic<float> workerProgress_{0.0f};
    std::atomic<bool> finished_{false};
    std::unique_ptr<SceneData> data_;
    SceneError error_;
    float shown_ = 0.0f;
    bool done_ = false;
};

Runtime::Runtime() = default;

Runtime::~Runtime() {
    // Others may share the handle, so dropping background_ would not be sure to stop the thread,
    // which still reads through loader_. g_current is cleared last, so code run while the scene is
    // destroyed can still reach this runtime.
    if (background_) background_->Join();
    UnloadScene();
    if (g_current == this) g_current = nullptr;
}

Runtime& Runtime::Current() {
    return *g_current;
}
bool Runtime::HasCurrent() {
    return g_current != nullptr;
}
void Runtime::Install() {
    g_current = this;
}
// Another runtime installed since then stays current.
void Runtime::Uninstall() {
    if (g_current == this) g_current = nullptr;
}

bool Runtime::Open(const Paths& paths, std::string* error) {
    return sceneList_.Load(paths.scenes, error) && assets_.Load(paths.assets, paths.generated, error);
}

// ---- Scenes -----------------------------------------------------------------------------------------

bool Runtime::LoadSceneNow(std::string_view name, std::string* error) {
    std::optional<int> position = sceneList_.PositionOf(name);
    if (!position) {
        std::string message = "scene \"" + std::string(name) + "\" is not in " +
                              (sceneList_.directory() / "scenes.json").string() + "; the scene stays";
        WriteLog(message);
        if (error) *error = message;
        return false;
    }
    return LoadSceneNow(*position, error);
}

bool Runtime::LoadSceneNow(int position, std::string* error) {
    if (position < 0 || position >= sceneList_.size()) {
        std::string message = "no scene at position " + std::to_string(position) + " of the scene list";
        WriteLog(message);
        if (error) *error = message;
        return false;
    }
    SceneError problem;
    // The current scene is untouched until the read has succeeded, which is why a refusal can
    // leave it running.
    std::unique_ptr<SceneData> data = loader_.Read(position, &problem);
    if (!data) {
        std::string message = "scene refused: " + problem.Message();
        WriteLog(message);
        if (error) *error = message;
        return false;
    }
    Replace(loader_.Build(std::move(*data)));
    return true;
}

void Runtime::AdoptScene(std::unique_ptr<Scene> scene) {
    Replace(std::move(scene));
}

void Runtime::Replace(std::unique_ptr<Scene> next) {
    UnloadScene();
    scene_ = std::move(next);
    // Physics learns of the scene before Begin, and scene_ is already set, so code run by Begin
    // finds both in place.
    if (physics) physics->SceneLoaded(*scene_);
    scene_->Begin();
}

void Runtime::UnloadScene() {
    if (!scene_) return;
    // Physics is told while the scene's objects still exist. During the reset itself scene()
    // already returns null.
    if (physics) physics->SceneUnloading(*scene_);
    scene_.reset();
}

void Runtime::RequestLoad(std::string_view name) {
    std::optional<int> position = sceneList_.PositionOf(name);
    if (!position) {
        WriteLog("scene \"" + std::string(name) + "\" is not in " +
                 (sceneList_.directory() / "scenes.json").string() + "; the scene stays");
        return;
    }
    // A later request in the same frame overwrites an earlier one, so the last name wins.
    pendingPosition_ = *position;
}

// A position outside the list yields a handle that is done at once with progress 0, and a load
// already in flight carries on.
std::shared_ptr<BackgroundLoad> Runtime::RequestBackgroundLoad(int position) {
    auto load = std::make_shared<Background>();
    if (position < 0 || position >= sceneList_.size()) {
        WriteLog("no scene at position " + std::to_string(position) + " of the scene list; the scene stays");
        load->RefuseAtOnce();
        return load;
    }
    // Only one load is in flight at a time. End waits for the older thread, so this call can
    // block; the older handle then reports done at its last shown progress and its scene is never
    // built.
    if (background_) background_->End(background_->progress());
    background_ = load;
    load->Begin(loader_, position);
    return load;
}

void Runtime::ApplyPendingLoad(LoadKinds kinds) {
    if (pendingPosition_) {
        int position = *pendingPosition_;
        // Cleared before loading, so a request made while the new scene begins is kept for the
        // next call.
        pendingPosition_.reset();
        // A load by name wins over a background load still in flight.
        if (background_) {
            background_->End(background_->progress());
            background_.reset();
        }
        LoadSceneNow(position);
        return;
    }
    if (!background_ || kinds == LoadKinds::ByName) return;
    if (deterministicLoads_) background_->Join();
    if (!background_->finished()) return;
    // Moving the handle out empties background_, so the new scene can request its own background
    // load during Replace without meeting this one.
    std::shared_ptr<Background> load = std::move(background_);
    load->Join();
    if (!load->data()) {
        WriteLog("scene refused: " + load->error().Message());
        load->End(load->progress());
        return;
    }
    // Built while the old scene is still loaded; the swap comes only in Replace.
    std::unique_ptr<Scene> next = loader_.Build(std::move(*load->data()));
    load->data().reset();
    // The requesting component goes with the old scene; the load is done from the new scene's view.
    load->End(1.0f);
    Replace(std::move(next));
}

// ---- Frames -----------------------------------------------------------------------------------------

void Runtime::Frame(float unscaledDeltaTime) {
    ++frame_;
    unscaledDeltaTime_ = unscaledDeltaTime;
    deltaTime_ = unscaledDeltaTime * timeScale;
    gameTime_ += deltaTime_;
    // Copied once per frame, so progress() gives the same value throughout the phases.
    if (background_) background_->ShowProgress();
    if (scene_) {
        if (physics) {
            physics->Step(*scene_, deltaTime_);
            // Objects destroyed by physics events go before the start phase can reach them.
            scene_->FlushDestroys();
        }
        scene_->RunStartPhase();
        scene_->RunUpdatePhase();
        scene_->RunRoutinePhase(frame_, gameTime_);
        scene_->RunLateUpdatePhase();
    }
    ApplyPendingLoad();
}

// ---- Log --------------------------------------------------------------------------------------------

void Runtime::AddLogSink(std::function<void(std::string_view)> sink) {
    std::lock_guard lock(logMutex_);
    logSinks_.push_back(std::move(sink));
}

void Runtime::ClearLogSinks() {
    std::lock_guard lock(logMutex_);
    logSinks_.clear();
}

// Sinks run under the lock, which keeps lines from different threads apart. The mutex is not
// recursive, so a sink must not write to the log or change the sinks itself.
void Runtime::WriteLog(std::string_view line) {
    std::lock_guard lock(logMutex_);
    for (auto& sink : logSinks_)
        sink(line);
}

}  // namespace cd
