// The daily panel: seven day tiles, the claim button or the countdown, and the
// backdrop whose labels announce the claimed gold.
#include "content/art/palette.h"
#include "content/scenes/menu/menu_parts.h"
#include "menu/menu_controller.h"
#include "menu/tovalune.h"
#include "platform/core/engine.h"
#include "platform/scene/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/sprite.h"
#include "platform/ui/widgets.h"

namespace qb::content::menu_scene {

using menu::MenuController;

// Builds two separate roots: a backdrop with the big amount labels, and a canvas with the box of
// tiles and buttons. The controller keeps both, while the DailyRewardPanel component on the canvas
// gets the parts that change.
void addDailyPanel(MenuParts& m) {
    Scene& s = m.s;
    MenuController& menu = m.menu;
    constexpr int kDays = 7;
    constexpr Vec2 kSize{1060, 520};

    Object& backdrop = kit::group(s, m.canvas, "dailyRewPanel", {{0, 0}, {1280, 720}});
    // An ink copy, 4 units right of and below the label made next, acts as its shadow. Both labels
    // need the same text.
    menu.dailyrewLabelAmounthtext1 =
        kit::label(s, backdrop, "dailyAmountShadow", "", 70, {{4, 16}, {1000, 110}}, art::kInk);
    menu.dailyrewLabelAmounthtext2 = kit::label(s, backdrop, "dailyAmount", "", 70, {{0, 20}, {1000, 110}});
    menu.dailyRewPanel = closed(backdrop);

    Object& canvas = kit::group(s, m.canvas, "dailyRewPanelCanvas", {{0, 0}, {1280, 720}});
    kit::PanelParts p = kit::panel(s, canvas, "dailyBox", "", {{0, 0}, kSize});
    say(s, *p.root, "Title", "daily.title", 44, {{0, kSize.y / 2 - 42}, {kSize.x - 160, 60}});
    auto& ui = canvas.add<menu::DailyRewardPanel>();
    ui.tileColor = art::kPanel;
    ui.availableColor = art::kGo;
    ui.claimedColor = Color::hex(0x8C8FA8);
    const style::Art& look = Engine::current().system<Widgets>().art();
    // Seven tiles 120 wide at steps of 135 leave gaps of 15. Their centres run from -405 to 405,
    // so the row ends at 465 either side, inside the box's 530.
    for (int d = 0; d < kDays; ++d) {
        Object& tile = kit::sprite(s, *p.body, "dayTile" + std::to_string(d + 1), {},
                                   {{-405.0f + 135 * d, 40}, {120, 190}}, art::kPanel);
        tile.get<Sprite>()->setArt(look.panel);
        Object& day = kit::label(s, tile, "Day", "", 28, {{0, 62}, {110, 40}});
        kit::sprite(s, tile, "Coin", art::coinFrame(1), {{0, 0}, {64, 64}});
        Object& amount = kit::label(s, tile, "Amount", "", 34, {{0, -60}, {110, 44}}, art::kGold);
        // Pushed in day order, so index 0 is day 1.
        ui.tiles.push_back({tile, day, amount});
    }
    auto claim = textButton(s, *p.root, "claimButton", art::kGo, "daily.claim", {{0, -170}, {260, 90}},
                            art::Icon::Gift, 40);
    claim.button->onClick(ui, &menu::DailyRewardPanel::claim);
    ui.claimButton = claim.root;
    // Takes the same place as the claim button, so the two must not show together; the countdown
    // starts hidden.
    Object& countdown = kit::label(s, *p.root, "countdownLabel", "", 32, {{0, -170}, {900, 60}});
    countdown.setActive(false);
    ui.countdownLabel = countdown;
    Object& reward = kit::label(s, *p.root, "rewardLabel", "", 30, {{0, -108}, {600, 40}}, art::kInk);
    reward.get<Label>()->outline = 0;
    reward.get<Label>()->shadow = false;
    reward.setActive(false);
    // One object serves as both panel and label, so activating the panel shows the text.
    ui.rewardPanel = reward;
    ui.rewardLabel = reward;
    auto close = kit::button(s, *p.root, "dailyCloseButton", art::kStop, "",
                             {{kSize.x / 2 - 20, kSize.y / 2 - 20}, {74, 74}}, art::Icon::Close);
    Ref<MenuController> ref(menu);
    // The handler holds a Ref and tests it on the click, so nothing happens once the controller is
    // gone. A click is also ignored while the controller does not allow closing.
    close.button->onClick([ref] {
        if (ref && ref->dailyRewardcanClosable) ref->closeDailyFull();
    });
    // Left active and transparent: the panel's interface starts with the scene.
    canvas.get<Widget>()->alpha = 0;
    // Zero alpha hides the panel but leaves it in place, so its input is switched off as well.
    // Whatever opens the panel has to restore both.
    canvas.get<Widget>()->interactable = false;
    menu.dailyRewPanelCanvas = canvas;
}

}  // namespace qb::content::menu_scene
