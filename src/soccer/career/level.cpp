/*
 * Stores career experience as a fraction of a level and animates the bars and numbers towards it.
 * storeGain writes the final result at once, and xpHandlerNum then plays from the value last
 * shown, so xpAmounthShower can trail the settings while a tween runs. onFrame copies that member
 * to the labels, whereas the bars are set directly by the tweens.
 */
#include "soccer/career/level.h"

#include <cmath>

#include "menu/effect_controller.h"
#include "platform/settings/settings.h"
#include "platform/tween/tween.h"
#include "platform/ui/slider.h"
#include "platform/ui/widget_access.h"
#include "platform/ui/widget_tweens.h"
#include "soccer/career/open_box.h"

namespace qb::soccer {
namespace {
constexpr float kBarPop = 1.1f;
constexpr float kPopSeconds = 0.5f;

void setBar(const Ref<Object>& o, float v) {
    if (!o) return;
    if (auto* bar = o->get<ProgressBar>()) bar->value = v;
}
}  // namespace

bool Level::storeGain(Settings& s, float amount) {
    float xp = s.getFloat("sonXpDegeri") + amount;
    s.setFloat("sonXpDegeri", xp);
    if (xp < 1) return false;
    s.setInt("kackutunvar", s.getInt("kackutunvar") + 1);
    s.setInt("sonLevelDegeri", s.getInt("sonLevelDegeri") + 1);
    // The excess carries over: 0.9 plus 0.3 gives 1.2, which raises the level and the bag count by
    // one and leaves 0.2. One call raises one level at most, so a total of 2.5 leaves 1.5 stored.
    s.setFloat("sonXpDegeri", xp - 1);
    return true;
}

void Level::onFirstFrame() {
    Settings& s = settings();
    if (s.getInt("levelIcinBirKezCalisanPref") == 0) {
        s.setInt("sonLevelDegeri", 1);
        s.setFloat("sonXpDegeri", kFirstXp);
        s.setInt("levelIcinBirKezCalisanPref", 1);
    }
    if (s.getInt("levelIcinBirKezCalisanPref") == 1) {
        xpAmounthShower = s.getFloat("sonXpDegeri");
        LevelScreenUpdateCheck();
    }
}

void Level::onFrame() {
    // Rounded, not cut off, so that a float just below a whole number does not show one too few.
    // The label is written only when its text differs.
    std::string shown = std::to_string(static_cast<int>(std::lround(xpAmounthShower * 100)));
    for (const Ref<Object>* o : {&levelXpAmounth, &levelXpAmounth2})
        if (*o && ui::textOf(**o) != shown) ui::setText(**o, shown);
}

void Level::LevelScreenUpdate() {
    // The key is the English text, so that it reads right without the texts' table too.
    std::string value = "[00FF00]" + std::to_string(settings().getInt("sonLevelDegeri")) + "[-]";
    for (const Ref<Object>* o : {&levelText, &levelText2})
        if (*o) ui::setKey(**o, "LEVEL {}", value);
}

void Level::LevelScreenUpdateCheck() {
    LevelScreenUpdate();
    setBars(settings().getFloat("sonXpDegeri"));
}

void Level::setBars(float value) {
    setBar(levelXpSlideObj, value);
    setBar(levelXpSlideObj2, value);
}

void Level::xpHandler(float z) { startRoutine("xpHandlerNum", xpHandlerNum(z)); }

Routine Level::xpHandlerNum(float z) {
    Settings& s = settings();
    float before = xpAmounthShower;
    // The gain is saved before any animation, so stopping the routine midway loses no experience.
    bool levelUp = storeGain(s, z);
    float seconds = 1;
    if (levelUp) {
        if (openBox_) openBox_->BagScreenUpdate();
        if (auto* fx = menu::effectController::find(engine())) fx->PlayClick();
        tween::value(
            before, 1, kPopSeconds,
            [this](float v) {
                xpAmounthShower = v;
                setBars(v);
            },
            Ease::Linear, this);
        for (const Ref<Object>* o : {&levelXpSlideObj, &levelXpSlideObj2})
            if (*o) tween::scale(**o, Vec3(kBarPop), kPopSeconds, Ease::OutCubic);
        // Waits for the bar to fill and swell before it is emptied; a shorter wait would let the
        // first tween write over the reset below.
        co_await waitSeconds(kPopSeconds);
        for (const Ref<Object>* o : {&levelXpSlideObj, &levelXpSlideObj2})
            if (*o) tween::scale(**o, Vec3(1), kPopSeconds, Ease::OutCubic);
        xpAmounthShower = 0;
        setBars(0);
        before = 0;
        seconds = 0.5f;
    }
    float target = s.getFloat("sonXpDegeri");
    // The bar and the number are tweened apart because the bar stops at full: a target of 1.5
    // fills it to 1 while the number runs on to 150.
    tween::value(
        before, std::min(target, 1.0f), seconds, [this](float v) { setBars(v); }, Ease::Linear, this);
    tween::value(
        before, target, seconds, [this](float v) { xpAmounthShower = v; }, Ease::Linear, this);
    // Updated after the wait, so on a level-up the new level appears as the bar starts again from
    // empty.
    LevelScreenUpdate();
    co_await nextFrame();
}

}  // namespace qb::soccer
