/*
 * Connects game events to the advert service, which is looked up at each use and may be absent.
 * Both managers initialise the service on creation, unless it is unsupported or the adsFree
 * setting is 1. Banners and interstitials check that setting again when shown. A rewarded video
 * reports back through AdCallbackhandler, which picks the reward by the current scene.
 */
#include "menu/advert_wrappers.h"

#include "platform/adverts/adverts.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/settings/settings.h"
#include "platform/ui/widget_access.h"
#include "platform/ui/widget_tweens.h"

namespace qb::menu {
namespace {
bool adsFree(const Component& c) { return c.settings().getInt("adsFree") == 1; }
Adverts* service(const Component& c) { return c.engine().findSystem<Adverts>(); }
constexpr Color kSpentButton{0, 50 / 255.0f, 135 / 255.0f, 0.5f};
constexpr double kBannerPoll = 0.25;
}  // namespace

void AdManager_RewardedVideo::onCreate() {
    // An id already set on the component takes precedence over the build's setting.
    if (placements.gameID.empty()) placements.gameID = settings().getString(kAdvertProductIdKey);
    Adverts* ads = service(*this);
    if (ads && ads->supported() && !adsFree(*this)) ads->initialise(placements.gameID, placements.testMode);
}

void AdManager_RewardedVideo::onFirstFrame() {
    if (isBannerOpen) startRoutine("ShowBannerWhenReady", ShowBannerWhenReady());
}

Routine AdManager_RewardedVideo::ShowBannerWhenReady() {
    Adverts* ads = service(*this);
    // Without a service there is nothing to poll, so the routine ends at once.
    if (!ads) co_return;
    while (!ads->isReady(placements.Banner_ad)) co_await waitSeconds(kBannerPoll);
    // Checked after the wait, since the setting may have changed while the banner was loading.
    if (!adsFree(*this)) ads->showBanner(placements.Banner_ad);
}

void AdManager_RewardedVideo::ShowRewardedAd(const std::string& zone) {
    Adverts* ads = service(*this);
    std::string placement = zone.empty() ? placements.RewardedVideo_ad : zone;
    // The result arrives later, when this component may be gone; the Ref then tests false and the
    // result is dropped.
    Ref<AdManager_RewardedVideo> self(this);
    if (ads && ads->isReady(placement))
        ads->show(placement, [self](AdResult r) {
            if (self) self->AdCallbackhandler(r);
        });
    log::debug("ehe");
}

void AdManager_RewardedVideo::hideBanner() {
    if (adsFree(*this)) return;
    if (Adverts* ads = service(*this)) ads->hideBanner();
}

void AdManager_RewardedVideo::AdCallbackhandler(AdResult result) {
    if (result == AdResult::Failed) {
        log::debug("I swear this has never happened to me before");
        return;
    }
    if (result == AdResult::Skipped) {
        log::debug("Ad skipped. Son, I am dissapointed in you");
        return;
    }
    log::debug("Ad Finished. Rewarding player...");
    // Scene 0 is the menu, where each finished video pays. Elsewhere the _3xWatched flag limits
    // the reward to one per component.
    if (engine().scene().buildIndex() == 0) {
        if (menuReward) menuReward();
        return;
    }
    if (_3xWatched) return;
    if (gameReward) gameReward();
    _3xWatched = true;
    if (Object* b = _3xButton.get()) {
        ui::setPressable(*b, false);
        ui::setHitArea(*b, false);
        ui::setTint(*b, kSpentButton);
        // Tweens are stopped before the rotation is reset, or a running one could turn the button
        // again.
        tween::system().killTarget(*b);
        b->setLocalRotation(kIdentity);
    }
}

void AdManager_Video::onCreate() {
    if (placements.gameID.empty()) placements.gameID = settings().getString(kAdvertProductIdKey);
    Adverts* ads = service(*this);
    if (ads && ads->supported() && !adsFree(*this)) ads->initialise(placements.gameID, placements.testMode);
}

void AdManager_Video::showPlacement(const std::string& placement) {
    Adverts* ads = service(*this);
    // An advert that is not ready is skipped without waiting, so the caller carries on at once.
    if (!ads || !ads->isReady(placement) || adsFree(*this)) return;
    ads->showInterstitial(placement);
}

void AdManager_Video::ShowInterstitialAd() { showPlacement(placements.Interstitial_ad); }
void AdManager_Video::ShowVideoAd() { showPlacement(placements.Video_ad); }

}  // namespace qb::menu
