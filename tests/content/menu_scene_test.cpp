// The party menu scene as a player meets it: real widgets pressed through the
// hit test, real keys, and what the store holds afterwards.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <vector>

#include "content/game.h"
#include "menu/customization.h"
#include "menu/menu_controller.h"
#include "menu/tovalune.h"
#include "platform/adverts/adverts.h"
#include "platform/core/engine.h"
#include "platform/device/device.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/settings/settings.h"
#include "platform/ui/button.h"
#include "platform/ui/input_field.h"
#include "platform/ui/label.h"
#include "platform/ui/slider.h"
#include "platform/ui/sprite.h"
#include "platform/ui/widget_access.h"
#include "platform/ui/widgets.h"
#include "support/game_host.h"

namespace qb {
namespace {

using namespace std::chrono_literals;

struct Menu {
    explicit Menu(bool testMarket = false) : g(1, {}, testMarket) {}
    testing::GameHost g;
    Settings& st() { return g.host->settings(); }
    Engine& e() { return g.engine(); }
    menu::MenuController& menu() { return *e().scene().find("Scene")->get<menu::MenuController>(); }
    menu::Customization& kits() { return *e().scene().find("Scene")->get<menu::Customization>(); }

    // A returning player whose forms are done and whose daily reward waits a day.
    void returning() {
        st().setInt("firstOpenforDailyRew", 1);
        st().setInt("firstAlreadyInstalledDetector", 1);
        st().setInt("readyToPlayFull", 1);
        st().setString("LastRewardTime", menu::claimTimeText(menu::ClaimClock::now() - 2h));
        st().setInt("LastReward", 1);
    }
    void open() {
        e().loadSceneNow(content::kMenuScene);
        g.seconds(0.5);
    }
    void tap(const std::string& name) {
        auto& w = e().system<Widgets>();
        w.refresh();
        ASSERT_EQ(w.pointAt(name, Widgets::PointerAction::Tap), "") << name;
        g.seconds(0.05);
    }
    bool blocked(const std::string& name) {
        auto& w = e().system<Widgets>();
        w.refresh();
        return !w.pointAt(name, Widgets::PointerAction::Tap).empty();
    }
    void back() {
        e().system<Input>().keyDown("Escape");
        g.seconds(1.0 / 60);
        e().system<Input>().keyUp("Escape");
        g.seconds(1.0 / 60);
    }
    bool shown(const char* name) {
        Object* o = e().scene().find(name);
        auto* w = o ? o->get<Widget>() : nullptr;
        return o && o->active() && w && w->alpha > 0.5f;
    }
};

// A fresh folder: the daily panel and the language form open on the same first
// frame; both can be used one after the other, and the claim pays once.
TEST(MenuScene, FreshStartShowsDailyThenFormsAndPaysTheClaimOnce) {
    Menu m;
    m.open();
    EXPECT_TRUE(m.menu().dailyRewardOpenFlag);
    EXPECT_TRUE(m.menu().inFirstLanguageOpenFlag);
    EXPECT_EQ(m.st().getString("gameType"), "Sumos");
    EXPECT_EQ(float_array::get(m.st(), "sumoSize"), (std::vector<float>{0.5f, 0.5f, 0.5f, 0.5f}));
    m.tap("claimButton");
    m.back();  // the claim sequence runs: back neither closes it nor quits
    EXPECT_TRUE(m.menu().dailyRewardOpenFlag);
    EXPECT_FALSE(m.menu().quitFlag);
    m.g.seconds(3);
    EXPECT_EQ(m.st().getInt("currentGold_"), 50 + 100);
    EXPECT_FALSE(m.menu().dailyRewardOpenFlag);
    m.tap("languageConfirmButton");
    m.g.seconds(0.4);
    EXPECT_TRUE(m.menu().selectAgeSetFlag);
    EXPECT_TRUE(m.blocked("ageConfirmButton"));  // no date yet
    for (const char* b : {"monthTextUp", "dayTextUp", "yearTextUp"}) m.tap(b);
    m.tap("ageConfirmButton");
    m.g.seconds(0.4);
    // Going back to the language and confirming it again leads on, not out.
    m.tap("backButton");
    m.g.seconds(0.4);
    m.tap("backButton");
    m.g.seconds(0.4);
    m.tap("languageConfirmButton");
    m.g.seconds(0.4);
    EXPECT_TRUE(m.menu().setPrivacyPolicyFlag);
    EXPECT_EQ(m.st().getInt("readyToPlayFull"), 0);
    EXPECT_TRUE(m.blocked("privacyConfirmButton"));
    m.tap("privacyPolicyCheckbox");
    m.g.seconds(0.05);
    m.tap("privacyConfirmButton");
    EXPECT_EQ(m.st().getInt("readyToPlayFull"), 1);
    EXPECT_EQ(m.st().getString("playerBirthYear"), "1960");
}

TEST(MenuScene, BackClosesOnePanelAtATimeThenCountsDownToQuit) {
    Menu m;
    m.returning();
    m.open();
    m.tap("settingsButton");
    m.menu().startGameFULL();  // the count panel opens over it
    m.back();
    EXPECT_FALSE(m.menu().gameSettingsOpenFlag);
    EXPECT_TRUE(m.menu().playerCountPanelOpenFlag);
    m.back();
    EXPECT_FALSE(m.menu().playerCountPanelOpenFlag);
    m.back();
    EXPECT_TRUE(m.menu().quitFlag);
    EXPECT_EQ(ui::textOf(*m.e().scene().find("quittimercounter")), "3");
    m.g.seconds(6.4 / 1.4 + 0.2);
    EXPECT_FALSE(m.menu().quitFlag);
    m.back();
    m.back();
    EXPECT_TRUE(m.e().quitRequested());
}

TEST(MenuScene, CarouselParksStagesByTheirPlace) {
    Menu m;
    m.returning();
    m.open();
    auto x = [&](const char* stage) { return m.e().scene().find(stage)->localPosition().x; };
    m.tap("rightNavigateButton");
    m.g.seconds(1);
    m.tap("rightNavigateButton");
    m.g.seconds(1);
    EXPECT_EQ(m.st().getString("gameType"), "Combat");
    EXPECT_FLOAT_EQ(x("Sumo_Scale"), -100);
    EXPECT_FLOAT_EQ(x("Run_Scale"), -200);
    EXPECT_FLOAT_EQ(x("Combat_Scale"), 0);
    m.tap("leftNavigateButton");
    m.g.seconds(1);
    EXPECT_FLOAT_EQ(x("Combat_Scale"), 200);
    EXPECT_FLOAT_EQ(x("Run_Scale"), 0);
    EXPECT_EQ(ui::textOf(*m.e().scene().find("currentMiniGameName")), "RUNNER");
}

// In windows from 4:3 to 21:9 every stage's players, cars and tanks stand below the
// line that says what the game is: the words are not drawn over their heads.
TEST(MenuScene, StagePlayersStandClearOfTheGamesLineInEveryWindow) {
    struct Window {
        int width, height;
    };
    for (Window w : {Window{1280, 720}, Window{1024, 768}, Window{2520, 1080}}) {
        Menu m;
        m.returning();
        m.e().screen().pixelWidth = w.width;
        m.e().screen().pixelHeight = w.height;
        m.open();
        const Camera* cam = m.e().scene().find("Main Camera")->get<Camera>();
        for (int n = 0; n < menu::kCarouselGames; ++n) {
            const menu::CarouselGame& game = menu::kCarousel[n];
            SCOPED_TRACE(std::string(game.gameType) + " at " + std::to_string(w.width) + "x" +
                         std::to_string(w.height));
            if (n > 0) {
                m.tap("rightNavigateButton");
                m.g.seconds(1.2);
            }
            auto* line = m.menu().gameInfoLabels[n]->get<Label>();
            const Vec2 at = line->canvasCenter(), half = line->textSize() * 0.5f;
            // The players, cars and tanks, by name, and the renderers that draw each.
            std::vector<std::pair<std::string, std::vector<MeshRenderer*>>> things;
            std::function<void(Object&)> gather = [&](Object& o) {
                if (o.name().starts_with("Menu")) {
                    o.getAllInChildren(things.emplace_back(o.name(), std::vector<MeshRenderer*>{}).second);
                    return;
                }
                for (Object* c : o.children()) gather(*c);
            };
            gather(*m.e().scene().find(game.stage));
            ASSERT_GE(things.size(), 4u);
            // The highest point of them under the line's words, and whose it is.
            float top = -1e9f;
            std::string whose;
            for (const auto& [name, renderers] : things)
                for (MeshRenderer* r : renderers)
                    for (const Vertex& v : r->mesh->vertices) {
                        // A jointed figure's vertices are drawn where their bones are.
                        const Object& holder = r->bones.empty() ? r->object() : *r->bones[v.bone];
                        const Vec3 c = cam->worldToCanvas(holder.toWorld(v.position));
                        if (std::abs(c.x - at.x) < half.x && c.y > top) {
                            top = c.y;
                            whose = name;
                        }
                    }
            EXPECT_LT(top, at.y - half.y) << whose;
        }
    }
}

// What a panel's words and pictures take on the canvas: a label its text, not its box.
Box drawnBounds(Widget& w) {
    if (auto* l = dynamic_cast<Label*>(&w)) {
        const Vec2 half = l->textSize() * 0.5f * Vec2(l->object().lossyScale());
        return {w.canvasCenter() - half, w.canvasCenter() + half};
    }
    return w.canvasBounds();
}

bool overlap(const Box& a, const Box& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

// Each panel's words and pictures lie clear of its buttons, in both languages: none
// is drawn under a button or over one, and no button's word is squeezed small.
TEST(MenuScene, PanelWordsAndPicturesStayClearOfTheirButtons) {
    struct Case {
        const char* panel;
        void (menu::MenuController::*open)();
    };
    const Case cases[] = {
        {"clickGoldPanel", &menu::MenuController::inGoldPanelOpen},
        {"removeAdsPanel", &menu::MenuController::removeAdsPanelIn},
        {"clickInsuffGoldPanel", &menu::MenuController::inInsuffGoldPanelOpen},
        {"rateUsPanel", &menu::MenuController::rateUsPanelOpen},
        {"SettingsPanel", &menu::MenuController::SettingsMenuIn},
        {"PlayerCountPanel", &menu::MenuController::PlayerCountPanelOpen},
        {"infoAboutGamePanel", &menu::MenuController::infoAboutGamePanelOpen},
    };
    for (const char* language : {"English", "Turkish"})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.panel) + " in " + language);
            Menu m;
            m.returning();
            m.st().setString("gameLanguage", language);
            m.open();
            {
                EngineScope scope(m.e());
                (m.menu().*c.open)();
            }
            m.g.seconds(1);
            m.e().system<Widgets>().refresh();
            Object& box = *m.e().scene().find(std::string(c.panel) + "Box");
            std::vector<Widget*> buttons, drawn;
            std::function<void(Object&)> walk = [&](Object& o) {
                if (!o.active()) return;
                if (o.get<Button>()) {
                    buttons.push_back(o.get<Widget>());
                    return;  // what a button holds is its own
                }
                if ((o.get<Label>() || o.get<Sprite>()) && o.name() != "Body")
                    drawn.push_back(o.get<Widget>());
                for (Object* child : o.children()) walk(*child);
            };
            for (Object* child : box.children()) walk(*child);
            ASSERT_FALSE(buttons.empty());
            ASSERT_FALSE(drawn.empty());
            for (Widget* b : buttons) {
                for (Widget* d : drawn)
                    EXPECT_FALSE(overlap(b->canvasBounds(), drawnBounds(*d)))
                        << d->object().name() << " and " << b->object().name();
                // A button's word keeps most of its type size: a long word gets a wider button.
                std::vector<Label*> words;
                b->object().getAllInChildren(words);
                for (Label* l : words)
                    EXPECT_GE(l->fittedSize(), 0.8f * l->fontSize)
                        << b->object().name() << ": " << l->shownText();
            }
        }
}

