// The saved state on disk: an SQLite file in the data folder, with every value also held in memory
// so the frame step reads without touching the disk or allocating.
//
// Writes go to the file first and then to memory, one at a time under a disk mutex, so the file and
// the memory copy agree on the last write of every key whichever thread made it. Reads take only a
// spinlock that no disk work ever holds; a text is read into the reading thread's own copy, so no
// other thread's write can change or free what a reader holds. A batch holds the disk mutex from its first
// BeginBatch to its last EndBatch: another thread's write waits until the batch has committed rather than
// slip into a transaction it cannot see end.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "core/SavedState.h"
#include "platform/store/KeyMap.h"
#include "platform/store/SpinLock.h"

namespace cd {

class SqliteDatabase;

class SqliteStore final : public KeyValueStore {
  public:
    using LogFn = std::function<void(std::string_view)>;

    static constexpr std::string_view kFileName = "saved.db";

    /// Opens the store in `dir` (created if missing) and loads it. Never returns null: a damaged file
    /// is moved aside and a fresh store starts; a folder that cannot be written gives a store that
    /// keeps values in memory for this run only. Either is reported in one line to `log`.
    static std::unique_ptr<SqliteStore> Open(const std::filesystem::path& dir, LogFn log);

    ~SqliteStore() override;
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    int32_t ReadInt(std::string_view key) const override;
    const std::string& ReadText(std::string_view key) const override;
    void WriteInt(std::string_view key, int32_t value) override;
    void WriteText(std::string_view key, std::string_view value) override;
    /// A batch must end on the thread that began it.
    void BeginBatch() override;
    void EndBatch() override;

    /// True while writes reach the file: false for a memory-only store and after Close().
    bool persistent() const;
    /// The file that holds the saved state; empty for a memory-only store.
    const std::filesystem::path& file() const { return file_; }

    /// Checkpoints the log into the main file, synced, so even a power cut keeps everything written
    /// so far. The app calls it when it goes to the background and on quit. Inside a batch it does
    /// nothing: the batch's commit is still to come.
    void Flush();
    /// Closes the file with every write kept (an open batch is committed). Reads still answer from
    /// memory; later writes are kept in memory only.
    void Close();

  private:
    SqliteStore(LogFn log, std::filesystem::path file, std::unique_ptr<SqliteDatabase> db,
                KeyMap<int32_t> ints, KeyMap<std::string> texts);
    static std::unique_ptr<SqliteStore> InMemory(const std::filesystem::path& dir, std::string_view reason,
                                                 LogFn log);

    void Report(std::string_view line) const;
    /// Reports the first failed write of a run of failures, so a full disk gives one line, not one
    /// per frame.
    void Saved(bool ok, const std::string& error);

    const LogFn log_;
    const std::filesystem::path file_;
    const std::string noText_;

    mutable std::recursive_mutex diskMutex_;
    std::unique_ptr<SqliteDatabase> db_;  // guarded by diskMutex_
    int batchDepth_ = 0;                  // guarded by diskMutex_
    bool failing_ = false;                // guarded by diskMutex_

    mutable SpinLock cacheLock_;
    KeyMap<int32_t> ints_;       // guarded by cacheLock_
    KeyMap<std::string> texts_;  // guarded by cacheLock_
};

}  // namespace cd
