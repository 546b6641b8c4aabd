// The saved-state file itself: one SQLite connection in WAL mode with its prepared statements.
// Every call runs fixed SQL with bound parameters; keys and values never become SQL text. Not
// thread-safe: SqliteStore serialises every call.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/store/KeyMap.h"

struct sqlite3;
struct sqlite3_stmt;

namespace cd {

/// Why a save file could not be opened.
struct OpenFailure {
    /// True when the file itself is unusable (not a database, damaged, another program's): moving it
    /// aside lets a fresh store start. False when the folder or the disk is the problem.
    bool damaged = false;
    /// True when a newer version of the game wrote the file: it is left alone, not moved aside.
    bool newer = false;
    std::string reason;
};

class SqliteDatabase {
  public:
    /// Opens or creates `file`, checks that it is a sound saved state and loads every value into
    /// `ints` and `texts`. Returns null and fills `failure` when it cannot be used.
    static std::unique_ptr<SqliteDatabase> Open(const std::filesystem::path& file, KeyMap<int32_t>& ints,
                                                KeyMap<std::string>& texts, OpenFailure* failure);
    SqliteDatabase(const SqliteDatabase&) = delete;
    SqliteDatabase& operator=(const SqliteDatabase&) = delete;

    /// Reads every value of a sound saved state without writing anything, not even the files beside it:
    /// what the player's progress is when the file cannot be opened for writing.
    static bool ReadSnapshot(const std::filesystem::path& file, KeyMap<int32_t>& ints,
                             KeyMap<std::string>& texts, std::string* error);

    /// Outside a transaction each write is committed (handed to the OS) before it returns.
    bool WriteInt(std::string_view key, int32_t value, std::string* error);
    bool WriteText(std::string_view key, std::string_view value, std::string* error);
    bool Begin(std::string* error);
    /// Commits the open transaction; succeeds with nothing to do when none is open.
    bool Commit(std::string* error);
    /// Ends the open transaction with none of its writes.
    void Rollback();
    /// Copies the write-ahead log into the main file, synced, and empties the log.
    bool Checkpoint(std::string* error);

  private:
    struct ConnectionCloser {
        void operator()(sqlite3* db) const;
    };
    struct StatementDeleter {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

    explicit SqliteDatabase(sqlite3* db) : db_(db) {}
    int Prepare();
    int Load(KeyMap<int32_t>& ints, KeyMap<std::string>& texts);
    bool Run(sqlite3_stmt* statement, std::string* error);

    // Declared first so it closes after every statement is finalised.
    std::unique_ptr<sqlite3, ConnectionCloser> db_;
    Statement writeInt_;
    Statement writeText_;
    Statement begin_;
    Statement commit_;
    Statement rollback_;
    Statement checkpoint_;
};

}  // namespace cd
