/*
 * Keeps devices, players, games and the country league in one SQLite database, which the
 * constructor opens, lays out and seeds. Every query runs through a short-lived Statement. Besides
 * the players table there is a count of players per score, which position(), playerCount() and
 * board() use in place of walking the players; code that adds a player or changes a score must
 * update it through countScore(). New row ids and change counts are read from the shared
 * connection right after a write, so calls must not overlap; answer() holds the store's lock for
 * this.
 */
#include "service/service_store.h"

#include <sqlite3.h>

#include <array>
#include <stdexcept>

namespace qb::service {
namespace {

// Owns one prepared statement and finalizes it when it goes out of scope. bind() returns the
// statement itself so that calls can be chained; parameters count from 1, result columns from 0.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) {
        if (sqlite3_prepare_v2(db, sql, -1, &s_, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(db));
    }
    ~Statement() { sqlite3_finalize(s_); }
    Statement& bind(int i, long long v) {
        sqlite3_bind_int64(s_, i, v);
        return *this;
    }
    Statement& bind(int i, const std::string& v) {
        // SQLITE_TRANSIENT makes SQLite copy the text, which is needed because callers pass
        // temporaries that may die before the statement runs.
        sqlite3_bind_text(s_, i, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
        return *this;
    }
    // False means no row, whether the result has ended or the step failed; done() returns the code
    // for callers that must tell these apart.
    bool step() { return sqlite3_step(s_) == SQLITE_ROW; }
    int done() { return sqlite3_step(s_); }
    long long integer(int c) { return sqlite3_column_int64(s_, c); }
    std::string text(int c) {
        auto* t = sqlite3_column_text(s_, c);
        // A NULL column becomes an empty string, since building a std::string from a null pointer
        // is undefined.
        return t ? reinterpret_cast<const char*>(t) : "";
    }

private:
    sqlite3_stmt* s_ = nullptr;
};

// The order is fixed: readPlayer() reads these columns by position, so a change here must be made
// there too.
constexpr const char* kPlayerColumns = "id, name, phone, score, win, loss, computer";

Player readPlayer(Statement& s) {
    return {s.integer(0),
            s.text(1),
            s.text(2),
            static_cast<int>(s.integer(3)),
            static_cast<int>(s.integer(4)),
            static_cast<int>(s.integer(5)),
            s.integer(6) != 0};
}

// The 48 teams of the world cup, by name and IOC code.
constexpr std::array<std::array<const char*, 2>, 48> kCountries{{
    {"Argentina", "ARG"},    {"Australia", "AUS"}, {"Austria", "AUT"},    {"Belgium", "BEL"},
    {"Brazil", "BRA"},       {"Cameroon", "CMR"},  {"Canada", "CAN"},     {"Chile", "CHI"},
    {"China", "CHN"},        {"Colombia", "COL"},  {"Costa Rica", "CRC"}, {"Croatia", "CRO"},
    {"Czechia", "CZE"},      {"Denmark", "DEN"},   {"Ecuador", "ECU"},    {"Egypt", "EGY"},
    {"England", "ENG"},      {"France", "FRA"},    {"Germany", "GER"},    {"Ghana", "GHA"},
    {"Greece", "GRE"},       {"Iran", "IRI"},      {"Italy", "ITA"},      {"Ivory Coast", "CIV"},
    {"Japan", "JPN"},        {"Mexico", "MEX"},    {"Morocco", "MAR"},    {"Netherlands", "NED"},
    {"New Zealand", "NZL"},  {"Nigeria", "NGR"},   {"Norway", "NOR"},     {"Paraguay", "PAR"},
    {"Peru", "PER"},         {"Poland", "POL"},    {"Portugal", "POR"},   {"Qatar", "QAT"},
    {"Saudi Arabia", "KSA"}, {"Scotland", "SCO"},  {"Senegal", "SEN"},    {"Serbia", "SRB"},
    {"South Korea", "KOR"},  {"Spain", "ESP"},     {"Sweden", "SWE"},     {"Switzerland", "SUI"},
    {"Tunisia", "TUN"},      {"Turkey", "TUR"},    {"Uruguay", "URU"},    {"USA", "USA"},
}};

// Computer opponents: each name says what it is.
constexpr std::array<const char*, 24> kComputerNames{
    "CPU Rookie", "CPU Keeper",  "CPU Striker",  "CPU Winger",  "CPU Captain", "CPU Rocket",
    "CPU Wall",   "CPU Header",  "CPU Dribbler", "CPU Sweeper", "CPU Libero",  "CPU Playmaker",
    "CPU Tank",   "CPU Spinner", "CPU Jumper",   "CPU Poacher", "CPU Anchor",  "CPU Maestro",
    "CPU Titan",  "CPU Comet",   "CPU Falcon",   "CPU Bulldog", "CPU Magnet",  "CPU Legend"};

}  // namespace

ServiceStore::ServiceStore(const std::string& path) {
    if (sqlite3_open(path.c_str(), &db_) != SQLITE_OK) {
        // SQLite usually hands back a handle even when opening fails, and it has to be closed. The
        // null db_ then tells the destructor that nothing is open.
        sqlite3_close(db_);
        db_ = nullptr;
        return;
    }
    // Waits up to two seconds for a lock held by another connection before a statement fails as
    // busy.
    sqlite3_busy_timeout(db_, 2000);
    exec("PRAGMA journal_mode=WAL");
    exec("PRAGMA synchronous=NORMAL");
    exec("CREATE TABLE IF NOT EXISTS devices (phone TEXT PRIMARY KEY, hash TEXT NOT NULL)");
    exec("CREATE INDEX IF NOT EXISTS devices_hash ON devices(hash)");
    // Names are unique without regard to ASCII case, so "Ali" and "ALI" can't both exist;
    // addPlayer() relies on this constraint to refuse a taken name.
    exec(
        "CREATE TABLE IF NOT EXISTS players (id INTEGER PRIMARY KEY, name TEXT NOT NULL UNIQUE COLLATE "
        "NOCASE,"
        " phone TEXT NOT NULL, score INTEGER NOT NULL, win INTEGER NOT NULL DEFAULT 0,"
        " loss INTEGER NOT NULL DEFAULT 0, computer INTEGER NOT NULL DEFAULT 0)");
    // Has the same order as the board, so its pages can be read without sorting.
    exec("CREATE INDEX IF NOT EXISTS players_rank ON players(score DESC, id)");
    exec("CREATE INDEX IF NOT EXISTS players_phone ON players(phone)");
    // One row per score with the number of players who have it.
    exec("CREATE TABLE IF NOT EXISTS score_counts (score INTEGER PRIMARY KEY, n INTEGER NOT NULL)");
    exec(
        "CREATE TABLE IF NOT EXISTS games (id INTEGER PRIMARY KEY, user INTEGER NOT NULL,"
        " opponent INTEGER NOT NULL, closed INTEGER NOT NULL DEFAULT 0)");
    exec("CREATE INDEX IF NOT EXISTS games_open ON games(user, closed)");
    exec(
        "CREATE TABLE IF NOT EXISTS countries (ord INTEGER PRIMARY KEY, name TEXT NOT NULL,"
        " ioc TEXT NOT NULL UNIQUE, points INTEGER NOT NULL DEFAULT 0)");
    // A match starts unused with no team and no day; takeLeagueResult() fills these in once.
    exec(
        "CREATE TABLE IF NOT EXISTS league_matches (id INTEGER PRIMARY KEY, used INTEGER NOT NULL DEFAULT 0,"
        " ioc TEXT, day INTEGER)");
    seed();
}

ServiceStore::~ServiceStore() {
    if (db_) sqlite3_close(db_);
}

void ServiceStore::exec(const char* sql) {
    char* err = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &err) != SQLITE_OK) {
        // The message is copied before sqlite3_free() releases it, as the exception outlives the
        // buffer.
        std::string why = err ? err : "?";
        sqlite3_free(err);
        throw std::runtime_error(why);
    }
}

