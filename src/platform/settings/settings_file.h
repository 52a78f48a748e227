#pragma once
// The settings store on disk: one SQLite file in the game's data folder, in
// write-ahead mode, written once a frame in one transaction. Values keep their
// type. A damaged file is moved aside and the game starts fresh; a folder that
// cannot be written leaves the game running on memory alone. Both are reported,
// so that the game can tell the player.
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "platform/settings/folder_lock.h"
#include "platform/settings/settings.h"

namespace qb {

class SettingsDatabase;

// What happened while opening, for the message the game shows.
struct SettingsFileReport {
    std::filesystem::path movedAside;  // where a damaged file now lies; empty when none was
    bool inMemoryOnly = false;         // nothing of this run will be kept
    std::string problem;               // one line on what went wrong, for the log
    bool clean() const { return movedAside.empty() && !inMemoryOnly; }
};

class SettingsFile final : public SettingsBackend {
public:
    static constexpr const char* kFileName = "settings.db";

    // Opens or creates the store in `dir`. Throws FolderInUse when another copy
    // of the game holds the folder; every other trouble ends in the report.
    static std::unique_ptr<SettingsFile> open(const std::filesystem::path& dir);
    ~SettingsFile() override;

    std::map<std::string, SettingValue, std::less<>> load() override;
    bool commit(const std::map<std::string, SettingValue, std::less<>>& changed,
                const std::set<std::string, std::less<>>& erased, bool wipe) override;

    const SettingsFileReport& report() const { return report_; }
    const std::filesystem::path& path() const { return path_; }

private:
    SettingsFile(std::filesystem::path dir, FolderLock lock);
    void openOrRecover();
    void fallBackToMemory(std::string why);
    bool moveAside();

    std::filesystem::path dir_;
    std::filesystem::path path_;
    FolderLock lock_;  // declared before the database, so released after it closes
    std::unique_ptr<SettingsDatabase> db_;
    std::map<std::string, SettingValue, std::less<>> loaded_;
    SettingsFileReport report_;
    bool failing_ = false;
};

}  // namespace qb
