/*
 * Answers reads from two in-memory maps and sends each write to SQLite before updating them.
 * Opening the store takes the folder lock, loads the file and settles a trouble state, which
 * decides what becomes of writes the file does not take. In the Unsaved state their keys are
 * collected, and a retry, a flush or the final close writes the current values of those keys in
 * one transaction, reopening the file first if there is no connection. In the other states without
 * a connection, writes change memory alone. Code that needs both locks takes the disk mutex before
 * the cache spinlock.
 */
#include "platform/store/SqliteStore.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>
#include <utility>

#include "platform/store/SaveFileAside.h"
#include "platform/store/SqliteDatabase.h"

namespace cd {

namespace {

// Spaces out attempts, since each one may take the lock, open the file and run a transaction on
// the frame thread.
constexpr std::chrono::seconds kRetryInterval{1};

/// The folder's lock, held while the store is open; the kernel lets go of it when the game ends,
/// however it ends. -1 with `error` when it cannot be had, and `otherGame` when another game holds it.
int TakeLock(const std::filesystem::path& dir, std::string* error, bool* otherGame) {
    *otherGame = false;
    const std::filesystem::path file = dir / SqliteStore::kLockName;
    // O_CLOEXEC keeps the descriptor out of programs the game starts; an inherited copy would hold
    // the lock after the game had ended. O_NOFOLLOW makes the open fail if the lock name is a
    // symbolic link.
    const int fd = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) {
        *error = "cannot make " + file.string() + ": " + std::strerror(errno);
        return -1;
    }
    // LOCK_NB makes a lock held elsewhere fail at once with EWOULDBLOCK instead of waiting. errno
    // is read before close, which may overwrite it.
    if (flock(fd, LOCK_EX | LOCK_NB) == 0) return fd;
    *otherGame = errno == EWOULDBLOCK;
    *error = std::strerror(errno);
    close(fd);
    return -1;
}

bool MissingOrEmpty(const std::filesystem::path& file) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(file, ec);
    // file_size also fails for something that exists but has no size to give, such as a directory,
    // so an error alone does not mean the file is missing.
    return ec ? !std::filesystem::exists(file, ec) : size == 0;
}

}  // namespace

std::unique_ptr<SqliteStore> SqliteStore::Open(const std::filesystem::path& dir, LogFn log) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) return InMemory(dir, ec.message(), std::move(log));

    const std::filesystem::path file = dir / kFileName;
    KeyMap<int32_t> ints;
    KeyMap<std::string> texts;
    // Moves the log and both maps into the new store, so it can run only once, and anything to be
    // logged must be logged before it.
    const auto store = [&](Trouble trouble, int lockFd, std::unique_ptr<SqliteDatabase> db) {
        return std::unique_ptr<SqliteStore>(new SqliteStore(
            std::move(log), dir, file, trouble, lockFd, std::move(db), std::move(ints), std::move(texts)));
    };
    // The progress on disk, shown while it cannot be written. A file that exists but cannot even be
    // read leaves nothing to show, and nothing of this run may later be written over it.
    const auto readOnly = [&](Trouble trouble, const std::string& reason, int lockFd) {
        std::string error;
        const bool fresh = MissingOrEmpty(file);
        // A missing or empty file skips the snapshot, as there is nothing to read. If the read
        // fails while another game holds the folder, the state stays OtherGame, which already
        // keeps this run's writes off the file.
        if (!fresh && !SqliteDatabase::ReadSnapshot(file, ints, texts, &error) &&
            trouble != Trouble::OtherGame) {
            if (log)
                log("Cannot use the saved state " + file.string() + " (" + reason + "; reading it: " + error +
                    "). Progress made in this run will not be kept.");
            return store(Trouble::NotKept, lockFd, nullptr);
        }
        if (log && trouble == Trouble::OtherGame)
            log("Another CityDrive is using the saved state in " + dir.string() + " (it holds " +
                std::string(kLockName) +
                "). This one shows the progress saved there but keeps nothing of "
                "this run: close the other game first, or give this one its own --save-dir.");
        else if (log)
            log("Cannot write the saved state " + file.string() + " (" + reason +
                "). The progress saved there " + (fresh ? "(none yet) " : "") +
                "is shown; changes are kept in memory and written as soon as the disk takes them.");
        return store(trouble, lockFd, nullptr);
    };

    std::string error;
    bool otherGame = false;
    const int lockFd = TakeLock(dir, &error, &otherGame);
    // A lock that fails for a reason other than another game, such as a read-only folder, gives an
    // Unsaved store without a lock; Reopen tries to take it later.
    if (lockFd < 0) return readOnly(otherGame ? Trouble::OtherGame : Trouble::Unsaved, error, -1);

    OpenFailure failure;
    std::unique_ptr<SqliteDatabase> db = SqliteDatabase::Open(file, ints, texts, &failure);
    if (!db && failure.damaged) {
        const std::filesystem::path aside = MoveAside(file, &error);
        if (aside.empty()) {
            close(lockFd);
            return InMemory(dir, "the damaged file " + file.string() + " could not be moved aside: " + error,
                            std::move(log));
        }
        if (log)
            log("The saved state " + file.string() + " could not be used (" + failure.reason +
                "); moved it to " + aside.string() + " and started a fresh saved state.");
        // The refused open may have loaded some rows before it failed, and they must not leak into
        // the fresh store.
        ints.clear();
        texts.clear();
        // SqliteDatabase::Open reports a reason it finds already set, so a leftover one would be
        // given as the cause of a second failure.
        failure = {};
        db = SqliteDatabase::Open(file, ints, texts, &failure);
    }
    if (db) return store(Trouble::None, lockFd, std::move(db));
    if (failure.newer) {
        close(lockFd);
        if (log)
            log("The saved state " + file.string() + " cannot be read: " + failure.reason +
                ". Progress made in this run will not be kept.");
        return store(Trouble::NotKept, -1, nullptr);
    }
    // Still this game's folder: the lock is kept while the file waits to be written.
    ints.clear();
    texts.clear();
    // The maps are emptied first because ReadSnapshot replaces them only when it succeeds; rows
    // from a partial load would otherwise be shown as progress.
    return readOnly(Trouble::Unsaved, failure.reason, lockFd);
}

