// The requests the game's web client sends, byte for byte as a server receives
// them: the operations with their query pairs in order, the league's GETs and
// form post, and the house advert's request.
#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>
#include <mutex>
#include <thread>

#include "platform/http/http.h"
#include "platform/ui/label.h"
#include "platform/ui/widget_access.h"
#include "soccer/online/api_class.h"
#include "soccer/online/global_world_cup.h"
#include "soccer/online/kelupa_ads.h"
#include "support/engine_fixture.h"

namespace qb {
namespace {

// Records what comes in and refuses it all, so that no answer leads further.
struct RecordingServer {
    httplib::Server http;
    std::thread thread;
    int port = 0;
    // Guards the list of seen requests, which the handler fills on the server's threads while the
    // test's thread empties it.
    std::mutex mutex;
    std::vector<std::string> seen;                             // method, target and, for posts, the body
    std::vector<std::pair<std::string, std::string>> answers;  // by target prefix, set before asking
    RecordingServer() {
        auto keep = [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard<std::mutex> hold(mutex);
            // The target is kept as it came over the wire, still percent-encoded and with its
            // query, which is what lets the tests compare exact text.
            seen.push_back(req.method + " " + req.target + (req.body.empty() ? "" : " " + req.body));
            // The first prefix that matches wins, so a longer prefix has to stand before a shorter
            // one that would also match.
            for (auto& [prefix, body] : answers)
                if (req.target.rfind(prefix, 0) == 0) {
                    res.set_content(body, "application/json");
                    return;
                }
            res.set_content(R"({"status":0})", "application/json");
        };
        http.Get(".*", keep);
        http.Post(".*", keep);
        // The system picks a free port, so test runs side by side do not collide. Binding comes
        // before the thread starts, so the port is known when the client's address is built.
        port = http.bind_to_any_port("127.0.0.1");
        // The constructor then waits until the server is running, so no request can be sent too
        // early.
        thread = std::thread([this] { http.listen_after_bind(); });
        while (!http.is_running()) std::this_thread::yield();
    }
    ~RecordingServer() {
        // Stop has to come before join: the thread sits in the listening call until the server is
        // stopped, and joining first would wait for ever.
        http.stop();
        thread.join();
    }
    // Hands over the requests and empties the list in one locked step, so each request is returned
    // once and none is lost between copy and clear.
    std::vector<std::string> taken() {
        std::lock_guard<std::mutex> hold(mutex);
        auto out = seen;
        seen.clear();
        return out;
    }
};

struct Client {
    // Member order matters here. The server comes first, so it has its port before the engine is
    // set up and, as members are destroyed in reverse, it outlives the engine. The references
    // further down look into the scene, so they have to follow it.
    RecordingServer server;
    testing::BareEngine bare{[](Scene& s) {
        Object& root = s.create("Online Root");
        root.add<soccer::ApiClass_>();
        root.add<soccer::globalWorldCup>();
        root.add<soccer::kelupa_ads>();
        for (const char* name : {"top10List", "yourStatusBar"}) {
            Object& o = s.create(name, &root);
            o.add<Label>();
        }
    }};
    Http& http = bare.engine->addSystem<Http>();
    soccer::ApiClass_& api = *bare.scene().find("Online Root")->get<soccer::ApiClass_>();
    soccer::globalWorldCup& cup = *bare.scene().find("Online Root")->get<soccer::globalWorldCup>();

