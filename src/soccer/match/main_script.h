#pragma once
// The soccer scene's one controller: the state that the match, the soccer menu
// and the career share, the match flow (goals, outs, kick-offs, pause, end,
// rematch, rewards) and the menu shell's toggles, panels and back key.
#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "menu/coin_fly_in.h"
#include "platform/core/component.h"
#include "platform/render/image.h"
#include "platform/tween/tween.h"

namespace qb {
class Settings;
}

namespace qb::soccer {

class goalScript;
class powerUps_;
class MainMenuScript;
class Level;

class MainScript : public ComponentOf<MainScript> {
public:
    static constexpr int kGoalThreshold = 5;
    static constexpr int kEndlessThreshold = 500;
    static constexpr int kLayouts = 10;
    static constexpr int kWinGold = 50;
    static constexpr int kWinCoins = 40;
    static constexpr float kWinXp = 0.25f;
    static constexpr int kWinXpSprites = 3;

    Ref<goalScript> gs;
    Ref<MainMenuScript> mms;
    Ref<Level> l;
    std::array<Ref<Object>, 1> goldBarAnimsBaslangic, goldBarAnimsBitis;  // "başlangıç": start, "bitiş": end
    Ref<Object> missionExLabel, missionEx;
    float _timeScale = 1;
    int blueTeamScore = 0, redTeamScore = 0;
    int goalThreshold = kGoalThreshold;
    int missionGoalThreshold = 0;  // a mission's own goals; 0 outside missions
    bool blueAttacking = false, redttacking = false;
    bool _1player = false, _2players = false, _penaltymode = false, _cpuvscpumode = false;
    bool replayMode = false, oneButtonMode = false, endlessMode = false;
    // Open flags of the career panels, in the back key's terms.
    bool tournamentOpenFlag = false, youcantrestartFlag = false, tournamentSureQuitFlag = false,
         clickLevelPanelFlag = false, dailyRewardOpenFlag = false, inSelectCountryOpenFlag = false,
         insufficientGoldOpenFlag = false, insufficientGoldFormOpenFlag = false,
         dailyRewardcanClosable = true, inFixtureOpenFlag = false, inClickGoldOpenFlag = false,
         inNeedCompleteAmateur = false, firstRegistertoMultiplayer = false, inNeedCompleteSenior = false;
    bool canGoal = true;
    bool canAutTrig = true;  // "aut": out
    bool gameEndFlag = false;
    bool redCostimizeEnable = false, matchSettingsEnable = false;
    bool cpuMode = false;
    bool macBittimi = false;  // "maç bitti mi": is the match over
    bool escCanClickable = true, multiRematchSpamFlag = true, mpRoomEnterSpamFlag = true, canClaimGold = true,
         escapeButtonStatusEnabled = true;
    bool kickFlagEnable = true, kickFriendFlagEnable = true;
    bool replayButtonOnRight = true;
    bool stoppedFlag = false;
    bool quitFlag = false, settingsOpenFlag = false;
    bool goalWidgetEnable = false;
    bool multiplayerOpenFlag = false, connectionErrorOpenFlag = false, joinRoomFlag = false,
         firstconnectionErrorOpenFlag = false, areyousureexitPanel = false, inMultiOppSearching = false,
         inBigLeaderBoardFlag = false, serverErrorOccurred = false, leaderBoardFullFlag = false,
         multiRematchRequestFlag = false, netProblemDetectFlag = false;
    bool powerUps = false;
    bool canClickBack = true;
    bool sira_Red = false;  // "sıra": turn
    bool cupsExplanationOpenFlag = false, cupsGoldOpenFlag = false, missionGoldOpenFlag = false;
    int ownRedTeamScore = 0, ownBlueTeamScore = 0;
    bool missionSuccessfulOpenFlag = false, missionUnsuccessfulOpenFlag = false, missionSkipOpenFlag = false,
         missionOpenFlag = false, missionSureQuitFlag = false, cupsOpenFlag = false, bagOpenFlag = false;
    std::string lastGoalTeamName;
    std::string consecutive2GoalsTeam, consecutive3GoalsTeam, consecutive4GoalsTeam, consecutive5GoalsTeam;
    Ref<Object> golTextEndGame, xpTextEndGame;
    Ref<Object> _Top;
    Ref<Object> settingsPanel, dailyRewPanel, dailyRewPanelCanvas, clickGoldPanel, insuffPanel,
        insuffGoldinFormPanel, youcantrestartPanel, endgamePanel, clickLevelPanel, ingamePanel,
        replayOpenButtoninSetMenu;
    Ref<Object> GoalPanelObj, AutPanelObj;
    Ref<Object> quitPanelObj;
    Ref<Object> cam1_, cam2_, cam3_;
    Ref<Object> soundSources_;
    Ref<Object> replayPanel;
    Ref<Object> MainMenuButtonsPanel_;
    Ref<Object> replayOpenButtonMainMenu;
    Ref<Object> rainObj, snowObj;
    Ref<Object> takenObj, hitSmokeObj;
    std::array<Ref<Object>, 4> arrowIcons;
    std::vector<Ref<Object>> backButtons;
    std::vector<Ref<Object>> blueScoreStatusLabel, redScoreStatusLabel;
    std::vector<Ref<Object>> dummiesForMPEnd;
    std::array<Ref<Object>, kLayouts> controlButtons;
    Curve easeCurveIn, easeCurveOut;
    Ref<powerUps_> u;
    Ref<Object> coinPrefab1, xpPrefab1;
    // The makers of the banners' sprites by name: "blueGoal", "redGoal",
    // "blueAut", "redAut". A banner is drawn the first time it shows.
    std::map<std::string, std::function<ImagePtr()>> bannerSprites;
    ImagePtr bannerSprite(const std::string& spriteName) const;
    menu::CoinFlyIn coins;

