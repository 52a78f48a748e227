// The gold panel with its rewarded video, the remove-adverts panel, rate-us,
// the not-enough-gold panel, and the two information panels.
#include "content/art/palette.h"
#include "content/scenes/menu/menu_parts.h"
#include "menu/advert_wrappers.h"
#include "menu/menu_controller.h"
#include "platform/scene/scene.h"
#include "platform/ui/button.h"

namespace qb::content::menu_scene {
namespace {
using menu::MenuController;
// Builds the offer and information panels, each closed at first, and hands their roots to the menu
// controller. Every panel follows one path: modal makes the veil and box, texts and pictures go on
// the body, buttons are wired to controller methods or the advert component, and the root is
// stored in a controller field. The stored root is the veil, so activating it brings veil and box
// back together. Buttons other than the close button sit on the box, which is found by the panel's
// name with "Box" appended.
constexpr Vec2 kOfferSize{760, 440};

// Fixes the height at 86 and the font at 34, so callers choose only the place, colour, text key
// and, for long words, the width.
kit::ButtonParts wideButton(Scene& s, Object& parent, const char* name, Color fill, const char* key, Vec2 at,
                            std::optional<art::Icon> icon = std::nullopt, float width = 240) {
    return textButton(s, parent, name, fill, key, {at, {width, 86}}, icon, 34);
}
}  // namespace

void addOfferPanels(MenuParts& m) {
    Scene& s = m.s;
    MenuController& menu = m.menu;

    // The name matters twice: it names the veil, and the box below is looked up as
    // "clickGoldPanelBox". Renaming one without the other leaves child() with nothing to find.
    auto gold = modal(s, m.canvas, "clickGoldPanel", "gold.title", kOfferSize);
    closeButton(s, gold, kOfferSize).button->onClick(menu, &MenuController::inGoldPanelClose);
    paperText(s, *gold.body, "Body", "gold.body", 36, {{0, 85}, {660, 60}});
    // The coin and the reward between the words and the button, clear of both.
    kit::sprite(s, *gold.body, "Coin", art::coinFrame(1), {{-70, -8}, {120, 120}});
    // The amount comes from the same constant the menu declares for the reward. Its area spans x
    // -10 to 160 and the coin's -130 to -10, so the two meet without overlapping.
    Object& reward = kit::label(s, *gold.body, "Reward", "+" + std::to_string(menu::kRewardedVideoGold), 72,
                                {{75, -8}, {170, 100}}, art::kGold);
    reward.get<Label>()->outline = 6;
    auto watch = wideButton(s, *gold.root->child("clickGoldPanelBox"), "watchVideoButton", art::kGo,
                            "gold.watch", {0, -150}, art::Icon::Video);
    // This wiring pays no gold. The adverts' menuReward callback, set in buildMenuScene, closes
    // this panel and then pays.
    watch.button->onClick(m.adverts, &menu::AdManager_RewardedVideo::ShowRewardedAd,
                          std::string("rewardedVideo"));
    menu.clickGoldPanel = gold.root;

    auto noAds = modal(s, m.canvas, "removeAdsPanel", "noads.title", kOfferSize);
    closeButton(s, noAds, kOfferSize).button->onClick(menu, &MenuController::removeAdsPanelOut);
    paperText(s, *noAds.body, "Body", "noads.body", 36, {{0, 85}, {660, 60}});
    Object& advert = kit::sprite(s, *noAds.body, "Advert", art::icon(art::Icon::Video, art::kPanel, 192),
                                 {{0, 0}, {112, 112}});
    // The cross is a child of the advert picture, so its offset counts from that picture and it
    // moves along with it.
    kit::sprite(s, advert, "Cross", art::icon(art::Icon::Close, art::kStop, 96), {{36, -30}, {58, 58}});
    auto buy = kit::button(s, *noAds.root->child("removeAdsPanelBox"), "buyNoAdsButton", art::kGold, "",
                           {{0, -140}, {260, 86}});
    // The size repeats the button's own, because priceTag places coin and number from the button's
    // edges.
    priceTag(s, *buy.root, menu::kRemoveAdvertsPrice, {260, 86});
    buy.button->onClick(menu, &MenuController::buyNoAds);
    menu.removeAdsPanel = noAds.root;

    // Wider than the other offers, to fit three buttons in a row, and without a close button: the
    // way out is one of the three answers.
    auto rate = modal(s, m.canvas, "rateUsPanel", "rate.title", {900, 440});
    paperText(s, *rate.body, "Body", "rate.body", 34, {{0, 70}, {760, 60}});
    for (int i = 0; i < 5; ++i)
        kit::sprite(s, *rate.body, "Star", art::icon(art::Icon::Star, art::kGold),
                    {{-160.0f + 80 * i, -10}, {70, 70}});
    Object& rateBox = *rate.root->child("rateUsPanelBox");
    // Buttons 240 wide stand 260 apart, which leaves gaps of 20 and fills x -380 to 380 of the 900
    // wide box.
    wideButton(s, rateBox, "rateButton", art::kGo, "rate.now", {260, -150})
        .button->onClick(menu, &MenuController::rateUsPanelRate);
    wideButton(s, rateBox, "laterButton", art::kPanel, "rate.later", {0, -150})
        .button->onClick(menu, &MenuController::rateUsPanelOutLater);
    wideButton(s, rateBox, "neverButton", art::kStop, "rate.never", {-260, -150})
        .button->onClick(menu, &MenuController::rateUsPanelOutNever);
    menu.rateUsPanel = rate.root;

    auto poor = modal(s, m.canvas, "clickInsuffGoldPanel", "poor.title", kOfferSize);
    closeButton(s, poor, kOfferSize).button->onClick(menu, &MenuController::inInsuffGoldPanelClose);
    paperText(s, *poor.body, "Body", "poor.body", 36, {{0, 88}, {660, 100}});
    Object& purse = kit::sprite(s, *poor.body, "Coin", art::coinFrame(1), {{0, -14}, {90, 90}});
    kit::sprite(s, purse, "Cross", art::icon(art::Icon::Close, art::kStop, 96), {{31, -28}, {52, 52}});
    auto more =
        wideButton(s, *poor.root->child("clickInsuffGoldPanelBox"), "moreGoldButton", art::kGo, "gold.title",
                   {0, -150}, art::Icon::Add, 340);  // room for the longer Turkish words
    // Two handlers hang on this one button, so a press both closes this panel and opens the gold
    // panel.
    more.button->onClick(menu, &MenuController::inInsuffGoldPanelClose);
    more.button->onClick(menu, &MenuController::inGoldPanelOpen);
    menu.clickInsuffGoldPanel = poor.root;
}

void addInfoPanels(MenuParts& m) {
    Scene& s = m.s;
    MenuController& menu = m.menu;
    Vec2 size{1080, 640};
    auto about = modal(s, m.canvas, "infoAboutGamePanel", "about.title", size);
    closeButton(s, about, size).button->onClick(menu, &MenuController::infoAboutGamePanelClose);
    // The four seat buttons the text speaks of, as they look in the games.
    struct Seat {
        const char* key;
        Color color;
    };
    const Seat seats[] = {
        {"Q", art::kSeatGreen}, {"P", art::kSeatYellow}, {"Z", art::kSeatRed}, {"M", art::kSeatBlue}};
    // The count must match the seats array. The centres fall at x -165, -55, 55 and 165, so the 86
    // wide keys stand 24 apart.
    for (int i = 0; i < 4; ++i) {
        Object& b = kit::sprite(s, *about.body, std::string("SeatKey") + seats[i].key,
                                art::seatButton(seats[i].color), {{-165.0f + 110 * i, 195}, {86, 86}});
        kit::label(s, b, "Label", seats[i].key, 46, {{0, 3}, {70, 70}});
    }
    // The text area reaches up to y 145 and the keys down to 152; a taller text would run into
    // them.
    paperText(s, *about.body, "Body", "about.body", 36, {{0, -45}, {1000, 380}});
    menu.infoAboutGamePanel = about.root;

    Vec2 small{760, 380};
    auto tune = modal(s, m.canvas, "infoMatchSettingsPanel", "menu.tune", small);
    closeButton(s, tune, small).button->onClick(menu, &MenuController::infoMatchSettingsPanelClose);
    paperText(s, *tune.body, "Body", "tune.info", 32, {{0, 0}, {640, 220}});
    menu.infoMatchSettingsPanel = tune.root;
}

}  // namespace qb::content::menu_scene
