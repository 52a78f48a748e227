/*
 * Ties the game's scenes to the engine for the host. The host hands in a registry, which receives
 * a name, an index and a builder function for each scene, and then asks which scene to open.
 * Opening a scene directly by name skips the menu, so the settings the menu would have left behind
 * are prepared here first. The remaining functions pass host choices on to the engine's settings,
 * to objects shared through the engine, or to the notice code.
 */
#include "content/game.h"

#include "content/scenes/combat/combat.h"
#include "content/scenes/menu/menu_scene.h"
#include "content/scenes/notice.h"
#include "content/scenes/online/run_multiplayer.h"
#include "content/scenes/online/sumos_multiplayer.h"
#include "content/scenes/prototypes/boxer.h"
#include "content/scenes/prototypes/car_chase.h"
#include "content/scenes/prototypes/kicker.h"
#include "content/scenes/prototypes/top_down_car.h"
#include "content/scenes/push_cars/push_cars.h"
#include "content/scenes/racing/racing.h"
#include "content/scenes/reflex/reflex.h"
#include "content/scenes/run/run.h"
#include "content/scenes/soccer/soccer.h"
#include "content/scenes/sumo/sumos.h"
#include "content/scenes/tanks/tanks.h"
#include "menu/party_defaults.h"
#include "platform/core/engine.h"
#include "platform/device/device.h"
#include "platform/input/debug_keys.h"
#include "platform/settings/settings.h"

namespace qb::content {
namespace {
// Build indices: the menu is 0 and the soccer scene 1; the party games follow.
constexpr int kMenuIndex = 0;
constexpr int kSumosIndex = 2;
constexpr int kLoadingIndex = 9;
constexpr int kTanksIndex = 3, kCombatIndex = 4, kReflexIndex = 5, kPushCarsIndex = 6, kRunIndex = 7,
              kRacingIndex = 8;
constexpr int kSumosOnlineIndex = 10;
// The prototypes: no menu opens them.
constexpr int kKickerIndex = 11, kBoxerIndex = 12, kCarChaseIndex = 13, kTopDownCarIndex = 14;
constexpr int kRunOnlineIndex = 15;
// These names must match the registered scene names exactly: prepareScene compares against them
// and stores the match as the game type. Soccer, the online scenes and the prototypes are not
// listed, so opening one of those keeps the stored game type.
const char* const kPartyGames[] = {"Sumos", "Run", "Combat", "PushCars", "Tanks", "Reflex", "Racing"};
}  // namespace

void registerScenes(SceneRegistry& r) {
    r.add(kMenuScene, kMenuIndex, buildMenuScene);
    r.add("Sumos", kSumosIndex, buildSumos);
    r.add("Loading", kLoadingIndex, buildLoadingScene);
    r.add("Tanks", kTanksIndex, buildTanks);
    r.add("Combat", kCombatIndex, buildCombat);
    r.add("Reflex", kReflexIndex, buildReflex);
    r.add("PushCars", kPushCarsIndex, buildPushCars);
    r.add("Run", kRunIndex, buildRun);
    r.add("Racing", kRacingIndex, buildRacing);
    r.add(kSoccerScene, kSoccerIndex, buildSoccer);
    r.add("Sumos_Multiplayer", kSumosOnlineIndex, buildSumosMultiplayer);
    r.add("Kicker", kKickerIndex, buildKicker);
    r.add("Boxer", kBoxerIndex, buildBoxer);
    r.add("CarChase", kCarChaseIndex, buildCarChase);
    r.add("TopDownCar", kTopDownCarIndex, buildTopDownCar);
    r.add("Run_Multiplayer", kRunOnlineIndex, buildRunMultiplayer);
}

// Needs registerScenes to have filled the registry, because a registry without the menu yields
// "Sumos" with no check that this scene exists.
std::string firstScene(const SceneRegistry& r) { return r.find(kMenuScene) ? kMenuScene : "Sumos"; }

void prepareScene(Engine& engine, const std::string& scene, bool testMarket) {
    if (scene == kMenuScene) return;
    EngineScope scope(engine);
    Settings& s = engine.settings();
    menu::repairMissingDefaults(s, testMarket, Platform::Desktop);
    // Opening "Tanks" stores gameType "Tanks" and isMultiplayer_ 0, so a value left by an earlier
    // online game does not carry over. "Run_Multiplayer" matches no entry and changes neither
    // setting.
    for (const char* game : kPartyGames)
        if (scene == game) {
            s.setString("gameType", scene);
            s.setInt("isMultiplayer_", 0);
        }
}

// The three values are tested separately, so a host can supply just one. An empty string cannot be
// used to clear a value stored earlier.
void applyHostSettings(Settings& s, const std::string& privacyPage, const std::string& storePage,
                       const std::string& advertProductId) {
    if (!privacyPage.empty()) s.setString("privacyPageAddress", privacyPage);
    if (!storePage.empty()) s.setString("storePageAddress", storePage);
    if (!advertProductId.empty()) s.setString("advertProductId", advertProductId);
}

void setDebugKeys(Engine& engine, bool on) { engine.shared<DebugKeys>().enabled = on; }

// Sets the flag for games started from the menu. prepareScene does not read it and takes its own
// testMarket argument.
void setTestMarket(Engine& engine, bool on) { engine.shared<MenuStartValues>().testMarket = on; }

void showNotice(Engine& engine, const std::string& text) { addNotice(engine, text); }

// Spelled as in registerScenes; a scene renamed there must be renamed here too.
std::vector<std::string> benchScenes() {
    return {kMenuScene, kSoccerScene, "Sumos", "Tanks", "Combat", "Reflex", "PushCars", "Run", "Racing"};
}

}  // namespace qb::content
