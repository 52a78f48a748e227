/*
 * Holds at most one advert card and reports how a rewarded one ended. A tap, the end of its time
 * and a failure all lead to close, which clears the card and then calls back.
 */
#include "platform/adverts/adverts.h"

#include "platform/core/engine.h"
#include "platform/core/log.h"

namespace qb {

void Adverts::initialise(std::string_view productId, bool testMode) {
    initialised_ = true;
    log::debug("adverts ready for {}{}", productId, testMode ? " (test)" : "");
}

bool Adverts::isReady(std::string_view) const { return ready; }

void Adverts::show(std::string_view placement, std::function<void(AdResult)> onResult) {
    // The earlier card ends first, so its callback is heard before the new one overwrites it.
    if (card_.kind != AdCard::Kind::None) close(AdResult::Skipped);
    onResult_ = std::move(onResult);
    if (failNext || !ready) {
        // failNext is used up by one show, even when ready is false as well.
        failNext = false;
        close(AdResult::Failed);
        return;
    }
    card_ = {AdCard::Kind::Rewarded, std::string(placement), engine().time().realTime};
    if (autoFinish) close(AdResult::Finished);
}

void Adverts::showInterstitial(std::string_view placement) {
    if (!ready) return;
    onResult_ = {};
    card_ = {AdCard::Kind::Interstitial, std::string(placement), engine().time().realTime};
}

void Adverts::showBanner(std::string_view) { bannerShown_ = true; }
void Adverts::hideBanner() { bannerShown_ = false; }

void Adverts::tapCard() {
    if (card_.kind == AdCard::Kind::Interstitial)
        close(AdResult::Finished);
    else if (card_.kind == AdCard::Kind::Rewarded)
        close(AdResult::Skipped);
}

void Adverts::finishCard() {
    if (card_.kind == AdCard::Kind::Rewarded && engine().time().realTime - card_.shownAt >= kRewardedSeconds)
        close(AdResult::Finished);
}

void Adverts::beginFrame() {
    // A rewarded card that has run its time finishes by itself.
    if (card_.kind == AdCard::Kind::Rewarded && engine().time().realTime - card_.shownAt >= kRewardedSeconds)
        close(AdResult::Finished);
}

void Adverts::close(AdResult r) {
    card_ = {};
    // Card and callback are emptied before the call, so a callback that shows another advert
    // doesn't have its new card wiped on return.
    auto cb = std::move(onResult_);
    onResult_ = {};
    if (cb) cb(r);
}

}  // namespace qb
