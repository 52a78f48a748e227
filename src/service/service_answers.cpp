/*
 * Turns one request into one answer, with answer() as the entry: it takes the store's lock, builds
 * a Service for the request and picks a route by the target's prefix. Import targets carry an
 * operation name up to the first '&' and query pairs after it; Service::import() first tries the
 * operations open to a device, then demands a player proved by caller(). The export.php and
 * import.php targets go to league(), which chooses its case by the key present. All lasting state
 * lives in the store, so a Service can be thrown away after its request.
 */
#include "service/service_answers.h"

#include <chrono>
#include <map>
#include <nlohmann/json.hpp>

#include "platform/http/md5.h"

namespace qb::service {
namespace {

using Json = nlohmann::json;
using Query = std::map<std::string, std::string>;

constexpr std::string_view kImport = "/games/Quarnball/import/";
constexpr std::string_view kExport = "/games/Quarnball/export/";

std::string decode(std::string_view s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        // An escape needs two hex digits after the '%': "%41" becomes "A", while a cut-off "%4" at
        // the end is copied as it stands. Checking the digits first also keeps std::stoi from
        // throwing.
        if (s[i] == '%' && i + 2 < s.size() && isxdigit(static_cast<unsigned char>(s[i + 1])) &&
            isxdigit(static_cast<unsigned char>(s[i + 2]))) {
            out += static_cast<char>(std::stoi(std::string(s.substr(i + 1, 2)), nullptr, 16));
            i += 2;
        } else if (s[i] == '+') {
            out += ' ';
        } else {
            out += s[i];
        }
    }
    return out;
}

// "a=1&b=2" into its pairs, each decoded.
Query pairs(std::string_view s) {
    // Splitting comes before decoding, so an escaped '&' or '=' inside a value does not break the
    // pair. When a key is repeated, the last value wins.
    Query q;
    while (!s.empty()) {
        size_t amp = s.find('&');
        std::string_view pair = s.substr(0, amp);
        size_t eq = pair.find('=');
        if (eq != std::string_view::npos)
            q[decode(pair.substr(0, eq))] = decode(pair.substr(eq + 1));
        else if (!pair.empty())
            q[decode(pair)] = "";  // a bare key, such as "league"
        if (amp == std::string_view::npos) break;
        s.remove_prefix(amp + 1);
    }
    return q;
}

Answer json(const Json& j) { return {200, j.dump(), "application/json"}; }
// A refusal is still HTTP 200; the client has to read status and code in the body.
Answer failure(const char* code) { return json({{"status", 0}, {"code", code}}); }

// Accepts plain digits, so a sign, a space or an empty value gives nullopt. The limit of 18 digits
// keeps std::stoll within long long, whose largest value has 19.
std::optional<long long> number(const Query& q, const char* key) {
    auto it = q.find(key);
    if (it == q.end() || it->second.empty() || it->second.size() > 18) return std::nullopt;
    for (char c : it->second)
        if (c < '0' || c > '9') return std::nullopt;
    return std::stoll(it->second);
}

// A missing key and an empty value look the same to the caller; use count() on the query where the
// difference matters.
std::string get(const Query& q, const char* key) {
    auto it = q.find(key);
    return it == q.end() ? "" : it->second;
}

// Counts the bytes that do not continue a UTF-8 sequence: "Çelik" has 6 bytes but 5 characters.
size_t characters(const std::string& utf8) {
    size_t n = 0;
    for (unsigned char c : utf8)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

// A name of 1 to 16 characters, valid UTF-8 enough, with no control
// characters and no brackets, so that it can never become label markup.
bool fitName(const std::string& name) {
    size_t n = characters(name);
    if (n < 1 || n > ServiceStore::kNameMax) return false;
    for (unsigned char c : name)
        if (c < 0x20 || c == 0x7F || c == '[' || c == ']') return false;
    // A name made of spaces alone is refused too.
    return name.find_first_not_of(' ') != std::string::npos;
}

// Ids and scores go out as strings, in the fixed order id, name, score.
Json playerRow(const Player& p) {
    return Json::array({std::to_string(p.id), p.name, std::to_string(p.score)});
}

struct Season {
    int number, daysLeft;
};
// A season is a calendar month.
Season season() {
    using namespace std::chrono;
    // The clock is read in UTC, so the month turns at midnight UTC and not at the player's
    // midnight.
    auto today = floor<days>(system_clock::now());
    year_month_day ymd{today};
    auto last = year_month_day_last{ymd.year(), month_day_last{ymd.month()}};
    int left = static_cast<int>((sys_days{last} - today).count());
    // Months are counted on from January 2026, which is 1: March 2027 gives 12 + 3 = 15. On the
    // last day of a month daysLeft is 0.
    int n = (static_cast<int>(ymd.year()) - 2026) * 12 + static_cast<int>(static_cast<unsigned>(ymd.month()));
    return {n, left};
}

class Service {
public:
    Service(ServiceStore& s, int window) : store(s), window(window) {}

    // The player named by "user_id", when "hash" is the one made from that
    // player's registered id.
    std::optional<Player> caller(const Query& q) {
        auto id = number(q, "user_id");
        if (!id) return std::nullopt;
        auto p = store.player(*id);
        // Computer players share the table with people but can't make requests.
        if (!p || p->computer) return std::nullopt;
        // The hash covers the id and the stored phone joined by '_', so an id alone does not
        // identify a caller.
        if (get(q, "hash") != deviceHash(std::to_string(p->id) + "_" + p->phone, window)) return std::nullopt;
        return p;
    }

    // A request named by its device: the hash is the device's, or its player's.
    bool deviceKnown(const Query& q) {
        std::string phone = get(q, "phone_id"), hash = get(q, "hash");
        if (phone.empty()) return false;
        // A hash made from the bare phone counts once openGame() has stored it; otherwise the
        // phone must belong to a player and the hash must be that player's.
        if (hash == deviceHash(phone, window)) return store.deviceOfHash(hash).has_value();
        auto p = store.playerOfPhone(phone);
        return p && hash == deviceHash(std::to_string(p->id) + "_" + p->phone, window);
    }

    Answer import(const std::string& op, const Query& q) {
        // These four come before caller() because a device may use them without having a player
        // yet.
        if (op == "openGame") return openGame(q);
        if (op == "saveName") return saveName(q);
        if (op == "getUsers") return getUsers(q);
        if (op == "getOnlineCount") return deviceKnown(q) ? getOnlineCount(q) : failure("not_allowed");
        Query named = q;
        // This operation sends no user_id of its own: in "12,34" the first id is the caller, so
        // "12" is copied to where caller() looks.
        if (op == "gameData") named["user_id"] = get(q, "user_ids").substr(0, get(q, "user_ids").find(','));
        auto me = caller(named);
        if (!me) return failure("not_allowed");
        if (op == "getBoard") return getBoard(*me, q);
        if (op == "getMyInfo") return getMyInfo(*me);
        if (op == "penalty") {
            store.chargeLeaver(me->id);
            return json({{"status", 1}});
        }
        if (op == "getSeasonInfo") {
            Season s = season();
            return json({{"status", 1}, {"season", std::to_string(s.number)}, {"days_left", s.daysLeft}});
        }
        if (op == "getUsers2") return getUsers2(*me, q);
        if (op == "startGame") return startGame(*me, q);
        if (op == "gameData") return gameData(*me, q);
        return failure("unknown_operation");
    }

    Answer openGame(const Query& q) {
        std::string phone = get(q, "phone_id");
        std::string hash = get(q, "hash");
        if (phone.empty() || phone.size() > 40 || hash != deviceHash(phone, window))
            return failure("bad_hash");
        // A phone_id has two forms. With a '_' it is "id_phone" of a registered player, and both
        // halves must match the stored player; without one it is a new or returning device, whose
        // hash is remembered for saveName().
        size_t cut = phone.find('_');
        if (cut != std::string::npos) {
            auto id = number({{"id", phone.substr(0, cut)}}, "id");
            auto p = id ? store.player(*id) : std::nullopt;
            if (!p || p->phone != phone.substr(cut + 1)) return failure("unknown_user");
        } else {
            store.rememberDevice(phone, hash);
        }
        return json({{"status", 1}});
    }

    // The device is found by its hash, so openGame() must have stored it first. One phone can
    // register one player, and a name that the store refuses comes back as name_taken.
    Answer saveName(const Query& q) {
        auto phone = store.deviceOfHash(get(q, "hash"));
        if (!phone) return failure("unknown_device");
        std::string name = get(q, "username");
        if (!fitName(name)) return failure("bad_name");
        if (store.playerOfPhone(*phone)) return failure("already_registered");
        auto id = store.addPlayer(name, *phone, false, ServiceStore::kStartScore);
        if (!id) return failure("name_taken");
        return json({{"status", 1}, {"user_id", std::to_string(*id)}});
    }

    Answer getBoard(const Player& me, const Query& q) {
        auto page = number(q, "page");
        // The upper bound keeps the page within int for the cast below.
        if (!page || *page < 1 || *page > 1000000) return failure("bad_page");
        Json users = Json::array();
        for (const Player& p : store.board(static_cast<int>(*page), 10))
            users.push_back({{"username", p.name},
                             {"score", std::to_string(p.score)},
                             {"win", std::to_string(p.win)},
                             {"loss", std::to_string(p.loss)},
                             {"is_me", p.id == me.id ? 1 : 0}});
        // Rounds up: 24 players make (24 + 9) / 10 = 3 pages.
        long long pages = (store.playerCount() + 9) / 10;
        return json({{"status", 1}, {"page_count", std::to_string(pages)}, {"users", users}});
    }

    Answer getMyInfo(const Player& me) {
        return json({{"status", 1},
                     {"user_status", store.leftAGame(me.id) ? 1 : 0},
                     {"win", std::to_string(me.win)},
                     {"loss", std::to_string(me.loss)},
                     {"score", std::to_string(me.score)},
                     {"position", std::to_string(store.position(me.score))}});
    }

    Answer getOnlineCount(const Query& q) {
        auto room = number(q, "room_id");
        // The range check guards the index below: room 2 reads entry 1 and answers 12.
        if (!room || *room < 1 || *room > 3) return failure("bad_room");
        static constexpr int kCounts[] = {7, 12, 24};
        return json({{"status", 1}, {"online_count", std::to_string(kCounts[*room - 1])}});
    }

    Answer getUsers2(const Player& me, const Query& q) {
        auto limit = number(q, "score_limit");
        if (!limit || *limit > 100000) return failure("bad_limit");
        Json users = Json::array();
        // At most 50 players whose scores lie within the limit on either side of the caller's.
        for (const Player& p : store.opponents(me.id, me.score, static_cast<int>(*limit), 50))
            users.push_back(playerRow(p));
        return json({{"status", 1}, {"users", users}});
    }

    Answer getUsers(const Query& q) {
        std::string hash = get(q, "hash");
        auto phone = store.deviceOfHash(hash);
        std::optional<Player> me = phone ? store.playerOfPhone(*phone) : std::nullopt;
        if (!phone) return failure("not_allowed");
        Json users = Json::array();
        // A device without a player yet is matched as if it had the start score. Its id 0 excludes
        // nobody, since SQLite numbers these rows from 1.
        for (const Player& p :
             store.opponents(me ? me->id : 0, me ? me->score : ServiceStore::kStartScore, 1000000, 50))
            users.push_back(playerRow(p));
        return json({{"status", 1}, {"users", users}});
    }

    Answer startGame(const Player& me, const Query& q) {
        auto other = number(q, "other_user");
        // The opponent must exist and differ from the caller; the open game stored here is what
        // gameData() later looks for.
        if (!other || *other == me.id || !store.player(*other)) return failure("unknown_opponent");
        store.startGame(me.id, *other);
        return json({{"status", 1}});
    }

    Answer gameData(const Player& me, const Query& q) {
        // Both values are pairs with the caller first: user_ids "12,34" with baskets "3,1" means
        // that player 12 beat player 34 by 3 to 1.
        std::string ids = get(q, "user_ids"), goals = get(q, "baskets");
        size_t a = ids.find(','), b = goals.find(',');
        if (a == std::string::npos || b == std::string::npos) return failure("bad_result");
        auto own = number({{"v", ids.substr(0, a)}}, "v");
        auto opp = number({{"v", ids.substr(a + 1)}}, "v");
        auto g1 = number({{"v", goals.substr(0, b)}}, "v");
        auto g2 = number({{"v", goals.substr(b + 1)}}, "v");
        if (!own || !opp || !g1 || !g2 || *own != me.id || *g1 > 500 || *g2 > 500)
            return failure("bad_result");
        auto game = store.openGame(me.id, *opp);
        if (!game) return failure("no_such_game");
        // The game is closed before any points move, so a repeated report finds no open game and
        // scores nothing.
        store.closeGame(*game);
        // A draw closes the game but changes neither score nor the win and loss counts. Otherwise
        // the loser gives up as many points as the winner gains.
        if (*g1 != *g2) {
            bool won = *g1 > *g2;
            int pts = ServiceStore::kResultPoints;
            store.addResult(me.id, won ? pts : -pts, won);
            store.addResult(*opp, won ? -pts : pts, !won);
        }
        return json({{"status", 1}});
    }

    Answer league(const std::string& query, const std::string& body) {
        // The first matching key decides, in the order of these checks; the values of keys such as
        // "countries" are not read.
        Query q = pairs(query);
        if (q.count("countries")) {
            Json out = Json::array();
            for (auto& c : store.countries()) out.push_back({c.name, c.ioc});
            return json(out);
        }
        if (q.count("league")) {
            Json out = Json::array();
            for (auto& c : store.table()) out.push_back({c.name, std::to_string(c.points)});
            return json(out);
        }
        // The id handed out here has to come back as sess_id with the result.
        if (q.count("start_match")) return json(Json::array({std::to_string(store.newLeagueMatch())}));
        std::string team = get(q, "team");
        if (q.count("my_matches")) return json(fixture(team));
        if (q.count("now_playing")) {
            Json f = fixture(team);
            // An unknown team has an empty fixture, and indexing it below would be invalid.
            if (f.empty()) return json(Json::array());
            // A country plays every day; once its result is in, its next match is tomorrow's.
            bool played = store.playedOn(team, dayNumber());
            Json today = f[played ? 1 : 0];
            // The flag becomes the fourth element, after opponent, team and time text.
            today.push_back(played ? 1 : 0);
            return json(today);
        }
        if (q.count("send_score")) {
            // The result is read from the posted form, not from the query.
            Query form = pairs(body);
            std::string score = get(form, "score");
            size_t dash = score.find('-');
            auto match = number(form, "sess_id");
            // The computer's goals stand before the dash: "1-2" is a win for the player's team.
            // With no dash both numbers stay empty and the score is refused.
            auto cpu = dash == std::string::npos ? std::nullopt : number({{"v", score.substr(0, dash)}}, "v");
            auto own =
                dash == std::string::npos ? std::nullopt : number({{"v", score.substr(dash + 1)}}, "v");
            bool ok = match && cpu && own && *cpu <= 500 && *own <= 500 &&
                      store.takeLeagueResult(*match, get(form, "team"), static_cast<int>(*cpu),
                                             static_cast<int>(*own), dayNumber());
            return json(Json::array({ok ? "score saved" : "score refused"}));
        }
        return {404, "[]", "application/json"};
    }

    static long long dayNumber() {
        using namespace std::chrono;
        // Counts whole UTC days since 1 January 1970, which lets the store compare days as plain
        // integers.
        auto today = floor<days>(system_clock::now());
        return today.time_since_epoch().count();
    }

    // Seven matches against the next teams of the list, one a day from today.
    Json fixture(const std::string& team) {
        Json out = Json::array();
        auto all = store.countries();
        size_t at = all.size();
        for (size_t i = 0; i < all.size(); ++i)
            if (all[i].ioc == team) at = i;
        if (at == all.size()) return out;
        for (int k = 1; k <= 7; ++k) {
            // Steps of 7 through the list, wrapping at its end: team 0 of 48 meets 7, 14 and so
            // on, and the seventh step, 49, lands on 1. No step is a multiple of 48, so a team
            // doesn't meet itself.
            const auto& opp = all[(at + static_cast<size_t>(k) * 7) % all.size()];
            out.push_back(
                {opp.ioc, team, "Day " + std::to_string(k) + " - " + std::to_string(18 + k % 4) + ":00"});
        }
        return out;
    }

    ServiceStore& store;
    int window;
};

}  // namespace

Answer answer(ServiceStore& store, const Request& r, int hashWindow) {
    // The lock is held for the whole request, so checks and the writes that rest on them are not
    // mixed with another request's.
    std::lock_guard<std::mutex> hold(store.lock());
    Service s(store, hashWindow);
    std::string_view t = r.target;
    try {
        // rfind with position 0 tests the prefix without searching the rest of the target.
        if (t.rfind(kImport, 0) == 0) {
            std::string_view rest = t.substr(kImport.size());
            size_t amp = rest.find('&');
            // For example "getBoard&page=2" after the prefix gives the operation "getBoard" and
            // one pair.
            return s.import(std::string(rest.substr(0, amp)),
                            amp == std::string_view::npos ? Query{} : pairs(rest.substr(amp + 1)));
        }
        if (t == std::string(kExport) + "ping") return json({{"status", 1}, {"service", "Quarnball"}});
        if (t.rfind(std::string(kExport) + "oyun_reklam?", 0) == 0) {
            Query q = pairs(t.substr(t.find('?') + 1));
            std::string device = get(q, "device");
            // Here status is a string, unlike the number in the import answers.
            if (device != "android" && device != "ios") return json({{"status", "0"}});
            return json({{"status", "1"},
                         {"game_name", "Quarnball Party"},
                         {"link", "https://quarnball.example/party"},
                         {"img_land", "http://" + r.host + std::string(kExport) + "advert.png"}});
        }
        if (t == std::string(kExport) + "advert.png") return {200, advertPicture(), "image/png"};
        if (t.rfind("/export.php?", 0) == 0 || t.rfind("/import.php?", 0) == 0)
            return s.league(std::string(t.substr(t.find('?') + 1)), r.body);
    } catch (const std::exception&) {
        return failure("server_error");
    }
    return {404, R"({"status":0,"code":"not_found"})", "application/json"};
}

}  // namespace qb::service
