/*
 * Keeps the settings in one SQLite table, a row per key, and sorts SQLite's errors into kinds of
 * trouble for the caller. open() checks the file, then, if it may write, sets the journal mode,
 * creates the table and prepares the two statements that write() reuses for each frame. readAll()
 * needs only the open connection. The methods share db_, which also holds SQLite's last error
 * text, so failure() has to run before another call replaces it.
 */
#include "platform/settings/settings_database.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <cctype>
#include <limits>
#include <system_error>

#include "platform/core/log.h"

namespace qb {
namespace {

// Only this copy of the game writes the file, so a wait means trouble; a frame
// must not stall on it for long.
constexpr int kBusyMillis = 20;

// The value column has no declared type, so SQLite keeps each value as it was bound. readAll()
// depends on this to tell the types apart: in a numeric column the text "12" would come back as an
// integer.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID";
constexpr const char* kUpsert = "INSERT OR REPLACE INTO settings(key, value) VALUES(?1, ?2)";
constexpr const char* kErase = "DELETE FROM settings WHERE key = ?1";
constexpr const char* kSelectAll = "SELECT key, value FROM settings";

bool damagedCode(int code) {
    // Extended codes carry the primary code in their low byte: 267 & 0xFF is 11, SQLITE_CORRUPT.
    int primary = code & 0xFF;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// A file or folder the game may not write: the file itself may be sound.
bool unwritableCode(int code) {
    int primary = code & 0xFF;
    return primary == SQLITE_READONLY || primary == SQLITE_CANTOPEN || primary == SQLITE_PERM;
}

// A file name as a URI, every byte outside the plain set percent-encoded.
std::string fileUri(const std::filesystem::path& file, const char* query) {
    // Unencoded, a '?' or '#' in a folder name would end the path early and a '%' would start an
    // escape. A space becomes %20.
    std::string uri = "file:";
    for (unsigned char c : file.string()) {
        bool plain = std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~';
        uri += plain ? std::string(1, static_cast<char>(c)) : fmt::format("%{:02X}", c);
    }
    return uri + query;
}

// Finalizes a statement when it goes out of scope.
struct Prepared {
    sqlite3_stmt* statement = nullptr;
    // Finalizing null does nothing, so a failed prepare needs no check.
    ~Prepared() { sqlite3_finalize(statement); }
};

}  // namespace

SettingsDatabase::~SettingsDatabase() { close(); }

void SettingsDatabase::close() {
    // Statements go before the connection, since sqlite3_close() refuses while any are left. Null
    // members are accepted, so close() may be called at any time, also twice.
    sqlite3_finalize(upsert_);
    sqlite3_finalize(erase_);
    upsert_ = erase_ = nullptr;
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
}

// The code outranks the caller's onFailure: damage and missing write access are recognized
// wherever they show up. Other codes, such as a full disk, keep the kind the caller gave.
DatabaseResult SettingsDatabase::failure(int code, const char* step, DatabaseTrouble onFailure) const {
    const char* detail = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(code);
    DatabaseTrouble trouble = onFailure;
    if (damagedCode(code)) trouble = DatabaseTrouble::Damaged;
    if (unwritableCode(code)) trouble = DatabaseTrouble::Unwritable;
    return {trouble, fmt::format("{}: {}", step, detail)};
}

DatabaseResult SettingsDatabase::exec(const char* sql, DatabaseTrouble onFailure) {
    int rc = sqlite3_exec(db_, sql, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return failure(rc, sql, onFailure);
    return {};
}

DatabaseResult SettingsDatabase::open(const std::filesystem::path& file, bool readOnly) {
    close();
    // Without its own mutex the connection must not be used by two threads at once. The URI flag
    // is what makes SQLite read the query part of the name.
    int flags = SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_URI |
                (readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    // Reading a write-ahead file needs its shared-memory companion, which a
    // folder that cannot be written cannot hold. A file closed cleanly has no
    // log beside it and is read as it stands.
    std::error_code ec;
    bool cleanlyClosed = !std::filesystem::exists(file.string() + "-wal", ec);
    // An immutable file is read without locks or shared memory, but also without its log. With a
    // log present that would hide the latest commits, so the option is left off.
    std::string uri = fileUri(file, readOnly && cleanlyClosed ? "?immutable=1" : "");
    int rc = sqlite3_open_v2(uri.c_str(), &db_, flags, nullptr);
    if (rc != SQLITE_OK) {
        // The message is taken before close(), as it lives in the handle. SQLite usually hands
        // back a handle even when opening fails, and that must be closed too.
        DatabaseResult r = failure(rc, "open", DatabaseTrouble::Unwritable);
        close();
        return r;
    }
    sqlite3_busy_timeout(db_, kBusyMillis);
    // Asked to write a protected file, SQLite may open it for reading and still report success, so
    // the mode is checked here.
    if (!readOnly && sqlite3_db_readonly(db_, "main") == 1)
        return {DatabaseTrouble::Unwritable, fmt::format("{} is read-only", file.string())};
    // Checked before anything is written, so that a damaged file is kept as it was found.
    if (auto r = checkIntegrity(); !r.ok()) return r;
    if (auto r = checkTable(); !r.ok()) return r;
    // The steps below write to the file. Stopping here leaves upsert_ null, by which write() knows
    // to refuse.
    if (readOnly) return {};
    if (auto r = exec("PRAGMA journal_mode=WAL", DatabaseTrouble::Unwritable); !r.ok()) return r;
    // In write-ahead mode a normal sync still keeps every transaction whole.
    if (auto r = exec("PRAGMA synchronous=NORMAL", DatabaseTrouble::Unwritable); !r.ok()) return r;
    if (auto r = exec(kSchema, DatabaseTrouble::Unwritable); !r.ok()) return r;
    return prepareStatements();
}

// A file without our table is a fresh one; a table of another shape is not ours to write.
DatabaseResult SettingsDatabase::checkTable() {
    Prepared probe;
    int rc = sqlite3_prepare_v2(db_, "SELECT count(*) FROM sqlite_master WHERE name = 'settings'", -1,
                                &probe.statement, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_step(probe.statement);
    // A failed prepare skips the step and also lands here with its own code.
    if (rc != SQLITE_ROW) return failure(rc, "schema", DatabaseTrouble::Damaged);
    if (sqlite3_column_int(probe.statement, 0) == 0) return {};
    // Compiling the query is enough to show that both columns exist; it is never run.
    Prepared select;
    rc = sqlite3_prepare_v2(db_, kSelectAll, -1, &select.statement, nullptr);
    if (rc != SQLITE_OK) return failure(rc, "schema", DatabaseTrouble::Damaged);
    return {};
}

DatabaseResult SettingsDatabase::checkIntegrity() {
    Prepared check;
    int rc = sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &check.statement, nullptr);
    if (rc != SQLITE_OK) return failure(rc, "quick_check", DatabaseTrouble::Damaged);
    rc = sqlite3_step(check.statement);
    if (rc != SQLITE_ROW) return failure(rc, "quick_check", DatabaseTrouble::Damaged);
    // A sound file answers with the single row "ok"; otherwise the first row names a problem and
    // becomes the message. The text belongs to the statement, which outlives the formatting.
    auto verdict = reinterpret_cast<const char*>(sqlite3_column_text(check.statement, 0));
    if (!verdict || std::string_view(verdict) != "ok")
        return {DatabaseTrouble::Damaged,
                fmt::format("integrity check: {}", verdict ? verdict : "no answer")};
    return {};
}

// Runs after the table is created, because compiling looks the table up.
DatabaseResult SettingsDatabase::prepareStatements() {
    int rc = sqlite3_prepare_v2(db_, kUpsert, -1, &upsert_, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_prepare_v2(db_, kErase, -1, &erase_, nullptr);
    if (rc != SQLITE_OK) return failure(rc, "prepare", DatabaseTrouble::Damaged);
    return {};
}

// Rows are added to what `out` already holds, and after a failure those read so far remain in it.
DatabaseResult SettingsDatabase::readAll(std::map<std::string, SettingValue, std::less<>>& out) {
    Prepared select;
    int rc = sqlite3_prepare_v2(db_, kSelectAll, -1, &select.statement, nullptr);
    if (rc != SQLITE_OK) return failure(rc, "read", DatabaseTrouble::Damaged);
    while ((rc = sqlite3_step(select.statement)) == SQLITE_ROW) {
        sqlite3_stmt* row = select.statement;
        std::string key(reinterpret_cast<const char*>(sqlite3_column_text(row, 0)),
                        static_cast<size_t>(sqlite3_column_bytes(row, 0)));
        switch (sqlite3_column_type(row, 1)) {
            case SQLITE_INTEGER: {
                sqlite3_int64 v = sqlite3_column_int64(row, 1);
                // 3000000000 is skipped here; a plain cast would usually turn it into -1294967296.
                // The break leaves the switch, so reading goes on with the next row.
                if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) {
                    log::warning("stored setting {} is out of range; ignored", key);
                    break;
                }
                out[key] = static_cast<int>(v);
                break;
            }
            case SQLITE_FLOAT:
                out[key] = static_cast<float>(sqlite3_column_double(row, 1));
                break;
            case SQLITE_TEXT:
                out[key] = std::string(reinterpret_cast<const char*>(sqlite3_column_text(row, 1)),
                                       static_cast<size_t>(sqlite3_column_bytes(row, 1)));
                break;
            default:
                log::warning("stored setting {} has no usable value; ignored", key);
                break;
        }
    }
    // The loop also ends on an error, and a partial read must not pass for a whole one.
    if (rc != SQLITE_DONE) return failure(rc, "read", DatabaseTrouble::Damaged);
    return {};
}

bool SettingsDatabase::bindValue(sqlite3_stmt* statement, int index, const SettingValue& value) {
    int rc = SQLITE_OK;
    if (auto* i = std::get_if<int>(&value)) {
        rc = sqlite3_bind_int(statement, index, *i);
    } else if (auto* f = std::get_if<float>(&value)) {
        rc = sqlite3_bind_double(statement, index, static_cast<double>(*f));
    } else {
        const std::string& s = std::get<std::string>(value);
        // SQLITE_STATIC means SQLite keeps the pointer and makes no copy, so the text must stay
        // unchanged until run() clears the bindings. In write() it belongs to the caller's map.
        rc = sqlite3_bind_text(statement, index, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
    }
    return rc == SQLITE_OK;
}

DatabaseResult SettingsDatabase::run(sqlite3_stmt* statement, const char* step) {
    int rc = sqlite3_step(statement);
    // Done on failure as well, so that the statement can take the next key and holds no pointer
    // into the caller's data.
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    if (rc != SQLITE_DONE) return failure(rc, step, DatabaseTrouble::Unwritable);
    return {};
}

// The order matters: wipe, erase, then write. After deleteAll() and setInt("a", 1) the table is
// emptied first and ends up holding just "a". The first failure stops both loops through r.ok()
// and the transaction is undone.
DatabaseResult SettingsDatabase::write(const std::map<std::string, SettingValue, std::less<>>& changed,
                                       const std::set<std::string, std::less<>>& erased, bool wipe) {
    if (!upsert_) return {DatabaseTrouble::Unwritable, "the file is open for reading only"};
    // Taking the write lock up front: a frame either gets the file or waits.
    if (auto r = exec("BEGIN IMMEDIATE", DatabaseTrouble::Unwritable); !r.ok()) return r;
    DatabaseResult r;
    if (wipe) r = exec("DELETE FROM settings", DatabaseTrouble::Unwritable);
    for (auto it = erased.begin(); r.ok() && it != erased.end(); ++it) {
        sqlite3_bind_text(erase_, 1, it->data(), static_cast<int>(it->size()), SQLITE_STATIC);
        r = run(erase_, "erase");
    }
    for (auto it = changed.begin(); r.ok() && it != changed.end(); ++it) {
        sqlite3_bind_text(upsert_, 1, it->first.data(), static_cast<int>(it->first.size()), SQLITE_STATIC);
        if (!bindValue(upsert_, 2, it->second)) {
            // bindValue() tells only that it failed, so the code is fetched from the connection,
            // before the reset can change it. run() is not reached, hence the same cleanup here.
            r = failure(sqlite3_errcode(db_), "bind", DatabaseTrouble::Unwritable);
            sqlite3_reset(upsert_);
            sqlite3_clear_bindings(upsert_);
        } else {
            r = run(upsert_, "write");
        }
    }
    if (r.ok()) r = exec("COMMIT", DatabaseTrouble::Unwritable);
    // Some errors make SQLite roll back by itself, and autocommit is then on again. Otherwise, as
    // after a COMMIT that found the file busy, the transaction is still open and would make the
    // next BEGIN fail.
    if (!r.ok() && sqlite3_get_autocommit(db_) == 0) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    return r;
}

}  // namespace qb
