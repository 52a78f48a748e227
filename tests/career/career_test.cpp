// The career beside its match courses: every cup but the four locked ones can
// be won and is claimed once, the tournaments' draws, fees, gates and claims
// (also across a restart between a claim and its reset), and the missions'
// skips, pages, pending rewards and judges at the edges; the level's gains
// and the reward bags.
#include <gtest/gtest.h>

#include <set>

#include "content/tables/career_tables.h"
#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/settings/settings.h"
#include "platform/ui/button.h"
#include "platform/ui/localization.h"
#include "platform/ui/widget.h"
#include "platform/ui/widget_access.h"
#include "soccer/career/career_screens.h"
#include "soccer/career/cups.h"
#include "soccer/career/level.h"
#include "soccer/career/main_menu_script.h"
#include "soccer/career/missions.h"
#include "soccer/career/open_box.h"
#include "soccer/career/tournaments.h"
#include "soccer/match/main_script.h"
#include "soccer/match/soccer_names.h"
#include "support/game_host.h"

namespace qb {
namespace {

using soccer::Cups;
using soccer::MainScript;
using soccer::Missions;
using soccer::Tournaments;

struct Career : ::testing::Test {
    testing::GameHost g{11, "Soccer"};
    void SetUp() override { begin(); }
    void begin() {
        g.host->start();
        g.seconds(0.3);
    }
    // The game closed and started again on the same folder.
    void restart() {
        app::HostOptions o = g.host->options();
        g.host.reset();
        g.host = std::make_unique<app::Host>(o, app::HostMode::Headless);
        begin();
    }
    Settings& s() { return g.host->settings(); }
    MainScript& m() { return *g.engine().find(soccer::kMainObj)->get<MainScript>(); }
    Tournaments& t() { return *g.engine().find(soccer::kMainObj)->get<Tournaments>(); }
    Missions& mis() { return *g.engine().find(soccer::kPluginDeposu)->get<Missions>(); }
    Cups& cups() { return *g.engine().find(soccer::kPluginDeposu)->get<Cups>(); }
    template <class F>
    void act(F&& f) {
        EngineScope scope(g.engine());
        f();
    }
    // The back key pressed and let go, and the panels' fades over.
    void back() {
        Input& in = g.engine().system<Input>();
        in.keyDown("Escape");
        g.seconds(1.0 / 30);
        in.keyUp("Escape");
        g.seconds(0.4);
    }
};

// --- cups ---

struct CupGoal {
    int cup;
    const char* key;
    int value;
};
const CupGoal kCupGoals[] = {
    {1, "sonLevelDegeri", 5},
    {3, "blueTeamTotalMatchCounter", 10},
    {4, "blueTeamTournamentCounter", 3},
    {5, "blueTeamTotalScore", 50},
    {6, "Mission_10isCompleted", 1},
    {7, "sonLevelDegeri", 10},
    {8, "blueTeamTotalMatchCounter", 25},
    {9, "blueTeamTournamentCounter", 5},
    {10, "blueTeamTotalScore", 150},
    {11, "Mission_15isCompleted", 1},
    {13, "sonLevelDegeri", 20},
    {14, "blueTeamTotalMatchCounter", 50},
    {15, "blueTeamTournamentCounter", 10},
    {16, "blueTeamTotalScore", 250},
    {17, "Mission_25isCompleted", 1},
    {19, "sonLevelDegeri", 35},
    {20, "blueTeamTotalMatchCounter", 100},
    {21, "blueTeamTournamentCounter", 25},
    {22, "blueTeamTotalScore", 500},
    {23, "Mission_35isCompleted", 1},
    {25, "sonLevelDegeri", 60},
    {26, "blueTeamTotalMatchCounter", 250},
    {27, "blueTeamTournamentCounter", 50},
    {28, "blueTeamTotalScore", 1000},
    {29, "Mission_50isCompleted", 1},
};

TEST_F(Career, TheWelcomeCupIsWonTheFrameAfterTheFirstWithoutABanner) {
    EXPECT_EQ(s().getInt(Cups::completedKey(2)), 1);
    EXPECT_EQ(s().getInt(Cups::reclaimedKey(2)), 1);
    Object* banner = g.engine().find("winACup");
    ASSERT_TRUE(banner);
    EXPECT_GT(banner->localPosition().y, 100) << "the banner came down for the welcome cup";
}

// Each cup's counter wins it at its value, and not a step before; a counter
// that steps past the value at once wins it too. The locked four never win.
TEST_F(Career, EveryCupButTheFourLockedOnesCanBeWon) {
    for (const CupGoal& c : kCupGoals) {
        SCOPED_TRACE(c.cup);
        EXPECT_EQ(s().getInt(Cups::completedKey(c.cup)), 0);
        if (c.value > 1) {
            s().setInt(c.key, c.value - 1);
            g.seconds(0.1);
            EXPECT_EQ(s().getInt(Cups::completedKey(c.cup)), 0) << "won a step before its value";
        }
        s().setInt(c.key, c.value + (c.value > 1 ? 1 : 0));
        g.seconds(0.1);
        EXPECT_EQ(s().getInt(Cups::completedKey(c.cup)), 1);
        EXPECT_EQ(s().getInt(Cups::reclaimedKey(c.cup)), 1);
    }
    g.seconds(3);
    for (int locked : {12, 18, 24, 30}) EXPECT_EQ(s().getInt(Cups::completedKey(locked)), 0) << locked;
    EXPECT_TRUE(cups().debugCupLock);
}

TEST_F(Career, AWonCupIsClaimedOnceByTappingItAndItsButton) {
    s().setInt("blueTeamTotalScore", 50);
    g.seconds(0.1);
    ASSERT_EQ(s().getInt(Cups::completedKey(5)), 1);
    int gold = s().getInt("currentGold_");
    act([&] {
        auto* shell = g.engine().find(soccer::kPluginDeposu)->get<soccer::CareerScreens>();
        shell->playerCupsMode();
        cups().nextPageMode();
    });
    g.seconds(0.3);
    Object* slot = g.engine().find("cupSlot2");
    ASSERT_TRUE(slot);
    act([&] { cups().tapAt(slot->get<Widget>()->canvasCenter()); });
    EXPECT_EQ(s().getInt("cupsId"), 5);
    EXPECT_TRUE(cups().claimReward->active());
    act([&] {
        cups().claimRewardClick();
        cups().claimRewardClick();
    });
    g.seconds(12);
    EXPECT_EQ(s().getInt("currentGold_"), gold + content::cupRows()[4].gold);
    EXPECT_EQ(s().getInt(Cups::reclaimedKey(5)), 2);
    act([&] { cups().tapAt(slot->get<Widget>()->canvasCenter()); });
    EXPECT_FALSE(cups().claimReward->active());
    EXPECT_TRUE(cups().claimReward2->active());
}

// --- tournaments ---

TEST_F(Career, TheDrawGivesThreeOtherCountriesEveryTime) {
    std::set<int> seen;
    for (int round = 0; round < 60; ++round) {
        act([&] {
            s().setInt("is_in_tournament", 1);
            s().setInt("whichTournament", 1);
            Object* button = g.engine().find(t().countriesIOC[round % 16]);
            ASSERT_TRUE(button);
            t().pickCountry(*button);
        });
        int me = s().getInt("currentCountry_id"), a = s().getInt("oppCountry_id1"),
            b = s().getInt("oppCountry_id2"), c = s().getInt("oppCountry_id3");
        EXPECT_EQ(me, round % 16);
        std::set<int> four{me, a, b, c};
        EXPECT_EQ(four.size(), 4u);
        for (int id : {a, b, c}) {
            EXPECT_GE(id, 0);
            EXPECT_LT(id, 16);
            seen.insert(id);
        }
    }
    EXPECT_EQ(seen.size(), 16u) << "some country is never drawn";
}

TEST_F(Career, TheFeeIsPaidOnceWithExactGoldAndRefusedBelowIt) {
    s().setInt("currentGold_", 99);
    act([&] { t().tournament_1(); });
    EXPECT_TRUE(m().insufficientGoldOpenFlag);
    EXPECT_EQ(s().getInt("is_in_tournament"), 0);
    EXPECT_EQ(s().getInt("currentGold_"), 99);
    act([&] { m().insuffGoldClose(); });
    s().setInt("currentGold_", 100);
    act([&] { t().tournament_1(); });
    EXPECT_EQ(s().getInt("currentGold_"), 0);
    EXPECT_EQ(s().getInt("is_in_tournament"), 1);
    EXPECT_TRUE(m().inSelectCountryOpenFlag);
    act([&] { t().tournament_1(); });  // again, before a country is picked: no second fee
    EXPECT_EQ(s().getInt("currentGold_"), 0);
}

TEST_F(Career, TheLockedTournamentsOpenTheirGatesAndChargeNothing) {
    s().setInt("currentGold_", 5000);
    act([&] { t().tournament_2(); });
    EXPECT_TRUE(m().inNeedCompleteAmateur);
    act([&] { t().tournament_3(); });
    EXPECT_TRUE(m().inNeedCompleteSenior);
    EXPECT_EQ(s().getInt("currentGold_"), 5000);
    EXPECT_EQ(s().getInt("is_in_tournament"), 0);
}

// A decided tournament, as its keys stand after a won final of tournament `n`.
void wonFinal(Settings& st, int n) {
    st.setInt("is_in_tournament", 1);
    st.setInt("whichTournament", n);
    st.setInt("CountrySelected", 1);
    st.setString("currentCountry", "TUR");
    st.setInt("oppCountry_id1", 1);
    st.setInt("oppCountry_id2", 2);
    st.setInt("oppCountry_id3", 3);
    st.setInt("tournamentMatchStatus", 2);
    st.setInt("tournament_firstMatch_Status", 1);
    st.setInt("tournament_secondMatch_Status", 1);
}

TEST_F(Career, WinningTheThirdTournamentOpensWhatTheSecondOpens) {
    wonFinal(s(), 3);
    s().setInt("tournament_1completed_1time", 1);
    s().setInt("tournament_2completed_1time", 0);
    act([&] { t().FixturStarting(); });
    EXPECT_EQ(s().getInt("tournament_2completed_1time"), 1);
    EXPECT_EQ(t().fixturePrize(), content::tournamentRows()[2].fixtureWin);
}

// The claim pays its label's prize once for the tournament and raises the won
// tournaments once, even when the game closes between the claim and the reset.
TEST_F(Career, AClaimPaysOnceAcrossARestartBeforeTheReset) {
    wonFinal(s(), 1);
    s().setInt("currentGold_", 0);
    act([&] { t().tournament_1(); });
    g.seconds(9);  // the final's winner reaches the cup and the claim shows
    ASSERT_TRUE(t().getRewardButton->active());
    act([&] { t().getRewardClaimTournament(); });
    g.seconds(0.4);  // the game closes before the coins and the reset
    restart();
    int prize = content::tournamentRows()[0].fixtureWin;
    EXPECT_EQ(s().getInt("currentGold_"), prize);
    EXPECT_EQ(s().getInt("blueTeamTournamentCounter"), 1);
    EXPECT_EQ(s().getInt("is_in_tournament"), 1) << "the reset ran before the close";
    act([&] { t().tournament_1(); });
    g.seconds(9);
    ASSERT_TRUE(t().getRewardButton->active());
    act([&] { t().getRewardClaimTournament(); });
    g.seconds(3);
    EXPECT_EQ(s().getInt("currentGold_"), prize);
    EXPECT_EQ(s().getInt("blueTeamTournamentCounter"), 1);
    EXPECT_EQ(s().getInt("is_in_tournament"), 0);
    EXPECT_EQ(s().getInt(soccer::kTournamentPrizePaidKey), 0);
    EXPECT_EQ(s().getInt("tournament_1completed_1time"), 1);
}

// --- missions ---

TEST_F(Career, ASkipWithExactlyThePriceLeavesNoGold) {
    int price = content::missionRows()[0].skipGold;
    s().setInt("currentGold_", price);
    act([&] {
        mis().missionSkip();
        mis().missionSkipSkip();
    });
    EXPECT_EQ(s().getInt("currentGold_"), 0);
    EXPECT_EQ(s().getInt("currentMissionId"), 2);
    EXPECT_EQ(s().getInt(Missions::completedKey(1)), 1);
    s().setInt("currentGold_", content::missionRows()[1].skipGold - 1);
    act([&] {
        mis().missionSkip();
        mis().missionSkipSkip();
    });
    EXPECT_TRUE(m().insufficientGoldOpenFlag);
    EXPECT_EQ(s().getInt("currentMissionId"), 2);
}

TEST_F(Career, PagesStayInTheirRangeAndTheLadderEndsAtFiftyTwo) {
    s().setInt("currentMissionPage", 99);
    act([&] { mis().MissionScreenUpdate(); });
    EXPECT_EQ(s().getInt("currentMissionPage"), 17);
    act([&] { mis().MissionRightArrow(); });
    EXPECT_EQ(s().getInt("currentMissionPage"), 17);
    s().setInt("currentMissionPage", -3);
    act([&] {
        mis().MissionScreenUpdate();
        mis().MissionLeftArrow();
    });
    EXPECT_EQ(s().getInt("currentMissionPage"), 1);
    for (int id = 1; id <= soccer::kMissionCount; ++id) s().setInt(Missions::completedKey(id), 1);
    s().setInt("currentMissionId", 52);
    s().setInt("currentMissionPage", 17);
    act([&] {
        mis().MissionScreenUpdate();
        mis().MissionStart();
        mis().missionSkip();
        mis().missionSkipSkip();
    });
    EXPECT_EQ(s().getInt("isThisMissionMode"), 0);
    EXPECT_EQ(s().getInt("currentMissionId"), 52);
    for (const auto& slot : mis().slots) {
        EXPECT_EQ(ui::tintOf(*slot.mission), mis().greenColor);
        EXPECT_FALSE(slot.playButton->active());
    }
    s().setInt("currentCupsPage", 42);
    act([&] { cups().nextPageMode(); });
    EXPECT_EQ(s().getInt("currentCupsPage"), 42) << "a page past the end moved on";
    EXPECT_EQ(cups().page(), 10);
}

// A won mission's reward is paid even when the game closes before its panel.
TEST_F(Career, AWonMissionPaysWhenTheGameClosesBeforeItsPanel) {
    int gold = s().getInt("currentGold_");
    float xp = s().getFloat("sonXpDegeri");
    act([&] {
        s().setInt("powerUpStatus_", 1);
        mis().MissionStart();
    });
    g.seconds(0.4);
    act([&] {
        auto* menu = g.engine().find(soccer::kMainMenuPanel)->get<soccer::MainMenuScript>();
        menu->readyToGoMatchSettingsScreen();
        menu->StartAfterMatchSettings();
        m().cpuMode = false;
        m().blueTeamScore = 4;
        g.engine().system<Physics>().teleportTree(*g.engine().find(soccer::kSoccerBall), {0.23f, 1.2f, 10.9f},
                                                  kIdentity);
    });
    g.seconds(0.5);
    ASSERT_TRUE(m().missionSuccessfulOpenFlag);
    EXPECT_EQ(s().getInt(soccer::kMissionRewardPendingKey), 1);
    restart();
    const auto& row = content::missionRows()[0];
    g.seconds(1);
    EXPECT_EQ(s().getInt("currentGold_"), gold + row.gold);
    EXPECT_NEAR(s().getFloat("sonXpDegeri"), xp + row.xp, 1e-4);
    EXPECT_EQ(s().getInt(soccer::kMissionRewardPendingKey), 0);
    EXPECT_EQ(s().getInt("currentMissionId"), 2);
    restart();
    g.seconds(1);
    EXPECT_EQ(s().getInt("currentGold_"), gold + row.gold) << "paid twice";
}

// The back key closes the missions screen, and the next press starts the quit countdown.
TEST_F(Career, TheBackKeyClosesTheCareerScreensInTheChainsOrder) {
    act([&] {
        auto* shell = g.engine().find(soccer::kPluginDeposu)->get<soccer::CareerScreens>();
        shell->playerMissionMode();
        mis().missionSkip();
    });
    back();
    EXPECT_FALSE(m().missionSkipOpenFlag);
    EXPECT_TRUE(m().missionOpenFlag);
    back();
    EXPECT_FALSE(m().missionOpenFlag);
    EXPECT_FALSE(m().quitFlag);
    back();
    EXPECT_TRUE(m().quitFlag);
}

// The gold bar over the cups opens the gold panel and takes the podium away;
// the back key closes that panel first, with the podium and the page's cups
// back, and then the cups screen. Over the missions it is the same panel.
TEST_F(Career, TheGoldPanelOverACareerScreenClosesFirstAndGivesThePodiumBack) {
    auto shown = [&](const char* name) {
        Object* o = g.engine().find(name);
        return o && o->active();
    };
    auto* shell = g.engine().find(soccer::kPluginDeposu)->get<soccer::CareerScreens>();
    act([&] { shell->playerCupsMode(); });
    g.seconds(0.3);
    ASSERT_TRUE(shown("Podium_Big"));
    act([&] { g.engine().find("cupsGoldBar")->get<Button>()->click(); });
    g.seconds(0.4);
    EXPECT_TRUE(shown("clickGoldPanel"));
    EXPECT_FALSE(shown("Podium_Big"));
    EXPECT_FALSE(shown("Cup_2BB"));
    back();
    EXPECT_FALSE(shown("clickGoldPanel"));
    EXPECT_FALSE(m().cupsGoldOpenFlag);
    EXPECT_TRUE(m().cupsOpenFlag) << "one press closed two panels";
    EXPECT_TRUE(shown("Podium_Big"));
    EXPECT_TRUE(shown("Cup_2BB")) << "the page's cups stayed away";
    back();
    EXPECT_FALSE(m().cupsOpenFlag);

    act([&] { shell->playerMissionMode(); });
    g.seconds(0.3);
    act([&] { g.engine().find("missionsGoldBar")->get<Button>()->click(); });
    g.seconds(0.4);
    EXPECT_TRUE(shown("clickGoldPanel"));
    back();
    EXPECT_FALSE(shown("clickGoldPanel"));
    EXPECT_FALSE(m().missionGoldOpenFlag);
    EXPECT_TRUE(m().missionOpenFlag);
}

// A judge whose match ended without its verdict fails the mission; nothing
// judges past the ladder's end.
// --- level and bags ---

// A gain raises the level by one at most and gives one bag per level; the bar's
// label follows the stored experience, past 100 when a level is still owed.
TEST_F(Career, AGainRaisesTheLevelOnceAndGivesABagForIt) {
    EXPECT_EQ(s().getInt("sonLevelDegeri"), 1);
    EXPECT_NEAR(s().getFloat("sonXpDegeri"), 0.1f, 1e-6);
    EXPECT_EQ(s().getInt("kackutunvar"), 1);
    EXPECT_EQ(ui::textOf(*g.engine().find("levelXpAmounth")), "10");
    struct Case {
        float before, gain;
        int levels;
        float after;
        const char* label;
    };
    const Case cases[] = {
        {0.1f, 0.25f, 0, 0.35f, "35"},
        {0.8f, 0.25f, 1, 0.05f, "5"},
        {0.9f, 1.4f, 1, 1.3f, "130"},  // one level now, the next at the next gain
    };
    auto& level = *g.engine().find(soccer::kPluginDeposu)->get<soccer::Level>();
    for (const Case& c : cases) {
        s().setInt("sonLevelDegeri", 3);
        s().setInt("kackutunvar", 0);
        s().setFloat("sonXpDegeri", c.before);
        act([&] { level.xpHandler(c.gain); });
        g.seconds(1.5);
        EXPECT_EQ(s().getInt("sonLevelDegeri"), 3 + c.levels) << c.before << " + " << c.gain;
        EXPECT_EQ(s().getInt("kackutunvar"), c.levels) << c.before << " + " << c.gain;
        EXPECT_NEAR(s().getFloat("sonXpDegeri"), c.after, 1e-5) << c.before << " + " << c.gain;
        EXPECT_EQ(ui::textOf(*g.engine().find("levelXpAmounth")), c.label) << c.before << " + " << c.gain;
    }
}

// Opening the last bag shows a prize in words, leaves none and hides the open
// button; a bag cannot be opened with none left; the free bag offered at the end
// of the animation opens again.
TEST_F(Career, TheLastBagOpensOnceAndTheFreeOneIsOfferedAfter) {
    auto& ob = *g.engine().find(soccer::kPluginDeposu)->get<soccer::openBox>();
    act([&] { g.engine().find(soccer::kMainMenuPanel)->get<soccer::MainMenuScript>()->bagScreenOpen(); });
    g.seconds(0.5);
    Object& open = *g.engine().find("bagOpenButton");
    Object& buy = *g.engine().find("buyButton");
    ASSERT_EQ(s().getInt("kackutunvar"), 1);
    EXPECT_TRUE(open.active());
    act([&] { ob.bagOpeningFonk(); });
    g.seconds(0.1);
    EXPECT_EQ(s().getInt("kackutunvar"), 0);
    EXPECT_FALSE(open.active());
    std::string prize = ui::textOf(*g.engine().find("outOfTheBag"));
    EXPECT_FALSE(prize.empty());
    EXPECT_EQ(prize.find("soccer."), std::string::npos) << prize;
    act([&] { ob.bagOpeningFonk(); });
    g.seconds(0.1);
    EXPECT_EQ(s().getInt("kackutunvar"), 0);
    g.seconds(10);
    EXPECT_TRUE(buy.active());
    act([&] { ob.buyKutu(); });
    EXPECT_EQ(s().getInt("kackutunvar"), 1);
    EXPECT_TRUE(open.active());
    EXPECT_FALSE(buy.active());
}

TEST(MissionJudges, AMatchThatEndsWithoutAVerdictFails) {
    for (int id = 1; id <= soccer::kMissionCount; ++id) {
        soccer::MissionRule rule = content::missionRows()[id - 1].rule;
        soccer::JudgeState st;
        st.threshold = soccer::missionGoals(id, rule);
        st.ended = true;
        st.groundHit = true;
        EXPECT_EQ(soccer::judgeMission(id, rule, st), soccer::Verdict::Fail) << id;
    }
    soccer::JudgeState none;
    none.ended = true;
    EXPECT_EQ(soccer::judgeMission(52, {}, none), soccer::Verdict::None);
    EXPECT_EQ(soccer::missionGoals(9, {}), 10);
    EXPECT_EQ(soccer::missionGoals(10, {}), 30);
}

// Every mission says its numbers, in both languages, and its rewards rise.
TEST(MissionTexts, SayTheirNumbersAndTheRewardsRise) {
    const auto& rows = content::missionRows();
    for (int id = 1; id <= soccer::kMissionCount; ++id) {
        const auto& r = rows[id - 1];
        for (Language l : {Language::English, Language::Turkish}) {
            std::string text = content::missionText(id, l);
            ASSERT_FALSE(text.empty()) << id;
            if (id > 10 && r.rule.aim != soccer::MissionAim::ConcedeAtMost &&
                r.rule.aim != soccer::MissionAim::Win && r.rule.aim != soccer::MissionAim::InARow) {
                EXPECT_NE(text.find(std::to_string(r.rule.n)), std::string::npos) << id << ": " << text;
            }
            if (id > 10 && r.rule.aim != soccer::MissionAim::FirstGoals) {
                EXPECT_NE(text.find(std::to_string(r.rule.goals)), std::string::npos) << id << ": " << text;
            }
        }
        if (id > 1) {
            EXPECT_GT(r.gold, rows[id - 2].gold);
            EXPECT_GT(r.xp, rows[id - 2].xp);
            EXPECT_GT(r.skipGold, rows[id - 2].skipGold);
        }
    }
    const auto& t = content::tournamentRows();
    for (int i = 1; i < 3; ++i) {
        EXPECT_GT(t[i].fee, t[i - 1].fee);
        EXPECT_GT(t[i].champion, t[i - 1].champion);
    }
}

}  // namespace
}  // namespace qb