std::unique_ptr<SqliteStore> SqliteStore::InMemory(const std::filesystem::path& dir, std::string_view reason,
                                                   LogFn log) {
    if (log)
        log("Cannot keep the saved state in " + dir.string() + " (" + std::string(reason) +
            "). Make that folder writable, or start the game with --save-dir and a writable folder. "
            "Progress made in this run will not be kept.");
    return std::unique_ptr<SqliteStore>(
        new SqliteStore(std::move(log), dir, {}, Trouble::NotKept, -1, nullptr, {}, {}));
}

// A NotKept store gets an empty path whatever the caller passed, so file() names no file that this
// run does not write.
SqliteStore::SqliteStore(LogFn log, std::filesystem::path dir, std::filesystem::path file, Trouble trouble,
                         int lockFd, std::unique_ptr<SqliteDatabase> db, KeyMap<int32_t> ints,
                         KeyMap<std::string> texts)
    : log_(std::move(log)),
      dir_(std::move(dir)),
      file_(trouble == Trouble::NotKept ? std::filesystem::path() : std::move(file)),
      trouble_(trouble),
      lockFd_(lockFd),
      db_(std::move(db)),
      ints_(std::move(ints)),
      texts_(std::move(texts)) {}

// Closing again after an explicit Close is harmless: by then there is no connection, no lock and
// no Unsaved state left to act on.
SqliteStore::~SqliteStore() {
    Close();
}

// A missing key reads as 0, the same as a stored 0.
int32_t SqliteStore::ReadInt(std::string_view key) const {
    std::lock_guard cache(cacheLock_);
    const auto it = ints_.find(key);
    return it == ints_.end() ? 0 : it->second;
}

// Both maps are copied under one hold of the lock, so numbers and texts come from the same moment.
// Writes of a batch still open are included, since they enter memory at once.
SavedSnapshot SqliteStore::Snapshot() const {
    SavedSnapshot snapshot;
    std::lock_guard cache(cacheLock_);
    snapshot.ints.assign(ints_.begin(), ints_.end());
    snapshot.texts.assign(texts_.begin(), texts_.end());
    return snapshot;
}

// The returned reference keeps its text until the same thread reads that key again, which may
// overwrite it in place. A missing key gives the store's own empty string.
const std::string& SqliteStore::ReadText(std::string_view key) const {
    // The reader gets its own thread's copy of the value: a write, on any thread, replaces the store's
    // string and never the one a reader holds. Each key's copy is made once per thread and then
    // reassigned in place, so reading a key every frame allocates nothing once its value has fitted.
    thread_local KeyMap<std::string> copies;
    auto copy = copies.find(key);
    // A first read of a 100-byte value finds no copy, reserves 100 bytes and goes round again to
    // fill it. If another thread stores 300 bytes in between, the capacity check fails once more
    // and the next pass reserves 300.
    for (;;) {
        size_t size = 0;
        {
            std::lock_guard cache(cacheLock_);
            const auto it = texts_.find(key);
            if (it == texts_.end()) return noText_;
            if (copy != copies.end() && copy->second.capacity() >= it->second.size()) {
                copy->second.assign(it->second);
                return copy->second;
            }
            size = it->second.size();
        }
        // The first read of the key on this thread, or a longer value than before: room is made
        // outside the spinlock, so no allocation keeps the main loop's reads waiting.
        if (copy == copies.end()) copy = copies.emplace(key, std::string()).first;
        copy->second.reserve(size);
    }
}

