/*
 * Opens the settings store and falls back step by step when that fails. SettingsFile::open takes
 * the folder lock first; with it held, openOrRecover connects and reads the values into loaded_,
 * moving a damaged file aside once, and what cannot be recovered ends in fallBackToMemory. An
 * empty db_ is what marks memory mode: commit then accepts changes without writing them. load
 * hands out what opening found, and report_ gathers what went wrong.
 */
#include "platform/settings/settings_file.h"

#include <fmt/format.h>

#include <ctime>
#include <system_error>

#include "platform/core/log.h"
#include "platform/settings/settings_database.h"

namespace qb {
namespace {

// The companions that write-ahead mode keeps beside the file; they go along with it.
constexpr const char* kCompanionSuffixes[] = {"-wal", "-shm"};

std::string timestamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// Appends to the whole name, settings.db to settings.db-wal, which is how SQLite names its
// companions; operator/ would point into a subfolder instead.
std::filesystem::path withSuffix(const std::filesystem::path& p, const char* suffix) {
    return std::filesystem::path(p.string() + suffix);
}

// A name for the damaged file that is not taken yet.
std::filesystem::path asideName(const std::filesystem::path& dir) {
    std::string stamp = timestamp();
    std::filesystem::path candidate = dir / fmt::format("settings.damaged-{}.db", stamp);
    // The stamp counts whole seconds, so a second file put aside within the same one gets -2, the
    // next -3.
    for (int n = 2; std::filesystem::exists(candidate); ++n)
        candidate = dir / fmt::format("settings.damaged-{}-{}.db", stamp, n);
    return candidate;
}

}  // namespace

// dir_ is declared before path_, so it is already filled when path_ is built from it; the
// parameter has been moved from by then.
SettingsFile::SettingsFile(std::filesystem::path dir, FolderLock lock)
    : dir_(std::move(dir)), path_(dir_ / kFileName), lock_(std::move(lock)) {}

// Defined here, where SettingsDatabase is a complete type; the header only declares it, and
// unique_ptr needs the full type to delete it.
SettingsFile::~SettingsFile() = default;

std::unique_ptr<SettingsFile> SettingsFile::open(const std::filesystem::path& dir) {
    std::string whyNot;
    FolderLock lock = FolderLock::take(dir, whyNot);
    std::unique_ptr<SettingsFile> file(new SettingsFile(dir, std::move(lock)));
    if (file->lock_.held()) {
        file->openOrRecover();
    } else {
        file->fallBackToMemory(whyNot);
    }
    return file;
}

void SettingsFile::openOrRecover() {
    // One move per opening: if the fresh file reads as damaged too, the loop ends in memory mode
    // instead of moving files for ever.
    bool movedOnce = false;
    while (true) {
        auto db = std::make_unique<SettingsDatabase>();
        // Filled apart from loaded_, so that a read that fails halfway leaves nothing behind
        // there.
        std::map<std::string, SettingValue, std::less<>> values;
        DatabaseResult r = db->open(path_, false);
        if (r.ok()) r = db->readAll(values);
        if (r.ok()) {
            db_ = std::move(db);
            loaded_ = std::move(values);
            return;
        }
        db.reset();  // closed before its file is moved
        if (r.trouble == DatabaseTrouble::Damaged && !movedOnce) {
            log::warning("settings file {} is damaged ({})", path_.string(), r.message);
            movedOnce = true;
            if (moveAside()) continue;
            fallBackToMemory(fmt::format("damaged settings file could not be moved aside ({})", r.message));
            return;
        }
        // A file that cannot be written may still be read: the player keeps his progress for this run.
        fallBackToMemory(r.message);
        if (r.trouble == DatabaseTrouble::Unwritable) {
            // A local connection: db_ stays empty, so commit does not try to write through it.
            SettingsDatabase reader;
            if (reader.open(path_, true).ok()) reader.readAll(loaded_);
        }
        return;
    }
}

bool SettingsFile::moveAside() {
    std::filesystem::path target = asideName(dir_);
    std::error_code ec;
    // The main file goes first: if it cannot be moved, its companions stay beside it.
    std::filesystem::rename(path_, target, ec);
    if (ec) {
        report_.problem = fmt::format("cannot move {} aside: {}", path_.string(), ec.message());
        return false;
    }
    for (const char* suffix : kCompanionSuffixes) {
        std::filesystem::path companion = withSuffix(path_, suffix);
        if (std::filesystem::exists(companion, ec))
            std::filesystem::rename(companion, withSuffix(target, suffix), ec);
    }
    report_.movedAside = target;
    report_.problem = fmt::format("the settings file was damaged and is kept as {}", target.string());
    log::warning("{}; starting fresh", report_.problem);
    return true;
}

void SettingsFile::fallBackToMemory(std::string why) {
    report_.inMemoryOnly = true;
    report_.problem = std::move(why);
    log::warning("settings cannot be saved ({}); this run keeps them in memory only", report_.problem);
}

std::map<std::string, SettingValue, std::less<>> SettingsFile::load() { return loaded_; }

bool SettingsFile::commit(const std::map<std::string, SettingValue, std::less<>>& changed,
                          const std::set<std::string, std::less<>>& erased, bool wipe) {
    if (!db_) return true;  // running on memory alone, as reported at open
    DatabaseResult r = db_->write(changed, erased, wipe);
    if (!r.ok()) {
        // Warns on the first failure only: a hundred failing frames in a row give one line, and
        // the next success one more.
        if (!failing_) log::warning("settings could not be written ({}); trying again next frame", r.message);
        failing_ = true;
        return false;
    }
    if (failing_) log::info("settings are written again");
    failing_ = false;
    return true;
}

}  // namespace qb