// Every purchase of the menu: refused one gold short, exact at the price.
TEST(MenuScene, PurchasesRefuseOneGoldShortAndTakeTheExactPrice) {
    struct Case {
        const char* game;
        const char* open;
        const char* buy;
        int price;
        const char* lockKey;
    };
    const Case cases[] = {
        {"Tanks", "mapsButton", "mapLock2", 200, "tankMap_2LockStatus"},
        {"Combat", "tuneButton", "settingLock1", 500, "combatSettings_1LockStatus"},
        {"Sumos", "removeAdsButton", "buyNoAdsButton", 5000, "adsFree"},
    };
    for (const Case& c : cases) {
        for (int gold : {c.price - 1, c.price}) {
            Menu m;
            m.returning();
            m.st().setString("gameType", c.game);
            m.st().setInt("currentGameId", std::string(c.game) == "Tanks"    ? 5
                                           : std::string(c.game) == "Combat" ? 3
                                                                             : 1);
            m.st().setInt("currentGold_", gold);
            m.open();
            m.tap(c.open);
            m.g.seconds(0.4);
            m.tap(c.buy);
            bool bought = gold >= c.price;
            EXPECT_EQ(m.st().getInt("currentGold_"), bought ? 0 : gold) << c.buy << " with " << gold;
            EXPECT_EQ(m.menu().inInsuffGoldOpenFlag, !bought) << c.buy;
            int unlocked = std::string(c.lockKey) == "adsFree" ? 1 : 0;
            EXPECT_EQ(m.st().getInt(c.lockKey) == unlocked, bought) << c.lockKey;
        }
    }
}

