// What the party frame shows: the start countdown, names and taunts over the
// seats, the scored-by banner, the tutorial, start and fail marks, sounds,
// camera shakes, the pause panel and the tips panel.
#include <utility>

#include "menu/advert_wrappers.h"
#include "menu/in_game_customization.h"
#include "menu/player_profile.h"
#include "partygames/collider_display_text.h"
#include "partygames/game_controller.h"
#include "partygames/run_controller.h"
#include "partygames/seat_controller.h"
#include "platform/adverts/adverts.h"
#include "platform/audio/sound_source.h"
#include "platform/core/engine.h"
#include "platform/settings/settings.h"
#include "platform/ui/widget_access.h"
#include "platform/ui/widget_tweens.h"

namespace qb::party {
namespace {
// Drives what the players see and hear around a game. StartGame is the spine: it dresses the
// figures, runs the count, raises GAMESTARTED_ at GO, then puts up the names, starts the bots and
// hands over to the tips routine. The score, taunt and mark methods take a colour name, which
// seatOf turns into a seat number from 1, and they leave the widgets alone when it matches no
// seat. Names and the banner both draw on seatName, so they agree. contiuneFunction undoes the
// fades and slides of stopFunction.
constexpr float kFadeSeconds = 0.2f;
constexpr Vec3 kShownScale{0.96f, 0.96f, 0.96f};
constexpr float kTickVolume = 0.7f;
constexpr double kClickGap = 0.1;
constexpr float kFailFadeSeconds = 0.65f;
constexpr float kBannerY = 70;
constexpr float kBannerOffX = 1500;

void fadeIn(Object* o) {
    if (!o) return;
    ui::fade(*o, 1, kFadeSeconds);
    ui::scale(*o, kShownScale, kFadeSeconds);
}
// The object stays in the scene at zero size and zero alpha; StartGame destroys the count's
// pictures once it has finished with them.
void fadeOut(Object* o) {
    if (!o) return;
    ui::fade(*o, 0, kFadeSeconds);
    ui::scale(*o, Vec3(0), kFadeSeconds);
}

// The figure a seat wears its kit on: "SumoGuy" / "SC_Character_WeightLifter",
// for combat one level deeper under "Combat_k".
Object* figureOf(Object& seat, const std::string& gameType, int k) {
    Object* base = &seat;
    if (gameType == "Combat") base = seat.child("Combat_" + std::to_string(k));
    if (!base) return nullptr;
    Object* guy = base->child("SumoGuy");
    return guy ? guy->child("SC_Character_WeightLifter") : nullptr;
}
}  // namespace

// Seat 1 bears the profile name. For the others the key depends on whether one person plays: seat
// 3 reads "localBotname_Player2" in a game against bots and "localUsername_Player3" otherwise.
std::string GameController::seatName(int seat) const {
    if (seat == 1) return menu::PlayerProfile::playerName();
    const char* key = nullptr;
    static constexpr const char* kBots[] = {"localBotname_Player1", "localBotname_Player2",
                                            "localBotname_Player3"};
    static constexpr const char* kPeople[] = {"localUsername_Player2", "localUsername_Player3",
                                              "localUsername_Player4"};
    // Both tables begin at seat 2, hence the shift by two. A seat number outside 1 to 4 would read
    // past them.
    key = playerCount == 1 ? kBots[seat - 2] : kPeople[seat - 2];
    return settings().getString(key);
}

Routine GameController::StartGame() {
    // Without the count this routine only waits for the end of the frame, then goes straight to
    // the clean-up and the tips. The names, the bots and GAMESTARTED_ belong to the other branch.
    if (!_321Mode) {
        co_await endOfFrame();
    } else {
        if (settings().getInt("playerCount") == 1) isAI = true;
        IGCustomization = object().get<menu::inGameCustomization>();
        if (gameType == "Sumos" || gameType == "Run" || gameType == "PushCars" || gameType == "Reflex" ||
            gameType == "Combat") {
            // The slot is the seat number less one, and a missing seat leaves its slot null, so a
            // gap never shifts a later figure into another seat's kit.
            std::array<Object*, kSeats> figures{};
            for (int k = 1; k <= kSeats; ++k)
                if (SeatController* sc = seat(k)) figures[k - 1] = figureOf(sc->object(), gameType, k);
            if (IGCustomization) IGCustomization->checkForms(figures[0], figures[1], figures[2], figures[3]);
        }
        if (StarterShadow) StarterShadow->setActive(true);
        co_await waitSeconds(0.25);

        PlayStartDc();
        fadeIn(StarterTimer.get());
        co_await waitSeconds(1);

        // The runners crouch one second into the count and stay so until startRunGameInit calls
        // exitcrouchAnimPlayer at GO.
        if (gameType == "Run")
            for (auto& sc : seats)
                if (auto* runner = dynamic_cast<RunController*>(sc.get())) runner->entercrouchAnimPlayer();
        fadeOut(StarterTimer.get());
        fadeIn(StarterTimer_.get());
        PlayStartDc();
        co_await waitSeconds(1);

        // The arrows point at the buttons of the people who play.
        int arrows = isAI ? 1 : (playerCount == 2 || playerCount == 3 ? playerCount : kSeats);
        // Entry 0 belongs to seat 1, so three people light entries 0, 1 and 2, while a game
        // against bots lights entry 0 alone.
        if (isTutorialOpen)
            for (int k = 0; k < arrows; ++k)
                if (tutorialArrowIcons[k]) tutorialArrowIcons[k]->setActive(true);
        if (playerControlButtonsPanel) ui::fade(*playerControlButtonsPanel, 1, 0.25f);
        fadeOut(StarterTimer_.get());
        fadeIn(StarterTimer__.get());
        PlayStartDc();
        co_await waitSeconds(1);

        fadeOut(StarterTimer__.get());
        co_await waitSeconds(0.2);

        fadeIn(StarterTimerGO.get());
        if (StarterShadow) ui::fade(*StarterShadow, 0, kFadeSeconds);
        static constexpr const char* kKnown[] = {"Tanks",    "Combat", "Sumos", "Run",
                                                 "PushCars", "Reflex", "Racing"};
        // For a game type outside the list the count still runs and GAMESTARTED_ is still raised,
        // but the start marks and the first seat's scoreSumo call are left out.
        bool known = std::find(std::begin(kKnown), std::end(kKnown), gameType) != std::end(kKnown);
        if (known) {
            startIndicatorPlayer();
            if (SeatController* first = seat(1)) first->scoreSumo();
        }
        if (gameType == "Run") startRoutine("startRunGameInit", startRunGameInit());
        // Raised while GO is still showing. The names and the bots follow after two more waits,
        // 0.75 seconds in all.
        GAMESTARTED_ = true;
        co_await waitSeconds(0.5);

        fadeOut(StarterTimerGO.get());
        co_await waitSeconds(0.25);

        createHudTexts(seatName(1), seatName(2), seatName(3), seatName(4));
        // One person playing means seats 2 to 4 are bots, and they set off only now. Run and
        // Racing are not in the list, so startAI is not called for their seats here.
        if (settings().getInt("playerCount") == 1) {
            if (gameType == "Tanks" || gameType == "Sumos" || gameType == "PushCars" ||
                gameType == "Reflex" || gameType == "Combat")
                for (int k = 2; k <= kSeats; ++k)
                    if (SeatController* sc = seat(k)) sc->startAI();
        } else {
            isAI = false;
        }
        co_await endOfFrame();
    }
    // Both branches meet here, so the count's pictures leave the scene whether or not they were
    // shown.
    for (Ref<Object>* o : {&StarterTimer, &StarterTimer_, &StarterTimer__, &StarterTimerGO, &StarterShadow})
        if (Object* obj = o->get()) obj->scene().destroy(*obj);
    if (gameTrickOpen) startRoutine("gameTrickRoutin", gameTrickRoutin());
}

void GameController::createHudTexts(std::string name_1, std::string name_2, std::string name_3,
                                    std::string name_4) {
    static constexpr const char* kNamed[] = {"Sumos", "Run", "Combat", "Tanks", "Reflex", "PushCars"};
    if (std::find(std::begin(kNamed), std::end(kNamed), gameType) == std::end(kNamed)) return;
    std::array<std::string, kSeats> names{std::move(name_1), std::move(name_2), std::move(name_3),
                                          std::move(name_4)};
    // Seats beyond those in play get no name, even where a seat object exists for them.
    int n = seatsInPlay(playerCount);
    for (int k = 1; k <= n; ++k) {
        SeatController* sc = seat(k);
        if (!sc) continue;
        Object* holder = &sc->object();
        // In push-cars the name belongs over the car, so the text is looked for under the seat's
        // anchor. A seat without an anchor falls back to its own object.
        if (gameType == "PushCars")
            if (Object* car = sc->hudAnchor()) holder = car;
        if (auto* text = holder->getInChildren<ColliderDisplayText>())
            text->createHudTextZuq(names[k - 1], seatColor(k).vec());
    }
}

void GameController::createHudTextsHumiliate(const std::string& Winner, const std::string& humiliateText) {
    auto k = seatOf(Winner);
    // The taunt needs two to four people and a winner among them. With three people seat 4 is
    // turned away, and a game against bots shows no taunt at all.
    if (!k || playerCount < 2 || playerCount > 4 || *k > playerCount) return;
    if (SeatController* sc = seat(*k))
        if (auto* text = sc->object().getInChildren<ColliderDisplayText>())
            text->createHudTextZuqHumiliate(humiliateText, Vec4(1));
}

void GameController::_scoredInfoUpdate(const std::string& scoredName) {
    // A second score within the 1.25 second wait must end the older routine first, or that one
    // would slide the banner away while the new name is being shown.
    stopRoutine("_scoredInfoUpdateNum");
    startRoutine("_scoredInfoUpdateNum", _scoredInfoUpdateNum(scoredName));
    auto k = seatOf(scoredName);
    Object* banner = scoredInfoLabel.get();
    // An unknown name still sets the banner moving; only the colour and the text are left as they
    // were.
    if (!k || !banner) return;
    ui::setTint(*banner, seatColor(*k));
    if (Object* second = banner->child("scoredInfoLabelScoredText")) ui::setTint(*second, seatColor(*k));
    ui::setText(*banner, seatName(*k));
}

// The name is not needed here, because _scoredInfoUpdate writes the text itself. With a non-zero
// "isMultiplayer_" setting the routine waits but moves nothing.
Routine GameController::_scoredInfoUpdateNum(std::string) {
    // Read once before the wait, so that the slide in and the slide out follow the same answer.
    bool offline = settings().getInt("isMultiplayer_") == 0;
    if (offline && scoredInfoLabel) ui::slide(*scoredInfoLabel, {0, kBannerY, 0}, 0.6f, easeCurveIn);
    co_await waitSeconds(1.25);
    if (offline && scoredInfoLabel) {
        // The flag flips after each showing, so the banner leaves at x 1500 one time and at x
        // -1500 the next.
        float x = scoredRightSide ? kBannerOffX : -kBannerOffX;
        scoredRightSide = !scoredRightSide;
        ui::slide(*scoredInfoLabel, {x, kBannerY, 0}, 0.6f, easeCurveOut);
    }
}

void GameController::clickTutorialDone(const std::string& playerColor) {
    auto k = seatOf(playerColor);
    if (!k) return;
    if (tutorialArrowIcons[*k - 1]) tutorialArrowIcons[*k - 1]->setActive(false);
    if (tutorialTickIcons[*k - 1]) tutorialTickIcons[*k - 1]->setActive(true);
}

// Clears the arrow and the tick together, unlike clickTutorialDone, which trades one for the
// other. reflexGameRoundPos calls it for all seats once a winner is found.
void GameController::clickTutorialDead(const std::string& playerColor) {
    auto k = seatOf(playerColor);
    if (!k) return;
    if (tutorialArrowIcons[*k - 1]) tutorialArrowIcons[*k - 1]->setActive(false);
    if (tutorialTickIcons[*k - 1]) tutorialTickIcons[*k - 1]->setActive(false);
}

void GameController::startIndicatorPlayer() {
    int n = seatsInPlay(playerCount);
    for (int k = 0; k < n; ++k)
        if (Object* tmpl = startIndicators[k].get()) {
            // The template is copied rather than used up, so sumoGameRoundEnd can call this again
            // for each new round. The copy keeps the template's place, rotation and parent.
            Object& copy =
                object().scene().instantiate(*tmpl, tmpl->position(), tmpl->rotation(), tmpl->parent());
            copy.setActive(true);
        }
}

void GameController::failIndicatorPlayer(const std::string& playerColor) {
    auto k = seatOf(playerColor);
    if (!k) return;
    // The array holds two marks per seat in two runs of four: seat 2 uses entries 1 and 5. Both
    // loops over this array rely on that order.
    for (Object* o : {failIndicators[*k - 1].get(), failIndicators[*k + 3].get()}) {
        if (!o) continue;
        // Shown first and then faded to nothing in 0.65 seconds. The mark stays visible at zero
        // alpha until resetFailIndicatorPlayer hides it.
        ui::setVisible(*o, true);
        ui::fade(*o, 0, kFailFadeSeconds);
    }
}

void GameController::resetFailIndicatorPlayer(const std::string& playerColor) {
    auto k = seatOf(playerColor);
    if (!k) return;
    for (Object* o : {failIndicators[*k - 1].get(), failIndicators[*k + 3].get()}) {
        if (!o) continue;
        // Hidden before the alpha goes back to 1, so the mark does not flash up while it is made
        // ready for the next fail.
        ui::setVisible(*o, false);
        ui::fade(*o, 1, 0.05f);
    }
}

// The one gate for this class's one-shot sounds: effects switched off, a null s or an empty clip
// each make the call do nothing, so callers need no checks of their own.
void GameController::play(const Clip& clip, float volume) const {
    if (effectsOff() || !s || clip.empty()) return;
    s->playOneShot(clip, volume);
}

void GameController::playClick() { play(clickSound); }
void GameController::playEndGame() { play(endGameSound); }
void GameController::PlayStartDc() { play(startTimerCd, kTickVolume); }

void GameController::playGameClick() {
    // Sounds only when isAI is set, and drops clicks that come less than 0.1 seconds after the
    // last one: after a click at 5.00 one at 5.05 is silent and one at 5.12 plays. playGameClick2
    // shares the same stamp.
    if (!isAI || time().time - lastPlayerClick < kClickGap) return;
    play(gameClickSound);
    lastPlayerClick = static_cast<float>(time().time);
}

void GameController::playGameClick2(const std::string& Color) {
    // A negative stamp means no click has been counted yet, so the first one is let through
    // whatever the time is.
    if (lastPlayerClick >= 0 && time().time - lastPlayerClick < kClickGap) return;
    // While isAI is set, only "Blue" is heard, the colour of seat 1, so the bots make no click
    // sounds. The reflex game lets the click of any colour through. A silent click leaves the
    // stamp alone.
    if (!isAI || Color == "Blue" || gameType == "Reflex") {
        play(gameClickSound);
        lastPlayerClick = static_cast<float>(time().time);
    }
}

void GameController::ShakeCam() {
    if (MainCam) tween::shakePosition(*MainCam, 1.35f, Vec3(1), 12, 10);
}
void GameController::ShakeCamDirek() {
    if (MainCam) tween::shakePosition(*MainCam, 0.2f, Vec3(0.5f), 6, 10);
}

void GameController::stopFunction() {
    if (!ingamePanel) return;
    ingamePanel->setActive(true);
    // In multiplayer the panel object is switched on but nothing is faded, slid or hidden. The
    // clock is not changed here in either case.
    if (settings().getInt("isMultiplayer_") != 0) return;
    if (Object* p = find("InGamePanel")) ui::fade(*p, 1, 0.4f);
    backButtonOutFunction();
    playerControlButtonsOut();
    static const std::pair<const char*, Vec3> kShown[] = {
        {"resumeButton", {0, 97, 0}}, {"rematchButton", {0, 0, 0}}, {"menuButton", {0, -100, 0}}};
    for (auto& [name, at] : kShown)
        if (Object* b = find(name)) ui::slide(*b, at, 0.4f, easeCurveIn);
}

void GameController::contiuneFunction() {
    // The panel is switched off by a routine after 0.3 seconds, the length of the fade below.
    // Switching it off at once would cut the fade short.
    if (ingamePanel) startRoutine("panelDeaktif", panelDeaktif(ingamePanel));
    time().timeScale = timeScale;
    if (Object* p = find("InGamePanel")) ui::fade(*p, 0, 0.3f);
    backButtonInFunction();
    static const std::pair<const char*, Vec3> kHidden[] = {
        {"resumeButton", {0, 537, 0}}, {"rematchButton", {0, 638, 0}}, {"menuButton", {0, 740, 0}}};
    for (auto& [name, at] : kHidden)
        if (Object* b = find(name)) ui::slide(*b, at, 0.4f, easeCurveOut);
    playerControlButtonsIn();
}

// Loading the running scene by its own name rebuilds the controller and the seats, so nothing is
// reset by hand.
void GameController::RestartRound() { engine().loadScene(engine().scene().name()); }

void GameController::ReturnMenuFunction() {
    // Hidden before the scene is changed, while this object's advert component can still be
    // reached.
    if (auto* ads = object().get<menu::AdManager_RewardedVideo>()) ads->hideBanner();
    engine().loadScene(0);
}

void GameController::backButtonOutFunction() {
    for (auto& b : backButtons)
        if (b) {
            ui::fade(*b, 0, 0.2f);
            // Fading changes only how the button looks, so its hit area is switched off as well;
            // otherwise an unseen button could still be pressed. backButtonInFunction turns both
            // back on.
            ui::setHitArea(*b, false);
        }
}

void GameController::backButtonInFunction() {
    for (auto& b : backButtons)
        if (b) {
            ui::fade(*b, 1, 0.2f);
            ui::setHitArea(*b, true);
        }
}

void GameController::playerControlButtonsOut() {
    if (!controlButtons.empty() && controlButtons[0]) controlButtons[0]->setActive(true);
    if (Object* p = find("playerControlButtons")) ui::fade(*p, 0, 0.1f);
}

void GameController::playerControlButtonsIn() {
    if (!controlButtons.empty() && controlButtons[0]) controlButtons[0]->setActive(true);
    if (Object* p = find("playerControlButtons")) ui::fade(*p, 1, 0.1f);
}

// The Ref is held across the wait and tested afterwards, because a scene change or a destroy may
// have taken the panel away in the meantime.
Routine GameController::panelDeaktif(Ref<Object> g) {
    co_await waitSeconds(0.3);
    if (g) g->setActive(false);
}

Routine GameController::gameTrickRoutin() {
    co_await waitSeconds(1.4);
    Object* tip = find("infoGameTrick");
    if (!tip) co_return;
    if (Object* sprite = tip->child("Sprite")) ui::setTint(*sprite, ui::tintOf(*sprite).withAlpha(0.8f));
    float height;
    // Sumo's tip stops at -400 and that of the other listed games at -332. A type outside both
    // lists ends the routine before anything slides.
    if (gameType == "Sumos")
        height = -400;
    else if (gameType == "Run" || gameType == "Combat" || gameType == "PushCars" || gameType == "Tanks" ||
             gameType == "Reflex")
        height = -332;
    else
        co_return;
    // The tip may be destroyed during the five second wait, so a Ref is kept and tested in place
    // of the raw pointer.
    Ref<Object> tipRef(tip);
    ui::slide(*tip, {tip->localPosition().x, height, 0}, 2, easeCurveIn);
    // The wait starts together with the two second slide in, so the tip rests for about three
    // seconds before it sinks to -700.
    co_await waitSeconds(5);
    if (tipRef) ui::slide(*tipRef, {tipRef->localPosition().x, -700, 0}, 2, easeCurveOut);
}

}  // namespace qb::party
