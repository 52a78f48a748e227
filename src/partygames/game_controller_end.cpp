// The party frame's end sequences: slow motion, the end panel, gold, the game
// count and the advert after every fourth game.
#include "menu/advert_wrappers.h"
#include "partygames/game_controller.h"
#include "partygames/seat_controller.h"
#include "platform/core/engine.h"
#include "platform/scene/animator.h"
#include "platform/settings/settings.h"
#include "platform/ui/widget_access.h"
#include "platform/ui/widget_tweens.h"

namespace qb::party {
namespace {
// Runs the closing sequence of a finished game and pays out coins, both there and for the video
// bonus. gameEndNum raises the game-over flag first, slows the clock for one wait, then restores
// it and brings in the panel, the winner's label, the buttons and the coins. Both coin payments
// end in startCoins, which runs the shared coins_ animation. The stored game count goes up before
// checkAdAvailable reads it, so the game just finished is counted.
constexpr float kSlowMotion = 0.25f;
constexpr int kEndCoins = 8;
constexpr int kVideoCoins = 18;
}  // namespace

// One routine serves all the games: the routine name picks the flag to raise and the extra steps
// for the run and push-cars games, and Winner is a colour name or kDraw.
Routine GameController::gameEndNum(std::string routine, std::string Winner) {
    bool* over = routine == "tankGameEndNum"     ? &tankGameOver
                 : routine == "combatGameEndNum" ? &combatGameOver
                 : routine == "reflexGameEndNum" ? &reflexGameOver
                 : routine == "runGameEndNum"    ? &runGameOver
                                                 : &sumoGameOver;  // sumo and push-cars
    *over = true;
    if (routine == "runGameEndNum") {
        // A colour win stops that runner alone, with true. On a draw each runner present is
        // stopped, with false, since no seat's colour equals kDraw.
        for (int k = 1; k <= kSeats; ++k)
            if (SeatController* sc = seat(k))
                if (Winner == kDraw || Winner == colorOf(k)) sc->stopForWin(Winner == colorOf(k));
        tween::system().kill(runCamTween);
    }
    // The member timeScale is the game's normal speed. At a normal speed of 1 the clock runs at
    // 0.25 until the line after the wait puts it back.
    time().timeScale = timeScale * kSlowMotion;
    playEndGame();
    co_await waitSeconds(1);

    time().timeScale = timeScale;
    if (endgamePanel) endgamePanel->setActive(true);
    if (Object* panel = find("EndGamePanel")) ui::fade(*panel, 1, 0.7f);
    setWinnerName(Winner);
    // "Blue" brings in the object "BlueWins". A name without a seat has a label only for a draw in
    // the run game.
    if (seatOf(Winner) || (routine == "runGameEndNum" && Winner == kDraw)) {
        std::string label = seatOf(Winner) ? Winner + "Wins" : std::string("DrawWins");
        if (Object* l = find(label)) ui::slide(*l, {0, 224, 0}, 1, easeCurveIn);
    }
    if (routine == "pushCarsGameEndNum")
        for (int k = 1; k <= kSeats; ++k)
            if (SeatController* sc = seat(k); sc && colorOf(k) != Winner && sc->a)
                sc->a->setBool("Death_b", true);
    static const std::pair<const char*, Vec3> kSlides[] = {{"menuButtonEndGame", {0, -20, 0}},
                                                           {"rematchButtonEndGame", {0, -120, 0}},
                                                           {"goldEndGame", {77, -232, 0}}};
    for (auto& [name, at] : kSlides)
        if (Object* o = find(name)) ui::slide(*o, at, 0.9f, easeCurveIn);
    GoldVer(gameGold(), Vec3(0), goldTarget(), kEndCoins, 0);
    settings().setInt("playedGameCount", settings().getInt("playedGameCount") + 1);
    backButtonOutFunction();
    checkAdAvailable();
}

// The coins fly to where the first gold text's parent stands, given in local coordinates. An empty
// list, an empty first entry or a missing parent gives the zero point.
Vec3 GameController::goldTarget() const {
    if (goldTextObjects.empty() || !goldTextObjects[0]) return Vec3(0);
    Object* parent = goldTextObjects[0]->parent();
    return parent ? parent->localPosition() : Vec3(0);
}

// The start position is taken but not used; the other four values go on unchanged.
void GameController::GoldVer(int AltinMiktari, Vec3, Vec3 sonPozisyon, int animasyondakiAltinGorselSayisi,
                             int effectType) {
    startCoins(AltinMiktari, sonPozisyon, animasyondakiAltinGorselSayisi, effectType);
}

void GameController::startCoins(int amount, Vec3 end, int coins, int effectType) {
    coins_.coinTemplate = coinPrefab1;
    startRoutine("CoShowTweenMotion1", coins_.run(this, amount, end, coins, effectType, true));
}

void GameController::checkAdAvailable() {
    if (settings().getInt("playedGameCount") % kAdvertEveryGames != 0) return;
    if (auto* video = object().get<menu::AdManager_Video>()) video->ShowInterstitialAd();
}

void GameController::watchVideo3xGainGold() { startCoins(kVideoBonusGold, goldTarget(), kVideoCoins, 3); }

void GameController::PlayGoldBigWin() { play(bigWinGoldSound); }
void GameController::PlayGoldBigWin_3x() { play(bigWinGoldSound2); }

}  // namespace qb::party