// Rate-us comes up at the menu start after 2, 5, 8 ... finished games, until
// rated or refused for good; "later" only waits for the next turn.
TEST(MenuScene, RateUsComesEveryThirdGameUntilRefused) {
    const struct {
        int games;
        int refused;
        bool up;
    } cases[] = {{0, 0, false}, {2, 0, true}, {3, 0, false}, {4, 0, false}, {5, 0, true}, {5, 1, false}};
    for (const auto& c : cases) {
        Menu m;
        m.returning();
        m.st().setInt("playedGameCount", c.games);
        m.st().setInt("rateUs_Call", c.refused);
        m.open();
        EXPECT_EQ(m.menu().rateUsOpenFlag, c.up) << c.games << " games, refused " << c.refused;
    }
    for (const char* answer : {"laterButton", "neverButton"}) {
        Menu m;
        m.returning();
        m.st().setInt("playedGameCount", 2);
        m.open();
        m.tap(answer);
        EXPECT_FALSE(m.menu().rateUsOpenFlag) << answer;
        m.st().setInt("playedGameCount", 5);
        m.open();
        EXPECT_EQ(m.menu().rateUsOpenFlag, std::string(answer) == "laterButton") << answer;
    }
}

// Every finished video in the menu closes the gold panel and pays 50; there is no limit.
TEST(MenuScene, EachFinishedMenuVideoClosesTheGoldPanelAndPays) {
    Menu m;
    m.returning();
    m.st().setInt("rateUs_Call", 1);
    m.st().setInt("currentGold_", 10);
    m.open();
    m.e().system<Adverts>().autoFinish = true;
    for (int i = 1; i <= 2; ++i) {
        m.tap("addGoldButton");
        m.g.seconds(0.4);
        EXPECT_TRUE(m.menu().inClickGoldOpenFlag);
        m.tap("watchVideoButton");
        m.g.seconds(3);
        EXPECT_FALSE(m.menu().inClickGoldOpenFlag) << "video " << i;
        EXPECT_EQ(m.st().getInt("currentGold_"), 10 + i * menu::kRewardedVideoGold) << "video " << i;
    }
}

