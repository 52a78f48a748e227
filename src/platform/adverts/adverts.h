#pragma once
// The advert service. No advert network can be reached from this build, so the
// stand-in shows the game's own tip cards: a slim banner that covers no control,
// an interstitial that closes at once on a tap, and a rewarded card of five
// seconds that can be skipped. Tests can make it fail or not be ready.
#include <functional>
#include <string>
#include <string_view>

#include "platform/core/system.h"

namespace qb {

enum class AdResult { Failed, Skipped, Finished };

// What the stand-in is showing; the widget layer draws it.
struct AdCard {
    enum class Kind { None, Interstitial, Rewarded } kind = Kind::None;
    std::string placement;
    double shownAt = 0;  // real time
};

class Adverts : public System {
public:
    static constexpr double kRewardedSeconds = 5.0;

    explicit Adverts(Engine& e) : System(e) {}

    bool supported() const { return true; }
    void initialise(std::string_view productId, bool testMode);
    bool initialised() const { return initialised_; }
    bool isReady(std::string_view placement) const;
    // Shows a rewarded card; the callback hears how it ended.
    void show(std::string_view placement, std::function<void(AdResult)> onResult);
    void showInterstitial(std::string_view placement);
    void showBanner(std::string_view placement);
    void hideBanner();
    bool bannerShown() const { return bannerShown_; }

    const AdCard& card() const { return card_; }
    // A tap on the card: closes an interstitial; skips a rewarded card.
    void tapCard();
    // The rewarded card's own "close" once its time is up.
    void finishCard();

    void beginFrame() override;

    // --- for tests ---
    bool ready = true;        // what isReady answers
    bool failNext = false;    // the next rewarded card fails at once
    bool autoFinish = false;  // rewarded cards finish at once (drives and tests)

private:
    void close(AdResult r);

    bool initialised_ = false;
    bool bannerShown_ = false;
    AdCard card_;
    std::function<void(AdResult)> onResult_;
};

}  // namespace qb
