// The kit screen: seat tabs, the dressed preview figure seen through its own
// camera, paging arrows and counter, the buy button with its price, the seat
// rows with the name fields, and the start and back controls.
#include "content/art/block_figure.h"
#include "content/art/kits.h"
#include "content/art/palette.h"
#include "content/scenes/menu/menu_parts.h"
#include "menu/customization.h"
#include "menu/menu_controller.h"
#include "menu/player_profile.h"
#include "platform/core/engine.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render_target.h"
#include "platform/scene/animator.h"
#include "platform/scene/scene.h"
#include "platform/settings/settings.h"
#include "platform/ui/button.h"
#include "platform/ui/input_field.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "platform/ui/widgets.h"

namespace qb::content::menu_scene {
namespace {

using menu::Customization;
using menu::MenuController;
constexpr Vec3 kPreviewSpot{0, -300, 0};  // far below the stages
constexpr int kPreviewPixels = 512;
// The index is the seat, from 0 to 3. The words go into object names, and the handler tables in
// addKitShop follow the same order, so reordering one means reordering all.
constexpr const char* kSeatWords[] = {"bluepivot", "blueguard", "redpivot", "redguard"};

// Prices rise with the kit's number: the later kits are the showier ones.
int kitPrice(int kit) { return kit == 0 ? 0 : 100 + 25 * ((kit - 1) / 3) * 2; }

// Builds the small stage behind the preview: a camera, a floor and one figure per seat. The view
// must already have its TargetView, which is dereferenced here without a check.
void previewFigures(MenuParts& m, Object& view) {
    Scene& s = m.s;
    Customization& c = m.kits;
    Object& spot = s.create("KitPreview");
    spot.setPosition(kPreviewSpot);
    Object& camObj = s.create("KitPreviewCamera", &spot);
    camObj.setLocalPosition({0, 1.4f, -6.2f});
    // Aims at a point 1.05 above the spot. The direction is worked out from the camera's local
    // position, so that has to be set first.
    camObj.setLocalRotation(lookRotation(Vec3(0, 1.05f, 0) - camObj.localPosition()));
    auto& cam = camObj.add<Camera>();
    cam.fieldOfView = 32;
    cam.target = RenderTarget::make(kPreviewPixels, kPreviewPixels);
    cam.depth = -1;
    cam.skyTop = Color::hex(0xFFF6E0);
    cam.skyBottom = Color::hex(0xFFE2A8);
    // Camera and view share one render target: what the camera draws into the 512-pixel square is
    // what the screen shows in its frame.
    view.get<TargetView>()->target = cam.target;
    Object& floor = s.create("PreviewFloor", &spot);
    Material paper;
    paper.color = Color::hex(0xF5D9A0);
    floor.add<MeshRenderer>(Mesh::cylinder(1.6f, 0.2f, 32), paper);
    // Lowered by half its height of 0.2, to bring its top level with the figures' base.
    floor.setLocalPosition({0, -0.1f, 0});
    for (int k = 0; k < 4; ++k) {
        Object& dummy = s.create(std::string("dummy") + kSeatWords[k], &spot);
        // The figure faces +z and the camera stands on the -z side, so 180 degrees turns it to the
        // viewer and the extra 25 shows it at an angle.
        dummy.setLocalEuler({0, 180 + 25.0f, 0});
        dummy.setLocalScale(Vec3(2.2f));
        Object& painted = s.create(std::string("dummy") + kSeatWords[k] + "_", &dummy);
        Object& mesh = s.create("Base_mesh", &painted);
        art::addBlockFigure(s, mesh, {art::kSkin, art::kHair, art::kitTexture(k, 0)}, true);
        // The animator is found on the mesh object after addBlockFigure has run, so this cannot
        // move above that call.
        mesh.get<Animator>()->setBool("Win_b", true);
        // All four figures stand on the same spot and would overlap, so they start hidden and one
        // is to be shown at a time.
        dummy.setActive(false);
        c.dummies[k] = dummy;
        c.paintedDummies[k] = painted;
    }
}

// A seat row whose name field is hidden (another seat's tab is open) still shows
// whose row it is: the name of the person, or of the bot when one person plays.
class RowName : public ComponentOf<RowName> {
public:
    Ref<MenuController> menu;
    Ref<Object> person, bot;        // the row's name fields; no bot on seat 1
    std::string personKey, botKey;  // their stored names; no person key on seat 1

