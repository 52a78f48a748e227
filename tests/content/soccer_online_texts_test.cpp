// Online soccer speaks the player's language: the texts its screens are built
// with and the ones its code sets as they stand both switch with it at once,
// while names and scores stay as they come.
#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/scene/scene.h"
#include "platform/ui/label.h"
#include "platform/ui/localization.h"
#include "platform/ui/widget_access.h"
#include "support/game_host.h"

namespace qb {
namespace {

TEST(SoccerOnlineTexts, BuiltAndSetTextsFollowTheLanguage) {
    testing::GameHost game(1);
    game.engine().loadSceneNow("Soccer");
    EngineScope scope(game.engine());
    Scene& s = game.engine().scene();
    Object& button = *s.find("onlineButton")->child("Label");
    Object& found = *s.find("searchingPlayer_mp");
    ui::setText(found, "PLAYER FOUND!");
    // A name stays a name, even one that reads like a text of the table.
    Object& name = *s.find("playerinfo_Blue");
    ui::setText(name, "LEGEND");

    auto& words = game.engine().system<Localization>();
    words.setLanguage(Language::Turkish);
    EXPECT_EQ(ui::textOf(button), "ÇEVRİMİÇİ");
    EXPECT_EQ(ui::textOf(found), "OYUNCU BULUNDU!");
    EXPECT_EQ(ui::textOf(name), "LEGEND");
    words.setLanguage(Language::English);
    EXPECT_EQ(ui::textOf(button), "ONLINE");
    EXPECT_EQ(ui::textOf(found), "PLAYER FOUND!");
}

}  // namespace
}  // namespace qb
