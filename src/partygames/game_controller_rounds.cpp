// The party frame's end checks and sumo rounds.
#include "menu/gold_animation.h"
#include "menu/player_profile.h"
#include "partygames/collider_display_text.h"
#include "partygames/game_controller.h"
#include "partygames/seat_controller.h"
#include "platform/core/engine.h"
#include "platform/input/debug_keys.h"
#include "platform/settings/settings.h"
#include "platform/ui/localization.h"
#include "platform/ui/widget_access.h"
#include "platform/ui/widget_tweens.h"

namespace qb::party {
namespace {
// The four taunts ("Easy", ":D", "EZ PZ", "Hahaha"), in the player's language.
constexpr const char* kTaunts[] = {"taunt.0", "taunt.1", "taunt.2", "taunt.3"};
constexpr float kPopScale = 0.81414f;
constexpr float kPopGrowth = 9;
}  // namespace

// Each frame refreshes the gold labels, then takes the debug keys, and looks for a winner last.
// The reflex game has no branch in runEndCheck; its end comes from reflexGameRoundPos.
void GameController::onFrame() {
    for (auto& g : goldTextObjects)
        if (g)
            if (auto* label = g->get<menu::GoldAnimation>()) label->GoldTextRegularUpdate();
    debugKeys();
    runEndCheck();
}

// Keypad 2 and 3 put tank seat 2 out; in the reflex game 2 makes a fish jump and
// 3 puts both fish down.
void GameController::debugKeys() {
    bool two = debugKeyPressed(engine(), "Keypad 2"), three = debugKeyPressed(engine(), "Keypad 3");
    if (gameType == "Tanks" && (two || three))
        if (SeatController* sc = seat(2)) sc->DestroyTank();
    if (gameType == "Reflex") {
        if (two) startRoutine("fishSpawn", fishSpawn("Pos"));
        if (three) resetFishes();
    }
}

void GameController::runEndCheck() {
    std::array<bool, kSeats> alive = aliveFlags();
    // The last frame's flags are copied before lastAlive_ is overwritten, so lastSeatStanding can
    // be given both frames. lastAlive_ must be up to date before the branches run, because
    // sumoGameRoundEnd reads it and sets it again.
    std::array<bool, kSeats> before = lastAlive_;
    lastAlive_ = alive;
    // gameEndNum raises the flag, which keeps the following frames from starting the end sequence
    // again. The combat, sumo and run branches rest on the same rule.
    if (gameType == "Tanks" && !tankGameOver) {
        if (auto w = lastSeatStanding(playerCount, alive, before)) tankGameEnd(*w);
    } else if (gameType == "Combat" && !combatGameOver) {
        if (auto w = lastSeatStanding(playerCount, alive, before)) combatGameEnd(*w);
    } else if (gameType == "Sumos" && !sumoGameOver && sumoRoundCount <= kMaxSumoRounds) {
        if (auto w = lastSeatStanding(playerCount, alive, before)) sumoGameRoundEnd(*w);
    } else if (gameType == "Run" && !runGameOver) {
        // An instant win goes before all else in the run game: the triggers are not moved and the
        // runners still alive are not counted.
        if (runGameInstaWin) {
            runGameEnd(runGameInstaWinName);
            return;
        }
        placeRunTriggers();
        if (auto w = lastRunnerStanding(playerCount, alive)) runGameEnd(*w);
    }
}

// Scores the round first and then decides: either the whole game ends here, or the seats are put
// back and the next round begins.
void GameController::sumoGameRoundEnd(const std::string& Winner) {
    _scoredInfoUpdate(Winner);
    if (auto k = seatOf(Winner)) {
        sumoScore[*k - 1] += 1;
        if (Object* label = sumoScoreUIObects[*k - 1].get()) scorePop(*label, Color(0, 1, 0, 1));
        if (SeatController* sc = seat(*k)) sc->scoreSumo();
        createHudTextsHumiliate(Winner, localized(kTaunts[random().range(0, 4)]));
    }
    for (int k = 0; k < kSeats; ++k)
        if (Object* label = sumoScoreUIObects[k].get()) ui::setText(*label, std::to_string(sumoScore[k]));
    // A round adds one win to one seat, so the count becomes 1 when the first seat reaches
    // kSumoWinsToEnd.
    int finished = static_cast<int>(std::count(sumoScore.begin(), sumoScore.end(), kSumoWinsToEnd));
    if (finished == 1) {
        // The winner is looked up again from the flags as they are now. The return skips the reset
        // below, so the seats stay as the last round left them.
        if (auto w = lastSeatStanding(playerCount, aliveFlags(), lastAlive_)) sumoGameEnd(*w);
        return;
    }
    sumoRoundCount += 1;
    for (auto& sc : seats)
        if (sc) sc->resetSumoPlayer();
    // Taken again after the reset, so that the next frame compares with the seats as they now
    // stand and not with the round just over.
    lastAlive_ = aliveFlags();
    startIndicatorPlayer();
}

void GameController::scorePop(Object& label, Color flash) {
    // The colour is read before the flash is painted, since the tween has to lead back to it. The
    // parent's colour is handled the same way below.
    Color labelColor = ui::tintOf(label);
    // The label jumps to 0.81414 * 9, about 7.33, and shrinks to 0.81414 in 0.15 seconds. The end
    // size is fixed, so a label of another size takes on this one.
    label.setLocalScale(Vec3(kPopScale * kPopGrowth));
    ui::scale(label, Vec3(kPopScale), 0.15f);
    ui::setTint(label, flash);
    ui::tintTo(label, labelColor, 0.25f);
    if (Object* parent = label.parent()) {
        Color back = ui::tintOf(*parent);
        ui::setTint(*parent, Color(1, 1, 1, 1));
        ui::tintTo(*parent, back, 0.25f);
    }
}

// The same text names the routine and tells gameEndNum which game is ending, so the strings passed
// below must match the ones compared there.
void GameController::endGame(const char* routine, const std::string& Winner) {
    startRoutine(routine, gameEndNum(routine, Winner));
}

void GameController::tankGameEnd(const std::string& Winner) { endGame("tankGameEndNum", Winner); }
void GameController::combatGameEnd(const std::string& Winner) { endGame("combatGameEndNum", Winner); }
void GameController::sumoGameEnd(const std::string& Winner) { endGame("sumoGameEndNum", Winner); }
void GameController::runGameEnd(const std::string& Winner) { endGame("runGameEndNum", Winner); }
void GameController::pushCarsGameEnd(const std::string& Winner) { endGame("pushCarsGameEndNum", Winner); }
void GameController::reflexGameEnd(const std::string& Winner) { endGame("reflexGameEndNum", Winner); }

void GameController::setWinnerName(const std::string& Winner) {
    // "Blue" fills "BlueWinsText_" and "BlueWinsTextShad_" with the same name. A draw has no seat
    // and writes neither.
    if (auto k = seatOf(Winner)) {
        std::string name = seatName(*k);
        for (const char* suffix : {"WinsText_", "WinsTextShad_"})
            if (Object* label = find(Winner + suffix)) ui::setText(*label, name);
    }
    // Hidden for a draw as well, so the names over the seats do not show through the end panel.
    if (Object* layer = find(ColliderDisplayText::kLayerName)) layer->setActive(false);
}

}  // namespace qb::party