    // --- creation and resets ---
    void onFirstFrame() override;
    void onFrame() override;
    void resetAllVariablesForStart();
    void resetAllVariablesForQuit();
    void kickFlagFuncChanger();
    void kickFriendFlagFuncChanger();
    Routine panelDeaktif(Ref<Object> o);
    void closeLater(Object& o);
    Routine closeUnlessReopened(Ref<Object> o, unsigned openings);
    // How often each panel was opened, so that a close that waits can tell.
    std::map<const Object*, unsigned> panelOpenings_;

    // --- match start, layouts, hint arrows ---
    void newRound();
    void matchSettingsInitialize();
    void backButtonforMatchStartPanel();
    void showLayout(int index, bool on);
    // The ten layouts' show and hide handlers, by index of `controlButtons`.
    void oneplayer_onebuttonIn() { showLayout(0, true); }
    void oneplayer_onebuttonOut() { showLayout(0, false); }
    void twoplayers_onebuttonIn() { showLayout(1, true); }
    void twoplayers_onebuttonOut() { showLayout(1, false); }
    void oneplayer_twobuttonsIn() { showLayout(2, true); }
    void oneplayer_twobuttonsOut() { showLayout(2, false); }
    void twoplayers_twobuttonsIn() { showLayout(3, true); }
    void twoplayers_twobuttonsOut() { showLayout(3, false); }
    void penaltyMode_oneButtonIn() { showLayout(4, true); }
    void penaltyMode_oneButtonOut() { showLayout(4, false); }
    void multiplayer_red_onebuttonIn() { showLayout(5, true); }
    void multiplayer_red_onebuttonOut() { showLayout(5, false); }
    void multiplayer_red_twobuttonsIn() { showLayout(6, true); }
    void multiplayer_red_twobuttonsOut() { showLayout(6, false); }
    void multiplayer_blue_onebuttonIn() { showLayout(7, true); }
    void multiplayer_blue_onebuttonOut() { showLayout(7, false); }
    void multiplayer_blue_twobuttonsIn() { showLayout(8, true); }
    void multiplayer_blue_twobuttonsOut() { showLayout(8, false); }
    void cpuvscpuIn() { showLayout(9, true); }
    void cpuvscpuOut() { showLayout(9, false); }
    void showModeLayout();
    void hideAllLayouts();
    void arrowActivatorTrig(int team);
    void arrowActivatorStop();
    Routine arrowActivator(int team);
    // The layout the coming kick-off shows for a hint's `team` (0 red, 1 blue, 2 both).
    int hintLayout(int team) const;
    // Sets the team's arrows over its kick buttons in `layout`; an arrow without a
    // button stays hidden.
    void pointArrows(int layout, int team);
    Routine fakeBotJumperAfterSingleNum();
    void fakeBotJumperAfterSingle();

