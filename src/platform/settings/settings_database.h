#pragma once
// The SQLite side of the settings file: one table of key, typed value. Every
// call says whether it worked and, if not, whether the file is damaged or merely
// cannot be written.
#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "platform/settings/settings.h"

struct sqlite3;
struct sqlite3_stmt;

namespace qb {

enum class DatabaseTrouble { None, Damaged, Unwritable };

struct DatabaseResult {
    DatabaseTrouble trouble = DatabaseTrouble::None;
    std::string message;
    bool ok() const { return trouble == DatabaseTrouble::None; }
};

class SettingsDatabase {
public:
    SettingsDatabase() = default;
    SettingsDatabase(const SettingsDatabase&) = delete;
    SettingsDatabase& operator=(const SettingsDatabase&) = delete;
    ~SettingsDatabase();

    // Opens the file, creating it unless `readOnly`, and checks that it is sound.
    DatabaseResult open(const std::filesystem::path& file, bool readOnly);
    DatabaseResult readAll(std::map<std::string, SettingValue, std::less<>>& out);
    // One transaction: all of it lands or none.
    DatabaseResult write(const std::map<std::string, SettingValue, std::less<>>& changed,
                         const std::set<std::string, std::less<>>& erased, bool wipe);

private:
    DatabaseResult exec(const char* sql, DatabaseTrouble onFailure);
    DatabaseResult failure(int code, const char* step, DatabaseTrouble onFailure) const;
    DatabaseResult prepareStatements();
    DatabaseResult checkIntegrity();
    DatabaseResult checkTable();
    DatabaseResult run(sqlite3_stmt* statement, const char* step);
    bool bindValue(sqlite3_stmt* statement, int index, const SettingValue& value);
    void close();

    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* erase_ = nullptr;
};

}  // namespace qb
