#pragma once
// The builders of the soccer scene's parts: the pitch, the players, the ball,
// the match screens and the menu screens.
#include <array>
#include <functional>
#include <string>

#include "content/scenes/soccer/soccer_tuning.h"
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/render/image.h"

namespace qb {
class Scene;
}  // namespace qb

namespace qb::soccer {
class MainScript;
class MainMenuScript;
class KitScreen;
class powerUps_;
class PlayerButtonControls;
class crowdControl;
class Level;
class openBox;
}  // namespace qb::soccer

namespace qb::content::soccerscene {

// Objects on this layer cast shadows but no camera shows them.
inline constexpr int kShadowOnlyLayer = 30;

// Runs its task on the second frame: the sounds are made then, so that the
// first frame shows as soon as it can. Nothing plays before anyone has seen
// the scene.
class AfterFirstFrame : public ComponentOf<AfterFirstFrame> {
public:
    std::function<void(Object&)> task;
    void onFirstFrame() override { startRoutine("afterFirstFrame", later()); }

private:
    Routine later() {
        co_await nextFrame();
        if (task) task(object());
    }
};

struct Wiring {
    soccer::MainScript* main = nullptr;
    soccer::MainMenuScript* menu = nullptr;
    soccer::KitScreen* kits = nullptr;
    soccer::powerUps_* powerUps = nullptr;
    soccer::PlayerButtonControls* buttons = nullptr;
    soccer::crowdControl* crowd = nullptr;
    soccer::Level* level = nullptr;
    soccer::openBox* bags = nullptr;
    Object* ui = nullptr;
    Object* ball = nullptr;
    std::array<Object*, 4> players{};  // BluePlayer1, BluePlayer2, RedPlayer1, RedPlayer2
};

void buildPitch(Scene& s, Wiring& w, const SoccerTuning& t);
Object& buildPlayer(Scene& s, Wiring& w, const SoccerTuning& t, int index);
void buildBall(Scene& s, Wiring& w, const SoccerTuning& t);
void buildPowerUpTemplates(Scene& s, Wiring& w);
void buildCameras(Scene& s, Wiring& w);
void buildMatchScreens(Scene& s, Wiring& w);
void buildMenuScreens(Scene& s, Wiring& w);
// The career: tournaments, missions and cups, with the menu's doors to them.
void buildCareerScreens(Scene& s, Wiring& w);
void buildOnlineScreens(Scene& s, Wiring& w);
void buildLeagueScreens(Scene& s, Wiring& w);

// Laid over a kit's swatch, whose upper half is the shirt and lower half the
// shorts: paper all round a shirt and shorts, so that the swatch reads as a kit.
ImagePtr kitFrame();

// The ball kinds of the chooser.
struct BallLook {
    const char* nameKey;
    Color a, b;
};
const std::array<BallLook, 4>& ballLooks();

}  // namespace qb::content::soccerscene
