// The cup screens: the podium with its thirty cups seen through a camera of
// its own, the three tap places over the cups, the page buttons, the zoomed
// reward view with its explanation, claim and badges, and the banner of a cup
// just won.
#include <algorithm>
#include <array>
#include <memory>

#include "content/art/icons.h"
#include "content/art/palette.h"
#include "content/art/trophies.h"
#include "content/scenes/soccer/soccer_career_parts.h"
#include "content/tables/career_tables.h"
#include "platform/core/engine.h"
#include "platform/physics/colliders.h"
#include "platform/render/camera.h"
#include "platform/render/draw_list.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render_target.h"
#include "platform/scene/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "platform/ui/widget.h"
#include "platform/ui/widgets.h"
#include "soccer/career/career_screens.h"
#include "soccer/career/cups.h"
#include "soccer/match/main_script.h"
#include "soccer/match/soccer_names.h"

namespace qb::content::soccerscene {
namespace {
using kit::Place;
using soccer::CareerScreens;
using soccer::Cups;

// Builds the cup room in two halves: a small 3D stage with a camera of its own, and the flat
// screen that shows what that camera draws. stage() makes podium, cups and camera and leaves them
// inactive; cupsScreen() puts the camera's target in a view and projects the cups' places through
// the same camera to lay out the tap places. The pieces are stored in the Cups component and the
// career shell, whose methods the buttons call. buildCupScreens() fills the reward lists first,
// then builds the screen and, apart from it, the win banner.
constexpr Vec3 kStageSpot{0, -500, 0};  // far below the street
constexpr Vec2 kViewSize{900, 420};
// The target becomes 900 * 2 by 420 * 2, so 1800 by 840 pixels. onView() divides by the same
// factor, which keeps the tap places on the cups when this changes.
constexpr int kTargetScale = 2;  // target pixels per view unit
constexpr Vec3 kCameraAt{0, 2.3f, -7.6f};
constexpr Vec3 kLookAt{0, 1.25f, 0};
constexpr Vec3 kZoomSpot{0, 0.55f, -1.6f};
constexpr float kZoomScale = 1.15f;

// 0 is bronze and 1 silver; any other number gives gold, so no input fails.
art::Metal metalOf(int k) {
    return k == 0 ? art::Metal::Bronze : k == 1 ? art::Metal::Silver : art::Metal::Gold;
}

// The stage: podium, cups and camera.
Camera& stage(Scene& s, Cups& cups) {
    // Podium, cups and camera hang below this one object, so a single setActive on it takes the
    // whole stage in or out. onView() adds kStageSpot to local points to get world points, which
    // holds only while this root is neither turned nor scaled.
    Object& root = s.create("CupsStage");
    root.setPosition(kStageSpot);
    Object& podium = s.create("Podium_Big", &root);
    cups.Podium_Big = podium;
    Object& cupsHolder = s.create("CupsHolder", &root);
    for (int n = 1; n <= Cups::kCups; ++n) {
        // Cups count from 1, three to a page. Cup 14 gives page 16 / 3 = 5 and slot 13 % 3 + 1 =
        // 2; cups 28 to 30 give page 10, whose cups use the big shape.
        int page = (n + 2) / 3, slot = (n - 1) % 3 + 1;
        bool big = page == 10;
        Object& cup = s.create(Cups::kCupNames[n - 1], &cupsHolder);
        // The place depends on the slot alone, so ten cups, one from each page, stand on the same
        // step. Cups of two pages shown together would overlap.
        cup.setLocalPosition({art::podiumStepX(slot), art::podiumStepTop(slot), 0});
        // The outer cups turn by 14 degrees in opposite directions (slot 1 by +14, slot 3 by -14)
        // and the middle one faces straight.
        cup.setLocalEuler({0, (slot - 2) * -14.0f, 0});
        float h = art::trophyHeight(slot, big);
        auto& box = cup.add<BoxCollider>();
        box.setSize({1.0f, h, 1.0f});
        // Half the height up, so that the box stands on the cup's origin, which is the top of its
        // step, instead of reaching down into the podium.
        box.setCenter({0, h / 2, 0});
        cups.kupalarDizisi[n - 1] = cup;
        cups.cupsEndPositions[n - 1] = kZoomSpot;
        // Page 10's larger cups zoom to 1.15 * 0.9 = 1.035 where the others go to 1.15.
        cups.cupsEndScale[n - 1] = Vec3(kZoomScale * (big ? 0.9f : 1.0f));
    }
    // One image for each of the thirty cups and a last one for the unwon look, filled on demand.
    // The shared pointer keeps the cache alive as long as textureOf, and copies of that function
    // share it.
    auto made = std::make_shared<std::array<ImagePtr, Cups::kCups + 1>>();
    cups.textureOf = [made](int i) {
        // Here cups count from 0, unlike n above, and index kCups stands for the unwon look.
        // Clamping sends anything higher to that look and anything negative to the first cup.
        i = std::clamp(i, 0, Cups::kCups);
        ImagePtr& look = (*made)[i];
        if (look) return look;
        int page = i / 3 + 1, slot = i % 3 + 1;
        bool big = page == 10;
        // On pages 1 to 9 the body's metal changes with each page and the band's every three
        // pages: index 7 is page 3, so a gold body with a bronze band. On page 10 the body follows
        // the slot and the band is gold.
        art::Metal body = big ? metalOf(slot - 1) : metalOf((page - 1) % 3);
        art::Metal band = big ? art::Metal::Gold : metalOf((page - 1) / 3);
        look = i == Cups::kCups ? art::unwonTrophyTexture() : art::trophyTexture(body, band);
        return look;
    };
    // The meshes are made the first time the screen opens; until then the stage stays out of the world.
    Cups* c = &cups;
    // Adds renderers without looking for earlier ones, so it is meant for a single call. It keeps
    // a plain pointer to the component that stores it, so that component must stay where it is in
    // memory.
    cups.dressStage = [c] {
        Material stone;
        stone.color = Color(1, 1, 1);
        if (c->Podium_Big) c->Podium_Big->add<MeshRenderer>(art::podiumMesh(), stone).castShadows = false;
        Material metal;
        metal.color = Color(1, 1, 1);
        metal.emissive = Color(0.08f, 0.07f, 0.05f, 0);
        // Each cup starts with the unwon look; a won cup needs its own image from textureOf put on
        // afterwards.
        metal.texture = c->textureOf ? c->textureOf(Cups::kCups) : ImagePtr{};
        for (int n = 1; n <= Cups::kCups; ++n)
            if (Object* cup = c->kupalarDizisi[n - 1].get()) {
                int slot = (n - 1) % 3 + 1;
                bool big = (n + 2) / 3 == 10;
                cup->add<MeshRenderer>(art::trophyMesh(slot, big), metal).castShadows = false;
            }
    };
    Object& camObj = s.create("CupsCamera", &root);
    camObj.setLocalPosition(kCameraAt);
    camObj.setLocalRotation(lookRotation(kLookAt - kCameraAt));
    auto& cam = camObj.add<Camera>();
    cam.fieldOfView = 28;
    cam.target = RenderTarget::make(static_cast<int>(kViewSize.x) * kTargetScale,
                                    static_cast<int>(kViewSize.y) * kTargetScale);
    cam.depth = -1;
    cam.skyTop = Color::hex(0x5B3FA8);
    cam.skyBottom = Color::hex(0xF2C46B);
    // The camera is switched off by itself as well as through the inactive root, so showing the
    // stage takes both: the root active and the camera enabled.
    cam.setEnabled(false);
    cups.uicam = camObj;
    root.setActive(false);
    return cam;
}

// Where a point of the stage shows in the view, in the view's units.
Vec2 onView(const Camera& cam, Vec3 local) {
    // worldToCanvas() answers in the target's pixels, so the result is scaled back to the view's
    // units, in which the tap places are laid out.
    Vec3 p = cam.worldToCanvas(kStageSpot + local);
    return Vec2(p.x, p.y) / static_cast<float>(kTargetScale);
}

void cupsScreen(Scene& s, Object& ui, Cups& cups, CareerScreens& shell) {
    const Vec2 size{1180, 640};
    auto p = careerScreen(s, ui, "cupsPanelGuncel", "career.cups", size);
    Object& viewObj = s.create("cupsView", p.body);
    viewObj.setLocalPosition({0, 45, 0});
    auto& view = viewObj.add<TargetView>();
    view.size = kViewSize;
    cups.cupsView = viewObj;
    shell.cupsPanelGuncel = *p.root;
    careerClose(s, p, "cupsCloseButton", size).button->onClick(shell, &CareerScreens::closeCupsModeScreen);
    // The gold bar hangs on the card, not on the body, near its upper left corner: -590 + 150 and
    // 320 - 42 give (-440, 278).
    Object& card = *p.body->parent();
    Object& goldbarCups =
        kit::group(s, card, "goldbarCups", {{-size.x / 2 + 150, size.y / 2 - 42}, {220, 56}});
    goldDoor(*kit::goldBar(s, goldbarCups, "cupsGoldBar", {{0, 0}, {220, 56}}).parent(), *shell.m,
             &soccer::MainScript::cupsInGoldPanelOpen);
    cups.goldbarCups = closedPanel(goldbarCups);
    // The scene must already hold an object called "goldBar" when this runs, since the result of
    // the search is used at once.
    cups.goldbar_righttop = *s.find("goldBar");

    // The stage has to come before the tap places, because they are computed from its camera and
    // its target.
    Camera& cam = stage(s, cups);
    view.target = cam.target;
    // A tap place over each cup: a press there casts the camera's ray through it.
    for (int slot = 1; slot <= 3; ++slot) {
        // The three places are worked out once, at half the height of an ordinary cup, and serve
        // all pages, since a slot's step never moves.
        float h = art::trophyHeight(slot, false);
        Vec2 at = onView(cam, {art::podiumStepX(slot), art::podiumStepTop(slot) + h / 2, 0});
        Object& hit = kit::group(s, viewObj, "cupSlot" + std::to_string(slot), {at, {250, 300}}, true);
        Object* hp = &hit;
        Cups* cp = &cups;
        // The centre is read at the moment of the press, so it is right even if the view has moved
        // since it was built.
        hit.add<Button>().onClick([cp, hp] {
            if (auto* w = hp->get<Widget>()) cp->tapAt(w->canvasCenter());
        });
    }
    auto prev =
        kit::button(s, *p.body, "cupsPrevPage", art::kPanel, "", {{-538, 45}, {60, 110}}, art::Icon::Left);
    prev.button->onClick(cups, &Cups::prevPageMode);
    cups.prevbutton = *prev.root;
    auto next =
        kit::button(s, *p.body, "cupsNextPage", art::kPanel, "", {{538, 45}, {60, 110}}, art::Icon::Right);
    next.button->onClick(cups, &Cups::nextPageMode);
    cups.nextbutton = *next.root;
    inkSay(s, *p.body, "cupsHint", "career.tapCup", 24, {{0, -200}, {900, 34}});
    cups.cupsConter = ink(s, *p.body, "cupsConter", "1 / 10", 30, {{0, -240}, {200, 40}});

    // The reward view's badges and explanation.
    Object& goldBadge =
        kit::sprite(s, *p.body, "cupsGoldd", {}, {{-400, 150}, {200, 70}}, art::kInk.withAlpha(0.85f));
    goldBadge.get<Sprite>()->setArt(Engine::current().system<Widgets>().art().pill);
    cups.cupsGoldText = coinAmount(s, goldBadge, "cupsGoldText", "0", {{0, 0}, {170, 50}}, art::kGold);
    cups.cupsGoldd = goldBadge;
    goldBadge.setActive(false);
    Object& xpBadge =
        kit::sprite(s, *p.body, "cupsXpp", {}, {{400, 150}, {200, 70}}, art::kInk.withAlpha(0.85f));
    xpBadge.get<Sprite>()->setArt(Engine::current().system<Widgets>().art().pill);
    cups.cupsXpText = xpAmount(s, xpBadge, "cupsXpText", "0", {{0, 0}, {180, 50}}, Color::hex(0xB8F58A));
    cups.cupsXpp = xpBadge;
    xpBadge.setActive(false);

    // The sheet spans y from -265 to -95, so it lies across the hint at -200 and the page counter
    // at -240.
    Object& info =
        kit::sprite(s, *p.body, "cupsInformationGuncel", {}, {{0, -180}, {1060, 170}}, art::kPaper);
    info.get<Sprite>()->setArt(Engine::current().system<Widgets>().art().panel);
    info.get<Widget>()->collider = true;
    cups.cupsInformationGuncel = info;
    // Both components keep the same sheet: its close button calls the shell, its claim button
    // calls Cups.
    shell.cupsInformationGuncel = info;
    cups.cupsExplanationHeaderText = kit::label(s, info, "cupsExplanationHeaderText", "", 34,
                                                {{-150, 45}, {640, 50}}, Color::hex(0x8E5BD8));
    cups.cupsExplanationText = ink(s, info, "cupsExplanationText", "", 26, {{-150, -22}, {680, 90}});
    auto claim = kit::textButton(s, info, "claimReward", art::kGold, "career.claim", {{330, 0}, {230, 84}},
                                 art::Icon::Gift, 36);
    claim.button->onClick(cups, &Cups::claimRewardClick);
    cups.claimReward = *claim.root;
    claim.root->setActive(false);
    // Takes the same spot as the claim button. Both start inactive, and at most one should show at
    // a time.
    Object& claimed = kit::sprite(s, info, "claimReward2", {}, {{330, 0}, {230, 70}}, Color::hex(0x9AA3B0));
    claimed.get<Sprite>()->setArt(Engine::current().system<Widgets>().art().pill);
    kit::say(s, claimed, "ClaimedWord", "career.claimed", 30, {{0, 0}, {200, 50}});
    cups.claimReward2 = claimed;
    claimed.setActive(false);
    kit::button(s, info, "cupExplanationClose", art::kStop, "", {{505, 60}, {64, 64}}, art::Icon::Close)
        .button->onClick(shell, &CareerScreens::closeCupsExplanationModeScreen);
    closedPanel(info);
    closedPanel(*p.root);
}

// The banner of a cup just won, above every screen; it waits over the top edge
// and comes down between a match's score bar and its goal banner, hiding neither.
void winBanner(Scene& s, Object& ui) {
    // The holder sits 60 below the top edge and the banner 145 above the holder, so its centre is
    // 85 above the edge. With a height of 64 its lower side still clears the edge by 53.
    Object& holder = kit::group(s, ui, "winACupHolder", {{0, -60}, {10, 10}, Anchor::Top});
    Object& banner = kit::sprite(s, holder, "winACup", {}, {{0, 145}, {560, 64}}, art::kGold);
    banner.get<Sprite>()->setArt(Engine::current().system<Widgets>().art().pill);
    kit::sprite(s, banner, "BannerCup", art::icon(art::Icon::Trophy, Color(1, 1, 1)), {{-215, 0}, {52, 52}});
    Object& word = kit::say(s, banner, "BannerWord", "career.cupWon", 32, {{35, 2}, {420, 48}});
    word.get<Label>()->outlineColor = Color::hex(0x8A5A00);
}

}  // namespace

void buildCupScreens(Scene& s, Wiring& w, CareerWiring& c) {
    Object& ui = *w.ui;
    Cups& cups = *c.cups;
    // Keys of the table: the component shows them in the language of the moment.
    cups.wonPrefix = "career.cupWonPrefix";
    // List index n - 1 belongs to cup n, so index 0 holds "cup.1.header" and the first table row.
    // The table needs at least kCups rows. Entries are appended, so a second run on the same
    // component would double the lists.
    for (int n = 1; n <= Cups::kCups; ++n) {
        cups.cupsExplanationHeader.push_back("cup." + std::to_string(n) + ".header");
        cups.cupsExplanation.push_back("cup." + std::to_string(n) + ".text");
        cups.cupsGold.push_back(cupRows()[n - 1].gold);
        cups.cupsXp.push_back(cupRows()[n - 1].xp);
    }
    cupsScreen(s, ui, cups, *c.shell);
    winBanner(s, ui);
}

}  // namespace qb::content::soccerscene