    // --- goals, outs and kick-offs ---
    void blueGoal_InFunction();
    void redGoal_InFunction();
    void blueAut_InFunction();
    void redAut_InFunction();
    // After a goal: the camera shakes and the computer's kick cycles rest.
    void shakeAndPauseComputer();
    void goalFlagChangerTrigger();
    void autFlagChangerTrigger();
    void nextRoundforBlue();
    void nextRoundforRed();
    void topResetforBlue();
    void topResetforRed();
    void playersReset();
    Routine gameAndAdsinComing();
    Routine gameAndAdsinComingEndless();

    // --- pause, end, rematch, rewards ---
    void backButtonOutFunction();
    void backButtonInFunction();
    void stopFunction();
    void contiuneFunction();  // sic: "continue"
    // A question over the pause panel (leave the match?) stands alone: the
    // pause's title and the mission's hint step back while it is up.
    void pauseWordsBehind(bool behind);
    void returnMenu_inGameWidgetsOutFunction();
    void returnMenuinGame();
    void rematchButtonFunction_InGame();
    void rematchButtonFunction_EndGame();
    void blueWins_InFunction();
    void redWins_InFunction();
    void whoWins_OutFunction();
    void whoWins_OutFunctionforRematch();
    void GoldVer(int AltinMiktari, Vec3 ilkPozisyon, Vec3 sonPozisyon, int animasyondakiAltinGorselSayisi);
    void XpVer(float xpMiktari, Vec3 levelPozisyon, int animasyondakiXpGorselSayisi);
    Routine XpNum(float xpMiktari, int sprites);

    // --- camera ---
    void CheckCam();
    void ChangeCam();

    // --- the menu shell: options, panels, back key, quit ---
    Routine startInit();
    void settingsMenuIn();
    void settingsMenuOut();
    void musicToggleFunction();
    void effectToggleFunction();
    void replaysToggleFunction();
    void twoButtonsToggleFunction();
    void endlessToggleFunction();
    void quitBackFunction();
    void escapeButtonStatusEnable() { escapeButtonStatusEnabled = true; }
    void escapeButtonStatusDisable() { escapeButtonStatusEnabled = false; }
    void insuffGoldOpen();
    void insuffGoldClose();
    void insuffGold_formOpen();
    void insuffGold_formClose();
    void inGoldPanelOpen();
    // Closes whichever gold panel is open: over the cups, over the missions, or the menu's own.
    void inGoldPanelClose();
    // The gold panel over the cups screen hides the podium while it is open.
    void cupsInGoldPanelOpen();
    void cupsInGoldPanelClose();
    void missionInGoldPanelOpen();
    void missionInGoldPanelClose();
    void youCantRestartOpen();
    void youCantRestartClose();
    void clickLevelPanelOpen();
    void clickLevelPanelClose();
    void dailyRewPanelOpen();
    void dailyRewPanelClose();
    void closeDailyFull();
    void backToPartyMenu();
    // Leaves the kit screen for the soccer menu without keeping the browsed kits.
    void leaveKitScreen();
    void backKeyChain();

