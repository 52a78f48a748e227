#pragma once
// The stand-in web service's stored data on SQLite: devices, players with their
// scores and counts, started games, the world-cup league and the house advert.
// Every statement binds its values; ranks come from counts kept by score, so an
// answer costs the same with a thousand players as with a hundred thousand.
#include <mutex>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;

namespace qb::service {

struct Player {
    long long id = 0;
    std::string name;
    std::string phone;
    int score = 0, win = 0, loss = 0;
    bool computer = false;
};

struct CountryRow {
    std::string name, ioc;
    int points = 0;
};

class ServiceStore {
public:
    static constexpr int kStartScore = 1000;
    static constexpr int kResultPoints = 25;
    static constexpr int kPenaltyPoints = 25;
    static constexpr size_t kNameMax = 16;

    // Opens (or makes) the database at `path`; ":memory:" keeps it in memory.
    explicit ServiceStore(const std::string& path);
    ~ServiceStore();
    ServiceStore(const ServiceStore&) = delete;
    ServiceStore& operator=(const ServiceStore&) = delete;
    bool ok() const { return db_ != nullptr; }
    std::mutex& lock() { return mutex_; }

    // --- devices and players ---
    void rememberDevice(const std::string& phone, const std::string& hash);
    std::optional<std::string> deviceOfHash(const std::string& hash);
    // A new player's id, or nothing when the name is taken.
    std::optional<long long> addPlayer(const std::string& name, const std::string& phone, bool computer,
                                       int score);
    std::optional<Player> player(long long id);
    std::optional<Player> playerOfPhone(const std::string& phone);
    long long playerCount();
    int position(int score);  // 1 + the players with a higher score
    std::vector<Player> board(int page, int perPage);
    std::vector<Player> opponents(long long forId, int score, int limit, int count);
    void addResult(long long id, int points, bool won);

    // --- games ---
    long long startGame(long long user, long long opponent);
    // The open game of `user` against `opponent`, if any.
    std::optional<long long> openGame(long long user, long long opponent);
    void closeGame(long long game);
    // Whether the player left a game that never got a result.
    bool leftAGame(long long user);
    // Closes the left games and takes the penalty once.
    void chargeLeaver(long long user);

    // --- league ---
    std::vector<CountryRow> countries();  // in the service's order
    std::vector<CountryRow> table();      // in table order
    long long newLeagueMatch();
    // A country's result of the day `day`, under a match id not used before:
    // 3 points for a win, 1 for a draw; one result a country a day.
    bool takeLeagueResult(long long match, const std::string& ioc, int cpuGoals, int playerGoals,
                          long long day);
    bool playedOn(const std::string& ioc, long long day);
    bool hasCountry(const std::string& ioc);

    void exec(const char* sql);

private:
    void seed();
    void countScore(int score, int delta);
    sqlite3* db_ = nullptr;
    std::mutex mutex_;
};

}  // namespace qb::service