void ServiceStore::seed() {
    Statement any(db_, "SELECT COUNT(*) FROM countries");
    // The countries serve as the mark of a seeded database, so a restart leaves earned points
    // alone.
    if (any.step() && any.integer(0) > 0) return;
    // One transaction for all rows: if the process stops before the commit, the countries are
    // still empty and the next start seeds again.
    exec("BEGIN");
    for (size_t i = 0; i < kCountries.size(); ++i)
        Statement(db_, "INSERT INTO countries (ord, name, ioc) VALUES (?, ?, ?)")
            .bind(1, static_cast<long long>(i))
            .bind(2, std::string(kCountries[i][0]))
            .bind(3, std::string(kCountries[i][1]))
            .done();
    // The computer players are spread in steps of 10 around the start score, from 120 below it to
    // 110 above.
    for (size_t i = 0; i < kComputerNames.size(); ++i)
        addPlayer(kComputerNames[i], "computer", true, kStartScore - 120 + static_cast<int>(i) * 10);
    exec("COMMIT");
}

void ServiceStore::rememberDevice(const std::string& phone, const std::string& hash) {
    // A known phone keeps its row and gets the new hash, so its old hash stops matching.
    Statement(db_,
              "INSERT INTO devices (phone, hash) VALUES (?, ?) ON CONFLICT(phone) DO UPDATE SET hash = ?")
        .bind(1, phone)
        .bind(2, hash)
        .bind(3, hash)
        .done();
}

