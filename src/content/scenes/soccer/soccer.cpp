/*
 * Builds the whole soccer scene in one pass: physics settings, the script objects, the pitch,
 * players, ball, cameras and screens. One Wiring record travels through the builders, which leave
 * pointers in it for the later ones. The order therefore matters: the ball takes its players from
 * the record, the cameras take the ball and players, and the last steps look up screen objects by
 * name. Sound clips are filled in by tasks that run later, not during the build. During play a
 * small component here fades the match-only widgets in, following the match script's attack flags.
 */
#include "content/scenes/soccer/soccer.h"

#include <set>

#include "content/tables/online_soccer_texts.h"

#include "content/art/kits.h"
#include "content/art/palette.h"
#include "content/scenes/soccer/soccer_parts.h"
#include "content/sounds/sounds.h"
#include "content/tables/soccer_texts.h"
#include "content/tables/text_table.h"
#include "content/widgets/widget_kit.h"
#include "menu/advert_wrappers.h"
#include "menu/effect_controller.h"
#include "platform/audio/sound_source.h"
#include "platform/core/engine.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/scene/scene.h"
#include "platform/ui/label.h"
#include "platform/ui/localization.h"
#include "platform/ui/sprite.h"
#include "platform/ui/widget.h"
#include "soccer/career/career_hooks.h"
#include "soccer/career/kit_screen.h"
#include "soccer/career/level.h"
#include "soccer/career/main_menu_script.h"
#include "soccer/career/open_box.h"
#include "soccer/match/crowd_control.h"
#include "soccer/match/fps_display.h"
#include "soccer/match/main_script.h"
#include "soccer/match/player_ai.h"
#include "soccer/match/soccer_names.h"
#include "soccer/online/online_hooks.h"