TEST(MenuScene, KitScreenBuysAtThePriceAndConfirmWearsOnlyOpenKits) {
    Menu m;
    m.returning();
    m.open();
    m.tap("playButton");
    m.tap("countButton2");
    m.g.seconds(0.6);
    ASSERT_TRUE(m.menu().blueCostimizeEnable);
    m.tap("bluepivotLeft");  // kit 0 wraps to kit 39
    EXPECT_EQ(m.st().getInt("sira_bluepivot2"), 39);
    int price = m.kits().formaFiyatListesiGoldint[39];
    m.st().setInt("currentGold_", price);
    m.tap("BUYCURRENTFORMbluepivot");
    EXPECT_EQ(m.st().getInt("currentGold_"), 0);
    EXPECT_EQ(m.st().getInt("sira_bluepivot"), 39);
    EXPECT_EQ(m.st().getInt("formalarLockStatusRedGuard39"), 0);
    EXPECT_TRUE(m.shown("startGameButton"));
    // Seat 2 browses a locked kit; the start commits, but not a locked kit.
    m.tap("blueguardTab");
    m.tap("blueguardRight");
    EXPECT_FALSE(m.e().scene().find("startGameButton")->active());
    m.kits().successcloseCustomize();
    m.g.seconds(0.3);
    EXPECT_EQ(m.st().getInt("sira_blueguard"), 0);
    EXPECT_EQ(m.st().getInt("sira_bluepivot"), 39);
}