std::optional<std::string> ServiceStore::deviceOfHash(const std::string& hash) {
    Statement s(db_, "SELECT phone FROM devices WHERE hash = ?");
    s.bind(1, hash);
    if (!s.step()) return std::nullopt;
    return s.text(0);
}

// Adds delta to the count of one score, creating the row if needed. A change of score takes two
// calls, -1 at the old and 1 at the new; a count that falls to 0 keeps its row, which board()
// skips.
void ServiceStore::countScore(int score, int delta) {
    Statement(db_,
              "INSERT INTO score_counts (score, n) VALUES (?, ?) ON CONFLICT(score) DO UPDATE SET n = n + ?")
        .bind(1, score)
        .bind(2, delta)
        .bind(3, delta)
        .done();
}

std::optional<long long> ServiceStore::addPlayer(const std::string& name, const std::string& phone,
                                                 bool computer, int score) {
    Statement s(db_, "INSERT INTO players (name, phone, score, computer) VALUES (?, ?, ?, ?)");
    s.bind(1, name).bind(2, phone).bind(3, score).bind(4, computer ? 1 : 0);
    // A broken constraint, such as a name in use, ends here before the count is touched.
    if (s.done() != SQLITE_DONE) return std::nullopt;
    countScore(score, 1);
    return sqlite3_last_insert_rowid(db_);
}

std::optional<Player> ServiceStore::player(long long id) {
    Statement s(db_, (std::string("SELECT ") + kPlayerColumns + " FROM players WHERE id = ?").c_str());
    s.bind(1, id);
    if (!s.step()) return std::nullopt;
    return readPlayer(s);
}

std::optional<Player> ServiceStore::playerOfPhone(const std::string& phone) {
    // The seeded opponents all share the phone "computer", so they are left out of the search.
    Statement s(
        db_,
        (std::string("SELECT ") + kPlayerColumns + " FROM players WHERE phone = ? AND computer = 0").c_str());
    s.bind(1, phone);
    if (!s.step()) return std::nullopt;
    return readPlayer(s);
}

long long ServiceStore::playerCount() {
    // SUM over no rows is NULL; COALESCE turns that into 0.
    Statement s(db_, "SELECT COALESCE(SUM(n), 0) FROM score_counts");
    return s.step() ? s.integer(0) : 0;
}

int ServiceStore::position(int score) {
    Statement s(db_, "SELECT COALESCE(SUM(n), 0) FROM score_counts WHERE score > ?");
    s.bind(1, score);
    // One more than the number of players with a higher score, so equal scores share a place: with
    // scores 30, 20, 20 and 10 the places are 1, 2, 2 and 4.
    return 1 + static_cast<int>(s.step() ? s.integer(0) : 0);
}

