// The stand-in web service's rules, asked the way the game asks: identity and
// hashes, names, results and the leaver's penalty, the league and the advert.
#include <gtest/gtest.h>

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/http/http.h"
#include "platform/http/md5.h"
#include "service/service_answers.h"
#include "service/service_store.h"

namespace qb::service {
namespace {

using Json = nlohmann::json;
// Given both to the service and to the hashes the tests make. The two have to agree, as a hash
// made with another window is refused.
constexpr int kWindow = 16;

struct Service {
    // Each Service has its own store in memory, so players and scores do not carry over between
    // tests.
    ServiceStore store{":memory:"};

    // Calls the answering function directly, with no socket between. The body has to be JSON,
    // since parsing throws on anything else; the picture test therefore does not go through here.
    Json ask(const std::string& target, const std::string& method = "GET", const std::string& body = "") {
        Answer a = answer(store, {method, target, body, "127.0.0.1:1"}, kWindow);
        return Json::parse(a.body);
    }
    Json op(const std::string& operation, const std::vector<std::pair<std::string, std::string>>& query) {
        std::string t = "/games/Quarnball/import/" + operation;
        // Values are encoded and keys are not, and the first pair too starts with an ampersand, in
        // the form the game's client sends.
        for (auto& [k, v] : query) t += "&" + k + "=" + urlEncode(v);
        return ask(t);
    }