// On the very first run the seat names are written on the menu's first frame:
// the kit screen still shows them, in the open seat's field and on the other rows.
TEST(MenuScene, KitScreenShowsEverySeatsNameOnTheFirstRun) {
    auto rowName = [](Menu& m, int row) {
        Object* r = m.e().scene().find("seatRow" + std::to_string(row));
        return r ? r->child("Name")->get<Label>()->text() : std::string("no row");
    };
    struct Case {
        const char* count;
        const char* seat2Name;
    };
    for (const Case& c : {Case{"4", "Player-2"}, Case{"1", "BOT-2"}}) {
        SCOPED_TRACE(c.count);
        Menu m;
        m.st().setInt("readyToPlayFull", 1);
        m.open();
        m.menu().startGameFULL();
        m.menu().SelectPlayerCount(c.count);
        m.g.seconds(0.6);
        ASSERT_TRUE(m.menu().blueCostimizeEnable);
        EXPECT_EQ(rowName(m, 2), c.seat2Name);
        EXPECT_EQ(rowName(m, 1), "") << "the open seat's field shows the name, not the row";
        m.kits().blueguard();
        m.g.seconds(0.1);
        Object* field = m.e().scene().find(std::string(*c.count == '1' ? "Bot2" : "Player2") + "_Username");
        ASSERT_TRUE(field && field->active());
        EXPECT_EQ(field->child("Bar")->child("Input Area")->get<InputField>()->text(), c.seat2Name);
        EXPECT_EQ(rowName(m, 2), "");
        EXPECT_NE(rowName(m, 1), "");
    }
}

TEST(MenuScene, SeatSlidersStoreTheirSeatAndMarkTheBand) {
    Menu m;
    m.returning();
    m.st().setString("gameType", "Tanks");
    m.st().setInt("currentGameId", 5);
    m.st().setInt("tankSettings_3LockStatus", 0);
    m.open();
    m.tap("tuneButton");
    m.tap("setTankSizeButton");
    Object* bar = m.e().scene().find("setTank3Size")->child("tankSizeBar");
    bar->get<Slider>()->setValue(0.8f);
    EXPECT_EQ(float_array::get(m.st(), "tankSize"), (std::vector<float>{0.5f, 0.5f, 0.8f, 0.5f}));
    EXPECT_EQ(ui::textOf(*bar->child("Label")), "80%");
    const std::pair<float, const char*> bands[] = {
        {0.39f, "slowText"}, {0.4f, "normalText"}, {0.6f, "fastText"}, {1.0f, "fastText"}};
    for (auto [v, band] : bands) {
        bar->get<Slider>()->setValue(v);
        EXPECT_EQ(ui::tintOf(*bar->child(band)), Color(1, 1, 1, 1)) << v;
    }
}

