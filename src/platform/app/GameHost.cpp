/*
 * Owns the parts of one game run and fixes the order in which they start and stop. Start brings up
 * the store, the runtime, the configuration and the ad networks before the first scene; Frame then
 * moves the ads on ahead of the game, and Quit takes things down from the scene to the store. The
 * parts log through WriteLine, whose mutex also guards the listener list. The log file and the
 * listeners outlast a restart.
 */
#include "platform/app/GameHost.h"

#include <cstdio>
#include <cstdlib>

#include "core/Ads.h"
#include "core/SavedState.h"
#include "platform/ads/SimulatedAds.h"
#include "platform/app/Config.h"
#include "platform/input/InputState.h"
#include "platform/store/SavedStateFiles.h"
#include "platform/store/SqliteStore.h"

namespace cd {

GameHost::GameHost(HostOptions options) : options_(std::move(options)) {
    std::error_code ec;
    // A failure here is not reported: the log file then stays closed and WriteLine passes it over.
    std::filesystem::create_directories(options_.saveDir, ec);
    logFile_.open(options_.saveDir / "citydrive.log", std::ios::app | std::ios::binary);
}

// Members declared last are destroyed first, so the log file and listeners would go before the
// parts that still log while stopping. Quit ends those parts while both exist.
GameHost::~GameHost() {
    Quit();
}

// Listeners run with the mutex held, and it is not recursive: a listener must not log, nor add or
// drop a LogListener.
void GameHost::WriteLine(std::string_view line) {
    std::lock_guard lock(logMutex_);
    if (options_.echoLog) {
        std::fwrite("log: ", 1, 5, stdout);
        std::fwrite(line.data(), 1, line.size(), stdout);
        std::fputc('\n', stdout);
        std::fflush(stdout);
    }
    if (logFile_) {
        logFile_.write(line.data(), static_cast<std::streamsize>(line.size()));
        logFile_.put('\n');
        logFile_.flush();
    }
    for (auto& [id, listener] : listeners_)
        listener(line);
}

GameHost::LogListener GameHost::AddLogListener(std::function<void(std::string_view)> listener) {
    std::lock_guard lock(logMutex_);
    const int id = nextListenerId_++;
    listeners_.emplace_back(id, std::move(listener));
    return LogListener(this, id);
}

// The moved-from handle loses its host, so its destructor leaves the registration alone.
GameHost::LogListener::LogListener(LogListener&& other) noexcept
    : host_(std::exchange(other.host_, nullptr)), id_(other.id_) {}

GameHost::LogListener& GameHost::LogListener::operator=(LogListener&& other) noexcept {
    // Without this test, moving a handle onto itself would remove its own listener.
    if (this != &other) {
        Remove();
        host_ = std::exchange(other.host_, nullptr);
        id_ = other.id_;
    }
    return *this;
}

GameHost::LogListener::~LogListener() {
    Remove();
}

// Taking the mutex waits for a line being written on another thread; once this returns, the
// listener is not called again.
void GameHost::LogListener::Remove() {
    if (!host_) return;
    std::lock_guard lock(host_->logMutex_);
    std::erase_if(host_->listeners_, [this](const auto& entry) { return entry.first == id_; });
    host_ = nullptr;
}

void GameHost::Report(std::string_view message) {
    WriteLine(message);
}

void GameHost::OpenStore() {
    if (store_) return;
    store_ = SqliteStore::Open(options_.saveDir, [this](std::string_view line) { WriteLine(line); });
    SavedState::Install(store_.get());
    files_ = std::make_unique<SavedStateFiles>(
        *store_, options_.filesHome.empty() ? options_.saveDir : options_.filesHome,
        [this](std::string_view line) { WriteLine(line); });
}

bool GameHost::Start(std::string* error) {
    // A restart ends the old run first. A store opened by OpenStore beforehand is closed too and
    // opened again below, so its keys come back from disk.
    Quit();
    OpenStore();
    runtime_ = std::make_unique<Runtime>();
    runtime_->Install();
    runtime_->AddLogSink([this](std::string_view line) { WriteLine(line); });
    runtime_->SetDeterministicLoads(options_.deterministic);
    runtime_->audio = options_.audio;
    runtime_->physics = options_.physics;
    runtime_->desktop = options_.desktop;
    runtime_->savedStateFiles = files_.get();
    runtime_->vehicle = options_.vehicle;
    std::vector<std::string> configProblems;
    runtime_->config = LoadConfig(options_.configFile, &configProblems);
    for (const std::string& problem : configProblems)
        WriteLine(problem);
    // The networks are installed before the first scene loads, so its components find them in
    // place.
    StartAds(runtime_->config);
    if (!runtime_->Open(options_.paths, error)) {
        WriteLine(*error);
        Quit();
        return false;
    }
    if (!runtime_->LoadSceneNow(0, error)) {
        Quit();
        return false;
    }
    return true;
}

void GameHost::StartAds(const ConfigMap& config) {
    // The whole text must be a number: "2s" stops at the s, and "" yields no digits. Writing
    // !(value >= 0) rather than value < 0 also turns down "nan".
    auto number = [&](std::string_view key, double fallback) {
        const std::string& text = config.find(key)->second;
        char* end = nullptr;
        const double value = std::strtod(text.c_str(), &end);
        if (end == text.c_str() || *end || !(value >= 0)) {
            WriteLine("configuration: \"" + std::string(key) + "\" is not a number of 0 or more: \"" + text +
                      "\"; using " + std::to_string(fallback));
            return fallback;
        }
        return value;
    };
    SimulatedAdSettings settings;
    settings.bannerUnit = config.find("ads.primary.bannerUnit")->second;
    settings.interstitialUnit = config.find("ads.primary.interstitialUnit")->second;
    settings.rewardedUnit = config.find("ads.primary.rewardedUnit")->second;
    settings.loadSeconds = number("ads.simulated.loadSeconds", settings.loadSeconds);
    settings.videoSeconds = number("ads.simulated.videoSeconds", settings.videoSeconds);
    // The cast drops the fraction: "2.9" fails every 2nd load, "0.5" becomes 0 and fails none.
    settings.failEvery = static_cast<int>(number("ads.simulated.failEvery", settings.failEvery));
    // SimulatedAds keeps references to the clock and the queue, so both are made before it and
    // outlive it in Quit.
    adClock_ = std::make_unique<NetworkClock>();
    adEvents_ = std::make_unique<MainLoopQueue>();
    ads_ = std::make_unique<SimulatedAds>(*adClock_, *adEvents_, std::move(settings),
                                          [this](std::string_view line) { WriteLine(line); });
    InstallAdNetworks(ads_.get());
}

void GameHost::Frame(float unscaledDeltaTime) {
    // Under a full-screen ad the player's hands are on the ad: nothing they hold drives the car.
    CurrentInput().coveredByAd = ads_ && ads_->Screen().full != AdScreen::Full::None;
    // The input flag above is set before these events are delivered, so an ad they open or close
    // counts from the next frame.
    if (ads_) {
        adClock_->Advance(unscaledDeltaTime);
        adEvents_->Deliver();
    }
    runtime_->Frame(unscaledDeltaTime);
    if (store_) store_->RetryUnsaved();
}

void GameHost::FocusChanged(bool focused) {
    // A phone may end the game without another word once it is in the background.
    if (!focused && store_) store_->Flush();
    if (runtime_ && runtime_->focused != focused) WriteLine(focused ? "app: focus back" : "app: focus lost");
    if (runtime_) runtime_->focused = focused;
}

// Each block tests its own pointer, so this also works after a half-finished Start or a second
// time.
void GameHost::Quit() {
    if (runtime_) {
        // The scene's components let go of their ads and handlers before the networks stop.
        runtime_->UnloadScene();
        runtime_->Uninstall();
        runtime_.reset();
    }
    if (ads_) {
        // The global pointer is cleared before the object behind it goes; the saved state below
        // follows the same rule.
        InstallAdNetworks(nullptr);
        ads_.reset();
        adEvents_.reset();
        adClock_.reset();
    }
    if (store_) {
        SavedState::Install(nullptr);
        // The files object refers to the store and so goes first.
        files_.reset();
        store_.reset();
    }
}

}  // namespace cd