    // A device announced and a name registered, as the client does it.
    struct Player {
        std::string id, phone, hash;
    };
    Player join(const std::string& phone, const std::string& name) {
        // saveName carries only the name and this hash, so the hash is all that ties the name to
        // the device announced before it.
        std::string deviceHash_ = deviceHash(phone, kWindow);
        EXPECT_EQ(op("openGame", {{"phone_id", phone}, {"hash", deviceHash_}})["status"], 1);
        Json saved = op("saveName", {{"username", name}, {"hash", deviceHash_}});
        EXPECT_EQ(saved["status"], 1) << name;
        // A missing user_id gives an empty string instead of throwing, so a refused name is
        // reported by the check above.
        std::string id = saved.value("user_id", "");
        // Once registered, a player is known by the hash of id and phone joined by an underscore,
        // no longer by that of the phone alone.
        return {id, phone, deviceHash(id + "_" + phone, kWindow)};
    }
    Json myInfo(const Player& p) {
        return op("getMyInfo", {{"user_id", p.id}, {"phone_id", p.phone}, {"hash", p.hash}});
    }
    // The goals follow the order of the ids, so the caller's come first: with "5,3" the caller
    // wins.
    Json result(const Player& p, const std::string& other, const std::string& goals) {
        return op(
            "gameData",
            {{"user_ids", p.id + "," + other}, {"baskets", goals}, {"phone_id", p.phone}, {"hash", p.hash}});
    }
    Json start(const Player& p, const std::string& other) {
        return op("startGame",
                  {{"user_id", p.id}, {"other_user", other}, {"phone_id", p.phone}, {"hash", p.hash}});
    }
};

TEST(WebService, EveryPlayersRequestNeedsTheHashOfThatPlayer) {
    Service s;
    auto a = s.join("123456", "Ayse");
    auto b = s.join("654321", "Bora");
    EXPECT_EQ(s.myInfo(a)["status"], 1);
    struct Case {
        const char* what;
        std::string hash;
    };
    const Case wrong[] = {
        {"another player's hash", b.hash},
        {"the bare device hash", deviceHash(a.phone, kWindow)},
        {"a hash with another window", deviceHash(a.id + "_" + a.phone, 0)},
        {"no hash", ""},
    };
    for (const Case& c : wrong) {
        // A copy in which only the hash differs, so a refusal can have no other cause.
        auto forged = a;
        forged.hash = c.hash;
        EXPECT_EQ(s.myInfo(forged)["status"], 0) << c.what;
    }
    // A registered id is announced with the hash made from it.
    EXPECT_EQ(s.op("openGame", {{"phone_id", a.id + "_" + a.phone}, {"hash", a.hash}})["status"], 1);
    // The id is a's and the hash is b's, so a valid hash is not enough when it belongs to someone
    // else.
    EXPECT_EQ(s.op("openGame", {{"phone_id", a.id + "_" + a.phone}, {"hash", b.hash}})["status"], 0);
}

TEST(WebService, NamesHaveOneToSixteenCharactersAndAreUnique) {
    Service s;
    struct Case {
        std::string name;
        bool taken;
    };
    // The order of the cases matters, as each accepted name stays taken. Sixteen letters pass and
    // seventeen fail, and the row of ç passes at two bytes each, so characters are counted and not
    // bytes. The capital form of the first name is a name of its own, while its exact repeat at
    // the end is refused.
    const Case cases[] = {
        {"a&b=ç %", true},  {"ABCDEFGHIJKLMNOP", true}, {"ABCDEFGHIJKLMNOPQ", false}, {"", false},
        {"   ", false},     {"[ff0000]Red", false},     {"çççççççççççççççç", true},   {"A&B=Ç %", true},
        {"a&b=ç %", false},
    };
    int phone = 200000;
    for (const Case& c : cases) {
        // Every name gets a new device, so a refusal comes from the name and not from a device
        // that already has one.
        std::string p = std::to_string(++phone), h = deviceHash(p, kWindow);
        s.op("openGame", {{"phone_id", p}, {"hash", h}});
        EXPECT_EQ(s.op("saveName", {{"username", c.name}, {"hash", h}})["status"], c.taken ? 1 : 0) << c.name;
    }
    // The name comes back on the board exactly as typed.
    auto p = s.join("300000", "Zed");
    bool seen = false;
    // Three pages are enough: 24 computer players, the four names accepted above and Zed make 29,
    // at ten a page.
    for (const char* page : {"1", "2", "3"}) {
        Json board = s.op("getBoard", {{"user_id", p.id}, {"page", page}, {"hash", p.hash}});
        for (auto& u : board["users"]) seen |= u["username"] == "a&b=ç %";
    }
    EXPECT_TRUE(seen);
}

TEST(WebService, AResultCountsOnceAndOnlyForAGameTheCallerStarted) {
    Service s;
    auto a = s.join("111111", "Ayse");
    auto b = s.join("222222", "Bora");
    EXPECT_EQ(s.result(a, b.id, "5,3")["status"], 0);  // no game started
    EXPECT_EQ(s.start(a, b.id)["status"], 1);
    EXPECT_EQ(s.result(b, a.id, "5,0")["status"], 0);  // b did not start it
    EXPECT_EQ(s.result(a, b.id, "5,3")["status"], 1);
    EXPECT_EQ(s.result(a, b.id, "5,3")["status"], 0);  // only once
    // Players start at 1000 and a result moves 25 points from loser to winner, giving 1025 and
    // 975. The refused repeat must not have moved them again.
    EXPECT_EQ(s.myInfo(a)["score"], "1025");
    EXPECT_EQ(s.myInfo(a)["win"], "1");
    EXPECT_EQ(s.myInfo(b)["score"], "975");
    EXPECT_EQ(s.myInfo(b)["loss"], "1");
    // A forfeit is a 0 - 5 loss; odd goals are refused.
    EXPECT_EQ(s.start(a, b.id)["status"], 1);
    // A refused result leaves the game open, which is why the next line can still report it.
    EXPECT_EQ(s.result(a, b.id, "0,x")["status"], 0);
    EXPECT_EQ(s.result(a, b.id, "0,5")["status"], 1);
    // The loss takes a from 1025 back to 1000, and the win brings b up from 975 to the same score.
    EXPECT_EQ(s.myInfo(a)["score"], "1000");
    EXPECT_EQ(s.myInfo(b)["score"], "1000");
}

TEST(WebService, ALeftGameCostsThePenaltyOnce) {
    Service s;
    auto a = s.join("111111", "Ayse");
    auto b = s.join("222222", "Bora");
    EXPECT_EQ(s.myInfo(a)["user_status"], 0);
    s.start(a, b.id);
    // Starting a game raises this status, and it stays raised until a result or a penalty closes
    // the game. The client answers it with a penalty request.
    EXPECT_EQ(s.myInfo(a)["user_status"], 1);
    auto penalty = [&] {
        return s.op("penalty", {{"user_id", a.id}, {"phone_id", a.phone}, {"hash", a.hash}});
    };
    EXPECT_EQ(penalty()["status"], 1);
    EXPECT_EQ(s.myInfo(a)["score"], "975");
    EXPECT_EQ(s.myInfo(a)["user_status"], 0);
    // The second call finds no open game, so the score has to stay at 975, which is 1000 less the
    // one penalty of 25.
    penalty();
    EXPECT_EQ(s.myInfo(a)["score"], "975");
    // The left game can no longer bring a result.
    EXPECT_EQ(s.result(a, b.id, "5,0")["status"], 0);
}

TEST(WebService, RanksAndPagesFollowTheScores) {
    Service s;
    auto a = s.join("111111", "Ayse");
    auto b = s.join("222222", "Bora");
    // Equal scores share a position, so the order of joining gives no advantage.
    EXPECT_EQ(s.myInfo(a)["position"], s.myInfo(b)["position"]);  // both at 1000
    // The player who starts the game has to report it, so b does both here.
    s.start(b, a.id);
    s.result(b, a.id, "5,1");  // b wins
    EXPECT_GT(std::stoi(s.myInfo(a)["position"].get<std::string>()),
              std::stoi(s.myInfo(b)["position"].get<std::string>()));
    Json page1 = s.op("getBoard", {{"user_id", a.id}, {"page", "1"}, {"hash", a.hash}});
    // Asserted and not just expected, as the loop below relies on the page being filled.
    ASSERT_EQ(page1["users"].size(), 10u);
    EXPECT_EQ(page1["page_count"], "3");  // 24 computer players and 2 people
    for (size_t i = 1; i < page1["users"].size(); ++i)
        EXPECT_GE(std::stoi(page1["users"][i - 1]["score"].get<std::string>()),
                  std::stoi(page1["users"][i]["score"].get<std::string>()));
    Json page3 = s.op("getBoard", {{"user_id", a.id}, {"page", "3"}, {"hash", a.hash}});
    // 26 players less the two full pages of ten leave six.
    EXPECT_EQ(page3["users"].size(), 6u);
    // Pages meet without a gap or a repeat, ties included.
    std::vector<std::string> names;
    // Higher than any score here, so the first comparison passes. From then on the value carries
    // over from page to page, which checks the order across page borders too.
    int last = 1 << 30;
    // Page 4 lies past the end and must add nobody, or the total of 26 below would not hold.
    for (const char* page : {"1", "2", "3", "4"}) {
        Json board = s.op("getBoard", {{"user_id", a.id}, {"page", page}, {"hash", a.hash}});
        for (auto& u : board["users"]) {
            int score = std::stoi(u["score"].get<std::string>());
            EXPECT_LE(score, last);
            last = score;
            names.push_back(u["username"]);
        }
    }
    // Sorted first because std::unique only finds repeats that stand side by side. It returns the
    // end when there are none.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names.size(), 26u);
    EXPECT_EQ(std::unique(names.begin(), names.end()), names.end());
    // Pages count from 1, so page 0 is refused, unlike a page past the end, which is merely empty.
    EXPECT_EQ(s.op("getBoard", {{"user_id", a.id}, {"page", "0"}, {"hash", a.hash}})["status"], 0);
}

TEST(WebService, TheLeagueTakesOneResultACountryADay) {
    Service s;
    ASSERT_EQ(s.ask("/export.php?countries").size(), 48u);
    Json today = s.ask("/export.php?now_playing&team=TUR");
    ASSERT_EQ(today.size(), 4u);
    // The fourth entry is the day flag: 0 until the country's score is saved, then 1, as checked
    // further down.
    EXPECT_EQ(today[3], 0);
    // The answer is a list whose first entry is the match id, which is sent back as sess_id with
    // the score.
    std::string match = s.ask("/export.php?start_match")[0];
    auto post = [&](const std::string& team, const std::string& score, const std::string& id) {
        return s.ask("/import.php?send_score", "POST",
                     "team=" + team + "&score=" + urlEncode(score) + "&sess_id=" + id)[0];
    };
    // An unknown country is refused without using up the match id, as the next line saves a score
    // with the same one.
    EXPECT_EQ(post("XYZ", "1-2", match), "score refused");
    EXPECT_EQ(post("TUR", "1-3", match), "score saved");
    EXPECT_EQ(post("TUR", "1-3", match), "score refused");
    // A new match id is asked for here, so the refusal comes from the day's limit and not from a
    // used id.
    EXPECT_EQ(post("TUR", "0-2", s.ask("/export.php?start_match")[0]), "score refused");  // once a day
    EXPECT_EQ(s.ask("/export.php?now_playing&team=TUR")[3], 1);
    Json table = s.ask("/export.php?league");
    ASSERT_EQ(table.size(), 48u);
    // The single saved result puts Turkey at the top. Rows hold the country's name and its points
    // as text.
    EXPECT_EQ(table[0][0], "Turkey");
    EXPECT_EQ(table[0][1], "3");
}

TEST(WebService, TheHouseAdvertAndItsPicture) {
    Service s;
    Json ad = s.ask("/games/Quarnball/export/oyun_reklam?device=android");
    EXPECT_EQ(ad["status"], "1");
    // The host is the address that ask passes along with the request, so the picture's link
    // follows whatever host the caller used.
    EXPECT_EQ(ad["img_land"], "http://127.0.0.1:1/games/Quarnball/export/advert.png");
    EXPECT_TRUE(isWebAddress(ad["link"].get<std::string>()));
    EXPECT_EQ(s.ask("/games/Quarnball/export/oyun_reklam?device=ios")["status"], "1");
    // An unknown device gets status "0". The advert gives its status as text, where the game's
    // operations give a number.
    EXPECT_EQ(s.ask("/games/Quarnball/export/oyun_reklam?device=toaster")["status"], "0");
    // Asked for without the JSON helper, as the body is the picture's raw bytes.
    Answer picture = answer(s.store, {"GET", "/games/Quarnball/export/advert.png", "", ""}, kWindow);
    EXPECT_EQ(picture.type, "image/png");
    // A PNG starts with one byte that is not a letter, followed by the letters PNG, so the
    // comparison begins at position 1.
    EXPECT_EQ(picture.body.substr(1, 3), "PNG");
}

}  // namespace
}  // namespace qb::service