TEST(MenuScene, ChangingTheLanguageShowsAtOnceAndLastsAcrossRuns) {
    Menu m;
    m.returning();
    m.open();
    m.tap("settingsButton");
    m.g.seconds(0.2);
    m.tap("turkishChoice");
    m.g.seconds(0.1);
    EXPECT_EQ(m.e().scene().find("playButton")->child("Label")->get<Label>()->shownText(), "OYNA");
    EXPECT_EQ(m.st().getString("gameLanguage"), "Turkish");
}

// The effects switch shows one picture at a time: the speaker, or the speaker struck out.
TEST(MenuScene, TheEffectsSwitchShowsOnlyItsOwnState) {
    Menu m;
    m.returning();
    m.open();
    m.tap("settingsButton");
    m.g.seconds(0.5);
    auto alpha = [&](const char* name) {
        return m.e().scene().find("effectsToggle")->child(name)->get<Widget>()->alpha;
    };
    EXPECT_EQ(alpha("effectsToggleSprite"), 1);
    EXPECT_EQ(alpha("Off"), 0);
    m.tap("effectsToggle");
    m.g.seconds(1);
    EXPECT_EQ(m.st().getInt("effectToggleStatus"), 1);
    EXPECT_EQ(alpha("effectsToggleSprite"), 0);
    EXPECT_EQ(alpha("Off"), 1);
}

// The daily cycle by hours since the last claim and the day claimed then.
TEST(MenuScene, DailyCheckFindsTheClaimableDay) {
    struct Case {
        std::string lastTime;  // empty: never claimed
        int lastReward;
        int available;
        bool opens;
    };
    auto ago = [](std::chrono::hours h) { return menu::claimTimeText(menu::ClaimClock::now() - h); };
    const Case cases[] = {
        {"", 0, 1, true},
        {ago(23h), 2, 0, false},
        {ago(30h), 2, 3, true},
        {ago(30h), 7, 1, false},  // after the last day the cycle starts again quietly
        {ago(49h), 4, 1, true},
        {menu::claimTimeText(menu::ClaimClock::now() + 30h), 2, 3, true},
        {"yesterday", 3, 1, true},  // does not parse: never claimed
        {ago(30h), 12, 1, false},   // beyond the list: the cycle starts again
    };
    for (const Case& c : cases) {
        Menu m;
        m.returning();
        m.st().setString("LastRewardTime", c.lastTime);
        m.st().setInt("LastReward", c.lastReward);
        m.open();
        auto& t = menu::Tovalune::instance(m.e());
        EXPECT_EQ(t.availableReward, c.available) << c.lastTime << " " << c.lastReward;
        EXPECT_EQ(m.menu().dailyRewardOpenFlag, c.opens) << c.lastTime << " " << c.lastReward;
    }
}

TEST(MenuScene, ADailyClaimIsPaidEvenWhenTheMenuIsLeftAtOnce) {
    Menu m;
    m.open();
    auto& t = menu::Tovalune::instance(m.e());
    int before = m.st().getInt("currentGold_");
    EngineScope scope(m.e());
    t.ClaimPrize(0);  // nothing to claim on day 0
    EXPECT_EQ(m.st().getInt("currentGold_"), before);
    t.ClaimPrize(1);
    m.e().loadSceneNow(content::kMenuScene);
    m.g.seconds(0.5);
    EXPECT_EQ(m.st().getInt("currentGold_"), before + 100);
    EXPECT_EQ(&menu::Tovalune::instance(m.e()), &t);  // one tracker for the run
    // Only the panel of the menu now loaded listens to the run-long tracker.
    for (int i = 0; i < 3; ++i) {
        m.e().loadSceneNow(content::kMenuScene);
        m.g.seconds(0.1);
    }
    EXPECT_EQ(t.onClaimPrize.size(), 1u);
}

// The host's --test-market reaches a fresh menu's first-run gold; without it the usual 50.
TEST(MenuScene, TestMarketStartsAFreshGameWithTestGold) {
    for (bool testMarket : {false, true}) {
        Menu m(testMarket);
        m.open();
        EXPECT_EQ(m.st().getInt("currentGold_"), testMarket ? 50000 : 50);
    }
}

}  // namespace
}  // namespace qb