    // --- the online panels and the server-matched match's end ---
    Ref<Object> firstRegisterScreenPanel, MuliplayerMenuPanel, joinRoomPanelObj, startingMultiplayerMatchObj,
        leaderBoardFullPanel, MultiRematchRequestPanel, netProblemDetectedPanel, areyousureexitPanelObj,
        networkErrorPanelObj, firstnetworkErrorPanelObj, ServerErrorOccurredObj, MultiEndGamePanel,
        OnlinePanel, noOpponentPanel;
    bool noOpponentOpenFlag = false;
    void MuliplayerMenuIn();
    void MuliplayerMenuOut();
    void firstRegisterOpen();
    void firstRegisterClose();
    void openRoomsButtonIn();
    void openRoomsButtonOut();
    void openRoomsButtonOutMulti();
    void openStartMatchButtonIn();
    void openStartMatchButtonOut();
    void openBigLeaderBoardButtonIn();
    void openBigLeaderBoardButtonOut();
    void leaderBoardFullMenuIn();
    void leaderBoardFullMenuOut();
    void RematchRequestMenuIn();
    void RematchRequestMenuOut();
    void netProblemMenuIn();
    void netProblemMenuOut();
    void areyousureexitButtonIn();
    void areyousureexitButtonOut();
    void connectionErrorFirstIn();
    void connectionErrorFirstOut();
    void firstconnectionErrorFirstIn();
    void firstconnectionErrorFirstOut();
    void serverErrorOccurredFirstIn();
    void serverErrorOccurredFirstOut();
    void noOpponentOpen();
    void noOpponentClose();
    void findMatchRoom1();
    void MultiEnds_InFunction(int winnerTeam);
    void MultiGoNextMatch();
    void MultiEnds_OutFunction();
    void quitInMultiplayerGame();
    // The one-player match against the computer that a server-matched match is.
    void startOnlineMatch();
    void soccerMenuShown(bool shown);
    void endlessModeOff();
    // The house advert's check, on each return to the soccer menu from a match.
    void runAdvertCheck();
    // A plain one-player match's result, for the world-cup league.
    void postLeagueResult();

    // --- the layers above the match ---
    // The career and the online play answer the match through these, set by
    // attachCareer and attachOnline when the scene is built; one left unset
    // does nothing.
    struct CareerHooks {
        std::function<void()> backKey;      // each frame: the back-key chain of the menu and the career
        std::function<void(float)> showXp;  // a gain on the level bar
        // A gain stored without being shown; kept by value, so that it outlives the script.
        std::function<void(Settings&, float)> storeXp;
        std::function<void()> missionHint;                          // the pause of a mission shows its task
        std::function<void()> tournamentSureQuit, missionSureQuit;  // the questions out of their matches
        std::function<void()> missionRestart;
        std::function<void(bool blueWon)> tournamentMatchEnd;
    } careerHooks;
    struct OnlineHooks {
        std::function<void(int winnerTeam)> matchEnd;  // MultiEnds_InFunction
        std::function<void()> leaveQuestion;           // areyousureexitButtonIn
        std::function<void()> leagueResult;            // postLeagueResult
        std::function<void()> advertCheck;             // runAdvertCheck
        std::function<void()> startMatch;              // startOnlineMatch
        std::function<void()> forgetOpponents;         // the last search's, with the match
        // The back key over the online panels: the registration's, first in the
        // chain, and the others, after the menu's own. Each answers whether one
        // of its panels held the key, and closes it on `esc`.
        std::function<bool(bool esc)> registerBackKey, backKey;
    } onlineHooks;

private:
    Routine kickLock(bool MainScript::*flag);
    Routine goalLock();
    Routine autLock();
    Routine jumpPause();
    Routine goalRoutine(bool blue);
    Routine autRoutine(bool blue);
    Routine kickOff(bool red);
    Routine placePlayers();
    Routine quitFunction();
    Routine coinFlight(int gold, int coinCount);
    void endCoinFlight();
    void nextRound(bool red);
    void topReset(bool red);
    void paintScores();
    void openPanel(Ref<Object>& panel, bool& flag, float seconds = 0.3f);
    void closePanel(Ref<Object>& panel, bool& flag, float seconds = 0.3f);
    void toggleMark(const char* markName, bool on);
    void setEffectSources(bool on);
    void oneButtonRelease();
    void moveDummies(bool away);
    void closeGoldPanel();
    void labelSides(bool mission);
    bool inMatch() const { return _1player || _2players || _penaltymode || _cpuvscpumode; }
};

// Finds the scene's controller on "MainObj".
MainScript* mainScriptOf(const Component& c);

}  // namespace qb::soccer