    // While either name field is open the label is blank, so the two texts do not overlap.
    // Otherwise the player count picks the key: on row 2, one player gives the bot's name from
    // "localBotname_Player1", two players give the person's from "localUsername_Player2". Row 1
    // has neither key and falls back to the profile's name.
    void onFrame() override {
        auto* label = object().get<Label>();
        if (!label) return;
        bool open = (person && person->activeSelf()) || (bot && bot->activeSelf());
        std::string name;
        if (!open) {
            bool bots = menu && menu->playerCount == 1 && !botKey.empty();
            const std::string& key = bots ? botKey : personKey;
            name = key.empty() ? menu::PlayerProfile::playerName() : settings().getString(key);
        }
        // Runs every frame, so the label is touched just when the name has changed.
        if (label->text() != name) label->setText(name);
    }
};

// A name field reads its stored name on its first frame, after the menu's first
// frame has written the first run's names.
class StoredName : public ComponentOf<StoredName> {
public:
    std::string key;  // empty: the player profile's name
    void onFirstFrame() override {
        if (auto* field = object().get<InputField>())
            field->setText(key.empty() ? menu::PlayerProfile::playerName() : settings().getString(key));
    }
};

// Nests the input field two levels below the holder that is returned. Showing, scaling and placing
// are done on the holder, and the save handler also receives the holder, not the field. The key is
// used for reading the stored name; saving is left to the controller.
Object& nameField(Scene& s, Object& row, const std::string& name, const std::string& key,
                  MenuController& menu) {
    Object& holder = kit::group(s, row, name, {{60, 0}, {260, 56}});
    Object& bar = kit::group(s, holder, "Bar", {{0, 0}, {260, 56}});
    Object& area = s.create("Input Area", &bar);
    auto& field = area.add<InputField>();
    field.size = {260, 56};
    field.maxLength = 12;
    area.add<StoredName>().key = key;
    field.collider = true;
    Object* h = &holder;
    field.onChange([&menu, h] { menu.saveLocalUsername(h); });
    return holder;
}

}  // namespace

// Builds the whole screen and fills the arrays of Customization, in which index k means the same
// seat throughout. Tabs, arrows, counters, buy buttons and rows start inactive, to be switched on
// for the seats in play and the open tab. The price lists and the gold labels are added to, not
// replaced, so this must run once per controller.
void addKitShop(MenuParts& m) {
    Scene& s = m.s;
    Customization& c = m.kits;
    MenuController& menu = m.menu;

    Object& root = kit::group(s, m.canvas, "customizeMainPanel", {{0, 0}, {1280, 720}}, true);
    c.customizeMainPanelObj = root;
    Object& back = kit::sprite(s, root, "BackgroundBlue", {}, {{0, 0}, {4000, 4000}}, art::kSeatBlue);
    back.get<Widget>()->coversWindow = true;
    c.BackgroundBlue = back;
    // Each background is the seat's colour moved 35 percent of the way to ink, so the brighter
    // tabs and rows stand out against it.
    for (int k = 0; k < 4; ++k) c.custBgColors[k] = lerp(art::kSeatColors[k], art::kInk, 0.35f);
    say(s, root, "Title", "kit.title", 56, {{0, 300}, {290, 70}});

    Object& frame = kit::sprite(s, root, "PreviewFrame", {}, {{-215, 40}, {400, 400}}, art::kPaper);
    frame.get<Sprite>()->setArt(Engine::current().system<Widgets>().art().panel);
    Object& view = s.create("Preview", &frame);
    view.add<TargetView>().size = {380, 380};
    // Must follow the line that adds the TargetView, since the preview's render target is stored
    // in it.
    previewFigures(m, view);

    for (int k = 0; k < 4; ++k) {
        std::string w = kSeatWords[k];
        const std::string seatKey = "kit.seat" + std::to_string(k + 1);
        auto tab = textButton(s, root, w + "Tab", art::kSeatColors[k], seatKey,
                              {{-578, 200 - 110.0f * k}, {96, 90}}, std::nullopt, 40);
        // The handlers take no argument, so every seat has its own method and the table picks it
        // by index. The entries must keep the order of kSeatWords, or a tab would open another
        // seat.
        static void (Customization::*const kTabs[])() = {&Customization::bluepivot, &Customization::blueguard,
                                                         &Customization::redpivot, &Customization::redguard};
        tab.button->onClick(c, kTabs[k]);
        tab.root->setActive(false);
        c.seatTabs[k] = tab.root;

        // Centred on the preview. The arrows sit at 245 either side and are 90 wide, so their
        // inner edges at 200 meet the edges of the 400-wide frame.
        Object& arrows = kit::group(s, root, w + "ChangeArrows", {{-215, 40}, {540, 120}});
        static void (Customization::*const kLeft[])() = {
            &Customization::bluepivotLeft, &Customization::blueguardLeft, &Customization::redpivotLeft,
            &Customization::redguardLeft};
        static void (Customization::*const kRight[])() = {
            &Customization::bluepivotRight, &Customization::blueguardRight, &Customization::redpivotRight,
            &Customization::redguardRight};
        auto l = kit::button(s, arrows, w + "Left", art::kGold, "", {{-245, 0}, {90, 110}}, art::Icon::Left);
        l.button->onClick(c, kLeft[k]);
        auto r = kit::button(s, arrows, w + "Right", art::kGold, "", {{245, 0}, {90, 110}}, art::Icon::Right);
        r.button->onClick(c, kRight[k]);
        arrows.setActive(false);
        c.changeArrows[k] = arrows;

        // The four counters share one place, as do the four arrow groups and the four buy buttons,
        // so just the open seat's set may be active.
        Object& counter = kit::label(s, root, w + "_Counterform", "1 / 40", 40, {{-215, -200}, {220, 56}});
        counter.setActive(false);
        c.counterForms[k] = counter;

        static void (Customization::*const kBuy[])() = {
            &Customization::BuyFormbluepivot, &Customization::BuyFormblueguard,
            &Customization::BuyFormredpivot, &Customization::BuyFormredguard};
        auto buy = kit::button(s, root, "BUYCURRENTFORM" + w, art::kGold, "", {{150, -250}, {300, 96}});
        kit::sprite(s, *buy.root, "Lock", art::icon(art::Icon::Lock, Color(1, 1, 1)), {{-100, 5}, {56, 56}});
        kit::sprite(s, *buy.root, "Coin", art::coinFrame(1), {{100, 5}, {52, 52}});
        Object& price = kit::label(s, *buy.root, "priceBUYCURRENTFORM" + w, "", 44, {{0, 5}, {120, 64}});
        buy.button->onClick(c, kBuy[k]);
        buy.root->setActive(false);
        c.buyButtons[k] = buy.root;
        c.priceLabels[k] = price;
    }
    // The index in both lists is the kit's number, and the text list must mirror the number list.
    // The price uses whole-number division, so it rises by 50 every three kits: kit 0 is free,
    // kits 1 to 3 cost 100, kits 4 to 6 cost 150.
    for (int kit = 0; kit < menu::kKitCount; ++kit) {
        c.formaFiyatListesiGoldint.push_back(kitPrice(kit));
        c.formaFiyatListesiGold.push_back(std::to_string(kitPrice(kit)));
    }

    // The seat rows, with the name fields of people and bots.
    static const char* kPeople[] = {"Player1_Username", "Player2_Username", "Player3_Username",
                                    "Player4_Username"};
    static const char* kBots[] = {"Bot2_Username", "Bot3_Username", "Bot4_Username"};
    static const char* kPeopleKeys[] = {"", "localUsername_Player2", "localUsername_Player3",
                                        "localUsername_Player4"};
    // Bot keys count from the first bot, one below the seat number: the bot on seat 2,
    // "Bot2_Username", is stored under "localBotname_Player1". Changing the numbers would lose
    // names already saved.
    static const char* kBotKeys[] = {"localBotname_Player1", "localBotname_Player2", "localBotname_Player3"};
    for (int k = 0; k < 4; ++k) {
        Object& row = kit::sprite(s, root, "seatRow" + std::to_string(k + 1), {},
                                  {{300, 190 - 68.0f * k}, {130, 20}}, art::kSeatColors[k]);
        row.get<Sprite>()->setArt(Engine::current().system<Widgets>().art().panel);
        // Sizes inside the row are a third of what is seen: 130 by 20 becomes 390 by 60, and rows
        // 68 apart leave a gap of 8.
        row.setLocalScale(Vec3(3));
        row.setActive(false);
        c.playerLocalCustObjs[k] = row;
        say(s, row, "Seat", "kit.seat" + std::to_string(k + 1), 14, {{-48, 1}, {30, 18}});
        Object& shown = kit::label(s, row, "Name", "", 12, {{24, 1}, {80, 16}});
        shown.get<Label>()->plain = true;  // typed by players
        shown.get<Label>()->outline = 1;
        auto& rowName = shown.add<RowName>();
        rowName.menu = menu;
        Object& person = nameField(s, row, kPeople[k], kPeopleKeys[k], menu);
        rowName.person = person;
        rowName.personKey = kPeopleKeys[k];
        // Cancels the row's scale of 3, so the field appears at its own size of 260 by 56. Its
        // offset is still tripled, 12 becoming 36.
        person.setLocalScale(Vec3(1 / 3.0f));
        person.setLocalPosition({12, 0, 0});
        c.playerNamesInputObj[k] = person;
        // The first seat's field shows the profile's name and cannot be edited here.
        if (k == 0) person.get<Widget>()->interactable = false;
        // Seat 1 is never a bot, so the bot arrays have three entries and are indexed with k - 1.
        if (k > 0) {
            Object& bot = nameField(s, row, kBots[k - 1], kBotKeys[k - 1], menu);
            bot.setLocalScale(Vec3(1 / 3.0f));
            bot.setLocalPosition({12, 0, 0});
            c.playerBotNamesInputObj[k - 1] = bot;
            rowName.bot = bot;
            rowName.botKey = kBotKeys[k - 1];
        }
    }

    auto start = textButton(s, root, "startGameButton", art::kGo, "kit.start", {{470, -250}, {260, 100}},
                            art::Icon::Play, 44);
    // The browsed kit is committed before the game starts.
    start.button->onClick(c, &Customization::successcloseCustomize);
    // Added second on purpose: this relies on the button calling its handlers in the order they
    // were added.
    start.button->onClick(menu, &MenuController::startGameFULL2);
    c._1playerStartButton = start.root;
    auto backB =
        kit::button(s, root, "kitBackButton", art::kPanel, "", {{-560, 300}, {100, 86}}, art::Icon::Back);
    backB.button->onClick(c, &Customization::closeCustomize);
    // The kit mark by the title; the screen enlarges it to 3.14 when it opens.
    Object& mark = kit::sprite(s, root, "uniformButton", art::icon(art::Icon::Shop, art::kGold),
                               {{-200, 300}, {26, 26}});
    mark.add<menu::RotationTween>();
    c.uniformButton = mark;

    Object& bar = kit::goldBar(s, root, "kitGoldBar", {{455, 305}, {230, 62}});
    // Goes to the front of the list, which moves the labels already there up by one index.
    menu.goldTextObjects.insert(menu.goldTextObjects.begin(), bar);
    closed(root);
}

}  // namespace qb::content::menu_scene
