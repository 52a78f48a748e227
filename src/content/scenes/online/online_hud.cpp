// The online scenes' screen: seat buttons, the countdown, the ping and chat, the
// round banner, the taunts and the end panel with its rematch request.
#include "content/scenes/online/online_hud.h"

#include "content/art/icons.h"
#include "content/art/palette.h"
#include "content/scenes/party/party_hud.h"
#include "content/sounds/sounds.h"
#include "content/tables/lobby_texts.h"
#include "content/widgets/widget_kit.h"
#include "menu/advert_wrappers.h"
#include "online/game_manager.h"
#include "online/ui_chat.h"
#include "platform/audio/sound_source.h"
#include "platform/core/engine.h"
#include "platform/net/network.h"
#include "platform/net/network_object.h"
#include "platform/scene/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/input_field.h"
#include "platform/ui/label.h"
#include "platform/ui/localization.h"
#include "platform/ui/widget.h"
#include "platform/ui/widget_access.h"

namespace qb::content {
namespace {
using kit::Place;
// Fixed network ids, the same in every device's build of the scene. The run's finish banner takes
// 3, so a further fixed id has to differ from all three.
constexpr std::uint32_t kGameObjectId = 1;
constexpr std::uint32_t kChatObjectId = 2;
constexpr float kSeatButton = 150;
constexpr Vec2 kCornerInset{110, 110};
// Index k stands for seat k + 1, in the order blue, red, green, yellow. kWins, kWinTitles and the
// seat colours are read with the same index, so the orders must stay alike.
const char* const kSeatButtonNames[] = {
    "Multiplayer_BlueButton_onePlayer1", "Multiplayer_RedButton_onePlayer2",
    "Multiplayer_GreenButton_onePlayer3", "Multiplayer_YellowButton_onePlayer4"};
const char* const kWins[] = {"BlueWins", "RedWins", "GreenWins", "YellowWins"};
const char* const kWinTitles[] = {"online.blueWins", "online.redWins", "online.greenWins",
                                  "online.yellowWins"};

// Hands the same object back, so that a build call can be wrapped in it and stored in one
// expression.
Object& hidden(Object& o) {
    o.setActive(false);
    return o;
}

// A label or a button's label that shows a text of the table in the language chosen.
Object& keyed(Object& o, const std::string& key) {
    ui::setKey(o, key);
    return o;
}
// A button may come without a label; then there is nothing to translate and the parts pass through
// unchanged.
kit::ButtonParts keyed(kit::ButtonParts b, const std::string& key) {
    if (b.label) ui::setKey(*b.label, key);
    return b;
}

}  // namespace

// One set of offsets serves all four corners: each is multiplied by the corner's inward direction,
// whose parts are 1 or -1. Every object built here is also stored in gm, in slots that count from
// 0 while the object names count from 1.
void onlineSeatButtons(Scene& s, Object& ui, online::GameManager& gm, bool sumo) {
    for (int k = 0; k < online::GameManager::kSeats; ++k) {
        const SeatCorner& c = seatCorner(k + 1);
        // Seat 1 has corner 3, the bottom right, with the inward direction (-1, 1). Its button
        // stands at (-110, 110) from that corner, its score box at (-250, 110) and its arrow at
        // (-110, 230).
        Vec2 d = cornerInward(c.anchorCorner);
        Place at{kCornerInset * d, {kSeatButton, kSeatButton}, cornerAnchor(c.anchorCorner)};
        auto b = kit::roundButton(s, ui, kSeatButtonNames[k], art::kSeatColors[k], "", at, c.key);
        gm.seatButtons[static_cast<std::size_t>(k)] = b.root;
        // A runner flips on a touch anywhere, the button included; a wrestler walks while it is held.
        if (sumo) {
            // k is copied into the handlers because the loop variable is gone when a press comes.
            // gm is held by reference, so the controller has to live as long as the buttons.
            b.button->onPress([&gm, k] { gm.seatPress(k); });
            b.button->onRelease([&gm, k] { gm.seatRelease(k); });
            Object* score = nullptr;
            // The box gives out the object that shows the number through the last argument, and gm
            // keeps that object, not the box. For the run these slots are not filled here.
            kit::scoreBox(s, ui, "Score" + std::to_string(k + 1),
                          {kCornerInset * d + Vec2(d.x * 140, 0), {74, 62}, at.anchor}, &score);
            gm.sumoScoreUIObects[static_cast<std::size_t>(k)] = score;
        }
        Object& arrow =
            keyed(kit::label(s, ui, "TutorialArrow" + std::to_string(k + 1), "", 40,
                             {kCornerInset * d + Vec2(0, d.y * 120), {140, 60}, at.anchor}, art::kGold),
                  "online.you");
        gm.tutorialArrowIcons[static_cast<std::size_t>(k)] = hidden(arrow);
        Object& out = keyed(
            kit::label(s, ui, "FailLabel" + std::to_string(k + 1), "", 54,
                       {kCornerInset * d + Vec2(d.x * 150, d.y * 70), {200, 70}, at.anchor}, art::kStop),
            "online.out");
        gm.failIndicators[static_cast<std::size_t>(k)] = hidden(out);
    }
}

// The shade starts active, so the scene opens on the waiting text. The signs are its siblings, not
// its children: hiding the shade leaves them alone, and being made after it they lie over it.
void onlineCountdown(Scene& s, Object& ui, online::GameManager& gm) {
    Object& shade = kit::veil(s, ui, "StarterShadow", 0.45f);
    // Above the ring, clear of the chat on the left.
    keyed(kit::label(s, shade, "playersWaitin", "", 54, {{0, 150}, {760, 90}}), "online.waiting");
    // Nobody may come: the way back to the menu while the room fills.
    auto leave =
        keyed(kit::button(s, shade, "waitingLeaveButton", art::kStop, "LEAVE", {{0, -150}, {300, 90}}),
              "online.leave");
    leave.button->onClick(gm, &online::GameManager::Forfeit);
    gm.StarterShadow = shade;
    // Pointers to the controller's four fields, in the order of the texts, let one loop build and
    // store all the signs.
    Ref<Object>* signs[] = {&gm.StarterTimer, &gm.StarterTimer_, &gm.StarterTimer__, &gm.StarterTimerGO};
    const char* texts[] = {"3", "2", "1", "GO!"};
    for (int k = 0; k < 4; ++k) {
        Object& sign = kit::label(s, ui, std::string("StarterTimer") + texts[k], texts[k], 220,
                                  {{0, 30}, {600, 260}}, k == 3 ? art::kGo : art::kGold);
        // The digits need no translation; only the last sign takes a key.
        if (k == 3) keyed(sign, "online.go");
        // A sign is both inactive and scaled to nothing, so making it active is not enough to show
        // it: its scale has to be raised too.
        sign.setLocalScale(Vec3(0));
        *signs[k] = hidden(sign);
    }
}

// The titles, buttons and reward are children of the veil and appear with it. The rematch request
// panel hangs on the canvas instead, so it can show without the end panel, and it is made later to
// lie over it.
void onlineEndPanel(Scene& s, Object& ui, online::GameManager& gm) {
    Object& veil = kit::veil(s, ui, "EndGamePanel", 0.6f);
    gm.endgamePanel = hidden(veil);
    // The four titles share one place, so at most one should be active. None is stored in gm; the
    // object names in kWins tell them apart.
    for (int k = 0; k < 4; ++k)
        hidden(keyed(kit::label(s, veil, kWins[k], "", 96, {{0, 238}, {900, 120}}, art::kSeatColors[k]),
                     kWinTitles[k]));
    kit::label(s, veil, "winnerNameLabel", "", 50, {{0, 140}, {800, 70}});
    // The column stands high enough for the reward to rest above the taunt buttons,
    // which stay at the window's bottom.
    auto menu = keyed(kit::button(s, veil, "menuButtonEndGame", art::kGo, "MENU", {{0, 10}, {380, 96}}),
                      "online.menu");
    menu.button->onClick(gm, &online::GameManager::endGameZuq);
    auto rematch =
        keyed(kit::button(s, veil, "rematchButtonEndGame", art::kOnline, "REMATCH", {{0, -95}, {380, 96}}),
              "online.rematch");
    rematch.button->onClick(gm, &online::GameManager::RematchRequestMenuIn);
    gm.rematchButton = rematch.root;
    // The winner's reward, shown on his device only.
    Object& gold = hidden(kit::group(s, veil, "goldEndGame", {{0, -195}, {380, 90}}));
    kit::sprite(s, gold, "Coin", art::coinFrame(1), {{-70, 0}, {80, 80}});
    kit::label(s, gold, "Amount", "+" + std::to_string(online::GameManager::kWinGold), 60,
               {{40, 0}, {160, 80}}, art::kGold);

    // The panel holds two sets of widgets in the same places. The request set (label, counter,
    // accept, decline) starts visible, the result set (result label, status, back) hidden. Accept
    // covers x from -280 to -20 and back from -130 to 130 in the same row, so one set must be
    // hidden before the other is shown.
    auto panel = kit::panel(s, ui, "MultiRematchRequestPanelMain", "REMATCH", {{0, 0}, {720, 380}});
    // The panel may come without a title object, so it is checked before it gets its key.
    if (panel.title) keyed(*panel.title, "online.rematch");
    gm.rematchPanel = hidden(*panel.root);
    gm.rematchLabel =
        kit::label(s, *panel.body, "RematchRequestLabel", "", 36, {{0, 60}, {640, 60}}, art::kInk);
    gm.rematchCounter =
        kit::label(s, *panel.body, "RematchRequestCounter", "", 60, {{0, -10}, {200, 70}}, art::kInk);
    auto yes = keyed(
        kit::button(s, *panel.body, "rematchAcceptButton", art::kGo, "ACCEPT", {{-150, -110}, {260, 84}}),
        "online.accept");
    yes.button->onClick(gm, &online::GameManager::localAcceptRematchRequest);
    auto no = keyed(
        kit::button(s, *panel.body, "rematchDeclineButton", art::kStop, "DECLINE", {{150, -110}, {260, 84}}),
        "online.decline");
    no.button->onClick(gm, &online::GameManager::localDeclineRematchRequest);
    gm.rematchAccept = yes.root;
    gm.rematchDecline = no.root;
    gm.RematchResultLabel =
        hidden(kit::label(s, *panel.body, "RematchResultLabel", "", 36, {{0, 60}, {640, 60}}, art::kInk));
    gm.RematchRequestStatus =
        hidden(kit::label(s, *panel.body, "RematchRequestStatus", "", 40, {{0, -10}, {640, 60}}, art::kGo));
    auto back = keyed(
        kit::button(s, *panel.body, "RematchRequestBackButton", art::kStop, "BACK", {{0, -110}, {260, 84}}),
        "lobby.back");
    back.button->onClick(gm, &online::GameManager::RematchRequestMenuOutDeclined);
    gm.RematchRequestBackButton = hidden(*back.root);
}

namespace {
// The room's chat on the left edge, between the seats: lines climb from above the typing field.
void onlineChat(Scene& s, Object& ui) {
    // The width is shared by the group, the history, the typing field and the chat's line width,
    // so that lines break where the field ends. Centred 240 from the window's left edge, the
    // column covers 40 to 440.
    constexpr float kWidth = 400;
    Object& chat = kit::group(s, ui, "UIGameChat", {{240, 10}, {kWidth, 2}, Anchor::Left});
    Object& back = kit::sprite(s, chat, "ChatBackground", nullptr, {{0, -2}, {kWidth + 24, 2}}, art::kInk);
    // With the pivot at the bottom middle, the -2 above places the lower edge. A greater height
    // then extends the background upward, away from the typing field below.
    back.get<Widget>()->pivot = {0.5f, 0};
    back.get<Widget>()->alpha = 0.55f;
    Object& lines = kit::group(s, chat, "ChatHistory", {{0, 0}, {kWidth, 2}});
    Object& typing = s.create("ChatInput", &chat);
    typing.setLocalPosition({0, -34, 0});
    auto& field = typing.add<InputField>();
    field.size = {kWidth, 44};
    field.collider = true;
    field.boxColor = Color(1, 1, 1, 0.85f);
    field.maxLength = 80;
    field.placeholder = "online.chatHint";  // a key: the hint follows the language
    chat.add<net::NetworkObject>().id = kChatObjectId;
    // The chat component reaches its field, background and history through the references set
    // below, so those objects are built first.
    auto& c = chat.add<online::UIGameChat>();
    c.lineWidth = kWidth;
    c.input = field;
    c.background = back;
    c.history = lines;
    c.destroyIfOffline = false;
    chat.add<SoundSource>();
    c.notificationSound = sounds::pop();
}

}  // namespace

// Gives gm the objects it has to change during a match; the chat and the fade are built without a
// reference in gm. Without taunts the two taunt references are not set here, so code that uses
// them has to allow for empty ones.
void onlineTopBar(Scene& s, Object& ui, online::GameManager& gm, bool taunts) {
    gm.serverPingText = keyed(kit::label(s, ui, "serverPingText", "", 24, {{0, -24}, {420, 36}, Anchor::Top}),
                              "online.connecting");
    // Waits outside the window: 700 wide and centred on -1500, its right edge is at -1150, while a
    // canvas 1280 wide ends at -640.
    Object& banner = kit::label(s, ui, "scoredInfoLabel", "", 64, {{-1500, 0}, {700, 100}});
    gm.scoredInfoLabel = banner;
    if (taunts) {
        auto laugh = kit::button(s, ui, "laughTauntButton", Color(0.8f, 0.93333334f, 0.28627452f), ":D",
                                 {{-90, 70}, {150, 80}, Anchor::Bottom});
        laugh.button->onClick(gm, &online::GameManager::makeTaunt_0);
        auto angry = kit::button(s, ui, "angryTauntButton", Color(1, 0.13725491f, 0), "!!",
                                 {{90, 70}, {150, 80}, Anchor::Bottom});
        angry.button->onClick(gm, &online::GameManager::makeTaunt_1);
        gm.laughTauntButton = laugh.root;
        gm.angryTauntButton = angry.root;
    }
    Object& message = kit::label(s, ui, "onlineMessage", "", 36, {{0, 160}, {1000, 60}}, art::kStop);
    gm.messageLabel = hidden(message);

    onlineChat(s, ui);
    // Right of the ping line, at the window's top in windows of any height; the coins set
    // off from the middle and fly to wherever it stands.
    Object& bar = kit::goldBar(s, ui, "GoldBar", {{355, -55}, {190, 56}, Anchor::Top});
    // Added to a list, not assigned, so a scene may have more than one gold display.
    gm.goldTextObjects.push_back(bar);
    Object& coin = kit::sprite(s, ui, "CoinTemplate", art::coinFrame(1), {{0, 0}, {54, 54}});
    // The template itself stays hidden; its copies start out at this faint alpha.
    coin.get<Widget>()->alpha = 0.2f;
    gm.coinPrefab1 = hidden(coin);
    // Fully opaque but inactive, so the scene opens uncovered.
    hidden(kit::veil(s, ui, "blackFadeEffect", 1));
}

// Has to run before the other screen functions, which take the controller it returns and use text
// keys that the first line adds. The scene's object owns the controller; callers only borrow it.
online::GameManager& onlineGame(Scene& s, Object& camera) {
    addLobbyTexts(s.engine().system<Localization>());
    s.create("_Scene").add<menu::AdManager_Video>();
    Object& game = s.create("Game");
    game.add<net::NetworkObject>().id = kGameObjectId;
    auto& gm = game.add<online::GameManager>();
    gm.MainCam = camera;
    gm.s = game.add<SoundSource>();
    gm.clickSound = sounds::click();
    gm.gameClickSound = sounds::seatClick();
    gm.startTimerCd = sounds::countdownTick();
    gm.playStartScoreSound = sounds::startHorn();
    gm.endGameSound = sounds::endGame();
    gm.bigWinGoldSound2 = sounds::bigWinGold();
    gm.taunt_Laugh = {sounds::pop(), sounds::jump()};
    gm.taunt_Angry = {sounds::punch(0), sounds::bump()};
    return gm;
}

// Without a network system nothing is registered and the scene is still built.
void registerColoredObject(Engine& engine) {
    auto* n = engine.findSystem<net::Network>();
    if (!n) return;
    // The creator keeps the engine, not the scene: it may be called after the scene has changed,
    // and so looks up the current one each time.
    Engine* e = &engine;
    // The creation function "ColoredObject": a copy of the template at the given pose.
    n->registerCreator("ColoredObject", [e](const net::CreatedObject& o) -> Object* {
        // The first argument must be the position and the second the rotation; further ones are
        // ignored. Returning null means that no object was made.
        if (!e->hasScene() || o.args.size() < 2) return nullptr;
        // The arguments come with the creation message, so their types are checked here: get_if
        // gives null for another type where std::get would throw.
        const auto* at = std::get_if<Vec3>(&o.args[0]);
        const auto* turn = std::get_if<Quat>(&o.args[1]);
        Object* tmpl = e->scene().find(o.prefab);
        // Templates are kept inactive, so an active object of that name is taken for something
        // else and not copied.
        if (!at || !turn || !tmpl || tmpl->active()) return nullptr;
        // A rotation that is not of unit length would distort the copy, so it is normalized first;
        // GLM turns one of zero length into no rotation.
        Object& copy = e->scene().instantiate(*tmpl, *at, glm::normalize(*turn));
        // The copy of an inactive template is inactive too and has to be switched on.
        copy.setActive(true);
        return &copy;
    });
}

}  // namespace qb::content