bool SqliteStore::Writing() const {
    return db_ && !batchFailed_ && unsavedInts_.empty() && unsavedTexts_.empty();
}

// Only keys are noted, because WriteUnsaved takes the values from memory: a key written five times
// while waiting is written once, with its last value. Within a batch even accepted writes are
// noted, as the commit can still fail.
void SqliteStore::Keep(std::string_view key, bool onDisk, KeySet& batch, KeySet& unsaved) {
    if (batchDepth_ > 0)
        batch.emplace(key);
    else if (!onDisk && trouble() == Trouble::Unsaved)
        unsaved.emplace(key);
}

void SqliteStore::WriteInt(std::string_view key, int32_t value) {
    std::lock_guard disk(diskMutex_);
    bool onDisk = false;
    if (Writing()) {
        std::string error;
        onDisk = db_->WriteInt(key, value, &error);
        // Must come before Keep, which notes a refused key outside a batch only once the state is
        // Unsaved.
        if (!onDisk) Failed(error);
    }
    Keep(key, onDisk, batchInts_, unsavedInts_);
    // Memory takes the value even when the disk refused it, so reads see the latest write and a
    // retry has something to write.
    std::lock_guard cache(cacheLock_);
    const auto it = ints_.find(key);
    if (it == ints_.end())
        ints_.emplace(key, value);
    else
        it->second = value;
}

void SqliteStore::WriteText(std::string_view key, std::string_view value) {
    // Copied before taking the spinlock, so a long text does not keep the main loop's reads waiting.
    std::string copy(value);
    std::lock_guard disk(diskMutex_);
    bool onDisk = false;
    if (Writing()) {
        std::string error;
        onDisk = db_->WriteText(key, value, &error);
        if (!onDisk) Failed(error);
    }
    Keep(key, onDisk, batchTexts_, unsavedTexts_);
    std::lock_guard cache(cacheLock_);
    const auto it = texts_.find(key);
    if (it == texts_.end())
        texts_.emplace(key, std::move(copy));
    else
        it->second = std::move(copy);
}

// Leaves the disk mutex locked on return; the matching EndBatch unlocks it. The mutex is
// recursive, so the same thread can write and nest batches meanwhile.
void SqliteStore::BeginBatch() {
    diskMutex_.lock();
    if (batchDepth_++ > 0) return;
    batchFailed_ = false;
    std::string error;
    // The depth is already 1 here, so a failed begin marks the batch as failed. Without that mark,
    // its writes would each commit on their own.
    if (Writing() && !db_->Begin(&error)) Failed(error);
}

void SqliteStore::EndBatch() {
    // The depth is already 0 if Close ended the batch; then only the mutex is left to release.
    if (batchDepth_ > 0 && --batchDepth_ == 0) FinishBatch();
    diskMutex_.unlock();
}

// Both callers bring the depth to 0 first. If the third of three writes is refused, the first two
// are rolled back and all three keys join the kept writes.
void SqliteStore::FinishBatch() {
    bool onDisk = false;
    if (db_ && batchFailed_) {
        db_->Rollback();
    } else if (Writing()) {
        std::string error;
        onDisk = db_->Commit(&error);
        if (!onDisk) Failed(error);
    }
    // A batch reaches the disk whole or waits whole: every key of it joins the kept writes.
    if (!onDisk && trouble() == Trouble::Unsaved) {
        unsavedInts_.merge(batchInts_);
        unsavedTexts_.merge(batchTexts_);
    }
    // merge leaves behind the keys that were already among the kept writes, so the batch sets
    // still need clearing.
    batchInts_.clear();
    batchTexts_.clear();
    batchFailed_ = false;
}

bool SqliteStore::persistent() const {
    std::lock_guard disk(diskMutex_);
    return db_ != nullptr;
}

void SqliteStore::RetryUnsaved() {
    if (trouble() != Trouble::Unsaved) return;
    // Never keeps the frame waiting for another thread's write: the next frame tries again.
    std::unique_lock disk(diskMutex_, std::try_to_lock);
    // try_lock succeeds on a recursive mutex its own thread already holds, so the depth is checked
    // too; a retry inside an open batch would try to begin a second transaction.
    if (!disk || batchDepth_ > 0) return;
    const auto now = std::chrono::steady_clock::now();
    if (now < nextRetry_) return;
    // Set before the attempt, so a failed one also waits the full interval.
    nextRetry_ = now + kRetryInterval;
    WriteUnsaved();
}

