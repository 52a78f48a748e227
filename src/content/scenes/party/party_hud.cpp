#include "content/scenes/party/party_hud.h"

#include "content/art/icons.h"
#include "content/art/palette.h"
#include "content/art/soccer_art.h"
#include "content/scenes/party/back_key.h"
#include "content/scenes/party/self_removal.h"
#include "content/widgets/fills_window.h"
#include "content/widgets/touch_hint.h"
#include "content/widgets/widget_kit.h"
#include "menu/advert_wrappers.h"
#include "partygames/collider_display_text.h"
#include "partygames/game_controller.h"
#include "partygames/seat_controller.h"
#include "platform/core/engine.h"
#include "platform/core/screen.h"
#include "platform/render/camera.h"
#include "platform/scene/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/floating_text.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "platform/ui/widgets.h"

namespace qb::content {
namespace {

using kit::Place;
constexpr float kSeatButton = 150;
constexpr Vec2 kCornerInset{110, 110};
constexpr float kOffTop = 700;
// Between the lower buttons the holder keeps to the window's bottom, where it stands
// in a 16:9 window: a taller window leaves the tip as low, clear of the play area.
constexpr float kTipHolderY = 105;
constexpr float kTipRestY = -332;  // where the frame slides the tip, within its holder
constexpr float kTipAway = -700;   // and where it waits before and after
constexpr float kTipWidth = 640;
constexpr float kTipHeight = 150;
// The low strip: as wide as the room between the lower seat buttons, and low enough
// to rest under the run's lowest lane and the reflex fighters' feet.
constexpr Vec2 kTipStrip{820, 62};
constexpr float kTipStripAboveBottom = 36;
constexpr float kTipStripSlide = 0.25f;
constexpr Vec2 kBannerSize{880, 220};

const std::array<SeatCorner, 4> kCorners = {{{"M", 3}, {"Z", 2}, {"Q", 0}, {"P", 1}}};

Object& hidden(Object& o) {
    o.setActive(false);
    return o;
}

void faded(Object& o, float alpha = 0) {
    if (auto* w = o.get<Widget>()) w->alpha = alpha;
}

// A big countdown word, hidden until its turn.
Object& countdownWord(Scene& s, Object& parent, const char* name, const char* text, Color color) {
    Object& o = kit::label(s, parent, name, text, 230, {{0, 30}, {700, 300}}, color);
    o.get<Label>()->outline = 10;
    o.setLocalScale(Vec3(0));
    faded(o);
    return o;
}

// Scales a seat corner's group about its window corner. A corner built small, for the
// low bands that a game's play leaves above and below it at 16:9, takes its full size
// where the bands hold it: the play keeps its height, so in a window whose half height
// is greater by as much as the corner's reach grows, the button keeps as far from the
// play as at 16:9. Grown only part way, the marks beside the button would reach over
// the gold bar and the tip strip in the middle of the window's edges; at full size they
// pass above and below them.
class GrowsWithBands : public ComponentOf<GrowsWithBands> {
public:
    float built = 1;  // the share of its full size the corner was built at

    void onCreate() override { fit(); }
    void onFrame() override { fit(); }

private:
    void fit() {
        const float reach = kCornerInset.y + kSeatButton / 2;  // to the far edge of the button
        const float gained = engine().screen().halfExtent().y - Screen::kCanvasHeight / 2;
        const float grow = gained >= reach * (1 - built) ? 1 / built : 1;
        if (object().localScale().x != grow) object().setLocalScale({grow, grow, 1});
    }
};

// A seat's window corner, where its button and marks are placed at the game's seat
// scale: a smaller corner keeps as near its window corner as it is small.
struct Corner {
    Vec2 d;  // inward
    Anchor anchor;
    float scale;
    bool beside;  // the marks in the button's row

    Corner(int seat, const PartyHudSpec& spec)
        : d(cornerInward(kCorners[seat - 1].anchorCorner)),
          anchor(cornerAnchor(kCorners[seat - 1].anchorCorner)),
          scale(spec.seatScale),
          beside(spec.marks == PartyHudSpec::Marks::Beside) {}

