// Spawning, sumo rounds, banners, texts over players, taunts, and the end with its reward.
#include "menu/advert_wrappers.h"
#include "menu/gold_animation.h"
#include "online/game_manager.h"
#include "partygames/collider_display_text.h"
#include "partygames/sumo_controller.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/net/network.h"
#include "platform/net/network_object.h"
#include "platform/settings/settings.h"
#include "platform/tween/tween.h"
#include "platform/ui/widget.h"
#include "platform/ui/widget_access.h"
#include "platform/ui/widget_tweens.h"

namespace qb::online {
namespace {
using net::Target;
// The random picks below give the lengths of these three lists as plain numbers (4, 4 and 3), so a
// line added or removed here needs its range changed too.
constexpr const char* kHumiliations[] = {"Easy", ":D", "xd", "Hehe"};
constexpr const char* kLaughs[] = {"Hehohoheoho :D", "Eheheh xD", "Ehe Eehehe", "Hohohahaa xP"};
constexpr const char* kAngries[] = {"Hhhhhh!", ".....", "@?$#!"};
constexpr float kBannerIn = 163, kBannerOff = 1500;
constexpr float kPopScale = 0.81414f;
const char* const kSeatNames[] = {"Blue", "Red", "Green", "Yellow"};
}  // namespace

// Every index other than 0, 1 and 2 gives yellow, including the -1 of an unknown colour, so
// callers that must not tint in that case test the index first.
Color GameManager::seatColor(int k) const {
    switch (k) {
        case 0:
            return colorBlue;
        case 1:
            return colorRed;
        case 2:
            return colorGreen;
        default:
            return colorYellow;
    }
}

// The spawn component's part: this device's own player, made on every member.
void GameManager::createPlayer(const std::string& prefab) {
    net::Network* n = network();
    if (!n || !n->isInRoom()) return;
    // A scene object with the prefab's name supplies the place and rotation of the new player.
    // Without one no player is created.
    Object* tmpl = object().scene().find(prefab);
    if (!tmpl) return;
    n->createObject("ColoredObject", prefab,
                    {tmpl->position(), tmpl->rotation(),
                     Vec3(random().value(), random().value(), random().value()), 5.0f, n->playerName()});
}

void GameManager::clickTutorialDone(const std::string& color) {
    int k = seatIndexOf(color);
    if (k < 0) return;
    if (Object* a = tutorialArrowIcons[static_cast<std::size_t>(k)].get()) a->setActive(false);
}

void GameManager::failIndicatorPlayer(const std::string& color) {
    int k = seatIndexOf(color);
    if (k < 0) return;
    if (Object* f = failIndicators[static_cast<std::size_t>(k)].get()) {
        f->setActive(true);
        // A fade from an earlier fail may have left the alpha low, so it is set back to full
        // before the new fade begins.
        ui::setAlpha(*f, 1);
        ui::fade(*f, 0, 0.65f);
    }
}

void GameManager::resetFailIndicatorPlayer(const std::string& color) {
    int k = seatIndexOf(color);
    if (k < 0) return;
    if (Object* f = failIndicators[static_cast<std::size_t>(k)].get()) {
        f->setActive(false);
        ui::fade(*f, 1, 0.05f);
    }
}

void GameManager::ShakeCam() {
    if (MainCam) tween::shakePosition(*MainCam, 1.35f, Vec3(1), 12, 10);
}

void GameManager::_scoredInfoUpdate(const std::string& color, const std::string& name) {
    startRoutine("_scoredInfoUpdateNum", _scoredInfoUpdateNum());
    int k = seatIndexOf(color);
    // Stored before the label is tested, because the end panel needs the name even where there is
    // no banner.
    lastBannerText = name;
    if (!scoredInfoLabel) return;
    if (k >= 0) ui::setTint(*scoredInfoLabel, seatColor(k));
    ui::setText(*scoredInfoLabel, name);
}

Routine GameManager::_scoredInfoUpdateNum() {
    if (settings().getInt("isMultiplayer_") != 1 || !scoredInfoLabel) co_return;
    Object& banner = *scoredInfoLabel;
    ui::slide(banner, {kBannerIn, 0, 0}, 0.6f, Ease::OutBack);
    // The slide in takes 0.6 of these 1.25 seconds, so the banner rests for about 0.65 before it
    // leaves.
    co_await waitSeconds(1.25);
    // The flag flips after each banner, so the exits alternate between x = 1500 and x = -1500.
    float side = scoredRightSide ? kBannerOff : -kBannerOff;
    scoredRightSide = !scoredRightSide;
    ui::slide(banner, {side, 0, 0}, 0.6f, Ease::InBack);
}

// Runs on every device that gets the call, and each keeps its own score. An unknown winner gives
// nobody a point, but the labels are still refreshed and, unless the match is decided, the round
// is counted.
void GameManager::sumoGameRoundEnd(const std::string& winner) {
    // Lets the next resetNextRoundStates through; without it the seats would not be rearmed for
    // another round.
    rearmPending_ = true;
    int k = seatIndexOf(winner);
    if (k >= 0) {
        sumoScore[static_cast<std::size_t>(k)] += 1;
        if (Object* label = sumoScoreUIObects[static_cast<std::size_t>(k)].get()) {
            // The label jumps to nine times its normal size, about 7.33, and shrinks back to
            // 0.81414 in 0.15 seconds.
            label->setLocalScale(Vec3(9 * kPopScale));
            ui::scale(*label, Vec3(kPopScale), 0.15f);
            // The count flashes green on a white box, and both go back to their colours.
            auto flash = [](Object& o, Color c) {
                if (!o.get<Widget>()) return;
                Color was = ui::tintOf(o);
                ui::setTint(o, c);
                ui::tintTo(o, was, 0.25f);
            };
            flash(*label, Color(0, 1, 0, 1));
            if (Object* box = label->parent()) flash(*box, Color(1, 1, 1, 1));
        }
        if (party::SumoController* sumo = sumos[static_cast<std::size_t>(k)].get()) sumo->scoreSumo();
        // The host alone picks the line and sends it out, so the same one appears on all devices
        // and only once.
        if (isHosting)
            net()->send("createHudTextsHumiliate", Target::All,
                        {winner, std::string(kHumiliations[random().range(0, 4)])});
    }
    for (int j = 0; j < kSeats; ++j)
        if (Object* label = sumoScoreUIObects[static_cast<std::size_t>(j)].get())
            ui::setText(*label, std::to_string(sumoScore[static_cast<std::size_t>(j)]));
    // Counts the seats that stand exactly at the finishing score. If that were 3, the scores 3, 1,
    // 2, 0 would give one and end the match.
    int finished = static_cast<int>(std::count(sumoScore.begin(), sumoScore.end(), sumoGameFinishCount));
    if (finished == 1) {
        // Every device reaches this point, but only the host announces the end. The others just
        // return, and sumoRoundCount stays at the deciding round.
        if (isHosting && playerCount >= 2 && playerCount <= kSeats)
            net()->send("sumoGameEnd", Target::All, {winner});
        return;
    }
    sumoRoundCount += 1;
}

void GameManager::resetNextRoundStates() {
    // Every device sends this as it puts the seats back, so it comes several times a round; a late
    // one must not bring back a seat that has fallen in the next round already.
    if (!rearmPending_) return;
    rearmPending_ = false;
    canAnySumoDie_2 = true;
    canAnySumoDie_3 = {true, true, true, true};
    if (playerCount < 2 || playerCount > kSeats) return;
    for (int k = 0; k < kSeats; ++k) {
        party::SumoController* sumo = sumos[static_cast<std::size_t>(k)].get();
        if (!sumo) continue;
        sumo->rearmOnline();
        // The controllers are rearmed for all seats, but only the seat this device owns gets its
        // touch area back.
        if (sumo->ownedHere())
            if (Object* b = seatObject(k)) {
                ui::setTint(*b, Color(1, 1, 1, 1));
                ui::setHitArea(*b, true);
            }
    }
}

void GameManager::sumoGameEnd(const std::string& winner) {
    if (sumoGameOver) return;  // a match ends and pays once
    sumoGameOver = true;
    startRoutine("sumoGameEndNum", sumoGameEndNum(winner));
}

// The winner is taken by value because the routine outlives the call that started it; a reference
// could dangle after the wait.
Routine GameManager::sumoGameEndNum(std::string winner) {
    // Quarter speed lasts until showEndPanel puts the normal scale back.
    time().timeScale = timeScale * 0.25f;
    playOne(endGameSound);
    co_await waitSeconds(1);
    int k = seatIndexOf(winner);
    showEndPanel(k, lastBannerText);
    if (Object* b = rematchButton.get()) {
        // Three and four players have no rematch, and a scene gives one request only.
        bool two = playerCount == 2 && multiRematchSpamFlag;
        ui::setHitArea(*b, two);
        ui::setAlpha(*b, two ? 1.0f : 0.5f);
    }
    // Each device decides for itself whether its player won, and paid keeps the reward to one per
    // match until a rematch clears it.
    bool won = k >= 0 && winner == clientLocalColor && !paid;
    if (Object* gold = object().scene().find("goldEndGame")) gold->setActive(won);
    if (won) {
        paid = true;
        // If no gold bar can be found, the coins fly to the origin and the gold is still credited.
        Vec3 to(0);
        // The coins fly in the canvas's middle frame; the bar keeps to the window's top.
        if (!goldTextObjects.empty() && goldTextObjects[0] && goldTextObjects[0]->parent())
            if (auto* bar = goldTextObjects[0]->parent()->get<Widget>()) to = Vec3(bar->canvasCenter(), 0);
        GoldVer(kWinGold, Vec3(0), to, kRewardCoins, 0);
    }
    // Counted before checkAdAvailable reads it: a stored 3 becomes 4 here, and 4 % 4 = 0 asks for
    // the advert.
    settings().setInt("playedMultiGameCount", settings().getInt("playedMultiGameCount") + 1);
    checkAdAvailable();
}

// The reward: credited a quarter of a second in, then coins fly to the gold bar.
void GameManager::GoldVer(int amount, Vec3, Vec3 to, int coins, int effect) {
    // These timings also set when the bar updates. With ten coins the last one lands after 0.25 +
    // 10 * 0.15 = 1.75 seconds plus one flight.
    coins_.family = menu::CoinFamily{0.25, 0.15, "UI Root"};
    coins_.coinTemplate = coinPrefab1;
    // Only effects 0 and 3 open with the sound; the end of a sumo match passes 0 and so plays it.
    coins_.openingSound = [this](int e) {
        if (e == 0 || e == 3) playOne(bigWinGoldSound2);
    };
    startRoutine("CoShowTweenMotion1", coins_.run(this, amount, to, coins, effect, true));
    // The bar pops to its new balance as the last coin lands.
    double landed =
        coins_.family.leadWait + coins * coins_.family.coinInterval + menu::CoinFlyIn::kFlightSeconds;
    // The manager and the delay are parameters, not captures, so they live in the coroutine's
    // frame after this temporary lambda is gone.
    startRoutine("goldBarLabelsRegularUpdate", [](GameManager* gm, double after) -> Routine {
        co_await waitSeconds(after);
        gm->goldBarLabelsRegularUpdate();
    }(this, landed));
}

void GameManager::goldBarLabelsUpdate() {
    for (auto& g : goldTextObjects)
        if (auto* label = g ? g->get<menu::GoldAnimation>() : nullptr) label->GoldTextUpdate();
}

void GameManager::goldBarLabelsRegularUpdate() {
    for (auto& g : goldTextObjects)
        if (auto* label = g ? g->get<menu::GoldAnimation>() : nullptr) label->GoldTextRegularUpdate();
}

// Every fourth online game ends with an interstitial, when one is ready.
void GameManager::checkAdAvailable() {
    if (settings().getInt("playedMultiGameCount") % 4 != 0) return;
    if (Object* scene = object().scene().find("_Scene"))
        if (auto* video = scene->get<menu::AdManager_Video>()) video->ShowInterstitialAd();
}

// After the slow motion: the end panel fades in with the winner's banner and name.
void GameManager::showEndPanel(int winnerSeat, const std::string& name) {
    // Both the sumo and the run ending slow the game down first and rely on this line to bring it
    // back to normal speed.
    time().timeScale = timeScale;
    if (endgamePanel) {
        endgamePanel->setActive(true);
        ui::setAlpha(*endgamePanel, 0);
        ui::fade(*endgamePanel, 1, 0.7f);
    }
    // Looks for "BlueWins", "RedWins" and so on, and shows only the winner's. A seat of -1 matches
    // none, so every banner is hidden.
    for (int j = 0; j < kSeats; ++j)
        if (Object* b = object().scene().find(std::string(kSeatNames[j]) + "Wins"))
            b->setActive(j == winnerSeat);
    if (Object* label = object().scene().find("winnerNameLabel")) ui::setText(*label, name);
}

void GameManager::makeTaunt_0() { taunt(false); }
void GameManager::makeTaunt_1() { taunt(true); }

void GameManager::taunt(bool angry) {
    if (canSendTaunt) startRoutine("tauntCouldown", tauntCouldown());
    if (settings().getString("gameType") != "Sumos") return;
    int k = seatIndexOf(clientLocalColor);
    party::SumoController* sumo = k >= 0 ? sumos[static_cast<std::size_t>(k)].get() : nullptr;
    if (!sumo || !sumo->sumoActive) return;
    std::string text = angry ? kAngries[random().range(0, 3)] : kLaughs[random().range(0, 4)];
    const auto& clips = angry ? taunt_Angry : taunt_Laugh;
    // An empty list sends index 0 without asking for a random number from an empty range; the
    // receiver then finds no such clip and shows only the text.
    int sound = clips.empty() ? 0 : random().range(0, static_cast<int>(clips.size()));
    // The text and the clip's index are chosen here and sent, so that every device shows and plays
    // the same taunt from its own clip list.
    net()->send("createTauntHudTexts", Target::All, {clientLocalColor, text, angry ? 1 : 0, sound});
}

Routine GameManager::tauntCouldown() {
    canSendTaunt = false;
    co_await waitSeconds(2);
    canSendTaunt = true;
}

// The text goes to the log in every case, so it is not lost in a scene without a message label.
void GameManager::showMessage(const std::string& text) {
    log::info("{}", text);
    if (messageLabel) {
        messageLabel->setActive(true);
        ui::setText(*messageLabel, text);
    }
}

}  // namespace qb::online
