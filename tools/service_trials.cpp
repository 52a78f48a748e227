/*
 * Times two answers of the web service on a small and a large in-memory store and compares them,
 * to show whether their cost grows with the number of players. Each store picks one player and
 * prepares his id, phone, hash and page once, so the timed part is little more than the answer
 * itself.
 */
#include "service_trials.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <string>

#include "platform/http/md5.h"
#include "service/service_answers.h"
#include "service/service_store.h"

namespace qb::tools {
namespace {

using Clock = std::chrono::steady_clock;
constexpr int kWindow = 16;
constexpr int kAsks = 400;
constexpr int kRounds = 5;

struct Stored {
    service::ServiceStore store{":memory:"};
    std::string id, phone, hash;
    long long page = 1;

    // `players` people with scores spread as a season leaves them; the one
    // asked about stands in the middle of the board.
    explicit Stored(int players) {
        std::mt19937 rng(7);
        std::normal_distribution<double> score(1000, 120);
        store.exec("BEGIN");
        for (int i = 0; i < players; ++i) {
            // Rounds to steps of 25, so many players share a score: 1012 becomes 1000 and 1013
            // becomes 1025.
            int s = static_cast<int>(std::lround(score(rng) / 25)) * 25;
            store.addPlayer("p" + std::to_string(i), std::to_string(100000 + i), false, s);
        }
        store.exec("COMMIT");
        // The player added halfway: phone 100500 among 1,000 and 150000 among 100,000. His place
        // on the board follows from the score he drew.
        phone = std::to_string(100000 + players / 2);
        auto me = store.playerOfPhone(phone);
        id = std::to_string(me->id);
        hash = deviceHash(id + "_" + phone, kWindow);
        // Rounds up to pages of ten: position 10 is on page 1, position 11 on page 2.
        page = (store.position(me->score) + 9) / 10;
    }

    // The best time of one answer, in microseconds.
    double time(const std::string& target) {
        // Keeps the fastest round's average, since other work on the machine can only add time. A
        // body without status 1 gives -1, which the report prints as refused.
        double best = 1e30;
        for (int r = 0; r < kRounds; ++r) {
            auto start = Clock::now();
            for (int i = 0; i < kAsks; ++i) {
                service::Answer a = service::answer(store, {"GET", target, "", "127.0.0.1"}, kWindow);
                if (a.body.find("\"status\":1") == std::string::npos) return -1;
            }
            best = std::min(best,
                            std::chrono::duration<double, std::micro>(Clock::now() - start).count() / kAsks);
        }
        return best;
    }
    double board() {
        return time("/games/Quarnball/import/getBoard&user_id=" + id + "&page=" + std::to_string(page) +
                    "&hash=" + hash);
    }
    double myInfo() {
        return time("/games/Quarnball/import/getMyInfo&user_id=" + id + "&phone_id=" + phone +
                    "&hash=" + hash);
    }
};

}  // namespace

bool reportServiceScaling() {
    Stored few(1000), many(100000);
    struct Line {
        const char* what;
        double small, large;
    };
    const Line lines[] = {{"board page", few.board(), many.board()},
                          {"own statistics", few.myInfo(), many.myInfo()}};
    bool ok = true;
    std::printf("web service: 100,000 players against 1,000\n");
    for (const Line& l : lines) {
        if (l.small <= 0 || l.large <= 0) {
            std::printf("  %-28s refused\n", l.what);
            ok = false;
            continue;
        }
        // 30 us against 12 is 2.5 and passes; 40 against 12 is 3.33 and fails.
        double ratio = l.large / l.small;
        bool fine = ratio <= 3;
        ok = ok && fine;
        std::printf("  %-28s %10.1f us floor %10.1f  ratio %7.2f  (at most 3) %s\n", l.what, l.large, l.small,
                    ratio, fine ? "ok" : "OVER");
    }
    return ok;
}

}  // namespace qb::tools