// A page is found from the counts by score, not by stepping over the players
// before it: the score at which the page starts, and the place in that score.
std::vector<Player> ServiceStore::board(int page, int perPage) {
    std::vector<Player> out;
    if (page < 1 || perPage < 1) return out;
    // Widened before multiplying, so a high page number can't overflow int. before counts the
    // players with scores above the one being looked at.
    long long skip = static_cast<long long>(page - 1) * perPage, before = 0;
    std::optional<long long> startScore;
    Statement counts(db_, "SELECT score, n FROM score_counts WHERE n > 0 ORDER BY score DESC");
    while (counts.step()) {
        long long n = counts.integer(1);
        // Page 3 of 10 skips 20. If 15 players have the top score and 10 the next, 15 + 0 is not
        // above 20 but 15 + 10 is, so the page starts 5 players into the second score.
        if (before + n > skip) {
            startScore = counts.integer(0);
            break;
        }
        before += n;
    }
    // The page lies beyond the last player.
    if (!startScore) return out;
    Statement tied(db_, (std::string("SELECT ") + kPlayerColumns +
                         " FROM players WHERE score = ? ORDER BY id LIMIT ? OFFSET ?")
                            .c_str());
    // Ties are ordered by id, as in the second query, so pages neither repeat nor miss a player
    // while the data stays the same.
    tied.bind(1, *startScore).bind(2, perPage).bind(3, skip - before);
    while (tied.step()) out.push_back(readPlayer(tied));
    if (static_cast<int>(out.size()) == perPage) return out;
    Statement rest(db_, (std::string("SELECT ") + kPlayerColumns +
                         " FROM players WHERE score < ? ORDER BY score DESC, id LIMIT ?")
                            .c_str());
    // Fills what the starting score left open: after 5 tied players on a page of 10, up to 5 more
    // from lower scores.
    rest.bind(1, *startScore).bind(2, perPage - static_cast<long long>(out.size()));
    while (rest.step()) out.push_back(readPlayer(rest));
    return out;
}

std::vector<Player> ServiceStore::opponents(long long forId, int score, int limit, int count) {
    std::vector<Player> out;
    Statement s(db_,
                (std::string("SELECT ") + kPlayerColumns +
                 " FROM players WHERE id != ? AND score BETWEEN ? AND ? ORDER BY computer DESC, id LIMIT ?")
                    .c_str());
    // Both ends are included: score 500 with limit 50 matches 450 to 550. Computer players come
    // first, so when count cuts the list it is people who drop out before them.
    s.bind(1, forId).bind(2, score - limit).bind(3, score + limit).bind(4, count);
    while (s.step()) out.push_back(readPlayer(s));
    return out;
}

void ServiceStore::addResult(long long id, int points, bool won) {
    auto p = player(id);
    // An unknown id changes nothing, neither the counts nor the player.
    if (!p) return;
    // Uses the score read before the update: going from 500 to 510 takes one from the count at 500
    // and adds one at 510. points is negative for a loss.
    countScore(p->score, -1);
    countScore(p->score + points, 1);
    Statement(db_, won ? "UPDATE players SET score = score + ?, win = win + 1 WHERE id = ?"
                       : "UPDATE players SET score = score + ?, loss = loss + 1 WHERE id = ?")
        .bind(1, points)
        .bind(2, id)
        .done();
}

long long ServiceStore::startGame(long long user, long long opponent) {
    Statement(db_, "INSERT INTO games (user, opponent) VALUES (?, ?)").bind(1, user).bind(2, opponent).done();
    return sqlite3_last_insert_rowid(db_);
}

std::optional<long long> ServiceStore::openGame(long long user, long long opponent) {
    // If the same pair has several open games, the newest is taken.
    Statement s(
        db_, "SELECT id FROM games WHERE user = ? AND opponent = ? AND closed = 0 ORDER BY id DESC LIMIT 1");
    s.bind(1, user).bind(2, opponent);
    if (!s.step()) return std::nullopt;
    return s.integer(0);
}

