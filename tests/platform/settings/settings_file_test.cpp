/*
 * Runs the settings store against real folders and checks what survives a reopen, a killed
 * process, a damaged file, an unwritable folder, a second opener and a locked database. Tests go
 * through openStore, which opens the file, copies out its report and hands the file to a Settings
 * object; values are set in memory and reach the disk on commit. A folder admits one open store at
 * a time, so the inner scopes matter: each closes its store before the same folder is opened
 * again. Some tests go round the store with raw bytes or a plain SQLite connection, to cause
 * trouble or to see what is really on disk.
 */
#include "platform/settings/settings_file.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace qb {
namespace {

using testing::TempFolder;
namespace fs = std::filesystem;

// The report is copied before the move, because afterwards the file belongs to the Settings object
// and the local pointer is null.
std::unique_ptr<Settings> openStore(const fs::path& dir, SettingsFileReport* report = nullptr) {
    auto file = SettingsFile::open(dir);
    if (report) *report = file->report();
    return std::make_unique<Settings>(std::move(file));
}

// Binary mode keeps the bytes exact; a file that cannot be opened reads as an empty string.
std::string readBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void writeBytes(const fs::path& p, const std::string& bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << bytes;
}

TEST(SettingsFile, ValuesKeepTheirTypeAcrossRuns) {
    // The smallest int is written as a subtraction because 2147483648 does not fit an int, and the
    // literal would take a wider type. The text with a NUL inside is given its length, 3, since it
    // would otherwise end after the "a".
    const std::vector<std::pair<std::string, SettingValue>> cases = {
        {"currentGold_", 50},
        {"debt", -2147483647 - 1},
        {"wholeFloat", 3.0f},  // must not come back as the integer 3
        {"slider", 0.1f},
        {"huge", -2.5e30f},
        {"Name", std::string("Player-1234")},
        {"emptyText", std::string()},
        {"markup", std::string("[FFff00]Gol![-] \xc3\xbc\xc4\x9f")},
        {"withNul", std::string("a\0b", 3)},
    };
    TempFolder folder;
    // A folder name that would mean something else in a file address.
    fs::path dir = folder.path / "Bob's game?mode=memory#1 %41 \xc3\xbc";
    {
        auto store = openStore(dir);
        for (auto& [key, value] : cases) store->set(key, value);
        ASSERT_TRUE(store->commit());
    }
    EXPECT_TRUE(fs::exists(dir / "settings.db"));
    SettingsFileReport report;
    auto store = openStore(dir, &report);
    EXPECT_TRUE(report.clean()) << report.problem;
    for (auto& [key, value] : cases) {
        auto got = store->value(key);
        ASSERT_TRUE(got) << key;
        EXPECT_EQ(got->index(), value.index()) << key;
        EXPECT_EQ(*got, value) << key;
    }
    // A key of another type reads as missing.
    EXPECT_EQ(store->getFloat("currentGold_", -1), -1);
    // The stored 3.0 would fit an int without loss, yet the typed getter does not convert it and
    // returns the fallback.
    EXPECT_EQ(store->getInt("wholeFloat", -1), -1);
    EXPECT_EQ(store->getString("currentGold_", "none"), "none");
}

TEST(SettingsFile, ErasedAndWipedKeysStayGone) {
    TempFolder folder;
    {
        auto store = openStore(folder.path);
        store->setInt("a", 1);
        store->setInt("b", 2);
        store->commit();
        // "a" is already committed at this point, so the deletion has to remove a stored row and
        // not just drop a value still waiting in memory.
        store->deleteKey("a");
        store->setInt("b", 3);
        store->commit();
    }
    {
        auto store = openStore(folder.path);
        EXPECT_FALSE(store->hasKey("a"));
        EXPECT_EQ(store->getInt("b"), 3);
        // The wipe and the new key share one commit, so their order counts: "fresh" must outlive
        // the wipe that came before it.
        store->deleteAll();
        store->setString("fresh", "yes");
        store->commit();
    }
    auto store = openStore(folder.path);
    EXPECT_EQ(store->keys(), std::vector<std::string>{"fresh"});
}

// A frame of an unlock bought with gold, spread over 20 keys that must agree.
constexpr int kPairs = 10;
// In each committed frame, gold equals kStartGold minus frame times kPrice: frame 3 gives 1000000
// - 21 = 999979. A mix of two frames breaks this sum or the match between the unlock keys.
constexpr int kStartGold = 1'000'000;
constexpr int kPrice = 7;
// Bounds the child's loop, so it ends by itself if the kill does not come.
constexpr int kChildFrameLimit = 5'000'000;

// Runs in the forked child and carries on from the stored frame number, so frames keep rising over
// the rounds. It leaves through _exit, which skips the exit handlers and buffered output inherited
// from the test process.
[[noreturn]] void writeFramesUntilKilled(const fs::path& dir, int readyPipe) {
    auto store = openStore(dir);
    int frame = store->getInt("unlock0");
    for (int n = 0; n < kChildFrameLimit; ++n) {
        ++frame;
        for (int k = 0; k < kPairs; ++k) {
            store->setInt(fmt::format("unlock{}", k), frame);
            store->setInt(fmt::format("gold{}", k), kStartGold - frame * kPrice);
        }
        store->commit();
        // The byte is sent only after the first commit has returned, so the parent knows that at
        // least one new frame is stored before it kills.
        if (n == 0 && write(readyPipe, "r", 1) != 1) _exit(2);
    }
    _exit(0);
}

TEST(SettingsFile, AFrameLandsWholeOrNotAtAllUnderKill) {
    constexpr int kRounds = 30;
    constexpr int kMaxDelayMicros = 3000;
    TempFolder folder;
    // The fixed seed repeats the same delays on each run, though where a kill lands within a
    // commit still depends on scheduling.
    std::mt19937 rng(20261229);
    std::uniform_int_distribution<int> delay(0, kMaxDelayMicros);
    int lastFrame = 0;
    for (int round = 0; round < kRounds; ++round) {
        int pipeEnds[2];
        ASSERT_EQ(pipe(pipeEnds), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeEnds[0]);
            writeFramesUntilKilled(folder.path, pipeEnds[1]);
        }
        // The parent must drop its copy of the write end: if the child dies early, the read below
        // then returns 0 instead of blocking forever.
        close(pipeEnds[1]);
        char ready = 0;
        ASSERT_EQ(read(pipeEnds[0], &ready, 1), 1) << "the writer died before its first frame";
        close(pipeEnds[0]);
        usleep(static_cast<useconds_t>(delay(rng)));
        kill(child, SIGKILL);
        int status = 0;
        // Waiting makes sure the child is gone, and its hold on the folder with it, before the
        // store is reopened. The status check then proves that it was killed while writing and did
        // not exit by itself.
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "round " << round;

        SettingsFileReport report;
        auto store = openStore(folder.path, &report);
        ASSERT_TRUE(report.clean()) << report.problem;
        int frame = store->getInt("unlock0");
        // The child committed at least once this round, so the number must have grown; an equal
        // one would mean that a finished commit was lost.
        EXPECT_GT(frame, lastFrame) << "a committed frame was lost in round " << round;
        for (int k = 0; k < kPairs; ++k) {
            ASSERT_EQ(store->getInt(fmt::format("unlock{}", k)), frame) << "half a frame, round " << round;
            ASSERT_EQ(store->getInt(fmt::format("gold{}", k)), kStartGold - frame * kPrice)
                << "an unlock without its price, round " << round;
        }
        lastFrame = frame;
    }
}

