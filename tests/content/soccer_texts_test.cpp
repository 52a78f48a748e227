#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "content/game.h"
#include "platform/scene/scene.h"
#include "platform/settings/settings.h"
#include "platform/ui/label.h"
#include "platform/ui/localization.h"
#include "platform/ui/widget.h"
#include "soccer/career/career_screens.h"
#include "soccer/career/cups.h"
#include "soccer/career/level.h"
#include "soccer/career/main_menu_script.h"
#include "soccer/career/missions.h"
#include "soccer/career/open_box.h"
#include "soccer/career/tournaments.h"
#include "soccer/match/main_script.h"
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

bool hasLetter(const std::string& text) {
    for (unsigned char c : text)
        if (std::isalpha(c) || c >= 0x80) return true;
    return false;
}

template <class T>
T& component(Engine& e) {
    for (Object* root : e.scene().roots()) {
        std::vector<T*> found;
        root->getAllInChildren(found, true);
        if (!found.empty()) return *found.front();
    }
    throw std::runtime_error("no such component");
}

// Every label of every soccer and career screen, open or closed, shows a text of
// the table (by key, or as a text that is one of its keys) or no letters at all: a
// plain English text would stay English in a Turkish game. The career screens are
// also drawn by their components, as opening them does, so the texts the game
// writes at run time are walked too.
TEST(SoccerTexts, EveryWordOfEveryScreenIsInBothLanguages) {
    testing::GameHost g{1, "Soccer"};
    g.host->settings().setString("gameLanguage", "Turkish");
    g.host->start();
    g.seconds(0.5);
    Engine& e = g.engine();
    auto& loc = e.system<Localization>();
    ASSERT_EQ(loc.language(), Language::Turkish);
    // A one-player match names its sides on the score bar.
    {
        EngineScope scope(e);
        auto& menu = component<soccer::MainMenuScript>(e);
        menu.onePlayerStart();
        menu.readyToGoMatchSettingsScreen();
        menu.StartAfterMatchSettings();
    }
    g.seconds(0.2);
    EXPECT_EQ(e.scene().find("playerinfo_Blue")->get<Label>()->shownText(), "SEN");
    {
        EngineScope scope(e);
        auto& missions = component<soccer::Missions>(e);
        missions.MissionScreenUpdate();
        missions.missionSkip();
        component<soccer::CareerScreens>(e).endmissionSucPanelDownMove();
        component<soccer::CareerScreens>(e).endmissionUnsucPanelDownMove();
        component<soccer::CareerScreens>(e).missionHint();
        component<soccer::CareerScreens>(e).playerCupsMode();
        e.settings().setInt("whichTournament", 2);
        component<soccer::Tournaments>(e).FixturStarting();
        component<soccer::Level>(e).LevelScreenUpdate();
        component<soccer::openBox>(e).BagScreenUpdate();
        component<soccer::openBox>(e).bagOpeningFonk();
    }
    g.seconds(0.5);
    {
        EngineScope scope(e);
        component<soccer::Cups>(e).tapAt(e.scene().find("cupSlot1")->get<Widget>()->canvasCenter());
    }
    g.seconds(0.1);
    EXPECT_FALSE(e.scene().find("cupsExplanationText")->get<Label>()->text().empty());
    // Names and numbers stay as they come; these few the game writes whole, wrapped
    // into lines, in the language of the moment (checked below).
    static const std::set<std::string, std::less<>> kWrittenWhole = {
        "missionExplanationLeft", "missionExplanationMiddle", "missionExplanationRight", "missionDescTextSuc",
        "missionDescTextUnsuc",   "missionExLabel",           "cupsExplanationText"};
    // A label that translates shows the text it was given only in English, where
    // the online texts' keys are their English texts.
    auto asSet = [&](Label& l) -> std::optional<std::string> {
        loc.setLanguage(Language::English);
        std::string t = l.text();
        loc.setLanguage(Language::Turkish);
        if (!hasLetter(t)) return std::nullopt;
        return t;
    };
    static const std::set<std::string, std::less<>> kNames = {"top10List", "Table", "CountryName",
                                                              "currentCountryName", "opponentCountryName"};
    int keyed = 0;
    for (Object* root : e.scene().roots()) {
        std::vector<Label*> labels;
        root->getAllInChildren(labels, true);
        for (Label* l : labels) {
            const std::string& name = l->object().name();
            if (!l->key().empty()) {
                ++keyed;
                EXPECT_TRUE(loc.has(l->key())) << name << ": " << l->key();
            } else if (auto t = l->translate ? asSet(*l) : std::nullopt; t && loc.has(*t)) {
                ++keyed;
            } else if (!kWrittenWhole.contains(name) && !kNames.contains(name)) {
                EXPECT_FALSE(hasLetter(l->text())) << name << ": " << l->text();
            }
        }
    }
    EXPECT_GT(keyed, 200);
    // The whole texts read in Turkish, and in English once the language changes.
    auto shown = [&](const char* name) { return e.scene().find(name)->get<Label>()->shownText(); };
    EXPECT_NE(shown("missionExplanationLeft").find("Maçı kazan"), std::string::npos);
    EXPECT_EQ(shown("missionNameLeft"), "Görev 1");
    EXPECT_EQ(shown("levelText"), "SEVİYE 1");
    EXPECT_TRUE(hasLetter(shown("outOfTheBag")));
    EXPECT_EQ(shown("missionSkipPanelText"), "Görev 60 altına atlansın mı?");
    loc.setLanguage(Language::English);
    {
        EngineScope scope(e);
        component<soccer::Missions>(e).MissionScreenUpdate();
    }
    EXPECT_NE(shown("missionExplanationLeft").find("Win the match"), std::string::npos);
    EXPECT_EQ(shown("missionNameLeft"), "Mission1");
    EXPECT_EQ(shown("levelText"), "LEVEL 1");
    EXPECT_EQ(shown("bagSentence"), "You have 0 bag");
    EXPECT_EQ(shown("missionSkipPanelText"), "Skip it for 60 gold?");
}

