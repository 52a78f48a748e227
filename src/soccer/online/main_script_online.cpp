// The soccer scene's online panels: their opening and closing, the end screen
// of a server-matched match, the next match, the way back and leaving a match.
#include "menu/effect_controller.h"
#include "platform/core/engine.h"
#include "platform/settings/settings.h"
#include "platform/ui/widget_access.h"
#include "platform/ui/widget_tweens.h"
#include "soccer/match/main_script.h"
#include "soccer/match/soccer_names.h"
#include "soccer/online/api_class.h"
#include "soccer/online/global_world_cup.h"
#include "soccer/online/kelupa_ads.h"

namespace qb::soccer {
namespace {

// Looks the panel up by name first and falls back on the kept reference; with neither, nothing
// fades.
void fadeTo(Component& c, const char* name, Ref<Object>& panel, float alpha, float seconds) {
    Object* o = c.find(name);
    if (!o) o = panel.get();
    if (o) ui::fade(*o, alpha, seconds);
}

void setNamed(Component& c, const char* name, const std::string& text) {
    if (Object* o = c.find(name)) ui::setText(*o, text);
}

}  // namespace

void MainScript::MuliplayerMenuIn() {
    soccerMenuShown(false);
    openPanel(MuliplayerMenuPanel, multiplayerOpenFlag);
}

// Switches the endless mode off through its toggle, as a player would.
void MainScript::endlessModeOff() {
    if (!endlessMode) return;
    bool open = settingsPanel && settingsPanel->activeSelf();
    if (settingsPanel) settingsPanel->setActive(true);
    // The settings panel is active only around this call and then gets back the state it had, so a
    // closed panel stays closed.
    endlessToggleFunction();
    if (settingsPanel) settingsPanel->setActive(open);
}

void MainScript::runAdvertCheck() {
    // The routine is started on the advert's own component, not on this one.
    if (Object* o = find("HouseAdvert"))
        if (auto* ads = o->get<kelupa_ads>()) ads->startRoutine("adChecker", ads->adChecker());
}

void MainScript::postLeagueResult() {
    // Red counts as the computer and blue as the player: a 3:1 win for blue is passed as (1, 3).
    if (Object* o = find("WorldCup"))
        if (auto* cup = o->get<globalWorldCup>()) cup->matchPlayed(redTeamScore, blueTeamScore);
}

// The online screens stand alone: the soccer menu fades out under them and
// comes back when the player leaves them.
void MainScript::soccerMenuShown(bool shown) {
    for (const char* name : {kMainMenuPanel, "levelPanel"}) {
        Object* o = find(name);
        if (!o) continue;
        // A panel must be active before its fade in can be seen. On the way out only the fade is
        // started here; the panel is not switched off.
        if (shown) o->setActive(true);
        ui::fade(*o, shown ? 1.0f : 0.0f, shown ? 0.3f : 0.2f);
    }
}
void MainScript::MuliplayerMenuOut() {
    closePanel(MuliplayerMenuPanel, multiplayerOpenFlag);
    if (ApiClass_* api = apiOf(*this)) api->leaveOnlineEntry();
}
void MainScript::firstRegisterOpen() { openPanel(firstRegisterScreenPanel, firstRegistertoMultiplayer); }
void MainScript::firstRegisterClose() {
    closePanel(firstRegisterScreenPanel, firstRegistertoMultiplayer);
    escCanClickable = true;
    if (ApiClass_* api = apiOf(*this)) api->leaveOnlineEntry();
}

void MainScript::openRoomsButtonIn() {
    ApiClass_* api = apiOf(*this);
    // Without a verified player the room list stays closed and the connection error shows instead;
    // the search and the big leader board have the same gate.
    if (!api || !api->verified()) {
        connectionErrorFirstIn();
        return;
    }
    openPanel(joinRoomPanelObj, joinRoomFlag);
    // Closed directly and not through MuliplayerMenuOut(), which would also leave the online entry
    // while the player is only moving on to the rooms.
    closePanel(MuliplayerMenuPanel, multiplayerOpenFlag);
    api->getHourlyOnlineCount();
}
void MainScript::openRoomsButtonOut() {
    closePanel(joinRoomPanelObj, joinRoomFlag);
    MuliplayerMenuIn();
}
// Unlike openRoomsButtonOut(), this does not bring the multiplayer menu back.
void MainScript::openRoomsButtonOutMulti() { closePanel(joinRoomPanelObj, joinRoomFlag); }

void MainScript::openStartMatchButtonIn() {
    ApiClass_* api = apiOf(*this);
    if (!api || !api->verified()) {
        connectionErrorFirstIn();
        return;
    }
    openPanel(startingMultiplayerMatchObj, inMultiOppSearching);
}
void MainScript::openStartMatchButtonOut() { closePanel(startingMultiplayerMatchObj, inMultiOppSearching); }
void MainScript::openBigLeaderBoardButtonIn() {
    ApiClass_* api = apiOf(*this);
    if (!api || !api->verified()) {
        connectionErrorFirstIn();
        return;
    }
    // The same panel object as the opponent search uses; only the flag tells which of the two is
    // up, and the back key treats them differently: it closes this one and leaves the search
    // standing.
    openPanel(startingMultiplayerMatchObj, inBigLeaderBoardFlag);
}
void MainScript::openBigLeaderBoardButtonOut() {
    closePanel(startingMultiplayerMatchObj, inBigLeaderBoardFlag);
}

void MainScript::leaderBoardFullMenuIn() {
    openPanel(leaderBoardFullPanel, leaderBoardFullFlag, 0.2f);
    if (ApiClass_* api = apiOf(*this)) api->LeaderBoardFullStart();
}
void MainScript::leaderBoardFullMenuOut() { closePanel(leaderBoardFullPanel, leaderBoardFullFlag, 0.2f); }

void MainScript::RematchRequestMenuIn() {
    // Lets one request through. The flag is cleared here and not raised again by this function, so
    // further requests do nothing until it is set elsewhere.
    if (!multiRematchSpamFlag) return;
    multiRematchSpamFlag = false;
    openPanel(MultiRematchRequestPanel, multiRematchRequestFlag, 0.2f);
    if (ApiClass_* api = apiOf(*this)) api->MultiRematchRequestIncoming();
    for (auto& d : dummiesForMPEnd)
        if (d) d->setActive(false);
}
void MainScript::RematchRequestMenuOut() {
    closePanel(MultiRematchRequestPanel, multiRematchRequestFlag, 0.2f);
}

void MainScript::netProblemMenuIn() { openPanel(netProblemDetectedPanel, netProblemDetectFlag, 0.2f); }
void MainScript::netProblemMenuOut() { closePanel(netProblemDetectedPanel, netProblemDetectFlag, 0.2f); }
void MainScript::areyousureexitButtonIn() { openPanel(areyousureexitPanelObj, areyousureexitPanel); }
void MainScript::areyousureexitButtonOut() { closePanel(areyousureexitPanelObj, areyousureexitPanel); }
void MainScript::connectionErrorFirstIn() { openPanel(networkErrorPanelObj, connectionErrorOpenFlag); }
// Leaving this error reloads the running scene by its own build index, so everything the scene
// holds starts afresh. The first connection error below merely closes its panel.
void MainScript::connectionErrorFirstOut() { engine().loadScene(engine().scene().buildIndex()); }
void MainScript::firstconnectionErrorFirstIn() {
    openPanel(firstnetworkErrorPanelObj, firstconnectionErrorOpenFlag);
}
void MainScript::firstconnectionErrorFirstOut() {
    closePanel(firstnetworkErrorPanelObj, firstconnectionErrorOpenFlag);
}
void MainScript::serverErrorOccurredFirstIn() { openPanel(ServerErrorOccurredObj, serverErrorOccurred); }
// The server-error panel also leads out of an entry or a search that cannot go on.
void MainScript::serverErrorOccurredFirstOut() {
    closePanel(ServerErrorOccurredObj, serverErrorOccurred);
    if (ApiClass_* api = apiOf(*this)) {
        if (inMultiOppSearching) api->abandonSearch();
        // With the multiplayer menu or the room list still open, the player falls back to that;
        // with neither, the entry itself is given up. An open search is abandoned before this, and
        // both calls can happen in one press.
        if (!multiplayerOpenFlag && !joinRoomFlag) api->leaveOnlineEntry();
    }
}
void MainScript::noOpponentOpen() { openPanel(noOpponentPanel, noOpponentOpenFlag); }
void MainScript::noOpponentClose() { closePanel(noOpponentPanel, noOpponentOpenFlag); }

void MainScript::findMatchRoom1() {
    ApiClass_* api = apiOf(*this);
    if (!api || !api->verified()) connectionErrorFirstIn();
}

void MainScript::startOnlineMatch() {
    Settings& s = settings();
    if (ApiClass_* api = apiOf(*this)) api->startnetworkControl();
    endlessModeOff();
    // The menu and its level bar, which a next match's way through the menu brought back.
    if (Object* menu = MainMenuButtonsPanel_.get()) ui::fade(*menu, 0, 0.3f);
    if (Object* bar = find("levelPanel")) ui::fade(*bar, 0, 0.3f);
    // Side 0 plays red and takes the red buttons; other values take the blue ones, each in a
    // one-button or two-button layout.
    bool red = s.getInt("currentSide") == 0;
    if (red)
        oneButtonMode ? multiplayer_red_onebuttonIn() : multiplayer_red_twobuttonsIn();
    else
        oneButtonMode ? multiplayer_blue_onebuttonIn() : multiplayer_blue_twobuttonsIn();
    _1player = true;
    _2players = _penaltymode = _cpuvscpumode = false;
    newRound();
    // Set after newRound(), so the match starts with it on whatever the new round does to the
    // mode.
    cpuMode = true;
}

// --- 1. the end of a server-matched match ---

void MainScript::MultiEnds_InFunction(int winnerTeam) {
    ApiClass_* api = apiOf(*this);
    // Told before the checks below, so the match is ended for the API even when winnerTeam names
    // no side. 0 stands for a match that came to its end; quitInMultiplayerGame() passes 1.
    if (api) api->endGameFunction(0);
    if (winnerTeam != 0 && winnerTeam != 1) return;
    if (MultiEndGamePanel) MultiEndGamePanel->setActive(true);
    for (auto& d : dummiesForMPEnd)
        if (d) d->setActive(true);
    fadeTo(*this, "MultiEndGamePanel", MultiEndGamePanel, 1, 0.7f);
    backButtonOutFunction();
    int side = settings().getInt("currentSide");
    if (side != 0 && side != 1) return;
    // Winner and side share one numbering, 0 red and 1 blue: winnerTeam 1 with side 1 is a
    // victory, with side 0 a defeat.
    bool won = winnerTeam == side;
    // The word is a key of the texts' table, in English, and follows the language.
    for (const char* name : {"MpEndStatusText_", "MpEndStatusText_S"})
        if (Object* o = find(name)) ui::setKey(*o, won ? "VICTORY" : "DEFEAT");
    if (Object* t = find("MpEndStatusText_")) ui::setTint(*t, won ? Color(0, 1, 0, 1) : Color(1, 0, 0, 1));
    if (Object* bg = find("EndMultiplayerMatchBackground_"))
        ui::setTint(*bg, won ? Color(0.15294118f, 0.9254902f, 0.09019608f, 1)
                             : Color(0.9137255f, 0.08627451f, 0.08627451f, 1));
    // Blue's goals stand on the left and red's on the right, whichever side the player has. The
    // names below follow the same rule, so a blue player's own nick goes left, beside blue's
    // goals.
    setNamed(*this, "LeftLastStatusEndMatch", std::to_string(blueTeamScore));
    setNamed(*this, "RightLastStatusEndMatch", std::to_string(redTeamScore));
    const char* mine = side == 1 ? "Left" : "Right";
    const char* theirs = side == 1 ? "Right" : "Left";
    // Builds the label's object name: "Left" and "Rank_mp" give "EndMultiLeftRank_mp", and the
    // loop below writes the same text to its twin ending in "S".
    auto named = [](const char* where, const char* what) { return std::string("EndMulti") + where + what; };
    std::string nick = ApiClass_::shownName(settings().getString("myUserNickName"));
    // The change is only written beside the score, not added to it: 1200 and a win read "1200 +
    // 25", with the bracketed codes colouring the change. The opponent's line gets the opposite
    // sign. Without the API the score shows as 0.
    std::string myRank =
        std::to_string(api ? api->myCurrentlyScore : 0) + (won ? "[00ff00] + 25[-]" : "[ff0000] - 25[-]");
    std::string oppName = api ? api->opponentName[api->selectedOpponentHomeArrayId] : "";
    std::string oppRank = (api ? api->opponentScores[api->selectedOpponentHomeArrayId] : "") +
                          (won ? "[ff0000] - 25[-]" : "[00ff00] + 25[-]");
    for (const char* suffix : {"", "S"}) {
        // The joined name is a temporary that lives until the call returns, so its c_str() stays
        // valid for the lookup.
        setNamed(*this, (named(mine, "NickSearchingPlayer_mp") + suffix).c_str(), nick);
        setNamed(*this, (named(mine, "Rank_mp") + suffix).c_str(), myRank);
        setNamed(*this, (named(theirs, "NickSearchingPlayer_mp") + suffix).c_str(), oppName);
        setNamed(*this, (named(theirs, "Rank_mp") + suffix).c_str(), oppRank);
    }
}

// --- 2. the next match in the same room ---

void MainScript::MultiGoNextMatch() {
    if (OnlinePanel) OnlinePanel->setActive(true);
    std::string room = settings().getString("lastJoinedRoomId");
    int r = room == "1" ? 1 : room == "2" ? 2 : room == "3" ? 3 : 0;
    // An unknown or empty room id stops here, with the end screen still up.
    if (r == 0) return;
    // Indexed by room number; entry 0 only fills the place, as room 0 has returned above. For room
    // 2, 299 gold opens the gold panel and 300 goes on. The gold is compared here, not taken, and
    // before the end screen is cleared away, so a refused player still has it.
    static constexpr int kNextGold[] = {0, 100, 300, 1000};
    if (settings().getInt("currentGold_") < kNextGold[r]) {
        inGoldPanelOpen();
        return;
    }
    for (auto& d : dummiesForMPEnd)
        if (d) d->setActive(false);
    returnMenuinGame();
    backButtonInFunction();
    ApiClass_* api = apiOf(*this);
    if (api) api->updateLastInfoStatus();
    fadeTo(*this, "MultiEndGamePanel", MultiEndGamePanel, 0, 0.3f);
    if (MultiEndGamePanel) closeLater(*MultiEndGamePanel);
    // Comes last, after the old match is left and its end screen is fading, since this enters the
    // stored room again.
    if (api) (r == 1 ? api->mpRoom_1() : r == 2 ? api->mpRoom_2() : api->mpRoom_3());
}

// --- 3. back to the online menu ---

void MainScript::MultiEnds_OutFunction() {
    // Clears the end screen as MultiGoNextMatch() does, but enters no room and frees the back key.
    for (auto& d : dummiesForMPEnd)
        if (d) d->setActive(false);
    escCanClickable = true;
    returnMenuinGame();
    backButtonInFunction();
    fadeTo(*this, "MultiEndGamePanel", MultiEndGamePanel, 0, 0.3f);
    if (ApiClass_* api = apiOf(*this)) api->startFake();
    if (MultiEndGamePanel) closeLater(*MultiEndGamePanel);
}

// --- 4. leaving a running match ---

void MainScript::quitInMultiplayerGame() {
    // While canGoal is off the request is ignored and the question stays open, because its panel
    // is closed only further down.
    if (!canGoal) return;
    if (ApiClass_* api = apiOf(*this)) api->endGameFunction(1);
    returnMenuinGame();
    areyousureexitButtonOut();
    if (auto* fx = menu::effectController::find(engine())) fx->PlayClick();
}

}  // namespace qb::soccer
