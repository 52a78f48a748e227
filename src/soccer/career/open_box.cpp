/*
 * Keeps the number of unopened bags in the settings and shows it on the bag screen; every change
 * of the count is stored first and then drawn by BagScreenUpdate. Opening runs in three steps:
 * bagOpeningFonk draws a prize index, bagNum writes the prize's title and takes one bag off the
 * count, and bagEffectAnimationNum plays the reveal. Wiggle is the swing that the other code only
 * switches on and off.
 */
#include "soccer/career/open_box.h"

#include <cmath>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/input/debug_keys.h"
#include "platform/settings/settings.h"
#include "platform/ui/widget_access.h"
#include "platform/ui/widget_tweens.h"

namespace qb::soccer {
namespace {
constexpr float kFirstBandTop = 0.2f;
constexpr int kFirstBandLast = 10, kLastPrize = 29;
void show(const Ref<Object>& o, bool on) {
    if (o) o->setActive(on);
}
void scaleTo(const Ref<Object>& o, Vec3 to, float seconds) {
    if (o) ui::scale(*o, to, seconds, Ease::OutQuad);
}
}  // namespace

void Wiggle::onFrame() {
    // With the default rate of 9 radians a second a full swing takes about 0.7 seconds (6.28 / 9).
    phase_ += time().realDeltaTime * rate;
    object().setLocalEuler({0, 0, degrees * std::sin(phase_)});
}
// Straightens the object, which would otherwise stay at the angle of its last frame.
void Wiggle::onDisable() { object().setLocalEuler(Vec3(0)); }

void openBox::wiggle(const Ref<Object>& o, bool on) {
    if (!o) return;
    if (auto* w = o->get<Wiggle>()) w->setEnabled(on);
    if (!on) o->setLocalEuler(Vec3(0));
}

void openBox::onFirstFrame() {
    Settings& st = settings();
    // The first bag is given once: the stored mark makes later starts skip this and keep their
    // count.
    if (st.getInt("kutuVermekIcinBirKezCalisanPref") == 0) {
        st.setInt("kackutunvar", 1);
        wiggle(Bag, true);
        st.setInt("kutuVermekIcinBirKezCalisanPref", 1);
    }
    int count = st.getInt("kackutunvar");
    if (bagsayac) ui::setText(*bagsayac, std::to_string(count));
    wiggle(bagbutton, count > 0);
}

void openBox::onFrame() {
    if (debugKeyPressed(engine(), "K")) {
        log::debug("1 kutu verdin");
        kutuVer(1);
    }
}

void openBox::kutuVer(int k) {
    settings().setInt("kackutunvar", settings().getInt("kackutunvar") + k);
    BagScreenUpdate();
}

void openBox::BagScreenUpdate() {
    int count = settings().getInt("kackutunvar");
    if (bagsayac) ui::setText(*bagsayac, std::to_string(count));
    // The key is the English text, so that it reads right without the texts' table too.
    std::string value = "[00FF00]" + std::to_string(count) + "[-]";
    for (const Ref<Object>* l : {&backpicturelabel, &backpicturelabel1})
        if (*l) ui::setKey(**l, "You have {} bag", value);
    wiggle(bagbutton, count > 0);
    // The bag itself rests here; only the reveal shakes it.
    wiggle(Bag, false);
    show(bagOpenButton, count > 0);
    if (count > 0) show(buyButton, false);
}

// A bag cannot be opened with a count of 0.
void openBox::bagOpeningFonk() {
    // The stored count decides, not the button, so a press on an outdated screen only redraws it.
    if (settings().getInt("kackutunvar") <= 0) {
        BagScreenUpdate();
        return;
    }
    show(bagOpenButton, false);
    log::debug("bagopan");
    yuzde = random().value();
    // The upper bound of range is exclusive, hence the + 1. A draw of 0.15 picks from prizes 0 to
    // 10, a draw of 0.5 from 11 to 29.
    s = yuzde <= kFirstBandTop ? random().range(0, kFirstBandLast + 1)
                               : random().range(kFirstBandLast + 1, kLastPrize + 1);
    startRoutine("bagNum", bagNum(s));
}

void openBox::buyKutu() { kutuVer(1); }

Routine openBox::bagNum(int prize) {
    co_await nextFrame();
    // An index outside the list gives an empty text, which clears both labels below instead of
    // looking up a key.
    std::string text = prize >= 0 && prize < static_cast<int>(bags.size()) ? bags[prize] : std::string();
    log::debug("{}", text);
    if (Object* pic = outofbagpicture.get())
        if (Object* l = pic->descendant("outOfTheBag")) {
            // A prize is a key of the texts' table and follows the language.
            for (Object* o : {l, l->descendant("outOfTheBag1")})
                if (o && text.empty())
                    ui::setText(*o, "");
                else if (o)
                    ui::setKey(*o, text);
        }
    settings().setInt("kackutunvar", std::max(0, settings().getInt("kackutunvar") - 1));
    startRoutine("bagEffectAnimationNum", bagEffectAnimationNum());
    // This stops the bag's wiggle, but the reveal starts its shake half a second later, so the two
    // do not clash.
    BagScreenUpdate();
}

// Counted from the start: shake at 0.5 seconds, smoke at 1.5, prize at 1.7, shrinking at 8.8, and
// the bag back at 9.4.
Routine openBox::bagEffectAnimationNum() {
    co_await waitSeconds(0.5);
    wiggle(Bag, true);
    co_await waitSeconds(1);
    wiggle(Bag, false);
    show(Bag, false);
    show(duman, true);
    scaleTo(duman, {5, 5, 0}, 0.3f);
    scaleTo(animLabel, {3, 3, 0}, 0.5f);
    co_await waitSeconds(0.2);
    if (animLabel) ui::slide(*animLabel, {0, 180, 0}, 0.5f);
    show(odul, true);
    scaleTo(bagEffect, {3, 3, 0}, 0.5f);
    scaleTo(odul, {3, 3, 0}, 0.6f);
    co_await waitSeconds(0.6);
    scaleTo(odul, {1, 1, 0}, 0.6f);
    co_await waitSeconds(0.5);
    scaleTo(odul, {2, 2, 0}, 0.6f);
    co_await waitSeconds(1);
    if (duman) ui::fade(*duman, 0, 0.25f);
    show(duman, false);
    co_await waitSeconds(5);
    scaleTo(animLabel, Vec3(0), 0.6f);
    scaleTo(odul, Vec3(0), 0.6f);
    // Matches the 0.6 seconds of the shrinking above, so the prize is hidden only when it has no
    // size left.
    co_await waitSeconds(0.6);
    show(odul, false);
    if (Bag) Bag->setLocalEuler(Vec3(0));
    show(Bag, true);
    show(buyButton, true);
}

}  // namespace qb::soccer