// The menu's level bar keeps clear of the title's and subtitle's words and of
// the buttons, in windows from 4:3 to 21:9, in the longer language.
TEST(SoccerTexts, TheMenusLevelBarKeepsClearOfTheTitleAndButtonsInEveryWindow) {
    struct Window {
        int width, height;
    };
    for (Window w : {Window{1280, 720}, Window{1024, 768}, Window{2520, 1080}}) {
        SCOPED_TRACE(std::to_string(w.width) + "x" + std::to_string(w.height));
        testing::GameHost g{1, "Soccer"};
        g.host->settings().setString("gameLanguage", "Turkish");
        g.engine().screen().pixelWidth = w.width;
        g.engine().screen().pixelHeight = w.height;
        g.host->start();
        g.seconds(1);
        // A label's box is the room it has; its words take the middle of it.
        auto inked = [&](const char* name) {
            Object* o = g.engine().scene().find(name);
            EXPECT_TRUE(o) << name;
            if (!o) return Box{};
            auto* wd = o->get<Widget>();
            Box b = wd->canvasBounds();
            if (auto* l = o->get<Label>()) {
                Vec2 half = l->textSize() * (b.size().x / wd->size.x) * 0.5f;
                b = {b.center() - half, b.center() + half};
            }
            return b;
        };
        const Box bar = inked("levelPanel");
        for (const char* n : {"SoccerTitle", "SoccerSubtitle", "settingsButton", "goldBar", "onePlayerButton",
                              "twoPlayersButton", "cpuVsCpuButton"}) {
            const Box o = inked(n);
            EXPECT_FALSE(o.min.x < bar.max.x && bar.min.x < o.max.x && o.min.y < bar.max.y &&
                         bar.min.y < o.max.y)
                << n;
        }
    }
}

// The settings card holds the rows it shows in the middle of its paper, with
// no bare strip where a hidden row would be.
TEST(SoccerTexts, TheSettingsCardHoldsItsShownRowsInItsMiddle) {
    testing::GameHost g{1, "Soccer"};
    g.host->start();
    g.seconds(0.5);
    Engine& e = g.engine();
    {
        EngineScope scope(e);
        component<soccer::MainScript>(e).settingsMenuIn();
    }
    g.seconds(1);
    const Box paper = e.scene().find("SettingsCard")->descendant("Body")->get<Widget>()->canvasBounds();
    float top = -1e9f, bottom = 1e9f;
    int rows = 0;
    for (const char* n : {"musicToggleButton", "effectsToggleButton", "twoButtonsToggleButton",
                          "endlessToggleButton", "replaysToggleButton"}) {
        Object* o = e.scene().find(n);
        if (!o || !o->active()) continue;
        ++rows;
        const Box b = o->get<Widget>()->canvasBounds();
        top = std::max(top, b.max.y);
        bottom = std::min(bottom, b.min.y);
    }
    ASSERT_GT(rows, 0);
    const float above = paper.max.y - top, below = bottom - paper.min.y;
    EXPECT_GT(above, 10);
    EXPECT_GT(below, 10);
    EXPECT_NEAR(above, below, 12) << rows << " rows";
}

}  // namespace
}  // namespace qb
