// The party menu scene: the camera and light over the carousel stages, the
// object "Scene" with the menu's components, and the widgets of every screen.
#include "content/scenes/menu/menu_scene.h"
#include "content/scenes/online/online_controller.h"

#include "content/art/kits.h"
#include "content/art/palette.h"
#include "content/scenes/menu/menu_parts.h"
#include "content/scenes/notice.h"
#include "content/scenes/party/view_fit.h"
#include "content/sounds/sounds.h"
#include "content/tables/menu_texts.h"
#include "content/tables/text_table.h"
#include "menu/advert_wrappers.h"
#include "menu/customization.h"
#include "menu/menu_controller.h"
#include "menu/tovalune.h"
#include "platform/audio/sound_source.h"
#include "platform/core/engine.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/scene/scene.h"
#include "platform/settings/settings.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/localization.h"
#include "platform/ui/sprite.h"
#include "platform/ui/widget_access.h"
#include "platform/ui/widgets.h"

namespace qb::content {
namespace menu_scene {

// Holds the helpers the panel builders share and assembles the whole party menu. buildMenuScene
// sets texts and language first, then camera and light, then the object carrying the controller,
// kits and adverts, and the widgets after that. The builders receive one MenuParts of references
// and fill the controller's fields as they go. The sound pass comes last because it walks the
// finished widget tree.
Object& paperText(Scene& s, Object& parent, const std::string& name, const std::string& key, float fontSize,
                  kit::Place p) {
    return say(s, parent, name, key, fontSize, p, art::kInk);
}

// The box gets its own name from the veil's, name + "Box", and callers rely on that to find it. An
// empty titleKey adds no title label.
kit::PanelParts modal(Scene& s, Object& parent, const std::string& name, const std::string& titleKey,
                      Vec2 size) {
    Object& veil = kit::veil(s, parent, name, 0.55f);
    kit::PanelParts p = kit::panel(s, veil, name + "Box", "", {{0, 0}, size});
    if (!titleKey.empty()) {
        p.title = &say(s, *p.root, "Title", titleKey, 44, {{0, size.y / 2 - 42}, {size.x - 140, 60}});
    }
    // Up to here root is the box. Replacing it with the veil lets callers show or hide the whole
    // modal through one object, while body still leads to the box.
    p.root = &veil;
    closed(veil);
    return p;
}

kit::ButtonParts closeButton(Scene& s, kit::PanelParts& panel, Vec2 size) {
    // Goes by way of the body, since modal has already turned panel.root into the veil.
    Object& box = *panel.body->parent();
    return kit::button(s, box, "closeButton", art::kStop, "", {{size.x / 2 - 20, size.y / 2 - 20}, {74, 74}},
                       art::Icon::Close);
}

// Coin at the right, number to its left. For a width of 260 the coin covers x 72 to 116 and the
// number's area -107 to 63, leaving 9 between them.
void priceTag(Scene& s, Object& button, int price, Vec2 size) {
    kit::sprite(s, button, "Coin", art::coinFrame(1), {{size.x / 2 - 36, 4}, {44, 44}});
    kit::label(s, button, "Price", std::to_string(price), 34, {{-22, 4}, {size.x - 90, size.y - 20}});
}

void chooseLanguage(menu::MenuController& menu, Language language) {
    Engine& e = menu.engine();
    e.system<Localization>().setLanguage(language);
    e.settings().setString("gameLanguage", std::string(Localization::nameOf(language)));
    // Comes after setLanguage, so that the menu refreshes its texts with the new language already
    // in force.
    menu.updateLocalizeTexts();
}

void keepOutline(Object& button, float scale) {
    // Scaling multiplies the outline, so the division cancels it: at 2.75 a value of 1 becomes
    // about 0.364, and 0.364 * 2.75 is 1 again. Call it once per button, as repeated calls add up,
    // and never with a scale of 0.
    if (auto* sp = button.get<Sprite>()) sp->unitsPerPixel /= scale;
}

Object& closed(Object& o) {
    // An object without a Widget is just deactivated.
    if (auto* w = o.get<Widget>()) w->alpha = 0;
    o.setActive(false);
    return o;
}

}  // namespace menu_scene

namespace {
using namespace menu_scene;

constexpr std::array<int, 7> kDailyRewards = {100, 150, 200, 250, 300, 400, 500};

// The language kept from the last run, before any label is drawn.
void applyStoredLanguage(Engine& e) {
    // The texts are registered before the stored language is picked.
    addMenuTexts(e.system<Localization>());
    useStoredLanguage(e);
}

// Every button of the menu clicks, and the carousel's arrows swoosh as the
// stages slide; the click keeps its own gap, so a button wired for it already
// clicks once.
void withSounds(Object& o, menu::MenuController& menu) {
    if (auto* b = o.get<Button>()) {
        bool arrow = o.name() == "leftNavigateButton" || o.name() == "rightNavigateButton";
        if (arrow)
            b->onClick(menu, &menu::MenuController::SwooshSoundPlay);
        else
            b->onClick(menu, &menu::MenuController::ButtonClickPlay);
    }
    // Descends whether or not this object has a button, so buttons nested in buttons, such as the
    // price button on a lock marker, get their sound too.
    for (Object* child : o.children()) withSounds(*child, menu);
}
}  // namespace

void buildMenuScene(Scene& s) {
    Engine& e = s.engine();
    applyStoredLanguage(e);
    addOnlineController(s);

    Object& cam = s.create("Main Camera");
    cam.setPosition({0, 7.2f, -15});
    // Aims at a point 0.6 above the origin, where the chosen stage stands; from here that is a
    // tilt of about 24 degrees down.
    cam.setRotation(lookRotation(Vec3(0, 0.6f, 0) - cam.position()));
    cam.add<Camera>().fieldOfView = 38;
    cam.add<KeepViewWidth>();

    Object& sun = s.create("Directional Light");
    sun.setRotation(lookRotation({0.35f, -1, 0.55f}));
    auto& light = sun.add<Light>();
    light.shadowExtent = 12;

    // Created before the widgets, so that its first frame runs before the daily panel's.
    Object& sceneObj = s.create("Scene");
    auto& menu = sceneObj.add<menu::MenuController>();
    menu.testMarketMode = e.shared<MenuStartValues>().testMarket;
    auto& kits = sceneObj.add<menu::Customization>();
    auto& adverts = sceneObj.add<menu::AdManager_RewardedVideo>();
    adverts.isBannerOpen = true;
    // The callback may outlive the menu, so it holds a Ref and tests it before use instead of
    // keeping a plain reference.
    Ref<menu::MenuController> menuRef(menu);
    adverts.menuReward = [menuRef] {
        if (!menuRef) return;
        menuRef->inGoldPanelClose();
        menuRef->gainGoldWithRewardedClaim();
    };
    menu.s = sceneObj.add<SoundSource>();
    menu.buttonClickSound = sounds::click();
    menu.buttonBuySound = sounds::unlock();
    menu.bigWinGoldSound = sounds::bigWinGold();
    menu.swooshSound = sounds::whoosh();
    menu.Coin_spending = sounds::coinSpendStacked();
    menu.directionalSceneLight = sun;
    // Fast at first, then slower: half of the time covers 72 percent of the way.
    menu.easeCam = Curve{{0, 0}, {0.5f, 0.72f}, {1, 1}};
    menu.showNotice = [&e](const std::string& text) { addNotice(e, text); };
    kits.kits = art::kitLists();
    kits.Red_forma1 = art::kitTexture(1, 0);
    kits.Green_forma1 = art::kitTexture(2, 0);
    kits.Yellow_forma1 = art::kitTexture(3, 0);

    Object& tracker = s.create("DailyReward");
    tracker.add<menu::Tovalune>().rewards.assign(kDailyRewards.begin(), kDailyRewards.end());

    Object& canvas = kit::canvas(s, "2D UI");
    // Holds references alone, so the canvas and the three components must exist before it.
    MenuParts parts{s, canvas, menu, kits, adverts};
    addStages(parts);
    // The flag is true when the engine knows a scene with build index 1.
    addMainScreen(parts, e.scenes().nameOf(1) != nullptr);
    addCountPanel(parts);
    addKitShop(parts);
    addMapPanels(parts);
    addSeatSettingPanels(parts);
    addInfoPanels(parts);
    addOfferPanels(parts);
    addSettingsAndQuit(parts);
    addForms(parts);
    addDailyPanel(parts);
    addLobby(parts);
    // Must stay behind the last builder: a button added to the canvas later would get no sound
    // here.
    withSounds(canvas, menu);
}

}  // namespace qb::content
