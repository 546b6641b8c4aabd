#include "platform/store/SqliteDatabase.h"

#include <sqlite3.h>

#include <array>
#include <cstdlib>
#include <utility>

namespace cd {
namespace {

// Marks the file header of a CityDrive saved state ("CDSV"); any other value means the file belongs
// to some other program. kCreateSchema writes the same two numbers.
constexpr int kApplicationId = 1128551254;
constexpr int kSchemaVersion = 1;

// Keys and text values are blobs: blob keys compare with memcmp, exactly as the game's keys are
// compared, and blob values keep every byte, NULs included.
// Run inside the transaction that found the file still empty.
constexpr std::array kCreateSchema = {
    "PRAGMA application_id = 1128551254",
    "PRAGMA user_version = 1",
    "CREATE TABLE ints(key BLOB PRIMARY KEY NOT NULL, value INTEGER NOT NULL) WITHOUT ROWID",
    "CREATE TABLE texts(key BLOB PRIMARY KEY NOT NULL, value BLOB NOT NULL) WITHOUT ROWID",
};

// Another instance of the game may hold the file for a moment; wait for it rather than fail.
constexpr int kBusyTimeoutMs = 2000;

bool IsDamage(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

struct Finalizer {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using LocalStatement = std::unique_ptr<sqlite3_stmt, Finalizer>;

int PrepareLocal(sqlite3* db, const char* sql, LocalStatement& statement) {
    sqlite3_stmt* raw = nullptr;
    const int rc = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
    statement.reset(raw);
    return rc;
}

// Runs one fixed statement to the end; `first` gets the first column of the first row.
int Query(sqlite3* db, const char* sql, std::string* first = nullptr) {
    LocalStatement statement;
    int rc = PrepareLocal(db, sql, statement);
    if (rc != SQLITE_OK) return rc;
    bool firstRow = true;
    while ((rc = sqlite3_step(statement.get())) == SQLITE_ROW) {
        if (first && firstRow) {
            const unsigned char* text = sqlite3_column_text(statement.get(), 0);
            *first = text ? reinterpret_cast<const char*>(text) : "";
        }
        firstRow = false;
    }
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// A null pointer would bind SQL NULL, so an empty key or text binds a real, empty buffer.
int BindBytes(sqlite3_stmt* statement, int index, std::string_view bytes) {
    return sqlite3_bind_blob64(statement, index, bytes.empty() ? "" : bytes.data(), bytes.size(),
                               SQLITE_STATIC);
}

std::string ColumnBytes(sqlite3_stmt* statement, int column) {
    const void* data = sqlite3_column_blob(statement, column);
    const int size = sqlite3_column_bytes(statement, column);
    return data ? std::string(static_cast<const char*>(data), static_cast<std::size_t>(size)) : std::string();
}

// An empty file is ours to create (`fresh`); anything else must carry our mark, a version we know, and
// pass the integrity check. A file refused for what it holds gets its reason in `failure`.
int Examine(sqlite3* conn, bool* fresh, OpenFailure* failure) {
    std::string applicationId, objects;
    int code = Query(conn, "PRAGMA application_id", &applicationId);
    if (code == SQLITE_OK) code = Query(conn, "SELECT count(*) FROM sqlite_master", &objects);
    *fresh = code == SQLITE_OK && applicationId == "0" && objects == "0";
    if (code != SQLITE_OK || *fresh) return code;
    const auto refuse = [&](bool damaged, std::string reason) {
        failure->damaged = damaged;
        failure->reason = std::move(reason);
        return SQLITE_ERROR;
    };
    if (applicationId != std::to_string(kApplicationId))
        return refuse(true, "it is not a CityDrive saved state");
    std::string version;
    if ((code = Query(conn, "PRAGMA user_version", &version)) != SQLITE_OK) return code;
    if (std::atoi(version.c_str()) > kSchemaVersion) {
        failure->newer = true;
        return refuse(false, "it was saved by a newer version of CityDrive (saved-state version " + version +
                                 "), and this version reads version " + std::to_string(kSchemaVersion) +
                                 "; the file is left as it is for the newer version");
    }
    if (version != std::to_string(kSchemaVersion))
        return refuse(true, "its saved-state version " + version + " is not one this game wrote");
    std::string check;
    if ((code = Query(conn, "PRAGMA quick_check(1)", &check)) != SQLITE_OK) return code;
    if (check != "ok") return refuse(true, "its integrity check failed: " + check);
    return SQLITE_OK;
}

// Another instance may be creating the same fresh file: whoever takes the write lock first creates
// it, and the other finds it made when it looks again under the lock. On failure the caller rolls back.
int CreateSchema(sqlite3* conn, OpenFailure* failure) {
    int rc = Query(conn, "BEGIN IMMEDIATE");
    if (rc != SQLITE_OK) return rc;
    bool fresh = false;
    rc = Examine(conn, &fresh, failure);
    for (size_t i = 0; rc == SQLITE_OK && fresh && i < kCreateSchema.size(); ++i)
        rc = Query(conn, kCreateSchema[i]);
    return rc == SQLITE_OK ? Query(conn, "COMMIT") : rc;
}

}  // namespace

void SqliteDatabase::ConnectionCloser::operator()(sqlite3* db) const {
    sqlite3_close(db);
}

void SqliteDatabase::StatementDeleter::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

std::unique_ptr<SqliteDatabase> SqliteDatabase::Open(const std::filesystem::path& file, KeyMap<int32_t>& ints,
                                                     KeyMap<std::string>& texts, OpenFailure* failure) {
    sqlite3* raw = nullptr;
    // SqliteStore serialises every call, so SQLite's own per-call mutex would only cost time.
    int rc = sqlite3_open_v2(file.c_str(), &raw,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    std::unique_ptr<SqliteDatabase> db(new SqliteDatabase(raw));
    sqlite3* conn = db->db_.get();
    // A refused file is left as it was found: closing skips the checkpoint that would otherwise
    // fold (or delete) the log beside it.
    const auto refuse = [&](bool damaged, std::string reason) -> std::unique_ptr<SqliteDatabase> {
        if (conn) sqlite3_db_config(conn, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        failure->damaged = damaged;
        failure->reason = std::move(reason);
        return nullptr;
    };
    const auto refuseWith = [&](int code) {
        return refuse(IsDamage(code), conn ? sqlite3_errmsg(conn) : sqlite3_errstr(code));
    };
    if (rc != SQLITE_OK) return refuseWith(rc);
    sqlite3_extended_result_codes(conn, 1);
    sqlite3_busy_timeout(conn, kBusyTimeoutMs);

    bool fresh = false;
    const auto refused = [&](int code) {
        return failure->reason.empty() ? refuseWith(code) : refuse(failure->damaged, failure->reason);
    };
    if ((rc = Examine(conn, &fresh, failure)) != SQLITE_OK) return refused(rc);

    // A commit appends to the write-ahead log and, with synchronous=NORMAL, returns once the OS holds
    // the bytes: that survives the process being killed at any moment. A power cut may lose the
    // commits since the last checkpoint but cannot corrupt the file.
    if ((rc = Query(conn, "PRAGMA journal_mode = WAL")) != SQLITE_OK) return refuseWith(rc);
    if ((rc = Query(conn, "PRAGMA synchronous = NORMAL")) != SQLITE_OK) return refuseWith(rc);
    if (fresh && (rc = CreateSchema(conn, failure)) != SQLITE_OK) {
        auto refusal = refused(rc);
        Query(conn, "ROLLBACK");
        return refusal;
    }
    // Our mark with our tables missing is a damaged schema, not a disk problem.
    if ((rc = db->Prepare()) != SQLITE_OK)
        return refuse(IsDamage(rc) || (rc & 0xff) == SQLITE_ERROR, sqlite3_errmsg(conn));
    if ((rc = db->Load(ints, texts)) != SQLITE_OK) return refuseWith(rc);
    return db;
}

bool SqliteDatabase::ReadSnapshot(const std::filesystem::path& file, KeyMap<int32_t>& ints,
                                  KeyMap<std::string>& texts, std::string* error) {
    // Read-only first, which still reads the write-ahead log; where even the log's index cannot be
    // made (a full disk, a read-only folder) the file alone, as the last clean close left it.
    const std::string immutable = "file:" + file.string() + "?immutable=1";
    const std::pair<const char*, int> attempts[] = {
        {file.c_str(), SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX},
        {immutable.c_str(), SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_URI},
    };
    for (const auto& [name, flags] : attempts) {
        sqlite3* raw = nullptr;
        int rc = sqlite3_open_v2(name, &raw, flags, nullptr);
        std::unique_ptr<SqliteDatabase> db(new SqliteDatabase(raw));
        std::string applicationId, version;
        if (rc == SQLITE_OK) sqlite3_busy_timeout(raw, kBusyTimeoutMs);
        if (rc == SQLITE_OK) rc = Query(raw, "PRAGMA application_id", &applicationId);
        if (rc == SQLITE_OK) rc = Query(raw, "PRAGMA user_version", &version);
        if (rc == SQLITE_OK &&
            (applicationId != std::to_string(kApplicationId) || version != std::to_string(kSchemaVersion))) {
            *error = "it is not a saved state of this version of CityDrive";
            return false;
        }
        KeyMap<int32_t> readInts;
        KeyMap<std::string> readTexts;
        if (rc == SQLITE_OK) rc = db->Load(readInts, readTexts);
        if (rc == SQLITE_OK) {
            ints = std::move(readInts);
            texts = std::move(readTexts);
            return true;
        }
        *error = raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc);
    }
    return false;
}

int SqliteDatabase::Prepare() {
    const std::pair<const char*, Statement*> statements[] = {
        {"INSERT INTO ints(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value",
         &writeInt_},
        {"INSERT INTO texts(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value",
         &writeText_},
        {"BEGIN IMMEDIATE", &begin_},
        {"COMMIT", &commit_},
        {"ROLLBACK", &rollback_},
        {"PRAGMA wal_checkpoint(TRUNCATE)", &checkpoint_},
    };
    for (const auto& [sql, statement] : statements) {
        sqlite3_stmt* raw = nullptr;
        const int rc = sqlite3_prepare_v3(db_.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
        statement->reset(raw);
        if (rc != SQLITE_OK) return rc;
    }
    return SQLITE_OK;
}

int SqliteDatabase::Load(KeyMap<int32_t>& ints, KeyMap<std::string>& texts) {
    LocalStatement rows;
    int rc = PrepareLocal(db_.get(), "SELECT key, value FROM ints", rows);
    if (rc != SQLITE_OK) return rc;
    while ((rc = sqlite3_step(rows.get())) == SQLITE_ROW)
        ints.insert_or_assign(ColumnBytes(rows.get(), 0), sqlite3_column_int(rows.get(), 1));
    if (rc != SQLITE_DONE) return rc;

    rc = PrepareLocal(db_.get(), "SELECT key, value FROM texts", rows);
    if (rc != SQLITE_OK) return rc;
    while ((rc = sqlite3_step(rows.get())) == SQLITE_ROW)
        texts.insert_or_assign(ColumnBytes(rows.get(), 0), ColumnBytes(rows.get(), 1));
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

bool SqliteDatabase::Run(sqlite3_stmt* statement, std::string* error) {
    const int rc = sqlite3_step(statement);
    const bool ok = rc == SQLITE_DONE || rc == SQLITE_ROW;
    if (!ok) *error = sqlite3_errmsg(db_.get());
    sqlite3_reset(statement);
    return ok;
}

bool SqliteDatabase::WriteInt(std::string_view key, int32_t value, std::string* error) {
    sqlite3_stmt* statement = writeInt_.get();
    if (BindBytes(statement, 1, key) != SQLITE_OK || sqlite3_bind_int(statement, 2, value) != SQLITE_OK) {
        *error = sqlite3_errmsg(db_.get());
        return false;
    }
    return Run(statement, error);
}

bool SqliteDatabase::WriteText(std::string_view key, std::string_view value, std::string* error) {
    sqlite3_stmt* statement = writeText_.get();
    if (BindBytes(statement, 1, key) != SQLITE_OK || BindBytes(statement, 2, value) != SQLITE_OK) {
        *error = sqlite3_errmsg(db_.get());
        return false;
    }
    return Run(statement, error);
}

bool SqliteDatabase::Begin(std::string* error) {
    return Run(begin_.get(), error);
}

bool SqliteDatabase::Commit(std::string* error) {
    if (sqlite3_get_autocommit(db_.get())) return true;
    if (Run(commit_.get(), error)) return true;
    // A failed commit leaves the transaction open; end it, or every later write would wait inside a
    // transaction that never reaches the file.
    std::string ignored;
    Run(rollback_.get(), &ignored);
    return false;
}

void SqliteDatabase::Rollback() {
    if (sqlite3_get_autocommit(db_.get())) return;
    std::string ignored;
    Run(rollback_.get(), &ignored);
}

bool SqliteDatabase::Checkpoint(std::string* error) {
    sqlite3_stmt* statement = checkpoint_.get();
    const int rc = sqlite3_step(statement);
    // The row says whether the checkpoint was blocked (another process still reading an old frame).
    const bool blocked = rc == SQLITE_ROW && sqlite3_column_int(statement, 0) != 0;
    if (rc != SQLITE_ROW)
        *error = sqlite3_errmsg(db_.get());
    else if (blocked)
        *error = "another process is reading the file";
    sqlite3_reset(statement);
    return rc == SQLITE_ROW && !blocked;
}

}  // namespace cd
