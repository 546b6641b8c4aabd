#include "platform/store/SqliteStore.h"

#include <system_error>
#include <utility>

#include "platform/store/SaveFileAside.h"
#include "platform/store/SqliteDatabase.h"

namespace cd {

std::unique_ptr<SqliteStore> SqliteStore::Open(const std::filesystem::path& dir, LogFn log) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) return InMemory(dir, ec.message(), std::move(log));

    const std::filesystem::path file = dir / kFileName;
    KeyMap<int32_t> ints;
    KeyMap<std::string> texts;
    OpenFailure failure;
    std::unique_ptr<SqliteDatabase> db = SqliteDatabase::Open(file, ints, texts, &failure);
    if (!db && failure.damaged) {
        std::string error;
        const std::filesystem::path aside = MoveAside(file, &error);
        if (aside.empty())
            return InMemory(dir, "the damaged file " + file.string() + " could not be moved aside: " + error,
                            std::move(log));
        if (log)
            log("The saved state " + file.string() + " could not be used (" + failure.reason +
                "); moved it to " + aside.string() + " and started a fresh saved state.");
        ints.clear();
        texts.clear();
        db = SqliteDatabase::Open(file, ints, texts, &failure);
    }
    if (!db) return InMemory(dir, failure.reason, std::move(log));
    return std::unique_ptr<SqliteStore>(
        new SqliteStore(std::move(log), file, std::move(db), std::move(ints), std::move(texts)));
}

std::unique_ptr<SqliteStore> SqliteStore::InMemory(const std::filesystem::path& dir, std::string_view reason,
                                                   LogFn log) {
    if (log)
        log("Cannot keep the saved state in " + dir.string() + " (" + std::string(reason) +
            "). Make that folder writable, or start the game with --save-dir and a writable folder. "
            "Progress made in this run will not be kept.");
    return std::unique_ptr<SqliteStore>(new SqliteStore(std::move(log), {}, nullptr, {}, {}));
}

SqliteStore::SqliteStore(LogFn log, std::filesystem::path file, std::unique_ptr<SqliteDatabase> db,
                         KeyMap<int32_t> ints, KeyMap<std::string> texts)
    : log_(std::move(log)),
      file_(std::move(file)),
      db_(std::move(db)),
      ints_(std::move(ints)),
      texts_(std::move(texts)) {}

SqliteStore::~SqliteStore() {
    Close();
}

int32_t SqliteStore::ReadInt(std::string_view key) const {
    std::lock_guard cache(cacheLock_);
    const auto it = ints_.find(key);
    return it == ints_.end() ? 0 : it->second;
}

const std::string& SqliteStore::ReadText(std::string_view key) const {
    // The reader gets its own thread's copy of the value: a write, on any thread, replaces the store's
    // string and never the one a reader holds. Each key's copy is made once per thread and then
    // reassigned in place, so reading a key every frame allocates nothing once its value has fitted.
    thread_local KeyMap<std::string> copies;
    auto copy = copies.find(key);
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

void SqliteStore::WriteInt(std::string_view key, int32_t value) {
    std::lock_guard disk(diskMutex_);
    if (db_) {
        std::string error;
        Saved(db_->WriteInt(key, value, &error), error);
    }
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
    if (db_) {
        std::string error;
        Saved(db_->WriteText(key, value, &error), error);
    }
    std::lock_guard cache(cacheLock_);
    const auto it = texts_.find(key);
    if (it == texts_.end())
        texts_.emplace(key, std::move(copy));
    else
        it->second = std::move(copy);
}

void SqliteStore::BeginBatch() {
    diskMutex_.lock();
    if (batchDepth_++ == 0 && db_) {
        std::string error;
        Saved(db_->Begin(&error), error);
    }
}

void SqliteStore::EndBatch() {
    if (batchDepth_ > 0 && --batchDepth_ == 0 && db_) {
        std::string error;
        Saved(db_->Commit(&error), error);
    }
    diskMutex_.unlock();
}

bool SqliteStore::persistent() const {
    std::lock_guard disk(diskMutex_);
    return db_ != nullptr;
}

void SqliteStore::Flush() {
    std::lock_guard disk(diskMutex_);
    if (!db_ || batchDepth_ > 0) return;
    std::string error;
    if (!db_->Checkpoint(&error))
        Report("Could not checkpoint the saved state " + file_.string() + " (" + error +
               "); it is kept in its write-ahead log.");
}

void SqliteStore::Close() {
    std::lock_guard disk(diskMutex_);
    if (!db_) return;
    if (batchDepth_ > 0) {
        std::string error;
        Saved(db_->Commit(&error), error);
    }
    db_.reset();
}

void SqliteStore::Report(std::string_view line) const {
    if (log_) log_(line);
}

void SqliteStore::Saved(bool ok, const std::string& error) {
    if (ok || failing_) {
        failing_ = !ok;
        return;
    }
    failing_ = true;
    Report("Could not write the saved state to " + file_.string() + " (" + error +
           "); changes made from now on may be lost when the game closes.");
}

}  // namespace cd
