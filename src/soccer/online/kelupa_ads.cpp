/*
 * Decides now and then whether to ask the web service for an advert, and shows its picture in a
 * panel. adChecker() counts down the stored "adsShowd" and at zero starts the request; a complete
 * answer fills the three advert strings and starts the picture's download, and only an arrived
 * picture leads to reklamAc(). Both requests are waited for in routines. reklamKapa() ends the
 * advert by tap or back key and sets a longer count.
 */
#include "soccer/online/kelupa_ads.h"

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/device/device.h"
#include "platform/http/json_answer.h"
#include "platform/settings/settings.h"
#include "platform/ui/widget_access.h"
#include "platform/ui/widget_tweens.h"
#include "soccer/match/main_script.h"

namespace qb::soccer {

// --- 1. the advert check ---

Routine kelupa_ads::adChecker() {
    co_await waitSeconds(0.3);
    Settings& s = settings();
    // After a fetch the count is 3, so three checks lower it to 0 and the fourth asks again; after
    // a close it is 5 and the sixth asks.
    int left = s.getInt("adsShowd");
    if (left > 0) {
        s.setInt("adsShowd", left - 1);
        co_return;
    }
    if (left < 0) co_return;
    Object* o = find("MainObj");
    MainScript* m = o ? o->get<MainScript>() : nullptr;
    if (m && m->dailyRewardOpenFlag) {
        s.setInt("adsShowd", 0);  // the next check tries again
        co_return;
    }
    getAllAdsData();
    // Set even when no request went out or its answer fails, so a failed ask also waits out the
    // count.
    s.setInt("adsShowd", kAfterFetch);
}

std::string kelupa_ads::advertPath() const {
    // A desktop asks as an Android device does.
    bool ios = engine().device().platform() == Platform::IPhone;
    return std::string("/games/Quarnball/export/oyun_reklam?device=") + (ios ? "ios" : "android");
}

void kelupa_ads::getAllAdsData() {
    Http* http = engine().findSystem<Http>();
    if (!http || http->serviceAddress.empty()) return;
    startRoutine("getAllAdsDataRoutin", getAllAdsDataRoutin(http->get(http->serviceAddress + advertPath())));
}

// --- 2. the advert's answer ---

Routine kelupa_ads::getAllAdsDataRoutin(HttpHandle request) {
    Wait done = waitUntil([request] { return request->done(); });
    co_await done;
    auto answer = json::parse(request->body());
    if (!answer || !answer->is_object()) {
        log::debug("Reklam yok.");
        co_return;
    }
    auto status = json::text(*answer, "status");
    if (!status) {
        log::warning("the advert answer has no status");
        co_return;
    }
    if (*status != "1") co_return;
    auto name = json::text(*answer, "game_name"), link = json::text(*answer, "link"),
         picture = json::text(*answer, "img_land");
    // Checked before the fields are written, so a partial answer leaves the earlier advert's
    // strings whole.
    if (!name || !link || !picture) {
        log::warning("the advert answer lacks a member");
        co_return;
    }
    adsName = *name;
    adsStoreURL = *link;
    adsImageURLLandscape = *picture;
    Show_Ads_LandScape();
}

// --- 3. the picture ---

void kelupa_ads::Show_Ads_LandScape() {
    Http* http = engine().findSystem<Http>();
    if (!http) return;
    if (AdsUnitInGamePanel) AdsUnitInGamePanel->setActive(true);
    startRoutine("pictureRoutine", pictureRoutine(http->getImage(adsImageURLLandscape)));
}

// A picture that does not come shows no panel.
Routine kelupa_ads::pictureRoutine(HttpHandle request) {
    Wait done = waitUntil([request] { return request->done(); });
    co_await done;
    if (!request->image()) {
        log::info("the advert's picture did not come: {}", request->error());
        // The panel was made active before the download; it is hidden again unless an advert is
        // already open in it.
        if (AdsUnitInGamePanel && !advertOpenFlag) AdsUnitInGamePanel->setActive(false);
        co_return;
    }
    if (AdsUnitInGame) ui::setSpriteImage(*AdsUnitInGame, request->image());
    reklamAc();
}

void kelupa_ads::reklamAc() {
    if (!AdsUnitInGamePanel) return;
    advertOpenFlag = true;
    AdsUnitInGamePanel->setActive(true);
    ui::fade(*AdsUnitInGamePanel, 1, 0.75f);
}

void kelupa_ads::reklamKapa() {
    settings().setInt("adsShowd", kAfterClose);
    // Cleared before the fade ends, so the next back press goes to whatever lies below.
    advertOpenFlag = false;
    if (!AdsUnitInGamePanel) return;
    ui::fade(*AdsUnitInGamePanel, 0, 0.25f);
    startRoutine("panelDeaktif", panelDeaktif(AdsUnitInGamePanel));
}

// --- 4. the store page ---

void kelupa_ads::linkOpeningOnStore() {
    if (isWebAddress(adsStoreURL)) {
        engine().device().openPage(adsStoreURL);
        log::debug("link aciliyor");
        log::debug("{}", adsStoreURL);
    } else {
        log::info("the advert's link is not a web address");
    }
    reklamKapa();
}

Routine kelupa_ads::panelDeaktif(Ref<Object> g) {
    // As long as the closing fade; the reference is tested after the wait, when the object may be
    // gone.
    co_await waitSeconds(0.25);
    if (g) g->setActive(false);
}

}  // namespace qb::soccer