struct Damage {
    const char* name;
    void (*apply)(const fs::path& file);
};

void garbage(const fs::path& file) {
    std::mt19937 rng(7);
    std::string bytes(8192, '\0');
    for (char& c : bytes) c = static_cast<char>(rng());
    writeBytes(file, bytes);
}

// The values alone come to 2000 x 40 = 80000 bytes, so cutting the file in half takes away real
// content. It opens the parent folder, so the given path must be the store's own file name.
void truncatedStore(const fs::path& file) {
    {
        auto store = openStore(file.parent_path());
        for (int i = 0; i < 2000; ++i) store->setString(fmt::format("key{}", i), std::string(40, 'x'));
        store->commit();
    }
    std::string bytes = readBytes(file);
    writeBytes(file, bytes.substr(0, bytes.size() / 2));
}

// A sound database of some other program, without our table's columns.
void foreignDatabase(const fs::path& file) {
    // The table has the same name as the store's but lacks its key and value columns, so finding a
    // table called settings is not enough to accept the file.
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    sqlite3_exec(db, "CREATE TABLE settings(name TEXT, size INTEGER)", nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

TEST(SettingsFile, DamagedFileIsMovedAsideAndTheGameStartsFresh) {
    const Damage damages[] = {
        {"garbage", garbage}, {"truncated", truncatedStore}, {"foreign", foreignDatabase}};
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.name);
        TempFolder folder;
        fs::path file = folder.path / SettingsFile::kFileName;
        damage.apply(file);
        // Taken before the store opens the folder, to show later that the file was moved and not
        // rewritten.
        std::string damagedBytes = readBytes(file);

        SettingsFileReport report;
        {
            auto store = openStore(folder.path, &report);
            ASSERT_FALSE(report.movedAside.empty());
            EXPECT_FALSE(report.inMemoryOnly);
            EXPECT_FALSE(report.problem.empty());
            EXPECT_TRUE(store->keys().empty());
            store->setInt("currentGold_", 50);
            EXPECT_TRUE(store->commit());
        }
        // Compared inside EXPECT_TRUE so that a failure prints the message and not thousands of
        // raw bytes.
        EXPECT_TRUE(readBytes(report.movedAside) == damagedBytes) << "the damaged file was altered";
        SettingsFileReport second;
        auto store = openStore(folder.path, &second);
        EXPECT_TRUE(second.clean()) << second.problem;
        EXPECT_EQ(store->getInt("currentGold_"), 50);
    }
}

