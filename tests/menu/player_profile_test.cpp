/*
 * Checks the player's stored name, the level worked out from experience, and the default settings
 * of a first run. The tests share the fixture's settings store: they write keys directly, call the
 * menu code, and read the keys back. The name and defaults tests open an EngineScope before they
 * call that code.
 */
#include <gtest/gtest.h>

#include "menu/party_defaults.h"
#include "menu/player_profile.h"
#include "platform/device/device.h"
#include "platform/settings/settings.h"
#include "support/engine_fixture.h"

namespace qb::menu {
namespace {

TEST(PlayerProfile, FirstReadMakesARandomNameOnce) {
    testing::BareEngine e;
    EngineScope scope(*e.engine);
    std::string name = PlayerProfile::playerName();
    ASSERT_EQ(name.rfind("Player-", 0), 0u);
    int n = std::stoi(name.substr(7));
    EXPECT_GE(n, 1000);
    EXPECT_LE(n, 9998);
    EXPECT_EQ(e.settings.getString("Name"), name);
    // This flag records that the random name has been made, and the next test sets it by hand to
    // pose as a later run.
    EXPECT_EQ(e.settings.getInt("_1timeRandomMultiplayerUserNameGenerate"), 1);
    PlayerProfile::setPlayerName("   ");
    EXPECT_EQ(PlayerProfile::playerName(), name);  // blank restores the random name of this run
    PlayerProfile::setPlayerName("Ayla");
    EXPECT_EQ(e.settings.getString("Name"), "Ayla");
}

// No random name was made in this run, so there is none to restore and the stored one has to stay.
TEST(PlayerProfile, ABlankNameInALaterRunKeepsTheName) {
    testing::BareEngine e;
    e.settings.setInt("_1timeRandomMultiplayerUserNameGenerate", 1);
    e.settings.setString("Name", "Deniz");
    EngineScope scope(*e.engine);
    PlayerProfile::setPlayerName("");
    EXPECT_EQ(PlayerProfile::playerName(), "Deniz");
}

TEST(PlayerProfile, LevelsAndProgress) {
    struct {
        // A level takes 50,000 points and counting starts at 1: 3,450,000 / 50,000 = 69, so level
        // 70. 9,000,000 would give 181 but is held at 70.
        int exp, level;
    } levels[] = {{0, 1}, {49'999, 1}, {50'000, 2}, {3'450'000, 70}, {9'000'000, 70}};
    for (auto c : levels) EXPECT_EQ(PlayerProfile::GetLevelByExp(c.exp), c.level) << c.exp;
    // 75,000 is 25,000 into the 50,000 of level 2, hence one half. At the top level the bar reads
    // full.
    EXPECT_FLOAT_EQ(PlayerProfile::GetProgressToNextLevel(75'000), 0.5f);
    EXPECT_FLOAT_EQ(PlayerProfile::GetProgressToNextLevel(3'500'000), 1.0f);
}

TEST(PartyDefaults, FirstRunWritesTheTableAndRepairKeepsValues) {
    testing::BareEngine e;
    EngineScope scope(*e.engine);
    writeFirstRunDefaults(e.settings, false, Platform::Desktop);
    EXPECT_EQ(e.settings.getInt("currentGold_"), 50);
    EXPECT_EQ(e.settings.getString("gameType"), "Sumos");
    EXPECT_EQ(e.settings.getInt("playerCount"), 2);
    EXPECT_EQ(e.settings.getString("localBotname_Player3"), "BOT-4");
    EXPECT_EQ(e.settings.getString("sumoSize"), "AAAAAD8AAAA/AAAAPwAAAD8=");
    EXPECT_EQ(e.settings.getInt("firstOpenforDailyRew"), 1);

    // Three kinds of state meet the repair: a changed value that must survive, an array of the
    // wrong length, and a missing key.
    e.settings.setInt("currentGold_", 75);
    float_array::set(e.settings, "tankSize", {0.1f, 0.2f});  // too short
    e.settings.deleteKey("tankGameMap");
    repairMissingDefaults(e.settings, false, Platform::Desktop);
    EXPECT_EQ(e.settings.getInt("currentGold_"), 75);
    EXPECT_EQ(float_array::get(e.settings, "tankSize").size(), 4u);
    EXPECT_EQ(e.settings.getString("tankGameMap"), "1");
    EXPECT_EQ(e.settings.getString("gameVersion"), "V1_0_1");
}

}  // namespace
}  // namespace qb::menu