    Client() {
        // The service address points at the recording server, and is set before the first frame,
        // when the league already sends requests.
        http.serviceAddress = "http://127.0.0.1:" + std::to_string(server.port);
        Settings& s = bare.settings;
        s.setString("netStatus_", "NetVerified");
        s.setInt("firstTimeOpen", 1);
        // Together with the flag above, this makes the client a returning, registered player. The
        // tests of a first entry set both back to 0.
        s.setInt("alreadyRegisteredAsUser", 1);
        s.setString("phone_id", "123456");
        s.setString("myUserID", "42");
        // The user id and the device id joined by an underscore, 42 and 123456. A registered
        // player's openGame request sends this as its phone_id.
        s.setString("myRUserID", "42_123456");
        // Must stay equal to kHash, from which the expected requests are built.
        s.setString("currentHash", "0f1e2d3c4b5a69788796a5b4c3d2e1f0");
        s.setString("currentCountryIOC", "TUR");
        s.setString("sessionID", "77");
    }
    // What the server received, in order, once `count` requests came in; the
    // game runs its frames meanwhile, so that answers lead on to their requests.
    // Only those that begin with `prefix` count.
    std::vector<std::string> sent(size_t count, const std::string& prefix = {}) {
        std::vector<std::string> all;
        // The cap on rounds ends the wait when a request never comes: the list is then too short
        // and the comparison fails instead of hanging. A request that arrives after the count is
        // reached is left for the next call.
        for (int i = 0; i < 800 && all.size() < count; ++i) {
            http.pollFor(5);
            bare.frames(1);
            // Taking empties the server's list, so requests that do not fit the prefix are dropped
            // for good and do not turn up in a later call.
            for (auto& t : server.taken())
                if (t.rfind(prefix, 0) == 0) all.push_back(t);
        }
        return all;
    }
};

constexpr const char* kHash = "0f1e2d3c4b5a69788796a5b4c3d2e1f0";
// The pairs follow the operation with an ampersand from the first one on, without a question mark.
// With an empty argument this gives the prefix that picks the operations out from the league's
// requests.
std::string import(const std::string& rest) { return "GET /games/Quarnball/import/" + rest; }

TEST(WebRequests, EachOperationSendsItsPairsInTheirOrder) {
    std::string h = std::string("&hash=") + kHash;
    struct Case {
        const char* what;
        std::function<void(Client&)> act;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"the entry of a registered player",
         [](Client& c) { c.api.startFake(); },
         {import("openGame&phone_id=42_123456" + h)}},
        {"statistics",
         [](Client& c) { c.api.updateLastInfoStatus(); },
         {import("getBoard&user_id=42&page=1" + h), import("getMyInfo&user_id=42&phone_id=123456" + h)}},
        {"the paged board opens at the own page",
         [](Client& c) {
             // With ten players a page, rank 25 lies among ranks 21 to 30, so the board has to
             // open at page 3.
             c.api.myCurrentlyRank = 25;
             c.api.LeaderBoardFullStart();
         },
         {import("getBoard&user_id=42&page=3" + h)}},
        {"room counts",
         [](Client& c) { c.api.getHourlyOnlineCount(); },
         {import("getOnlineCount&room_id=1&phone_id=123456" + h),
          import("getOnlineCount&room_id=2&phone_id=123456" + h),
          import("getOnlineCount&room_id=3&phone_id=123456" + h)}},
        {"opponents without a room, then the start against the one drawn",
         [](Client& c) {
             // The row holds an id, a name and a score. Its id, 7, has to come back as other_user
             // in startGame, which shows that the answer was read before the next request was
             // made.
             c.server.answers = {
                 {"/games/Quarnball/import/getUsers", R"({"status":1,"users":[["7","Kim","990"]]})"}};
             c.bare.settings.setString("lastJoinedRoomId", "1");
             // The room and its count are set by hand, since no getOnlineCount request has run in
             // this case.
             c.api.ONLINECOUNT_1int = 3;
             c.api.sideDestiny();
         },
         {import("getUsers" + h), import("startGame&user_id=42&other_user=7&phone_id=123456" + h)}},
        {"a leaver's penalty, then the season and the statistics again",
         [](Client& c) {
             // A user_status of 1 in the answer to getMyInfo sets off the penalty request, and the
             // penalty's own status 1 leads on to the season, the player's info and the board,
             // which makes six requests in all.
             c.server.answers = {
                 {"/games/Quarnball/import/getMyInfo",
                  R"({"status":1,"user_status":1,"win":"1","loss":"2","score":"975","position":"4"})"},
                 {"/games/Quarnball/import/penalty", R"({"status":1})"}};
             c.api.updateLastInfoStatus();
         },
         {import("getBoard&user_id=42&page=1" + h), import("getMyInfo&user_id=42&phone_id=123456" + h),
          import("penalty&user_id=42&phone_id=123456" + h),
          import("getSeasonInfo&user_id=42&phone_id=123456" + h),
          import("getMyInfo&user_id=42&phone_id=123456" + h), import("getBoard&user_id=42&page=1" + h)}},
        {"a nickname to register, as typed",
         [](Client& c) {
             Object& nick = c.bare.scene().create("nick");
             c.api.nicknameField = nick;
             // The text mixes separators with a letter of two bytes. In UTF-8 the ç is C3 A7 and
             // is sent as %C3%A7, the space as %20 and the percent sign as %25.
             nick.add<Label>().setText("a&b=ç %");
             c.api.tryRegisterUsername();
         },
         {import("saveName&username=a%26b%3D%C3%A7%20%25" + h)}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // A fresh client for each case, so settings and prepared answers from one do not reach the
        // next.
        Client c;
        k.act(c);
        auto got = c.sent(k.expected.size(), import(""));  // the league asks for its own lists meanwhile
        // Requests under way together may arrive in any order, so both lists are sorted. The order
        // of the pairs inside each request is still checked, as the lines are compared whole.
        std::sort(got.begin(), got.end());
        auto want = k.expected;
        std::sort(want.begin(), want.end());
        EXPECT_EQ(got, want);
    }
}

// A first entry makes the device's identity before its first request, which carries it.
TEST(WebRequests, TheFirstEntrySendsTheNewDeviceIdAndItsHash) {
    Client c;
    Settings& s = c.bare.settings;
    s.setInt("firstTimeOpen", 0);
    s.setInt("alreadyRegisteredAsUser", 0);
    c.api.startFake();
    // Read before any further frame runs, so the identity has to be stored by the time startFake
    // returns.
    std::string phone = s.getString("phone_id"), hash = s.getString("currentHash");
    EXPECT_EQ(phone.size(), 6u);
    // The constructor had stored kHash, so a different value shows that the first entry made a new
    // one.
    EXPECT_NE(hash, kHash);
    EXPECT_EQ(c.sent(1, import("")),
              std::vector<std::string>{import("openGame&phone_id=" + phone + "&hash=" + hash)});
}

TEST(WebRequests, ValuesArePercentEncodedAndListsJoinedByAPlainComma) {
    // The address is only joined into text here and nothing is sent, so the host need not exist.
    const std::string base = "http://s";
    EXPECT_EQ(soccer::ApiClass_::requestUrl(base, "saveName", {{"username", "a&b=ç %"}, {"hash", kHash}}),
              base + "/games/Quarnball/import/saveName&username=a%26b%3D%C3%A7%20%25&hash=" + kHash);
    // A comma inside a nickname or an id is the value's own, not a list's.
    EXPECT_EQ(soccer::ApiClass_::requestUrl(base, "saveName", {{"username", "x,y"}}),
              base + "/games/Quarnball/import/saveName&username=x%2Cy");
    // The same comma is encoded under other_user but stays plain under user_ids and baskets below,
    // so the key decides whether a value is treated as a list.
    EXPECT_EQ(soccer::ApiClass_::requestUrl(base, "startGame", {{"other_user", "7,8"}}),
              base + "/games/Quarnball/import/startGame&other_user=7%2C8");
    EXPECT_EQ(
        soccer::ApiClass_::requestUrl(
            base, "gameData",
            {{"user_ids", "42,7"}, {"baskets", "5,3"}, {"phone_id", "123456"}, {"hash", kHash}}),
        base + "/games/Quarnball/import/gameData&user_ids=42,7&baskets=5,3&phone_id=123456&hash=" + kHash);
}

TEST(WebRequests, NamesFromTheServiceCannotBecomeMarkup) {
    using soccer::ApiClass_;
    // Only the brackets go; the text between them stays, so a colour code shows as plain letters.
    EXPECT_EQ(ApiClass_::shownName("[ff0000]Boss[-]"), "ff0000Boss-");
    EXPECT_EQ(ApiClass_::shownName("a&b=ç %"), "a&b=ç %");
    EXPECT_EQ(ApiClass_::shownName(std::string(500, 'x')).size(), ApiClass_::kShownNameBytes);
    std::string turkish;
    // Forty letters make 80 bytes, enough to pass the limit. A one-byte x in front shifts them so
    // that one letter straddles the limit; it is dropped whole, leaving one byte less.
    for (int i = 0; i < 40; ++i) turkish += "ç";  // two bytes each: the cut falls between characters
    EXPECT_EQ(ApiClass_::shownName(turkish).size(), ApiClass_::kShownNameBytes);
    EXPECT_EQ(ApiClass_::shownName("x" + turkish).size(), ApiClass_::kShownNameBytes - 1);
}

TEST(WebRequests, TheLeagueAndTheAdvert) {
    Client c;
    // Four requests under way at once: they may come in any order.
    auto sorted = [](std::vector<std::string> v) {
        std::sort(v.begin(), v.end());
        return v;
    };
    // At its first frame the league asks for the countries and the table.
    EXPECT_EQ(sorted(c.sent(2)), sorted({"GET /export.php?countries", "GET /export.php?league"}));
    // The two requests of the first frame were taken above, so the league request counted here is
    // a new one.
    c.cup.getAllData();
    EXPECT_EQ(sorted(c.sent(4)),
              sorted({"GET /export.php?start_match", "GET /export.php?now_playing&team=TUR",
                      "GET /export.php?my_matches&team=TUR", "GET /export.php?league"}));
    // The goals keep the order of the arguments. The team comes from currentCountryIOC and sess_id
    // from sessionID, both set in the client's constructor.
    c.cup.sendScore(2, 5);
    EXPECT_EQ(c.sent(1),
              std::vector<std::string>{"POST /import.php?send_score team=TUR&score=2-5&sess_id=77"});
    c.bare.settings.setString("currentCountryIOC", "A&B");
    // The team in the now_playing request has to come from this argument and not from the A&B
    // stored just before, and its space must be encoded.
    c.cup.joinLeague("C D");
    auto league = c.sent(4);
    // Only this one request is looked for among the four, whatever order they come in.
    EXPECT_EQ(std::count(league.begin(), league.end(), "GET /export.php?now_playing&team=C%20D"), 1);
    auto* ads = c.bare.scene().find("Online Root")->get<soccer::kelupa_ads>();
    ads->getAllAdsData();
    EXPECT_EQ(c.sent(1), std::vector<std::string>{"GET /games/Quarnball/export/oyun_reklam?device=android"});
}

// A league answer that ends early, or a day flag of the wrong type, changes
// only what the routine had done before it; a whole answer fills the lines.
TEST(WebRequests, LeagueAnswersThatEndEarlyStopWhereTheyEnd) {
    Client c;
    Object* root = c.bare.scene().find("Online Root");
    // The league component writes to these two labels, so they are tied to it by hand before any
    // answer can arrive.
    c.cup.top10List = *root->child("top10List");
    c.cup.yourStatusBar = *root->child("yourStatusBar");
    // Gives the label some text, so that the check for an empty one proves it was cleared.
    ui::setText(*c.cup.top10List, "old");
    std::string short47 = "[";
    // Builds 47 rows, one short of the 48 countries a whole table has. The comma goes before each
    // row but the first, which gives [["C0","3"],["C1","3"] and so on.
    for (int i = 0; i < 47; ++i)
        short47 += std::string(i ? "," : "") + R"(["C)" + std::to_string(i) + R"(","3"])";
    short47 += "]";
    c.server.answers = {{"/export.php?league", short47},
                        {"/export.php?now_playing", R"(["BRA","TUR","Day 1 - 19:00","0"])"}};
    c.cup.getScoreBoard();
    // A value that neither day flag would store, so finding 7 afterwards shows that the setting
    // was not touched.
    c.bare.settings.setInt("isTodayMatchAvailable", 7);
    c.cup.joinLeague("TUR");
    // Runs all its rounds without an early exit, because the checks below are partly about things
    // that must not happen.
    for (int i = 0; i < 200; ++i) {
        c.http.pollFor(5);
        c.bare.frames(1);
    }
    // The names read before the answer ended are kept, though the list on screen stays empty.
    EXPECT_EQ(c.cup.scoreBoardCountryNames.size(), 47u);
    EXPECT_EQ(ui::textOf(*c.cup.top10List), "");  // cleared, then the answer ended
    EXPECT_TRUE(c.cup.currentMatchInfo.empty());  // a flag that is a text is not a flag
    EXPECT_EQ(c.bare.settings.getInt("isTodayMatchAvailable"), 7);

    // The same match as before, with the flag now a number. That alone makes the answer usable.
    c.server.answers = {{"/export.php?now_playing", R"(["BRA","TUR","Day 1 - 19:00",0])"}};
    c.cup.joinLeague("TUR");
    for (int i = 0; i < 200 && c.cup.currentMatchInfo.empty(); ++i) {
        c.http.pollFor(5);
        c.bare.frames(1);
    }
    EXPECT_EQ(c.cup.currentMatchInfo, (std::vector<std::string>{"BRA", "TUR", "Day 1 - 19:00"}));
    // A flag of 0 in the answer is stored as 1 here: the service turns the flag to 1 once the
    // day's score is saved, so 0 means that the match is still open.
    EXPECT_EQ(c.bare.settings.getInt("isTodayMatchAvailable"), 1);
    // The joined team is shown first, although the answer names BRA before TUR.
    EXPECT_EQ(ui::textOf(*c.cup.yourStatusBar), "TUR Vs. BRA\nDay 1 - 19:00");
}

}  // namespace
}  // namespace qb
