#pragma once
// The components between the game and the advert service: the banner and the
// rewarded video with its reward routing, and the interstitial.
#include <functional>
#include <string>

#include "platform/core/component.h"

namespace qb {
enum class AdResult;
}

namespace qb::menu {

// The product id at the advert service: a setting of the build.
inline constexpr const char* kAdvertProductIdKey = "advertProductId";

struct AdvertPlacements {
    std::string gameID;
    bool testMode = false;
    std::string Video_ad = "video";
    std::string RewardedVideo_ad = "rewardedVideo";
    std::string Banner_ad = "banner";
    std::string Interstitial_ad = "interstitial";
};

class AdManager_RewardedVideo : public ComponentOf<AdManager_RewardedVideo> {
public:
    AdvertPlacements placements;
    bool isBannerOpen = false;
    Ref<Object> _3xButton;
    bool _3xWatched = false;
    // In the party menu: closes the gold panel and pays the video's gold.
    std::function<void()> menuReward;
    // In a party game: pays the threefold gold of the game's end.
    std::function<void()> gameReward;

    void onCreate() override;
    void onFirstFrame() override;
    Routine ShowBannerWhenReady();
    void ShowRewardedAd(const std::string& zone);
    void hideBanner();
    void AdCallbackhandler(AdResult result);
};

class AdManager_Video : public ComponentOf<AdManager_Video> {
public:
    AdvertPlacements placements;

    void onCreate() override;
    void ShowInterstitialAd();
    void ShowVideoAd();

private:
    void showPlacement(const std::string& placement);
};

// The soccer scene's empty stand-by: its calls change nothing.
class adsManager : public ComponentOf<adsManager> {
public:
    std::string INTERSTITIAL_ID;
    void getadid() {}
    void requestIntAd() {}
    void showIntAd() {}
};

}  // namespace qb::menu
