/*
 * Awards the career trophies by polling saved counters, pages through them, and zooms one to the
 * front when it is tapped. The state lives in the settings: a completed flag for each cup, and a
 * reclaimed value that is 0 before the win, 1 while the reward waits and 2 once it has been
 * claimed. onFirstFrame writes the defaults, starts the polls and records the resting poses that
 * cupsGeriGit later tweens back to. A tap runs from tapAt through select to cupsOneGel, and
 * claimRewardClick pays for the cup that select stored under "cupsId".
 */
#include "soccer/career/cups.h"

#include <algorithm>

#include "menu/effect_controller.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/settings/settings.h"
#include "platform/tween/tween.h"
#include "platform/ui/localization.h"
#include "platform/ui/widget.h"
#include "platform/ui/widget_access.h"
#include "platform/ui/widget_tweens.h"
#include "soccer/career/career_screens.h"
#include "soccer/career/text_wrap.h"
#include "soccer/match/main_script.h"
#include "soccer/match/soccer_names.h"

namespace qb::soccer {
namespace {
constexpr float kZoomSeconds = 0.5f;
constexpr float kTurnDegrees = 180;

// The counter each cup reads and the value that wins it; a
// counter at or above its value wins. Cup 2 and the four locked cups are
// handled apart.
struct Goal {
    const char* key;
    int value;
};
// Indexed by cup number minus one: cup 13 is entry 12 and needs "sonLevelDegeri" at 20 or more.
// The null entries belong to cups 2, 12, 18, 24 and 30, which cupReached settles before it reads
// this table.
const Goal kGoals[Cups::kCups] = {
    {"sonLevelDegeri", 5},
    {nullptr, 0},
    {"blueTeamTotalMatchCounter", 10},
    {"blueTeamTournamentCounter", 3},
    {"blueTeamTotalScore", 50},
    {"Mission_10isCompleted", 1},
    {"sonLevelDegeri", 10},
    {"blueTeamTotalMatchCounter", 25},
    {"blueTeamTournamentCounter", 5},
    {"blueTeamTotalScore", 150},
    {"Mission_15isCompleted", 1},
    {nullptr, 0},
    {"sonLevelDegeri", 20},
    {"blueTeamTotalMatchCounter", 50},
    {"blueTeamTournamentCounter", 10},
    {"blueTeamTotalScore", 250},
    {"Mission_25isCompleted", 1},
    {nullptr, 0},
    {"sonLevelDegeri", 35},
    {"blueTeamTotalMatchCounter", 100},
    {"blueTeamTournamentCounter", 25},
    {"blueTeamTotalScore", 500},
    {"Mission_35isCompleted", 1},
    {nullptr, 0},
    {"sonLevelDegeri", 60},
    {"blueTeamTotalMatchCounter", 250},
    {"blueTeamTournamentCounter", 50},
    {"blueTeamTotalScore", 1000},
    {"Mission_50isCompleted", 1},
    {nullptr, 0},
};
bool locked(int n) { return n == 12 || n == 18 || n == 24 || n == 30; }

void show(const Ref<Object>& o, bool on) {
    if (o) o->setActive(on);
}

// The Ref is taken by value because the routine outlives the call that starts it; a reference
// parameter could dangle after the wait. It is tested after the wait, not before.
Routine deactivateLater(Ref<Object> o, double seconds) {
    co_await waitSeconds(seconds);
    if (o) o->setActive(false);
}
}  // namespace

// The position gives the cup number, since tapAt turns the name of the object hit into its index
// plus one. The order must stay in step with kGoals and kupalarDizisi, or a tap would select
// another cup.
const char* const Cups::kCupNames[Cups::kCups] = {
    "Cup_1BB", "Cup_2BB", "Cup_3BB", "Cup_1SB",   "Cup_2SB",   "Cup_3SB",  "Cup_1GB", "Cup_2GB",
    "Cup_3GB", "Cup_1BS", "Cup_2BS", "Cup_3BS",   "Cup_1SS",   "Cup_2SS",  "Cup_3SS", "Cup_1GS",
    "Cup_2GS", "Cup_3GS", "Cup_1BG", "Cup_2BG",   "Cup_3BG",   "Cup_1SG",  "Cup_2SG", "Cup_3SG",
    "Cup_1GG", "Cup_2GG", "Cup_3GG", "Cup_1BigB", "Cup_2BigS", "Cup_3BigG"};

Cups* cupsOf(const Component& c) {
    Object* o = c.find(kPluginDeposu);
    return o ? o->get<Cups>() : nullptr;
}

void Cups::onFirstFrame() {
    if (!ms) ms = mainScriptOf(*this);
    Settings& s = settings();
    s.setInt("currentCupsPage", 1);
    // The defaults are written once per set of saved settings, and the flag is raised last, after
    // every cup has its keys. Cup 2 starts with the reclaimed value 1, which is also its winning
    // condition, so the first pass of the polls marks it won and its reward can be claimed at
    // once.
    if (s.getInt("cupsIcinBirKezCalisanPref") == 0) {
        for (int n = 1; n <= kCups; ++n) {
            s.setInt(completedKey(n), 0);
            s.setInt(reclaimedKey(n), n == 2 ? 1 : 0);
        }
        s.setInt("cupsIcinBirKezCalisanPref", 1);
    }
    if (cupsConter) ui::setText(*cupsConter, "1 / " + std::to_string(cupRange));
    show(prevbutton, false);
    show(nextbutton, true);
    cupsScreenUpdate();
    startPolls();
    // The resting poses must be read before any zoom moves a cup, because cupsGeriGit returns to
    // them. Cups hidden by the page update above are recorded too.
    for (int i = 0; i < kCups; ++i)
        if (Object* cup = kupalarDizisi[i].get()) {
            cupsStartPositions[i] = cup->localPosition();
            cupsStartRotations[i] = cup->localEulerAngles();
            cupsScale[i] = cup->localScale();
        }
}

// The inner max keeps the upper bound from falling below 1, which std::clamp does not allow. With
// cupRange at 10, a saved 0 reads as page 1 and a saved 14 as page 10.
int Cups::page() const { return std::clamp(settings().getInt("currentCupsPage"), 1, std::max(1, cupRange)); }

// --- the polls ---

bool Cups::cupReached(int n) const {
    if (n < 1 || n > kCups) return false;
    // These cups have no counter, so with the lock off they count as reached straight away.
    if (locked(n)) return !debugCupLock;
    // After its reward is claimed the value is 2 and this turns false, which does not undo the
    // win: the polls have already marked cup 2 completed.
    if (n == 2) return settings().getInt(reclaimedKey(2)) == 1;
    const Goal& g = kGoals[n - 1];
    return g.key && settings().getInt(g.key) >= g.value;
}

// Rebuilds the list of cups to watch from the completed flags, so cups won in an earlier session
// are not awarded again. No routine is started when nothing is left to win.
void Cups::startPolls() {
    bool any = false;
    for (int n = 1; n <= kCups; ++n) {
        polled_[n - 1] = settings().getInt(completedKey(n)) == 0;
        any = any || polled_[n - 1];
    }
    if (any) startRoutine("cupPolls", polls());
}

// One pass a frame over the cups not yet won, from the frame after the first.
Routine Cups::polls() {
    for (;;) {
        co_await nextFrame();
        bool any = false;
        for (int n = 1; n <= kCups; ++n) {
            if (!polled_[n - 1]) continue;
            if (cupReached(n)) {
                // Dropped from the list before the win is handled, so that later passes skip this
                // cup.
                polled_[n - 1] = false;
                if (n == 2) {
                    // Cup 2 already holds the reclaimed value 1, so only its completed flag is
                    // written, and it shows no banner.
                    settings().setInt(completedKey(2), 1);
                    cupsScreenUpdate();
                } else {
                    cupsbasarili(n);
                }
            }
            any = any || polled_[n - 1];
        }
        // The routine ends once no cup is being watched. While debugCupLock is true, a locked cup
        // that has not been won keeps it running.
        if (!any) co_return;
    }
}

void Cups::cupsbasarili(int n) {
    cupsAnimation();
    log::debug("cups basarili");
    // Both values are stored before the page update, which picks the texture from the completed
    // flag. The reclaimed value 1 is what makes select show claimReward and lets claimRewardClick
    // pay.
    settings().setInt(completedKey(n), 1);
    settings().setInt(reclaimedKey(n), 1);
    cupsScreenUpdate();
}

void Cups::showStage(bool on) {
    // The dressing runs on the first opening only. The flag is raised on that opening even if
    // dressStage is empty, so the callback has to be assigned before the first showStage(true).
    if (on && !stageDressed_ && dressStage) dressStage();
    stageDressed_ = stageDressed_ || on;
    Object* stage = uicam ? uicam->parent() : nullptr;
    if (stage) stage->setActive(on);
    if (auto* cam = uicam ? uicam->get<Camera>() : nullptr) cam->setEnabled(on);
}

// --- the page ---

void Cups::cupsScreenUpdate() {
    int p = page();
    for (int slot = 1; slot <= kPerPage; ++slot) {
        // Page 4, slot 2 gives 3 * 3 + 2 = cup 11, held at index 10. This relies on cupRange being
        // at most 10, as page 10 ends with cup 30.
        int n = 3 * (p - 1) + slot;
        Object* cup = kupalarDizisi[n - 1].get();
        auto* look = cup ? cup->get<MeshRenderer>() : nullptr;
        if (!look || !textureOf) continue;
        int won = settings().getInt(completedKey(n));
        if (won == 1) look->material.texture = textureOf(n - 1);
        if (won == 0) look->material.texture = textureOf(kCups);
    }
    sayfayaGoreAktifPasif();
}

void Cups::sayfayaGoreAktifPasif() {
    // Reads the stored page without the clamp of page(), and leaves the cups as they are when it
    // is out of range. Page 4 shows indices 9 to 11, which are cups 10 to 12.
    int p = settings().getInt("currentCupsPage");
    if (p < 1 || p > cupRange) return;
    for (auto& cup : kupalarDizisi) show(cup, false);
    for (int i = 3 * p - 3; i <= 3 * p - 1 && i < kCups; ++i) show(kupalarDizisi[i], true);
}

void Cups::nextPageMode() {
    int p = page();
    if (p >= cupRange) return;
    // The new page must be stored before cupsScreenUpdate, which reads it back from the settings
    // instead of taking it as an argument.
    settings().setInt("currentCupsPage", ++p);
    if (cupsConter) ui::setText(*cupsConter, std::to_string(p) + " / " + std::to_string(cupRange));
    cupsScreenUpdate();
    show(prevbutton, p > 1);
    show(nextbutton, p < cupRange);
}

void Cups::prevPageMode() {
    int p = page();
    if (p <= 1) return;
    settings().setInt("currentCupsPage", --p);
    if (cupsConter) ui::setText(*cupsConter, std::to_string(p) + " / " + std::to_string(cupRange));
    cupsScreenUpdate();
    show(prevbutton, p > 1);
    show(nextbutton, p < cupRange);
}

// --- taps ---

void Cups::tapAt(Vec2 canvasPoint) {
    Object* camObj = uicam.get();
    Object* viewObj = cupsView.get();
    auto* cam = camObj ? camObj->get<Camera>() : nullptr;
    auto* view = viewObj ? viewObj->get<Widget>() : nullptr;
    if (!cam || !view || !cam->target) return;
    Vec2 local = view->toLocal(canvasPoint);
    Box box = view->box();
    if (!box.contains(local)) return;
    // Turns the tap into an offset from the centre of the picture, from -0.5 to 0.5 on each axis,
    // then into pixels of the camera's target. In a box 400 wide, a tap 100 right of centre gives
    // 0.25, or 256 pixels on a target 1024 wide.
    Vec2 unit = (local - box.center()) / box.size();
    Vec2 pixels = unit * Vec2(cam->target->width, cam->target->height);
    CameraRay ray = cam->screenRay(pixels);
    auto hit = engine().system<Physics>().raycast(ray.origin, ray.direction);
    if (!hit || !hit->object) return;
    // The cup is known only by its object's name; hitting anything else on the stage does nothing.
    const std::string& name = hit->object->name();
    for (int n = 1; n <= kCups; ++n)
        if (name == kCupNames[n - 1]) {
            select(n);
            return;
        }
}

// Takes the cup number from 1, stores it for claimRewardClick, and passes the index from 0 on to
// cupsOneGel. A reclaimed value of 0 shows neither claim object.
void Cups::select(int n) {
    Settings& s = settings();
    s.setInt("cupsId", n);
    int claim = s.getInt(reclaimedKey(n));
    show(claimReward, claim == 1);
    show(claimReward2, claim == 2);
    int i = n - 1;
    if (cupsExplanationHeaderText && i < static_cast<int>(cupsExplanationHeader.size()))
        ui::setKey(*cupsExplanationHeaderText, cupsExplanationHeader[i]);
    // The won prefix is joined on before wrapping, so it counts towards the line length. A cup
    // beyond the end of the list leaves the old text standing.
    if (cupsExplanationText && i < static_cast<int>(cupsExplanation.size()))
        ui::setText(*cupsExplanationText,
                    wrapWords((s.getInt(completedKey(n)) == 1 ? localized(wonPrefix) : std::string()) +
                                  localized(cupsExplanation[i]),
                              explanationWrap));
    if (cupsInformationGuncel) {
        cupsInformationGuncel->setActive(true);
        ui::fade(*cupsInformationGuncel, 1, 0.3f);
    }
    cupsOneGel(i);
}

void Cups::cupsOneGel(int id) {
    if (id < 0 || id >= kCups) return;
    if (MainScript* m = mainScriptOf(*this)) m->cupsExplanationOpenFlag = true;
    if (auto* fx = menu::effectController::find(engine())) fx->PlayClick();
    for (auto& cup : kupalarDizisi) show(cup, false);
    show(Podium_Big, false);
    show(goldbar_righttop, false);
    if (goldbarCups) {
        goldbarCups->setActive(true);
        ui::fade(*goldbarCups, 1, 0.3f);
    }
    if (Object* cup = kupalarDizisi[id].get()) {
        cup->setActive(true);
        // An unfinished return from cupsGeriGit would pull against the new tweens, so it is
        // stopped first.
        tween::system().killTarget(*cup);
        tween::scale(*cup, cupsEndScale[id], kZoomSeconds);
        // The turn is added to the cup's present angle, so 20 degrees becomes 200, while scale and
        // position go to fixed end values.
        tween::rotateLocal(*cup, cup->localEulerAngles() + Vec3(0, kTurnDegrees, 0), kZoomSeconds);
        tween::moveLocal(*cup, cupsEndPositions[id], kZoomSeconds);
    }
    show(cupsGoldd, true);
    if (cupsGoldText && id < static_cast<int>(cupsGold.size()))
        ui::setText(*cupsGoldText, std::to_string(cupsGold[id]));
    show(cupsXpp, true);
    if (cupsXpText && id < static_cast<int>(cupsXp.size()))
        ui::setText(*cupsXpText, std::to_string(cupsXp[id] * 100));
    // This index counts from 0, unlike "cupsId", which counts from 1.
    settings().setInt("lastClickedCupId", id);
}

void Cups::cupsGeriGit(int id) {
    if (id < 0 || id >= kCups) return;
    if (Object* cup = kupalarDizisi[id].get()) {
        tween::system().killTarget(*cup);
        tween::scale(*cup, cupsScale[id], kZoomSeconds);
        tween::rotateLocal(*cup, cupsStartRotations[id], kZoomSeconds);
        tween::moveLocal(*cup, cupsStartPositions[id], kZoomSeconds);
    }
    sayfayaGoreAktifPasif();
    show(Podium_Big, true);
    show(cupsGoldd, false);
    show(cupsXpp, false);
    show(goldbar_righttop, true);
    if (goldbarCups) {
        // The wait is as long as the fade below, so the panel is not switched off while it is
        // still clearly visible.
        startRoutine("panelDeaktif", deactivateLater(goldbarCups, 0.3));
        ui::fade(*goldbarCups, 0, 0.3f);
    }
}

void Cups::claimRewardClick() {
    show(claimReward, false);
    Settings& s = settings();
    int n = s.getInt("cupsId");
    log::debug("cupsId {}", n);
    // Only the value 1 can be claimed. It becomes 2 before the payment, so a second click finds
    // nothing to pay.
    if (n < 1 || n > kCups || s.getInt(reclaimedKey(n)) != 1) return;
    s.setInt(reclaimedKey(n), 2);
    if (MainScript* m = mainScriptOf(*this)) {
        // A cup past the end of a reward list is paid 0 of that reward.
        int gold = n <= static_cast<int>(cupsGold.size()) ? cupsGold[n - 1] : 0;
        float xp = n <= static_cast<int>(cupsXp.size()) ? static_cast<float>(cupsXp[n - 1]) : 0;
        m->GoldVer(gold, Vec3(0), Vec3(0), MainScript::kWinCoins);
        m->XpVer(xp, Vec3(0), MainScript::kWinXpSprites);
    }
    if (auto* cs = careerScreensOf(*this)) cs->closeCupsExplanationModeScreen();
}

// --- the banner ---

void Cups::cupsAnimation() { startRoutine("cupsAnimation", cupsAnimationNum()); }

Routine Cups::cupsAnimationNum() {
    co_await waitSeconds(1.25);
    if (Object* banner = find("winACup")) ui::slide(*banner, {0, -80, 0}, 1, Ease::OutBack);
    // These 5 seconds include the 1 second slide in, so the banner rests for about 4. It is looked
    // up again afterwards instead of keeping a pointer across the wait.
    co_await waitSeconds(5);
    if (Object* banner = find("winACup")) ui::slide(*banner, {0, 145, 0}, 0.4f, Ease::InCubic);
}

}  // namespace qb::soccer