void ServiceStore::closeGame(long long game) {
    Statement(db_, "UPDATE games SET closed = 1 WHERE id = ?").bind(1, game).done();
}

bool ServiceStore::leftAGame(long long user) {
    // Looks at games this user started; being named as someone's opponent does not count.
    Statement s(db_, "SELECT 1 FROM games WHERE user = ? AND closed = 0 LIMIT 1");
    s.bind(1, user);
    return s.step();
}

void ServiceStore::chargeLeaver(long long user) {
    // Without an open game there is no charge, and closing the games below means a second call
    // costs nothing.
    if (!leftAGame(user)) return;
    // Closes all of the user's open games at once, so three abandoned games cost one penalty.
    Statement(db_, "UPDATE games SET closed = 1 WHERE user = ? AND closed = 0").bind(1, user).done();
    auto p = player(user);
    if (!p) return;
    countScore(p->score, -1);
    countScore(p->score - kPenaltyPoints, 1);
    Statement(db_, "UPDATE players SET score = score - ? WHERE id = ?")
        .bind(1, kPenaltyPoints)
        .bind(2, user)
        .done();
}

std::vector<CountryRow> ServiceStore::countries() {
    std::vector<CountryRow> out;
    // Keeps the seeding order, on which the fixtures depend: they pick opponents by position in
    // this list.
    Statement s(db_, "SELECT name, ioc, points FROM countries ORDER BY ord");
    while (s.step()) out.push_back({s.text(0), s.text(1), static_cast<int>(s.integer(2))});
    return out;
}

std::vector<CountryRow> ServiceStore::table() {
    std::vector<CountryRow> out;
    // Countries with equal points stay in seeding order, which keeps the table steady.
    Statement s(db_, "SELECT name, ioc, points FROM countries ORDER BY points DESC, ord");
    while (s.step()) out.push_back({s.text(0), s.text(1), static_cast<int>(s.integer(2))});
    return out;
}

long long ServiceStore::newLeagueMatch() {
    // All columns take their defaults, so the new match is unused and has no team until its result
    // arrives.
    exec("INSERT INTO league_matches DEFAULT VALUES");
    return sqlite3_last_insert_rowid(db_);
}

bool ServiceStore::hasCountry(const std::string& ioc) {
    Statement s(db_, "SELECT 1 FROM countries WHERE ioc = ?");
    s.bind(1, ioc);
    return s.step();
}

bool ServiceStore::playedOn(const std::string& ioc, long long day) {
    Statement s(db_, "SELECT 1 FROM league_matches WHERE ioc = ? AND day = ? LIMIT 1");
    s.bind(1, ioc).bind(2, day);
    return s.step();
}

bool ServiceStore::takeLeagueResult(long long match, const std::string& ioc, int cpuGoals, int playerGoals,
                                    long long day) {
    // A country gets one result a day; the match id stays unused when the result is refused here.
    if (!hasCountry(ioc) || playedOn(ioc, day)) return false;
    // The test for used = 0 sits in the update itself, so checking and claiming the match are one
    // step.
    Statement take(db_, "UPDATE league_matches SET used = 1, ioc = ?, day = ? WHERE id = ? AND used = 0");
    take.bind(1, ioc).bind(2, day).bind(3, match);
    take.done();
    // No row changed means that the id is unknown or its result was already taken, and no points
    // are given.
    if (sqlite3_changes(db_) != 1) return false;
    // For the player's country 2 to 1 gives 3 points, 1 to 1 gives 1 and 0 to 1 gives none.
    int points = playerGoals > cpuGoals ? 3 : playerGoals == cpuGoals ? 1 : 0;
    Statement(db_, "UPDATE countries SET points = points + ? WHERE ioc = ?")
        .bind(1, points)
        .bind(2, ioc)
        .done();
    return true;
}

}  // namespace qb::service
