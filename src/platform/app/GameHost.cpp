#include "platform/app/GameHost.h"

#include <cstdio>

#include "core/SavedState.h"
#include "platform/app/Config.h"
#include "platform/store/SqliteStore.h"

namespace cd {

GameHost::GameHost(HostOptions options) : options_(std::move(options)) {
    std::error_code ec;
    std::filesystem::create_directories(options_.saveDir, ec);
    logFile_.open(options_.saveDir / "citydrive.log", std::ios::app | std::ios::binary);
}

GameHost::~GameHost() {
    Quit();
}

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

GameHost::LogListener::LogListener(LogListener&& other) noexcept
    : host_(std::exchange(other.host_, nullptr)), id_(other.id_) {}

GameHost::LogListener& GameHost::LogListener::operator=(LogListener&& other) noexcept {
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
}

bool GameHost::Start(std::string* error) {
    Quit();
    OpenStore();
    runtime_ = std::make_unique<Runtime>();
    runtime_->Install();
    runtime_->AddLogSink([this](std::string_view line) { WriteLine(line); });
    runtime_->SetDeterministicLoads(options_.deterministic);
    runtime_->audio = options_.audio;
    runtime_->physics = options_.physics;
    runtime_->desktop = options_.desktop;
    runtime_->vehicle = options_.vehicle;
    std::string configMessage;
    runtime_->config = LoadConfig(options_.configFile, &configMessage);
    if (!configMessage.empty()) WriteLine(configMessage);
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

void GameHost::Quit() {
    if (runtime_) {
        runtime_->UnloadScene();
        runtime_->Uninstall();
        runtime_.reset();
    }
    if (store_) {
        SavedState::Install(nullptr);
        store_.reset();
    }
}

}  // namespace cd
