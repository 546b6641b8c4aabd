// The saved state on disk: an SQLite file in the data folder, with every value also held in memory
// so the frame step reads without touching the disk or allocating.
//
// Writes go to the file first and then to memory, one at a time under a disk mutex, so the file and
// the memory copy agree on the last write of every key whichever thread made it. Reads take only a
// spinlock that no disk work ever holds; a text is read into the reading thread's own copy, so no
// other thread's write can change or free what a reader holds. A batch holds the disk mutex from its first
// BeginBatch to its last EndBatch: another thread's write waits until the batch has committed rather than
// slip into a transaction it cannot see end.
//
// One game at a time keeps a save folder: a lock on saved.lock beside the file. A write the disk
// refuses (full, read-only) is kept in memory with every later one, and all of them are written
// together, in one transaction, when the disk takes them again, so a batch is never half on disk.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_set>

#include "core/SavedState.h"
#include "platform/store/KeyMap.h"
#include "platform/store/SpinLock.h"

namespace cd {

class SqliteDatabase;

class SqliteStore final : public KeyValueStore {
  public:
    using LogFn = std::function<void(std::string_view)>;

    static constexpr std::string_view kFileName = "saved.db";
    static constexpr std::string_view kLockName = "saved.lock";

    /// What the player must be told about their progress.
    enum class Trouble {
        None,       ///< every write is on disk
        Unsaved,    ///< writes the disk refused are kept in memory and tried again
        OtherGame,  ///< another game holds the folder: its progress is shown, nothing of this run kept
        NotKept,    ///< no usable file (a newer game's, a folder that cannot be made): this run only
    };

    /// Opens the store in `dir` (created if missing) and loads it. Never returns null: a damaged file
    /// is moved aside and a fresh store starts; a file that cannot be written (a full disk, a read-only
    /// folder, another game using it) is read, so the player's progress shows, and written when it
    /// can be; a folder that cannot be made gives a store for this run only. Each is one line to `log`.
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
    SavedSnapshot Snapshot() const override;

    /// True while writes reach the file: false for a memory-only store and after Close().
    bool persistent() const;
    /// Safe from any thread, and free for the frame step.
    Trouble trouble() const { return trouble_.load(std::memory_order_relaxed); }
    /// Writes what the disk refused, at most once a second; nothing to do (and cheap) when all is on
    /// disk. The frame step calls it.
    void RetryUnsaved();
    /// The file that holds the saved state; empty for a memory-only store.
    const std::filesystem::path& file() const { return file_; }

    /// Writes what the disk refused, then checkpoints the log into the main file, synced, so even a
    /// power cut keeps everything written so far. The app calls it when it goes to the background and
    /// on quit. Inside a batch it does nothing: the batch's commit is still to come.
    void Flush();
    /// Closes the file with every write kept (an open batch is committed). Reads still answer from
    /// memory; later writes are kept in memory only.
    void Close();

  private:
    using KeySet = std::unordered_set<std::string, KeyHash, std::equal_to<>>;

    SqliteStore(LogFn log, std::filesystem::path dir, std::filesystem::path file, Trouble trouble, int lockFd,
                std::unique_ptr<SqliteDatabase> db, KeyMap<int32_t> ints, KeyMap<std::string> texts);
    static std::unique_ptr<SqliteStore> InMemory(const std::filesystem::path& dir, std::string_view reason,
                                                 LogFn log);

    void Report(std::string_view line) const;
    /// Whether a write goes to the file now: not while earlier ones wait, or in a failed batch.
    bool Writing() const;
    /// Notes a written key: in the open batch's keys, or with the kept writes when the disk refused it.
    void Keep(std::string_view key, bool onDisk, KeySet& batch, KeySet& unsaved);
    /// A write the disk refused: it fails the open batch, and the first of a run is reported.
    void Failed(const std::string& error);
    /// Commits the batch that ends, or keeps all of its writes.
    void FinishBatch();
    /// Takes the lock and opens the file for writing again; false while that cannot be done.
    bool Reopen();
    /// Writes every kept write in one transaction.
    bool WriteUnsaved();

    const LogFn log_;
    const std::filesystem::path dir_;
    const std::filesystem::path file_;
    const std::string noText_;
    std::atomic<Trouble> trouble_;

    mutable std::recursive_mutex diskMutex_;
    int lockFd_;                                       // guarded by diskMutex_
    std::unique_ptr<SqliteDatabase> db_;               // guarded by diskMutex_
    int batchDepth_ = 0;                               // guarded by diskMutex_
    bool batchFailed_ = false;                         // guarded by diskMutex_
    KeySet batchInts_, batchTexts_;                    // written in the open batch; guarded by diskMutex_
    KeySet unsavedInts_, unsavedTexts_;                // refused by the disk; guarded by diskMutex_
    std::chrono::steady_clock::time_point nextRetry_;  // guarded by diskMutex_

    mutable SpinLock cacheLock_;
    KeyMap<int32_t> ints_;       // guarded by cacheLock_
    KeyMap<std::string> texts_;  // guarded by cacheLock_
};

}  // namespace cd
