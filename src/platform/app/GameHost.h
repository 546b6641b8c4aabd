// One run of the game around the runtime: the saved state, the configuration, the log (standard
// output and the log file in the data directory) and the first scene. The windowed app and the
// headless player both drive a GameHost; `restart` in a script quits it and starts it again.
#pragma once

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Runtime.h"
#include "platform/app/Config.h"

namespace cd {

class SqliteStore;
class NetworkClock;
class MainLoopQueue;
class SimulatedAds;
class SavedStateFiles;

struct HostOptions {
    Runtime::Paths paths;
    std::filesystem::path saveDir;     ///< where the saved state and citydrive.log live
    std::filesystem::path filesHome;   ///< where "~/" of a typed path starts; empty: saveDir
    std::filesystem::path configFile;  ///< deployment configuration; may be absent
    bool echoLog = true;               ///< print every log line as "log: TEXT"
    bool deterministic = false;        ///< background loads finish within their first frame
    AudioBackend* audio = nullptr;
    PhysicsBackend* physics = nullptr;
    DesktopBackend* desktop = nullptr;
    VehicleBackend* vehicle = nullptr;
};

class GameHost {
  public:
    explicit GameHost(HostOptions options);
    ~GameHost();
    GameHost(const GameHost&) = delete;
    GameHost& operator=(const GameHost&) = delete;

    /// An application start: a fresh runtime, the store opened, scene-list position 0 loaded and run
    /// until its scene-start steps are done.
    bool Start(std::string* error);
    /// Ends the run: the scene unloads and the store is closed with every write kept.
    void Quit();
    bool running() const { return runtime_ != nullptr; }

    /// Opens the store without starting the game (a script may write keys before `start`).
    void OpenStore();
    SqliteStore* store() const { return store_.get(); }

    Runtime& runtime() { return *runtime_; }
    /// One frame: the ad networks' clock moves on by the frame's real length, what they handed to the
    /// main loop is done (platform events), then the game's frame; writes the disk refused earlier are
    /// tried again, at most once a second.
    void Frame(float unscaledDeltaTime);
    /// The window lost or regained the focus, or the application went to the background or came
    /// back: the store is flushed on the way out, and the game reads the focus (core/App.h).
    void FocusChanged(bool focused);
    /// The ad networks of this run; null when the game is not running.
    SimulatedAds* ads() const { return ads_.get(); }

    /// Keeps a log listener registered while it lives; destroying it removes the listener, so nothing
    /// logs into an owner that has gone. It must not outlive its host.
    class LogListener {
      public:
        LogListener() = default;
        LogListener(LogListener&& other) noexcept;
        LogListener& operator=(LogListener&& other) noexcept;
        ~LogListener();

      private:
        friend class GameHost;
        LogListener(GameHost* host, int id) : host_(host), id_(id) {}
        void Remove();
        GameHost* host_ = nullptr;
        int id_ = 0;
    };

    /// `listener` is called with every log line (across restarts) for as long as the returned
    /// LogListener lives.
    [[nodiscard]] LogListener AddLogListener(std::function<void(std::string_view)> listener);
    /// Writes an English platform message to the log (store, configuration, scene errors).
    void Report(std::string_view message);

  private:
    void WriteLine(std::string_view line);
    void StartAds(const ConfigMap& config);

    HostOptions options_;
    std::unique_ptr<Runtime> runtime_;
    std::unique_ptr<SqliteStore> store_;
    std::unique_ptr<SavedStateFiles> files_;  ///< over store_, while it is open
    std::unique_ptr<NetworkClock> adClock_;
    std::unique_ptr<MainLoopQueue> adEvents_;
    std::unique_ptr<SimulatedAds> ads_;
    std::mutex logMutex_;
    std::ofstream logFile_;
    std::vector<std::pair<int, std::function<void(std::string_view)>>> listeners_;  // by id
    int nextListenerId_ = 1;
};

}  // namespace cd
