// The game carousel: the arrows, the black fade, the stage moves, the name
// label and light, the info labels, and the menu figures around it.
#include "menu/menu_controller.h"

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/render/light.h"
#include "platform/scene/animator.h"
#include "platform/settings/settings.h"
#include "platform/ui/label.h"
#include "platform/ui/widget.h"
#include "platform/ui/widget_access.h"
#include "platform/ui/widget_tweens.h"

namespace qb::menu {

// Holds the table of games and moves the menu from one to the next. Game n, counted from 1 in the
// setting currentGameId, is row n - 1 here, so the order of rows is the order on screen. An arrow
// press starts changeGame, which runs the black fade beside it, waits for the dark, slides the two
// stages, stores the new game and calls showGame to update the name, light and arrows.
// canChangeMenu is down during the first part of the fade and makes the arrows ignore presses. The
// info labels follow the stored gameType on their own each frame.
const std::array<CarouselGame, kCarouselGames> kCarousel = {{
    {"Sumos", "SUMOS", 1.0f, "Sumo_Scale", "current Sumo"},
    {"Run", "RUNNER", 1.15f, "Run_Scale", "current Run"},
    {"Combat", "COMBAT", 1.3f, "Combat_Scale", "current Combat"},
    {"PushCars", "PUSH", 1.4f, "PushCar_Scale", "current push"},
    {"Tanks", "TANK", 1.5f, "Tank_Scale", "current tank"},
    {"Reflex", "REFLEX", 1.0f, "Reflex_Scale", "current reflex"},
}};

namespace {
constexpr float kStageSpacing = 100;
constexpr float kNameScale = 2.25f;
// A factor on kNameScale: the name starts at 2.25 * 4 = 9 and shrinks to 2.25 within
// kNamePopSeconds.
constexpr float kNamePop = 4;
constexpr float kNamePopSeconds = 0.15f;
// At the menu's start two lines read in capitals.
const char* startLine(int n) {
    if (n == 4) return "current PUSH";
    if (n == 5) return "current TANK";
    // The index is not checked here; showGame calls this only after testing that n lies in 1 to
    // kCarouselGames.
    return kCarousel[n - 1].changeLine;
}
constexpr float kRunnerLeftX = -535, kRunnerRightX = -430.4f;
// The runner covers the 104.6 units between the two x values in 5 s each way.
constexpr float kRunnerLegSeconds = 5, kRunnerTurnSeconds = 0.25f;
constexpr float kRunnerSpeed = 0.6f;
}  // namespace

void MenuController::ChangeGameLeft() {
    // A press during the fade is dropped, not queued.
    if (!canChangeMenu) return;
    stopRoutine("ChangeGameLeftNum");
    startRoutine("ChangeGameLeftNum", ChangeGameLeftNum());
}

void MenuController::ChangeGameRight() {
    if (!canChangeMenu) return;
    stopRoutine("ChangeGameRightNum");
    startRoutine("ChangeGameRightNum", ChangeGameRightNum());
}

// Both forms ignore their argument and read the stored game, so currentGameId must be written
// before the call. They differ in atStart, which also places the stages and picks the start line.
void MenuController::MenuCurrentGameChangeCheck(int) { showGame(settings().getInt("currentGameId"), true); }
void MenuController::MenuCurrentGameChange(int) { showGame(settings().getInt("currentGameId"), false); }

// With n outside the table nothing on screen changes, but the map choice is still refreshed at the
// end.
void MenuController::showGame(int n, bool atStart) {
    if (n >= 1 && n <= kCarouselGames) {
        const CarouselGame& g = kCarousel[n - 1];
        // The ends of the row lose an arrow: game 1 has no left one, game 6 no right one.
        if (leftNavigateButton) ui::setVisible(*leftNavigateButton, n != 1);
        if (rightNavigateButton) ui::setVisible(*rightNavigateButton, n != kCarouselGames);
        Object* name = find("currentMiniGameName");
        Object* shadow = find("currentMiniGameNameShad");
        // The name label doubles as its text's key, so that it follows the language.
        for (Object* o : {name, shadow})
            if (auto* l = o ? o->get<Label>() : nullptr) l->setKey(g.nameLabel);
        if (name) {
            // The large scale is set directly so that the tween has something to shrink from.
            name->setLocalScale(Vec3(kNameScale * kNamePop));
            ui::scale(*name, Vec3(kNameScale), kNamePopSeconds);
        }
        if (auto* light = directionalSceneLight ? directionalSceneLight->get<Light>() : nullptr)
            light->intensity = g.light;
        log::debug("{}", atStart ? startLine(n) : g.changeLine);
        // No slide has happened yet at the start, so the chosen stage is put in the centre and the
        // first stage at -100, the place it takes when the player leaves it to the right. For game
        // 1 nothing needs moving.
        if (atStart && n > 1) {
            if (Object* stage = find(g.stage)) stage->setLocalPosition(Vec3(0));
            if (Object* sumo = find(kCarousel[0].stage)) sumo->setLocalPosition({-kStageSpacing, 0, 0});
        }
    }
    // Reads the stored gameType, so that setting has to be current by now.
    updateLocalGameMapSets();
}

void MenuController::killTweens() {
    tween::system().kill(Tween_Tanks_1);
    tween::system().kill(Tween_Sumos_1);
}

namespace {
TweenHandle stageMove(Object* stage, Vec3 to, float seconds, const Curve& curve) {
    if (!stage) return 0;
    // The start is taken from where the stage stands now, so one halted halfway by killTweens goes
    // on from there without a jump.
    Vec3 from = stage->localPosition();
    TweenSpec spec;
    spec.duration = seconds;
    spec.curve = curve;
    spec.target = Ref<Tracked>(static_cast<Tracked*>(stage));
    spec.apply = [stage, from, to](float t) { stage->setLocalPosition(glm::mix(from, to, t)); };
    return tween::system().start(std::move(spec));
}
}  // namespace

// One step of the carousel: +1 to the right, -1 to the left.
Routine MenuController::changeGame(int step) {
    // With T as blackFadeEffectTime, the black is full at T/2, the stages start moving at T, and
    // the fade back begins at 2T and ends at 3T.
    stopRoutine("blackFadeEffect");
    startRoutine("blackFadeEffect", blackFadeEffect());
    co_await waitSeconds(blackFadeEffectTime);
    // Earlier slides are ended first, or two tweens could pull the same stage to different places.
    killTweens();
    int k = settings().getInt("currentGameId");
    int next = k + step;
    // The target is limited by totalGameCount_, the current game by the table that is indexed
    // below. A refused step leaves the settings and stages alone, though the fade still plays out.
    if (next < 1 || next > totalGameCount_ || k < 1 || k > kCarouselGames) co_return;
    settings().setInt("currentGameId", next);
    // A stage that leaves to the left parks at -100 times its place, one that
    // leaves to the right at 100 times its place less one.
    float park = step > 0 ? -kStageSpacing * k : kStageSpacing * (k - 1);
    // Going from game 3 to 4 sends stage 3 to -300 and brings stage 4 to 0; going back sends stage
    // 4 to 100 * 3 = 300 and brings stage 3 to 0.
    Tween_Tanks_1 = stageMove(find(kCarousel[k - 1].stage), {park, 0, 0}, TweeningTime, easeCam);
    Tween_Sumos_1 = stageMove(find(kCarousel[next - 1].stage), Vec3(0), TweeningTime, easeCam);
    // Must be stored before the call below, because showGame ends by choosing gameMap from this
    // setting.
    settings().setString("gameType", kCarousel[next - 1].gameType);
    gameType = kCarousel[next - 1].gameType;
    MenuCurrentGameChange(step > 0 ? 2 : 1);
}

Routine MenuController::ChangeGameRightNum() { return changeGame(+1); }
Routine MenuController::ChangeGameLeftNum() { return changeGame(-1); }

Routine MenuController::blackFadeEffect() {
    // Raised again only at the end of this routine, so code that stops it midway has to start it
    // anew, as changeGame does, or the arrows stay dead.
    canChangeMenu = false;
    Object* black = find("blackFadeEffect");
    float half = blackFadeEffectTime * 0.5f;
    if (black) {
        black->setActive(true);
        ui::fade(*black, 1, half);
    }
    // Runs opposite to the black object: out while the black comes in, and back in when it leaves.
    if (blackFadeEffect2) ui::fade(*blackFadeEffect2, 0, half);
    co_await waitSeconds(2 * blackFadeEffectTime);
    if (black) ui::fade(*black, 0, blackFadeEffectTime);
    if (blackFadeEffect2) ui::fade(*blackFadeEffect2, 1, blackFadeEffectTime);
    canChangeMenu = true;
}

void MenuController::infoLabelRefresh() {
    std::string type = settings().getString("gameType");
    for (int i = 0; i < kCarouselGames; ++i) {
        if (type != kCarousel[i].gameType) continue;
        Object* label = gameInfoLabels[i].get();
        // The usual exit, since this runs every frame: the right label is already showing. A
        // missing label also ends here and leaves the others untouched.
        if (!label || label->active()) return;
        for (auto& l : gameInfoLabels)
            if (l) l->setActive(false);
        label->setActive(true);
        return;
    }
}

namespace {
Animator* animatorOf(const Ref<Object>& o) {
    if (!o) return nullptr;
    return o->getInChildren<Animator>(true);
}
}  // namespace

void MenuController::menuFiguresFirstPoses() {
    for (size_t i = 0; i < menuCombatPlayers.size(); ++i)
        if (Animator* a = animatorOf(menuCombatPlayers[i])) {
            a->setInt("WeaponType_int", 1);
            // The first figure alone crouches; the rest share only the weapon pose.
            if (i == 0) a->setBool("Crouch_b", true);
        }
    for (auto& f : menuReflexPlayers)
        if (Animator* a = animatorOf(f)) {
            a->setBool("Grounded", false);
            a->setInt("WeaponType_int", 1);
            a->setFloat("Body_Vertical_f", 0);
        }
}

// Sets the weapon pose again shortly after the combat map panel opens. It begins at index 1, so
// the crouching first figure is left out.
Routine MenuController::menuCombatPlayerGunAnimNum() {
    co_await waitSeconds(0.1);
    for (size_t i = 1; i < menuCombatPlayers.size(); ++i)
        if (Animator* a = animatorOf(menuCombatPlayers[i])) a->setInt("WeaponType_int", 1);
}

Routine MenuController::menuRunRunnerNum() {
    Object* runner = menuRunRunnerObj.get();
    if (!runner) co_return;
    if (Object* guy = runner->child("SumoGuy"))
        if (auto* a = guy->getInChildren<Animator>(true)) a->setFloat("Speed_f", kRunnerSpeed);
    auto moveX = [runner](float x) {
        // The current position supplies y and z, so a leg changes x alone.
        Vec3 to = runner->localPosition();
        to.x = x;
        tween::moveLocal(*runner, to, kRunnerLegSeconds, Ease::Linear);
    };
    moveX(kRunnerLeftX);
    co_await waitSeconds(kRunnerLegSeconds);
    tween::rotateLocal(*runner, {0, 90, 0}, kRunnerTurnSeconds);
    co_await waitSeconds(kRunnerTurnSeconds);
    moveX(kRunnerRightX);
    co_await waitSeconds(kRunnerLegSeconds);
    tween::rotateLocal(*runner, {0, -90, 0}, kRunnerTurnSeconds);
    co_await waitSeconds(kRunnerTurnSeconds);
    // A new run replaces this one instead of a loop, which makes the patrol endless. One lap takes
    // 5 + 0.25 + 5 + 0.25 = 10.5 s.
    startRoutine("menuRunRunnerNum", menuRunRunnerNum());
}

}  // namespace qb::menu
