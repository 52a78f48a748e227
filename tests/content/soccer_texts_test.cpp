#include <gtest/gtest.h>

#include <string>

#include "content/game.h"
#include "platform/scene/scene.h"
#include "platform/settings/settings.h"
#include "platform/ui/label.h"
#include "platform/ui/localization.h"
#include "support/game_host.h"

namespace qb {
namespace {

// The label `name` under `parent` (or anywhere when `parent` is empty), shown or not.
Label* labelOf(Engine& e, const char* parent, const char* name) {
    Object* o = *parent ? e.scene().find(parent) : e.scene().find(name);
    if (o && *parent) o = o->descendant(name);
    return o ? o->get<Label>() : nullptr;
}

// A stored Turkish choice shows the soccer screens in Turkish from the first
// frame, and a change of language shows at once, without building them again.
TEST(SoccerTexts, ScreensFollowTheStoredLanguageAndItsChanges) {
    testing::GameHost g;
    content::prepareScene(g.engine(), "Soccer", false);
    g.host->settings().setString("gameLanguage", "Turkish");
    g.engine().loadSceneNow("Soccer");
    g.seconds(0.1);
    struct Case {
        const char* parent;
        const char* name;
        const char* english;
        const char* turkish;
    };
    const Case cases[] = {
        {"", "SoccerTitle", "STREET SOCCER", "SOKAK FUTBOLU"},
        {"onePlayerButton", "Label", "1 PLAYER", "1 OYUNCU"},
        {"KitCard", "Title", "CHOOSE YOUR KITS", "FORMALARINI SEÇ"},
        {"kitSeat1", "SeatTitle", "BLUE KEEPER", "MAVİ KALECİ"},
        {"chooseBall3", "Label", "LIME", "LİMON"},
        {"MatchSettingsPanel", "WeatherTitle", "WEATHER", "HAVA"},
        {"weatherSNOWButton", "Label", "SNOW", "KAR"},
        {"effectsToggleButton", "Label", "SOUND EFFECTS", "SES EFEKTLERİ"},
        {"clickLevelPanel", "Text2", "A full bar gives a reward bag.", "Dolan çubuk bir ödül çantası verir."},
        {"InGamePanel", "PausedTitle", "PAUSED", "DURAKLATILDI"},
        {"EndGamePanel", "BlueWins", "BLUE WINS!", "MAVİ KAZANDI!"},
        {"keeperKickButton", "Caption", "KICK", "VUR"},
        {"blueKeeperKickButton", "Label", "GK", "KL"},
    };
    auto& loc = g.engine().system<Localization>();
    ASSERT_EQ(loc.language(), Language::Turkish);
    for (const Case& c : cases) {
        Label* l = labelOf(g.engine(), c.parent, c.name);
        ASSERT_NE(l, nullptr) << c.parent << "/" << c.name;
        EXPECT_EQ(l->shownText(), c.turkish) << c.parent << "/" << c.name;
    }
    loc.setLanguage(Language::English);
    for (const Case& c : cases)
        EXPECT_EQ(labelOf(g.engine(), c.parent, c.name)->shownText(), c.english) << c.parent << "/" << c.name;
}

}  // namespace
}  // namespace qb
