// The gold offers: the gold panel with its rewarded video, the removal of
// adverts, rate-us; the menu's coin fly-in, gold labels and purchase sounds.
#include "menu/gold_animation.h"
#include "menu/menu_controller.h"
#include "platform/adverts/adverts.h"
#include "platform/audio/sound_source.h"
#include "platform/core/engine.h"
#include "platform/settings/settings.h"
#include "platform/ui/widget_tweens.h"

namespace qb::menu {
namespace {
// Handles what the menu sells or gives for gold: the offer panels, the purchase that removes
// adverts, the rate-us question and the coins that fly to the gold label. Purchases check the
// price first, then write the settings, close the panel and play the sound. Rewards from the video
// and from the daily claim both go through GoldVer, which starts two fly-ins side by side. The
// panels' open flags are raised and dropped here and read by the back-key chain.
constexpr double kQuickFade = 0.1;
constexpr int kCoinSpendVoices = 9;
}  // namespace

void MenuController::inGoldPanelOpen() {
    // Keeps the gold panel from opening over the daily reward.
    if (dailyRewardOpenFlag) return;
    openPanel(clickGoldPanel.get(), inClickGoldOpenFlag);
}

void MenuController::inGoldPanelClose() { closePanel(clickGoldPanel.get(), inClickGoldOpenFlag); }

void MenuController::gainGoldWithRewardedClaim() {
    GoldVer(kRewardedVideoGold, Vec3(0), goldTarget(), kDailyCoins, 0);
}

void MenuController::removeAdsPanelIn() {
    if (removeAdsPanel) removeAdsPanel->setActive(true);
    // Raised even when the panel object is missing; the back key then stays with this row until
    // removeAdsPanelOut lowers it.
    removeAdsPanelOpenFlag = true;
    if (Object* p = find("removeAdsPanel")) ui::fade(*p, 1, static_cast<float>(kQuickFade));
}

void MenuController::removeAdsPanelOut() {
    if (removeAdsPanel) startRoutine("panelDeaktif", panelDeaktif(removeAdsPanel));
    removeAdsPanelOpenFlag = false;
    if (Object* p = find("removeAdsPanel")) ui::fade(*p, 0, static_cast<float>(kQuickFade));
}

void MenuController::buyNoAds() {
    Settings& st = settings();
    // Gold equal to the price passes and leaves 0. With less, the adverts panel stays open and no
    // setting changes.
    if (st.getInt("currentGold_") < kRemoveAdvertsPrice) {
        inInsuffGoldPanelOpen();
        return;
    }
    st.setInt("adsFree", 1);
    st.setInt("currentGold_", st.getInt("currentGold_") - kRemoveAdvertsPrice);
    removeAdsPanelOut();
    // Nothing is left to buy, so the button goes too.
    if (removeAdsUIButton) removeAdsUIButton->setActive(false);
    ButtonBuyPlay();
    // A banner already on screen goes at once.
    if (Adverts* ads = engine().findSystem<Adverts>()) ads->hideBanner();
}

namespace {
// The common end of all three answers. It does not touch rateUs_Call, so "later" lets the panel
// open again, while "rate" and "never" store 1 themselves.
void closeRateUs(MenuController& m) {
    if (m.rateUsPanel) m.startRoutine("panelDeaktif", m.panelDeaktif(m.rateUsPanel));
    m.rateUsOpenFlag = false;
    if (Object* p = m.find("rateUsPanel")) ui::fade(*p, 0, static_cast<float>(kQuickFade));
}
}  // namespace

void MenuController::rateUsPanelOpen() {
    // Any stored value other than 0 keeps the question away.
    if (settings().getInt("rateUs_Call") != 0) return;
    if (rateUsPanel) rateUsPanel->setActive(true);
    rateUsOpenFlag = true;
    if (Object* p = find("rateUsPanel")) ui::fade(*p, 1, static_cast<float>(kQuickFade));
}

void MenuController::rateUsPanelRate() {
    closeRateUs(*this);
    // Stored before the store page is opened, so the answer is already recorded when the player
    // leaves the menu.
    settings().setInt("rateUs_Call", 1);
    openPageSetting(kStorePageKey);
}

void MenuController::rateUsPanelOutNever() {
    settings().setInt("rateUs_Call", 1);
    closeRateUs(*this);
}

void MenuController::rateUsPanelOutLater() { closeRateUs(*this); }

void MenuController::CoinSpendingPlay() {
    auto* source = object().get<SoundSource>();
    if (!source || Coin_spending.empty()) return;
    // All nine one-shots of the clip start in the same call and sound on top of each other. With
    // effects off none is played.
    for (int i = 0; i < kCoinSpendVoices; ++i)
        if (!effectsOff()) source->playOneShot(Coin_spending);
}

void MenuController::SwooshSoundPlay() { play(swooshSound); }

// --- the menu's coin fly-in ---

void MenuController::GoldVer(int AltinMiktari, Vec3, Vec3 sonPozisyon, int animasyondakiAltinGorselSayisi,
                             int effectType) {
    // Both fly-ins get their coin template and sound here, before they are run below.
    for (CoinFlyIn* c : {&coinsCredit_, &coinsShow_}) {
        c->coinTemplate = coinPrefab1;
        c->openingSound = [this](int type) {
            // Other effect types open silently.
            if (type == 0) PlayGoldBigWin();
        };
    }
    // The two runs get the same amount, target and coin count and differ in the last argument:
    // true for coinsCredit_, false for coinsShow_. They have separate routine names, so each can
    // be addressed on its own.
    startRoutine("CoShowTweenMotion1", coinsCredit_.run(this, AltinMiktari, sonPozisyon,
                                                        animasyondakiAltinGorselSayisi, effectType, true));
    startRoutine("CoShowTweenMotion2", coinsShow_.run(this, AltinMiktari, sonPozisyon,
                                                      animasyondakiAltinGorselSayisi, effectType, false));
}

void MenuController::PlayGoldBigWin() { play(bigWinGoldSound); }

// Called every frame from onFrame, unlike goldBarLabelsUpdate. Entries that are empty or carry no
// GoldAnimation are skipped.
void MenuController::goldBarLabelsRegularUpdate() {
    for (auto& o : goldTextObjects)
        if (auto* g = o ? o->get<GoldAnimation>() : nullptr) g->GoldTextRegularUpdate();
}

void MenuController::goldBarLabelsUpdate() {
    for (auto& o : goldTextObjects)
        if (auto* g = o ? o->get<GoldAnimation>() : nullptr) g->GoldTextUpdate();
}

Vec3 MenuController::goldTarget() const {
    // The second gold label is the target, so the list needs at least two entries. Without it, or
    // without a parent, the coins head for the origin.
    if (goldTextObjects.size() < 2 || !goldTextObjects[1]) return Vec3(0);
    Object* parent = goldTextObjects[1]->parent();
    // This is the parent's position within its own parent, not a position in the world.
    return parent ? parent->localPosition() : Vec3(0);
}

}  // namespace qb::menu