bool SqliteStore::Reopen() {
    std::string error;
    bool otherGame = false;
    const int lockFd = lockFd_ >= 0 ? lockFd_ : TakeLock(dir_, &error, &otherGame);
    if (lockFd < 0) return false;
    // Stored before the file is opened, so the lock stays held if opening fails and the next
    // attempt reuses it.
    lockFd_ = lockFd;
    KeyMap<int32_t> ints;
    KeyMap<std::string> texts;
    OpenFailure failure;
    std::unique_ptr<SqliteDatabase> db = SqliteDatabase::Open(file_, ints, texts, &failure);
    if (!db) return false;
    // What the file holds counts where this run wrote nothing; this run's writes are kept, to come.
    {
        // With A=5 waiting here and A=3, B=7 in the file, memory ends up with A=5 and B=7.
        std::lock_guard cache(cacheLock_);
        for (auto& [key, value] : ints)
            if (!unsavedInts_.count(key)) ints_.insert_or_assign(key, value);
        for (auto& [key, value] : texts)
            if (!unsavedTexts_.count(key)) texts_.insert_or_assign(key, std::move(value));
    }
    db_ = std::move(db);
    return true;
}

// The caller holds the disk mutex with no batch open. On failure the key sets stay as they were,
// so the next attempt writes everything again.
bool SqliteStore::WriteUnsaved() {
    if (!db_ && !Reopen()) return false;
    const size_t count = unsavedInts_.size() + unsavedTexts_.size();
    std::string error;
    bool ok = db_->Begin(&error);
    for (auto it = unsavedInts_.begin(); ok && it != unsavedInts_.end(); ++it)
        ok = db_->WriteInt(*it, ReadInt(*it), &error);
    for (auto it = unsavedTexts_.begin(); ok && it != unsavedTexts_.end(); ++it) {
        std::string value;
        {
            // The text is copied out so that the spinlock is free again before the disk write
            // starts.
            std::lock_guard cache(cacheLock_);
            const auto found = texts_.find(*it);
            if (found != texts_.end()) value = found->second;
        }
        ok = db_->WriteText(*it, value, &error);
    }
    if (ok) ok = db_->Commit(&error);
    if (!ok) {
        // Does nothing if the begin failed or Commit has already rolled back.
        db_->Rollback();
        return false;
    }
    unsavedInts_.clear();
    unsavedTexts_.clear();
    trouble_.store(Trouble::None, std::memory_order_relaxed);
    Report("The saved state is on disk again: " + std::to_string(count) + " kept change" +
           (count == 1 ? "" : "s") + " written to " + file_.string() + ".");
    return true;
}

void SqliteStore::Flush() {
    std::lock_guard disk(diskMutex_);
    if (batchDepth_ > 0) return;
    // Ignores the retry interval. If the kept writes still cannot be written, there is no point in
    // a checkpoint.
    if (trouble() == Trouble::Unsaved && !WriteUnsaved()) return;
    if (!db_) return;
    std::string error;
    if (!db_->Checkpoint(&error))
        Report("Could not checkpoint the saved state " + file_.string() + " (" + error +
               "); it is kept in its write-ahead log.");
}

void SqliteStore::Close() {
    std::lock_guard disk(diskMutex_);
    // An open batch ends here; its own EndBatch later finds nothing left to do.
    if (batchDepth_ > 0) {
        // Zeroed before finishing, so the EndBatch still to come does not finish the batch a
        // second time.
        batchDepth_ = 0;
        FinishBatch();
    }
    if (trouble() == Trouble::Unsaved && !WriteUnsaved()) {
        const size_t count = unsavedInts_.size() + unsavedTexts_.size();
        if (count > 0)
            Report("The game closes with " + std::to_string(count) + " change" + (count == 1 ? "" : "s") +
                   " the disk did not take; they are lost. Free some space on the disk holding " +
                   dir_.string() + ", or make it writable.");
        unsavedInts_.clear();
        unsavedTexts_.clear();
    }
    // The connection closes before the lock is released, so another game cannot take the folder
    // while this one is still finishing with the file.
    db_.reset();
    if (lockFd_ >= 0) close(lockFd_);
    lockFd_ = -1;
    // Left as Unsaved, later writes would pile up as kept and RetryUnsaved would open the file
    // again after the close.
    if (trouble() == Trouble::Unsaved) trouble_.store(Trouble::NotKept, std::memory_order_relaxed);
}

// Callers hold the disk mutex, so the log function must not wait for another thread that needs it.
void SqliteStore::Report(std::string_view line) const {
    if (log_) log_(line);
}

void SqliteStore::Failed(const std::string& error) {
    // Comes before the early return because a batch must be marked failed even when the trouble
    // has already been reported.
    if (batchDepth_ > 0) batchFailed_ = true;
    if (trouble() == Trouble::Unsaved) return;
    trouble_.store(Trouble::Unsaved, std::memory_order_relaxed);
    Report("Could not write the saved state to " + file_.string() + " (" + error +
           "). The change and every later one are kept in memory and written as soon as the disk takes "
           "them; until then they would be lost if the game closed.");
}

}  // namespace cd