namespace qb::content {
namespace {
using namespace soccerscene;

// Shows its widget only while a match runs: the score bar, the pause button.
class MatchOnly : public ComponentOf<MatchOnly> {
public:
    // Set at the end of buildSoccer; while it is empty, onFrame leaves the widget's alpha as it
    // stands.
    Ref<soccer::MainScript> m;
    void onFrame() override {
        auto* w = object().get<Widget>();
        if (!w || !m) return;
        bool on = m->blueAttacking || m->redttacking;
        // Switching off is instant, but switching on starts from at least 0.01 and keeps whatever
        // alpha the fade has already reached.
        w->alpha = on ? std::max(w->alpha, 0.01f) : 0;
        // Adds 4 per second of real time, not game time: from 0.01 to full takes about a quarter
        // of a second.
        if (on && w->alpha < 1) w->alpha = std::min(1.0f, w->alpha + time().realDeltaTime * 4);
    }
};

void sounds(Scene& s) {
    Object& fx = s.create("effectSource");
    fx.setTag(soccer::kTagEffectSource);
    fx.add<SoundSource>();
    fx.add<menu::effectController>();
    // The controller's clips are assigned by this task, so code that runs before it must not count
    // on them.
    fx.add<AfterFirstFrame>().task = [](Object& o) {
        auto& e = *o.get<menu::effectController>();
        e.Click = sounds::click();
        e.Jump = sounds::jump();
        e.potayaCarpma = sounds::postHit();
        e.bigwin = sounds::bigWinGold();
        e.cspend = sounds::coinSpend();
        e.kafaPunch = sounds::punch(1);
        e.hakemDudukKisa = sounds::whistleShort();
        e.hakemDudukMacSonu = sounds::whistleLong();
        e.multiClick = sounds::click();
        e.popInst = sounds::pop();
        e.popTake = sounds::pop();
        e.jumpDownSound = sounds::footstep();
        e.swooshBacak1 = sounds::whoosh();
        e.punchs = {sounds::punch(0), sounds::punch(1), sounds::punch(2)};
    };
    Object& music = s.create("musicSource");
    auto& src = music.add<SoundSource>();
    src.loop = true;
    src.volume = 0.35f;
    // The source is enabled before it has a clip, so this flag cannot start the music by itself
    // the first time.
    src.playOnEnable = true;
    // Until the music is made its source plays nothing.
    music.add<AfterFirstFrame>().task = [](Object& o) {
        auto* src = o.get<SoundSource>();
        src->clip = sounds::partyMusic();
        // The enabling has already passed, so playback is started by hand. If the source is off at
        // this moment the clip is kept, and playOnEnable starts it when the source comes on.
        if (src->activeAndEnabled()) src->play();
    };
}

// Three rigs: the high side view, the view behind the attacking keeper, and a
// wide fixed view of the whole street.
void cameras(Scene& s, Wiring& w) {
    struct Rig {
        const char* name;
        const char* camId;
        Vec3 at, euler;
        float fov;
    };
    // The order of the rows is fixed by the code below: row 0 becomes cam1_ and stays active, rows
    // 1 and 2 become cam2_ and cam3_ and start switched off.
    const Rig rigs[] = {{soccer::kMainCamera, "ChaseCam1", {14.4f, 12.7f, -13.12f}, {36, -52, 0}, 42},
                        {"KeeperCamera", "inGameCam1", {2.84f, 4.587f, -9.4f}, {22, -18, 0}, 60},
                        {"WideCamera", "Wide", {19, 9, 0}, {22, -90, 0}, 50}};
    std::array<Object*, 3> objs{};
    for (int i = 0; i < 3; ++i) {
        Object& o = s.create(rigs[i].name);
        o.setPosition(rigs[i].at);
        o.setEuler(rigs[i].euler);
        auto& c = o.add<Camera>();
        c.fieldOfView = rigs[i].fov;
        // All bits set but one: the camera draws every layer except the one for objects that only
        // cast shadows.
        c.layerMask = ~(1u << kShadowOnlyLayer);
        c.skyTop = Color::hex(0x4A9BE8);
        c.skyBottom = Color::hex(0xFFE3B8);
        auto& d = o.add<soccer::FPSDisplay>();
        d.camId = rigs[i].camId;
        d.soccerBall = w.ball;
        // Slots 0 and 1 are the blue players and 2 and 3 the red ones, as buildBall also reads
        // them, so each camera gets the first of each side.
        d.blue1 = w.players[0];
        d.red1 = w.players[2];
        objs[i] = &o;
    }
    // Made after the rigs, so a second pass hands it to their displays; the main script shares the
    // same object.
    Object& holder = s.create("SoundSources");
    for (auto* o : objs) o->get<soccer::FPSDisplay>()->soundSources_ = holder;
    w.main->cam1_ = *objs[0];
    w.main->cam2_ = *objs[1];
    w.main->cam3_ = *objs[2];
    w.main->soundSources_ = holder;
    // Leaves one camera active at the start.
    objs[1]->setActive(false);
    objs[2]->setActive(false);
}

}  // namespace

void buildSoccer(Scene& s) {
    Engine& engine = s.engine();
    const SoccerTuning& t = engine.shared<SoccerTuning>();
    Physics& physics = engine.system<Physics>();
    physics.setGravity({0, -t.gravity, 0});
    physics.setSubSteps(4);
    physics.setSolverIterations(10);
    physics.setSplitImpulsePenetrationThreshold(0);
    // The texts, and the language kept from the last run, before the first badge or label is made.
    addSoccerTexts(engine.system<Localization>());
    useStoredLanguage(engine);

    Wiring w;
    Object& mainObj = s.create(soccer::kMainObj);
    w.main = &mainObj.add<soccer::MainScript>();
    w.main->_timeScale = t.timeScale;
    soccer::attachCareer(*w.main);
    soccer::attachOnline(*w.main);
    w.kits = &mainObj.add<soccer::KitScreen>();
    // Kit textures are asked for by list and kit number when the screen wants one, so none has to
    // be made here.
    w.kits->formalar = [](int list, int kit) { return art::kitTexture(list, kit); };
    Object& depot = s.create(soccer::kPluginDeposu);
    depot.add<soccer::Player_AI>();
    w.crowd = &depot.add<soccer::crowdControl>();
    w.level = &depot.add<soccer::Level>();
    w.bags = &depot.add<soccer::openBox>();
    // Level and main script are linked here by hand, once all the components exist; the builders
    // below receive them through the record.
    w.level->openBox_ = w.bags;
    w.main->l = w.level;
    depot.add<menu::adsManager>();
    sounds(s);

    Object& sun = s.create("Sun");
    sun.setRotation(lookRotation({-0.55f, -1, 0.35f}));
    auto& light = sun.add<Light>();
    light.shadowCenter = {0, 0, 0};
    light.shadowExtent = 16;

    buildPitch(s, w, t);
    // All four players come before buildBall, which copies their pointers into the ball's script
    // and gives each player the ball.
    for (int i = 0; i < 4; ++i) buildPlayer(s, w, t, i);
    buildBall(s, w, t);
    // Must follow buildBall: that sets w.powerUps, and without it no templates are built.
    buildPowerUpTemplates(s, w);
    cameras(s, w);

    Object& ui = kit::canvas(s);
    w.ui = &ui;
    buildMatchScreens(s, w);
    buildMenuScreens(s, w);
    buildCareerScreens(s, w);
    buildOnlineScreens(s, w);
    buildLeagueScreens(s, w);
    for (const char* n : {"ScoreBar", "pauseButton", "cameraButton"})
        if (Object* o = s.find(n)) o->add<MatchOnly>().m = *w.main;

    // The texts that the online screens set as they stand show in the player's language.
    addOnlineSoccerTexts(s.engine().system<Localization>());
    // Gathered after all the screen builders have run, so that their labels under the canvas are
    // in the list.
    std::vector<Label*> labels;
    ui.getAllInChildren(labels, true);
    // Labels built empty hold names and scores, which stay as they come, apart from
    // these few that the online code fills with its own words.
    static const std::set<std::string, std::less<>> kWordsLater = {
        "searchingPlayer_mp", "searchingPlayer_mpS",     "RematchRequestLabel",
        "RematchResultLabel", "netProblemDetectedLabel", "netProblemResultLabel"};
    // A label with text is translated; an empty one is not, unless its name is in the set. An
    // empty "RematchRequestLabel" is therefore translated, while an empty label for a player's
    // name is left alone.
    for (Label* l : labels) l->translate = !l->text().empty() || kWordsLater.count(l->object().name()) > 0;

    soccer::MainScript& m = *w.main;
    // A template for the coins that fly: transparent and inactive, so it does not show itself.
    Object& coin = kit::sprite(s, ui, "CoinSprite", art::coinFrame(1), {{0, 0}, {56, 56}});
    coin.get<Widget>()->alpha = 0;
    m.coinPrefab1 = coin;
    m.coins.coinTemplate = coin;
    m.coins.family.leadWait = 0.5;
    m.coins.family.coinInterval = 0.25;
    soccer::MainScript* mp = &m;
    // Holds a pointer to the script that owns this callback, and looks the sound controller up at
    // each call; if there is none, the opening is silent.
    m.coins.openingSound = [mp](int) {
        if (auto* fx = menu::effectController::find(mp->engine())) fx->bigwingold();
    };
    coin.setActive(false);
    Object& xp = kit::sprite(s, ui, "XpSprite", art::icon(art::Icon::Star, art::kGo), {{0, 0}, {60, 60}});
    xp.get<Widget>()->alpha = 0;
    xp.setActive(false);
    m.xpPrefab1 = xp;
    m.goldBarAnimsBaslangic[0] = ui;
    // The lookup is used without a check, so the screen builders above must have made "goldBar".
    m.goldBarAnimsBitis[0] = *s.find("goldBar");
    // Emptied first so that the list holds exactly frames 1 to 8, in order.
    w.menu->goldSprites.clear();
    for (int k = 1; k <= 8; ++k) w.menu->goldSprites.push_back(art::coinFrame(k));
    if (Object* c = s.find("goldCoin")) w.menu->goldSpriteObjList.push_back(*c);
}

}  // namespace qb::content
