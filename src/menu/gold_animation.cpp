/*
 * Cycles the coin's frames and writes the stored gold balance to the label beside it. Enabling the
 * object starts the cycle and fills the label, and the cycle starts itself again after each pass.
 * Each label update looks the label up afresh and does nothing if it is absent.
 */
#include "menu/gold_animation.h"

#include <string>

#include "platform/settings/settings.h"
#include "platform/ui/widget_access.h"
#include "platform/ui/widget_tweens.h"

namespace qb::menu {

Object* GoldAnimation::findLabel() {
    Object* parent = object().parent();
    Object* label = parent ? parent->child("goldLabel") : nullptr;
    goldLabel = label;
    return label;
}

void GoldAnimation::onEnable() {
    // Without this, enabling again could leave two cycles running.
    stopRoutine("animThisGoldSprite");
    startRoutine("animThisGoldSprite", animThisGoldSprite());
    GoldTextUpdate();
}

void GoldAnimation::onFirstFrame() { GoldTextUpdate(); }

void GoldAnimation::GoldTextUpdate() {
    if (onlyAnim) return;
    if (Object* label = findLabel()) ui::setText(*label, std::to_string(settings().getInt("currentGold_")));
}

void GoldAnimation::GoldTextRegularUpdate() {
    Object* label = findLabel();
    if (!label) return;
    std::string balance = std::to_string(settings().getInt("currentGold_"));
    // Must compare before the new text is set, or no change would ever be seen and the label would
    // not pop.
    if (ui::textOf(*label) != balance) {
        label->setLocalScale(Vec3(kPopScale));
        ui::scale(*label, Vec3(1), kPopSeconds);
    }
    ui::setText(*label, balance);
}

Routine GoldAnimation::animThisGoldSprite() {
    co_await endOfFrame();
    for (int k = 1; k <= kFrames; ++k) {
        if (frames[k - 1]) ui::setSpriteImage(object(), frames[k - 1]);
        co_await waitSeconds(animTime);
    }
    startRoutine("animThisGoldSprite", animThisGoldSprite());
}

}  // namespace qb::menu
