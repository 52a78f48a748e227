// The mission screens: the ladder of 51 missions three to a page, the skip
// question, the sliding end panels of success and failure, the question
// before leaving a mission match and the mission hint of the pause panel.
#include <fmt/format.h>

#include "content/art/icons.h"
#include "content/art/palette.h"
#include "content/scenes/soccer/soccer_career_parts.h"
#include "content/tables/career_tables.h"
#include "platform/core/engine.h"
#include "platform/scene/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/localization.h"
#include "platform/ui/sprite.h"
#include "platform/ui/widget.h"
#include "platform/ui/widgets.h"
#include "soccer/career/career_screens.h"
#include "soccer/career/missions.h"
#include "soccer/match/main_script.h"

namespace qb::content::soccerscene {
namespace {
using kit::Place;
using soccer::CareerScreens;
using soccer::Missions;

// The order matches mis.slots, so index k is the same card in both. The word ends the names of the
// card's parts, as in "missionPlayLeft".
const char* const kSlotNames[3] = {"Left", "Middle", "Right"};

void slot(Scene& s, Object& body, Missions& mis, int k) {
    Missions::Slot& sl = mis.slots[k];
    std::string side = kSlotNames[k];
    float x = -350 + k * 350.0f;
    Object& card = kit::sprite(s, body, "mission" + side, {}, {{x, 10}, {320, 440}}, mis.redColor);
    card.get<Sprite>()->setArt(Engine::current().system<Widgets>().art().panel);
    card.get<Widget>()->collider = true;
    // The cards start at three quarters of their size, 240 wide. Their middles are 350 apart, so
    // even at the full width of 320 neighbours keep 30 units between them.
    card.setLocalScale(Vec3(0.75f));
    sl.mission = card;
    // The name and, under it, its shadow.
    Object& shadow = kit::label(s, card, "missionName2" + side, "MISSION 1", 40, {{4, 173}, {290, 56}},
                                art::kInk.withAlpha(0.35f));
    // The shadow is a label of its own, 4 to the right of the name and 5 below it, so the label's
    // built-in outline and shadow are switched off.
    shadow.get<Label>()->outline = 0;
    shadow.get<Label>()->shadow = false;
    sl.name2 = shadow;
    sl.name = kit::label(s, card, "missionName" + side, "MISSION 1", 40, {{0, 178}, {290, 56}});
    sl.explanation = kit::label(s, card, "missionExplanation" + side, "", 25, {{0, 70}, {290, 150}});
    sl.goldText = coinAmount(s, card, "missionGold" + side, "20", {{-72, -38}, {140, 44}}, art::kGold);
    sl.xpText = xpAmount(s, card, "missionXp" + side, "10", {{78, -38}, {150, 44}}, Color::hex(0xB8F58A));
    auto play = kit::textButton(s, card, "missionPlay" + side, art::kGo, "career.play",
                                {{0, -112}, {250, 80}}, art::Icon::Play, 36);
    // The three cards call the same method and the wiring passes no slot number, so Missions has
    // to know by itself which mission is meant. Skip works the same way.
    play.button->onClick(mis, &Missions::MissionStart);
    sl.playButton = *play.root;
    auto skip = kit::textButton(s, card, "missionSkip" + side, art::kGold, "career.skip",
                                {{0, -186}, {200, 56}}, std::nullopt, 28);
    skip.button->onClick(mis, &Missions::missionSkip);
    sl.skipButton = *skip.root;
    // The lock of a mission not yet open: a shade over the card, a padlock in its corner.
    Object& lock =
        kit::sprite(s, card, "missionLock" + side, {}, {{0, 0}, {320, 440}}, art::kInk.withAlpha(0.3f));
    lock.get<Sprite>()->setArt(Engine::current().system<Widgets>().art().panel);
    kit::sprite(s, lock, "LockIcon", art::icon(art::Icon::Lock, art::kGold, 192), {{128, 190}, {80, 80}});
    sl.kilit = lock;
    // The words belong to the card, not to the lock, so hiding the lock does not hide them: the
    // two have to be switched together.
    sl.lockText =
        kit::say(s, card, "missionLockText" + side, "career.locked", 26, {{0, 138}, {260, 36}}, art::kGold);
    // The marks of a mission done.
    Object& tick = kit::sprite(s, card, "missionTick" + side, art::tickMark(), {{0, -160}, {110, 110}});
    sl.tick = tick;
    sl.complated = kit::say(s, card, "missionDone" + side, "career.missionDone", 30, {{0, -95}, {290, 44}});
    tick.setActive(false);
    sl.complated->setActive(false);
    // The words stand over the lock's shade, which dims only the card and its buttons.
    for (Object* words : {&shadow, sl.name.get(), sl.explanation.get(), sl.lockText.get()}) {
        // Leaving the card and joining it again moves a child to the end of the card's children,
        // where it is drawn over the earlier ones. The shadow goes first so that the name still
        // lies on top of it.
        words->setParent(nullptr);
        words->setParent(&card);
    }
}

void missionsScreen(Scene& s, Object& ui, Missions& mis, CareerScreens& shell) {
    const Vec2 size{1180, 640};
    auto p = careerScreen(s, ui, "missionsPanel", "career.missions", size);
    mis.missionsPanel = *p.root;
    // Both scripts hold the same panel: Missions turns its pages, while CareerScreens closes it.
    shell.missionsPanel = *p.root;
    careerClose(s, p, "missionsCloseButton", size)
        .button->onClick(shell, &CareerScreens::closeMissionModeScreen);
    // goldBar returns a part inside the bar, so the parent of that part is what becomes the door.
    // With this size the bar's middle is at (-440, 278), in the upper left of the screen.
    goldDoor(*kit::goldBar(s, *p.body->parent(), "missionsGoldBar",
                           {{-size.x / 2 + 150, size.y / 2 - 42}, {220, 56}})
                  .parent(),
             *shell.m, &soccer::MainScript::missionInGoldPanelOpen);
    for (int k = 0; k < 3; ++k) slot(s, *p.body, mis, k);
    auto left =
        kit::button(s, *p.body, "missionPrevPage", art::kPanel, "", {{-538, 10}, {60, 110}}, art::Icon::Left);
    left.button->onClick(mis, &Missions::MissionLeftArrow);
    mis.leftArrow = *left.root;
    auto right =
        kit::button(s, *p.body, "missionNextPage", art::kPanel, "", {{538, 10}, {60, 110}}, art::Icon::Right);
    right.button->onClick(mis, &Missions::MissionRightArrow);
    mis.rightArrow = *right.root;
    // Starting text: 51 missions at three to a page make 17 pages.
    mis.missionsConter = ink(s, *p.body, "missionsConter", "1 / 17", 30, {{0, -244}, {200, 40}});
    closedPanel(*p.root);
}

// A press on a card's skip button goes to missionSkip; the answers here go to missionSkipSkip and
// missionCancel. Missions also gets the text's handle, and holds the same key, "career.skipAsk",
// in skipQuestionFormat.
void skipQuestion(Scene& s, Object& ui, Missions& mis) {
    auto q =
        careerQuestion(s, ui, "missionSkipPanel", "career.skipTitle", "career.skipAsk", "missionSkipConfirm",
                       "career.skip", art::kGold, "missionSkipCancel", "career.cancel");
    q.yes->get<Button>()->onClick(mis, &Missions::missionSkipSkip);
    q.no->get<Button>()->onClick(mis, &Missions::missionCancel);
    mis.missionSkipPanel = *q.root;
    mis.missionSkipText = *q.text;
}

// One end panel, its parts where they slide out to.
void endPanel(Scene& s, Object& ui, Missions& mis, CareerScreens& shell, bool success) {
    std::string kind = success ? "Suc" : "Unsuc";
    Object& veil =
        kit::veil(s, ui, success ? "EndMissionPanelSuccessful" : "EndMissionPanelUnsuccessful", 0.6f);
    // The parts stand 564 to 764 above the middle. In a frame 720 high the top edge is at 360 and
    // the lowest part ends at 512, so they are out of sight until they slide down.
    Object& header = kit::say(s, veil, "mission" + kind + "Header",
                              success ? "career.missionDone" : "career.missionFailed", 88,
                              {{0, 667}, {1000, 120}}, success ? art::kGold : Color::hex(0xFF9C8C));
    header.get<Label>()->outline = 8;
    auto menu = kit::textButton(s, veil, "endMission" + kind + "MenuButton", art::kStop, "career.menu",
                                {{-210, 764}, {330, 88}}, art::Icon::Home);
    auto second =
        kit::textButton(s, veil, success ? "endMissionSucMissionButton" : "endMissionUnsucRematchButton",
                        success ? art::kGo : art::kOnline, success ? "career.toMissions" : "career.rematch",
                        {{-210, 664}, {330, 88}}, success ? art::Icon::Star : art::Icon::Replay, 34);
    Object& tab =
        kit::sprite(s, veil, "goldXpTab" + kind, {}, {{-267, 564}, {440, 86}}, art::kInk.withAlpha(0.9f));
    tab.get<Sprite>()->setArt(Engine::current().system<Widgets>().art().panel);
    Object& gold = coinAmount(s, tab, "missionGoldText" + kind, "0", {{-95, 0}, {190, 56}}, art::kGold);
    Object& xp = xpAmount(s, tab, "missionXpText" + kind, "0", {{105, 0}, {190, 56}}, Color::hex(0xB8F58A));
    if (!success) {
        // A failure pays nothing: the tab shows what a success would have paid, dimmed.
        tab.get<Widget>()->alpha = 0.6f;
    }
    // The description stands right of the buttons; its middle is at x 176.
    Object& desc = kit::sprite(s, veil, "misDescBG" + kind, {}, {{176, 662}, {420, 300}}, art::kPaper);
    desc.get<Sprite>()->setArt(Engine::current().system<Widgets>().art().panel);
    // The paper reaches from -34 to 386 and so begins 11 units right of the buttons, which end at
    // -45. The text box is 30 smaller both ways, which leaves a margin of 15.
    Object& descText = ink(s, desc, "missionDescText" + kind, "", 38, {{0, 0}, {390, 270}});
    // The two panels are one build with twin sets of fields: the parts go to Missions, the presses
    // to CareerScreens. A part added above needs a line in both branches, or one panel's field
    // stays unset.
    if (success) {
        mis.EndMissionPanelSuccessful = veil;
        mis.missionSucHeader = header;
        mis.endMissionSucMenuButton = *menu.root;
        mis.endMissionSucMissionButton = *second.root;
        mis.goldXpTabSuc = tab;
        mis.misDescBGSuc = desc;
        mis.missionDescTextSuc = descText;
        mis.missionGoldTextSuc = gold;
        mis.missionXpTextSuc = xp;
        menu.button->onClick(shell, &CareerScreens::missionSuccessfullReturnMenuPanel);
        second.button->onClick(shell, &CareerScreens::EndMissionPanelSuccessfulMissionMode);
    } else {
        mis.EndMissionPanelUnsuccessful = veil;
        mis.missionUnsucHeader = header;
        mis.endMissionUnsucMenuButton = *menu.root;
        mis.endMissionUnsucRematchButton = *second.root;
        mis.goldXpTabUnsuc = tab;
        mis.misDescBGUnsuc = desc;
        mis.missionDescTextUnsuc = descText;
        mis.missionGoldTextUnsuc = gold;
        mis.missionXpTextUnsuc = xp;
        menu.button->onClick(shell, &CareerScreens::missionUnsuccessfullReturnMenuPanel);
        second.button->onClick(shell, &CareerScreens::missionUnsuccesfulRematchButtonFunction_EndGame);
    }
    closedPanel(veil);
}

void leaveQuestion(Scene& s, Object& ui, CareerScreens& shell) {
    auto q =
        careerQuestion(s, ui, "missionSurePanel", "career.leaveTitle", "career.leaveMission",
                       "missionLeaveButton", "career.leave", art::kStop, "missionStayButton", "career.stay");
    // The two method names differ by their ending alone: yes gets the one with LEAVEGAME, no the
    // plain close.
    q.yes->get<Button>()->onClick(shell, &CareerScreens::missionSureQuitCloseLEAVEGAME);
    q.no->get<Button>()->onClick(shell, &CareerScreens::missionSureQuitClose);
    shell.missionSurePanel = *q.root;
}

// The hint under the pause buttons: it waits above the screen and slides down
// to (0, -35) of its holder, which scales the panels' units to the canvas.
void pauseHint(Scene& s, Wiring& w) {
    // The pause panel has to be built earlier. Without it the hint is left out and missionEx and
    // missionExLabel in MainScript stay as they were.
    Object* pause = s.find("InGamePanel");
    if (!pause) return;
    Object& holder = kit::group(s, *pause, "missionExHolder", {{0, -130}, {10, 10}});
    // At 2.5 the hint's 330 by 40 shows as 825 by 100 and its text of 12 as 30. Its start at 250
    // lies at 250 * 2.5 - 130 = 495 in the pause panel, and its rest at -35 lies at -217.5.
    holder.setLocalScale(Vec3(2.5f));
    Object& hint = kit::sprite(s, holder, "missionEx", {}, {{0, 250}, {330, 40}}, art::kInk.withAlpha(0.85f));
    hint.get<Sprite>()->setArt(Engine::current().system<Widgets>().art().pill);
    w.main->missionEx = hint;
    w.main->missionExLabel = kit::label(s, hint, "missionExLabel", "", 12, {{0, 0}, {310, 36}}, art::kGold);
}

}  // namespace

// The colours and lists are set before the screens are built, because slot already reads
// mis.redColor when it makes a card.
void buildMissionScreens(Scene& s, Wiring& w, CareerWiring& c) {
    Object& ui = *w.ui;
    Missions& mis = *c.missions;
    CareerScreens& shell = *c.shell;
    mis.redColor = Color::hex(0xC9584A);
    mis.blueColor = art::kOnline;
    mis.greenColor = art::kGo;
    mis.missionNameFormat = "career.missionName";
    mis.panelWrap = 17;  // the end panels' task in short lines, large
    mis.skipQuestionFormat = "career.skipAsk";
    // Ids run from 1, rows and lists from 0: mission 1 reads row 0, and its key "mission.1"
    // becomes entry 0. The five lists grow together, so one index serves them all. missionRows()
    // needs at least kMissionCount rows, and a second run on the same Missions would append
    // everything again.
    for (int id = 1; id <= soccer::kMissionCount; ++id) {
        const MissionRow& r = missionRows()[id - 1];
        mis.missionDescriptions.push_back("mission." + std::to_string(id));
        mis.missionGold.push_back(r.gold);
        mis.missionXp.push_back(r.xp);
        mis.missionSkipGold.push_back(r.skipGold);
        mis.missionRules.push_back(r.rule);
    }
    missionsScreen(s, ui, mis, shell);
    skipQuestion(s, ui, mis);
    endPanel(s, ui, mis, shell, true);
    endPanel(s, ui, mis, shell, false);
    leaveQuestion(s, ui, shell);
    pauseHint(s, w);
}

}  // namespace qb::content::soccerscene