TEST(SettingsFile, UnwritableFolderRunsInMemoryAndSaysSo) {
    TempFolder folder;
    // A folder cannot be made beneath a plain file, whatever the user's rights, so this case holds
    // even for the superuser.
    writeBytes(folder.path / "plainFile", "not a folder");
    std::vector<std::pair<std::string, fs::path>> cases = {
        {"under a file", folder.path / "plainFile" / "data"}};
    fs::path readOnly = folder.path / "readOnly";
    {
        // The store is filled while the folder is still writable, so the read-only case has a
        // sound file to read from.
        auto store = openStore(readOnly);
        store->setInt("currentGold_", 75);
        store->commit();
    }
    fs::permissions(readOnly, fs::perms::owner_read | fs::perms::owner_exec);
    // The superuser writes through permissions; the case then proves nothing.
    bool permissionsHold = !std::ofstream(readOnly / "probe");
    if (permissionsHold) cases.emplace_back("read-only", readOnly);

    for (auto& [name, dir] : cases) {
        SCOPED_TRACE(name);
        SettingsFileReport report;
        std::unique_ptr<Settings> store;
        ASSERT_NO_THROW(store = openStore(dir, &report));
        EXPECT_TRUE(report.inMemoryOnly);
        EXPECT_FALSE(report.problem.empty());
        EXPECT_TRUE(report.movedAside.empty()) << "a sound file was taken for a damaged one";
        if (dir == readOnly) {
            EXPECT_EQ(store->getInt("currentGold_"), 75) << "what was stored is readable";
        }
        // Goes from 75 to 76 in the read-only case. The commit counts as a success although it
        // reaches memory only, so the game sees no write failures.
        store->setInt("currentGold_", store->getInt("currentGold_") + 1);
        EXPECT_TRUE(store->commit());
        EXPECT_EQ(store->failedCommits(), 0);
    }
    if (permissionsHold) {
        auto store = openStore(readOnly);
        EXPECT_EQ(store->getInt("currentGold_"), 75) << "a run in memory left the file as it was";
    }
}

TEST(SettingsFile, SecondCopyOnTheSameFolderIsRefused) {
    TempFolder folder;
    auto first = SettingsFile::open(folder.path);
    try {
        SettingsFile::open(folder.path);
        ADD_FAILURE() << "a second copy was let in";
    } catch (const FolderInUse& e) {
        EXPECT_NE(std::string(e.what()).find(folder.path.string()), std::string::npos) << e.what();
    }
    // Closing the first store releases the folder; the refusal lasts only as long as the holder
    // does.
    first.reset();
    EXPECT_NO_THROW(SettingsFile::open(folder.path));
}

TEST(SettingsFile, FailedWriteKeepsTheLastGoodStateAndIsTriedAgain) {
    TempFolder folder;
    fs::path file = folder.path / SettingsFile::kFileName;
    std::vector<bool> trouble;
    {
        auto store = openStore(folder.path);
        store->onWriteTrouble([&](bool failing) { trouble.push_back(failing); });
        store->setInt("currentGold_", 500);
        ASSERT_TRUE(store->commit());

        // Another writer holds the file, so this frame cannot land.
        sqlite3* other = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
        // BEGIN IMMEDIATE takes SQLite's write lock at once, so the store's commits fail until the
        // rollback, while reading stays possible.
        ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
        store->setInt("currentGold_", 300);
        store->setInt("map2Unlocked", 1);
        EXPECT_FALSE(store->commit());
        // Nothing was set since the last failure, yet this commit fails too: the unwritten frame
        // is still pending. The callback reports changes of state, so two failures in a row give a
        // single true.
        EXPECT_FALSE(store->commit());
        EXPECT_EQ(trouble, std::vector<bool>{true});
        EXPECT_EQ(store->getInt("currentGold_"), 300) << "the game reads on from memory";

        sqlite3_stmt* read = nullptr;
        sqlite3_prepare_v2(other, "SELECT value FROM settings WHERE key = 'currentGold_'", -1, &read,
                           nullptr);
        ASSERT_EQ(sqlite3_step(read), SQLITE_ROW);
        EXPECT_EQ(sqlite3_column_int(read, 0), 500) << "the last good state is kept";
        // The statement has to be finalized before the close, since sqlite3_close refuses a
        // connection that still has one open.
        sqlite3_finalize(read);
        sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(other);

        // No value is set again here; the commit writes the frame kept from the failed tries, and
        // the callback reports false once it lands.
        EXPECT_TRUE(store->commit());
        EXPECT_EQ(trouble, (std::vector<bool>{true, false}));
    }
    auto store = openStore(folder.path);
    EXPECT_EQ(store->getInt("currentGold_"), 300);
    EXPECT_EQ(store->getInt("map2Unlocked"), 1);
}

}  // namespace
}  // namespace qb
