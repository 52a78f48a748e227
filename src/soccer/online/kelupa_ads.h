#pragma once
// The house advert: now and then, on the way back to the soccer menu, the web
// service is asked for another game's advert, whose landscape picture then
// shows in a panel that opens the game's store page when tapped.
#include <string>

#include "platform/core/component.h"
#include "platform/http/http.h"

namespace qb::soccer {

class kelupa_ads : public ComponentOf<kelupa_ads> {
public:
    static constexpr int kAfterFetch = 3;
    static constexpr int kAfterClose = 5;

    std::string adsName, adsStoreURL, adsImageURLLandscape;
    Ref<Object> AdsUnitInGamePanel, AdsUnitInGame;
    // Whether the advert is up, for the back key.
    bool advertOpenFlag = false;

    Routine adChecker();
    void getAllAdsData();
    void Show_Ads_LandScape();
    void reklamAc();
    void reklamKapa();
    void linkOpeningOnStore();
    Routine panelDeaktif(Ref<Object> g);

    // The advert request's path for this device, empty where none is sent.
    std::string advertPath() const;

private:
    Routine getAllAdsDataRoutin(HttpHandle request);
    Routine pictureRoutine(HttpHandle request);
};

}  // namespace qb::soccer