    Place at(Vec2 fromButton, Vec2 size) const {
        return {(kCornerInset * d + fromButton) * scale, size * scale, anchor};
    }
    // The words stand aslant, or beyond the arrow in the button's row.
    Place words(float aslantUp, Vec2 size) const {
        return at(beside ? Vec2(d.x * 290, 0) : Vec2(d.x * 150, d.y * aslantUp), size);
    }
    // A group of no size at the window corner, which its widgets take for theirs.
    Object& group(Scene& s, Object& parent, const std::string& name) const {
        Object& o = kit::group(s, parent, name, {{0, 0}, {0, 0}, anchor});
        if (scale < 1) o.add<GrowsWithBands>().built = scale;  // a full-size corner has no room to grow
        return o;
    }
};

void seatButtons(Scene& s, Object& ui, party::GameController& gm, const PartyHudSpec& spec) {
    Object& panel = kit::group(s, ui, "playerControlButtons", {{0, 0}, {1280, 720}});
    panel.get<Widget>()->coversWindow = true;
    panel.add<kit::FillsWindow>();
    faded(panel);
    gm.playerControlButtonsPanel = panel;
    for (int k = 1; k <= party::kSeats; ++k) {
        const Corner c(k, spec);
        const Vec2 d = c.d;
        const float scale = c.scale;
        // The button and its score box fade with the panel; the marks show on their own.
        Object& seat = c.group(s, panel, "SeatCorner" + std::to_string(k));
        Object& marks = c.group(s, ui, "SeatMarks" + std::to_string(k));
        auto b = kit::roundButton(s, seat, "SeatButton" + std::to_string(k), art::kSeatColors[k - 1], "",
                                  c.at({0, 0}, {kSeatButton, kSeatButton}), kCorners[k - 1].key);
        kit::sprite(s, *b.root, "Hand", art::icon(art::Icon::Touch, Color(1, 1, 1)),
                    {Vec2(0, 4) * scale, Vec2(80) * scale})
            .add<kit::ShownAfterTouch>();
        gm.seatButton(k) = b.root;
        Object* scoreLabel = nullptr;
        Object& companion =
            kit::scoreBox(s, seat, "Score" + std::to_string(k), c.at({d.x * 140, 0}, {74, 62}), &scoreLabel);
        if (!spec.scores) companion.get<Widget>()->alpha = 0;
        gm.seatCompanion(k) = companion;
        gm.sumoScoreUIObects[k - 1] = scoreLabel;
        gm.reflexScoreUIObects[k - 1] = scoreLabel;

        // The arrow points at the button from the middle's side; the art points down.
        const Vec2 fromButton = c.beside ? Vec2(d.x * 125, 0) : Vec2(0, d.y * 125);
        Object& arrow = kit::sprite(s, marks, "TutorialArrow" + std::to_string(k),
                                    art::tutorialArrow(art::kGold), c.at(fromButton, {90, 90}));
        if (c.beside)
            arrow.setLocalEuler({0, 0, d.x * -90});
        else if (d.y < 0)
            arrow.setLocalEuler({0, 0, 180});
        gm.tutorialArrowIcons[k - 1] = hidden(arrow);
        // On the button itself, so that a bot's hidden button takes its tick with it.
        Object& tick = kit::sprite(s, *b.root, "TutorialTick" + std::to_string(k), art::tickMark(),
                                   {fromButton * scale, Vec2(80) * scale});
        gm.tutorialTickIcons[k - 1] = hidden(tick);

        Object& cross = kit::sprite(s, marks, "FailMark" + std::to_string(k),
                                    art::icon(art::Icon::Close, art::kStop), c.at({0, 0}, {150, 150}));
        cross.get<Widget>()->setEnabled(false);
        gm.failIndicators[k - 1] = cross;
        Object& out = kit::say(s, marks, "FailLabel" + std::to_string(k), "party.out", 54 * scale,
                               c.words(70, {200, 70}), art::kStop);
        out.get<Widget>()->setEnabled(false);
        gm.failIndicators[k + 3] = out;
    }
}

// The words of each seat's start, in corner groups of their own made after the countdown:
// the copies that show them join their group, over the countdown's veil and under the
// pause panel.
void startWords(Scene& s, Object& ui, party::GameController& gm, const PartyHudSpec& spec) {
    for (int k = 1; k <= party::kSeats; ++k) {
        const Corner c(k, spec);
        Object& go =
            kit::say(s, c.group(s, ui, "SeatStart" + std::to_string(k)), "StartMark" + std::to_string(k),
                     "party.go", 60 * c.scale, c.words(80, {200, 80}), art::kSeatColors[k - 1]);
        go.get<Label>()->outline = 6 * c.scale;  // the seat's colour may be the arena's too
        go.add<SelfRemoval>().seconds = 1.4f;
        gm.startIndicators[k - 1] = hidden(go);
    }
}

void countdown(Scene& s, Object& ui, party::GameController& gm) {
    Object& shadow = kit::veil(s, ui, "StarterShadow", 0.35f);
    shadow.get<Widget>()->collider = false;
    gm.StarterShadow = hidden(shadow);
    gm.StarterTimer = countdownWord(s, ui, "StarterTimer", "3", art::kGold);
    gm.StarterTimer_ = countdownWord(s, ui, "StarterTimer_", "2", art::kGold);
    gm.StarterTimer__ = countdownWord(s, ui, "StarterTimer__", "1", art::kGold);
    gm.StarterTimerGO = countdownWord(s, ui, "StarterTimerGO", "", art::kGo);
    gm.StarterTimerGO->get<Label>()->setKey("party.go");
}

void banner(Scene& s, Object& ui, party::GameController& gm) {
    Object& name = kit::label(s, ui, "scoredInfoLabel", "", 76, {{-1500, 70}, {700, 100}});
    name.get<Label>()->outline = 7;
    kit::say(s, name, "scoredInfoLabelScoredText", "party.takesRound", 40, {{0, -70}, {700, 60}});
    gm.scoredInfoLabel = name;
}

void tips(Scene& s, Object& ui, const std::string& gameType, PartyHudSpec::Tip where) {
    using Tip = PartyHudSpec::Tip;
    const bool strip = where == Tip::LowStrip;
    const Vec2 size = strip ? kTipStrip : Vec2(kTipWidth, kTipHeight);
    // The tip slides to its height and away (the frame's, the same for every layout)
    // within a holder that puts it where it rests. A holder squeezed upright shortens
    // the strip's slides, so that their swing past the ends stays low on the window.
    // The tip undoes its holder's scale.
    const float squeeze = strip ? kTipStripSlide : 1;
    Object& holder = strip
                         ? kit::group(s, ui, "TipHolder",
                                      {{0, kTipStripAboveBottom - kTipRestY * squeeze}, size, Anchor::Bottom})
                         : kit::group(s, ui, "TipHolder",
                                      {{0, kTipHolderY + Screen::kCanvasHeight / 2}, size, Anchor::Bottom});
    Object& tip = kit::group(s, holder, "infoGameTrick", {{0, kTipAway}, size});
    holder.setLocalScale({1, squeeze, 1});
    tip.setLocalScale({1, 1 / squeeze, 1});
    Object& back = kit::sprite(s, tip, "Sprite", {}, {{0, 0}, size}, art::kInk);
    back.get<Sprite>()->setArt(Engine::current().system<Widgets>().art().panel);
    back.get<Sprite>()->color = art::kInk.withAlpha(1);
    const std::string key = "tip." + gameType;
    const float left = -size.x / 2;
    if (strip) {
        // Icon, title and text side by side in one low row.
        kit::sprite(s, tip, "Icon", art::icon(art::Icon::Info, art::kGold), {{left + 42, 0}, {52, 52}});
        kit::say(s, tip, "TipTitle", key + ".title", 34, {{left + 135, 0}, {120, 46}}, art::kGold);
        Object& text =
            kit::say(s, tip, "TipText", key, 24, {{left + 215 + (size.x - 230) / 2, 0}, {size.x - 230, 66}});
        text.get<Label>()->outline = 2;
        return;
    }
    kit::sprite(s, tip, "Icon", art::icon(art::Icon::Info, art::kGold), {{left + 60, 0}, {76, 76}});
    kit::say(s, tip, "TipTitle", key + ".title", 38, {{45, 38}, {size.x - 150, 46}}, art::kGold);
    Object& text = kit::say(s, tip, "TipText", key, 27, {{45, -20}, {size.x - 150, 76}});
    text.get<Label>()->outline = 2;
}

void pausePanel(Scene& s, Object& ui, party::GameController& gm) {
    auto pause = kit::button(s, ui, "pauseButton", art::kPanel, "", {{0, -60}, {96, 96}, Anchor::Top},
                             art::Icon::Pause);
    pause.button->onClick(gm, &party::GameController::stopFunction);
    pause.root->add<BackKeyPause>().frame = gm;
    gm.backButtons.push_back(pause.root);

    Object& panel = kit::veil(s, ui, "InGamePanel", 0.55f);
    faded(panel);
    gm.ingamePanel = hidden(panel);
    // The buttons drop onto a panel whose title strip holds the word.
    kit::PanelParts back = kit::panel(s, panel, "PausedPanel", "", {{0, 15}, {520, 440}});
    back.root->get<Widget>()->collider = false;
    kit::say(s, panel, "PausedTitle", "party.paused", 64, {{0, 193}, {440, 76}}, art::kGold);
    auto resume = kit::textButton(s, panel, "resumeButton", art::kGo, "party.resume", {{0, 537}, {380, 96}},
                                  art::Icon::Play);
    resume.button->onClick(gm, &party::GameController::contiuneFunction);
    auto rematch = kit::textButton(s, panel, "rematchButton", art::kOnline, "party.restart",
                                   {{0, 638}, {380, 96}}, art::Icon::Replay);
    rematch.button->onClick(gm, &party::GameController::RestartRound);
    auto menu = kit::textButton(s, panel, "menuButton", art::kStop, "party.menu", {{0, 740}, {380, 96}},
                                art::Icon::Home);
    menu.button->onClick(gm, &party::GameController::ReturnMenuFunction);
}

// The winner's word in paper on a ribbon of his colour, readable over any arena.
Object& winnerBanner(Scene& s, Object& panel, const char* name, const std::string& key, Color ribbon) {
    Object& plate = kit::sprite(s, panel, name, art::banner("", ribbon), {{0, kOffTop}, kBannerSize});
    Object& word = kit::say(s, plate, "Word", key, 88, {{0, 4}, {kBannerSize.x - 150, 110}}, art::kPaper);
    word.get<Label>()->outline = 8;
    return plate;
}

void endPanel(Scene& s, Object& ui, party::GameController& gm, menu::AdManager_RewardedVideo& ads) {
    Object& panel = kit::veil(s, ui, "EndGamePanel", 0.6f);
    faded(panel);
    gm.endgamePanel = hidden(panel);
    // The winner's banner crosses the top of a panel that holds the name, the buttons and the gold.
    kit::PanelParts back = kit::panel(s, panel, "EndPanel", "", {{0, -70}, {700, 540}});
    back.root->get<Widget>()->collider = false;
    static constexpr const char* kWins[] = {"BlueWins", "RedWins", "GreenWins", "YellowWins"};
    for (int k = 0; k < party::kSeats; ++k) {
        Object& w = winnerBanner(s, panel, kWins[k], std::string("party.") + kWins[k], art::kSeatColors[k]);
        std::string base = party::colorOf(k + 1);
        Object& shad = kit::label(s, w, base + "WinsTextShad_", "", 50, {{3, -103}, {800, 70}}, art::kInk);
        shad.get<Label>()->outline = 0;
        kit::label(s, w, base + "WinsText_", "", 50, {{0, -100}, {800, 70}});
    }
    winnerBanner(s, panel, "DrawWins", "party.draw", art::kPanel);
    auto menu = kit::textButton(s, panel, "menuButtonEndGame", art::kStop, "party.menu",
                                {{0, -900}, {380, 92}}, art::Icon::Home);
    menu.button->onClick(gm, &party::GameController::ReturnMenuFunction);
    auto rematch = kit::textButton(s, panel, "rematchButtonEndGame", art::kGo, "party.rematch",
                                   {{0, -1000}, {380, 92}}, art::Icon::Replay);
    rematch.button->onClick(gm, &party::GameController::RestartRound);
    Object& gold = kit::group(s, panel, "goldEndGame", {{77, -1100}, {520, 100}});
    kit::sprite(s, gold, "Coin", art::coinFrame(1), {{-230, 0}, {80, 80}});
    kit::label(s, gold, "Amount", "+" + std::to_string(gm.gameGold()), 60, {{-120, 0}, {150, 80}},
               art::kGold);
    auto video = kit::button(s, gold, "watchVideoButton", art::kGold,
                             "+" + std::to_string(party::GameController::kVideoBonusGold),
                             {{120, 0}, {220, 86}}, art::Icon::Video, 38);
    video.button->onClick([adsRef = Ref<menu::AdManager_RewardedVideo>(ads)] {
        if (adsRef) adsRef->ShowRewardedAd("rewardedVideo");
    });
    ads._3xButton = video.root;
}

// The coins fly from where their template stands to the gold bar, both placed from
// the top right corner: they start there, their paths loop about that corner,
// clear of the end panel and the winner's banner, and they come in along the top
// to the counter. The bar is made after the panels, so that it shows over them,
// and sits high enough to leave the banner's word whole.
void goldAndCoins(Scene& s, Object& ui, party::GameController& gm) {
    Object& coin = kit::goldBar(s, ui, "GoldBar", {{-430, -48}, {220, 62}, Anchor::TopRight});
    gm.goldTextObjects.push_back(coin);
    Object& tmpl =
        kit::sprite(s, ui, "CoinTemplate", art::coinFrame(1), {{0, 0}, {54, 54}, Anchor::TopRight});
    faded(tmpl, 0.2f);
    gm.coinPrefab1 = hidden(tmpl);
}

}  // namespace

void floatingNames(Scene& s, Object& ui, float height, float size) {
    Object& layer = kit::group(s, ui, party::ColliderDisplayText::kLayerName, {{0, 0}, {1280, 720}});
    auto& texts = layer.add<FloatingTexts>();
    texts.motion.worldOffset = {0, height, 0};
    texts.motion.fontSize = size;
    Engine* engine = &Engine::current();
    texts.projector = [engine](Vec3 world) -> std::optional<Vec2> {
        if (!engine->hasScene()) return std::nullopt;
        auto* cam = engine->scene().findComponent<Camera>();
        if (!cam) return std::nullopt;
        Vec3 c = cam->worldToCanvas(world);
        if (c.z <= 0) return std::nullopt;
        return Vec2(c);
    };
}

const SeatCorner& seatCorner(int seat) { return kCorners[seat - 1]; }

Anchor cornerAnchor(int corner) {
    static constexpr Anchor kA[] = {Anchor::TopLeft, Anchor::TopRight, Anchor::BottomLeft,
                                    Anchor::BottomRight};
    return kA[corner];
}

Vec2 cornerInward(int corner) {
    static constexpr Vec2 kD[] = {{1, -1}, {-1, -1}, {1, 1}, {-1, 1}};
    return kD[corner];
}

void bindSeatButton(Object& button, party::GameController& gm, int seat) {
    auto* b = button.get<Button>();
    party::SeatController* sc = gm.seats[seat - 1].get();
    if (!b || !sc) return;
    b->onPress(*sc, &party::SeatController::moveTank);
    b->onRelease(*sc, &party::SeatController::stopTank);
}

Object& buildPartyHud(Scene& s, party::GameController& gm, const PartyHudSpec& spec) {
    Object& ui = kit::canvas(s, "UI Root");
    auto* ads = gm.object().get<menu::AdManager_RewardedVideo>();
    floatingNames(s, ui, spec.nameHeight, spec.nameSize);
    seatButtons(s, ui, gm, spec);
    if (spec.controls) spec.controls(ui);
    tips(s, ui, gm.gameType, spec.tip);
    banner(s, ui, gm);
    countdown(s, ui, gm);  // under the pause panel, which may open while it counts
    startWords(s, ui, gm, spec);
    pausePanel(s, ui, gm);
    if (ads) endPanel(s, ui, gm, *ads);
    goldAndCoins(s, ui, gm);
    return ui;
}

}  // namespace qb::content
