#pragma once
// The online match controller on the object "Game" of an online scene: the
// room's join list, seats and player count, the shared clock, and the whole
// remote-call protocol of an online sumo match (start, rounds, end and reward,
// rematch, leaving and change of host). Start-up, rounds, the end and the
// leaves each live in a file of their own.
#include <array>
#include <string>
#include <vector>

#include "menu/coin_fly_in.h"
#include "partygames/online_match.h"
#include "platform/audio/clip.h"
#include "platform/core/component.h"
#include "platform/net/net_types.h"
#include "platform/tween/tween.h"

namespace qb {
class SoundSource;
namespace net {
class Network;
class NetworkObject;
}  // namespace net
}  // namespace qb

namespace qb::online {

enum class GameType { None = 0, SinglePlayer = 1, Multiplayer = 2 };

class GameManager;

// The class-wide values, one set per engine (one per device).
struct GameManagerShared {
    GameManager* mInstance = nullptr;
    GameType gameType = GameType::None;
    float timeLimit = 9000;
    float gameTime = 0;
    std::string pendingRoomPassword;  // for the next room this device creates; never stored
    std::string lostConnection;       // why the last online game lost its connection; the menu tells it
};

// The round's state that the seats read (the player count, whether the game
// has started or is over, which wrestlers may still fall, the seats
// themselves) is its party::OnlineMatch part.
class GameManager : public ComponentOf<GameManager, party::OnlineMatch> {
public:
    static constexpr int kSeats = 4;
    static constexpr int kWinGold = 50;
    static constexpr int kRewardCoins = 16;
    static constexpr float kSyncSeconds = 5;

    // --- scene values ---
    Color colorBlue{62 / 255.f, 122 / 255.f, 194 / 255.f, 1},
        colorRed{212 / 255.f, 56 / 255.f, 35 / 255.f, 1}, colorYellow{240 / 255.f, 248 / 255.f, 6 / 255.f, 1},
        colorGreen{59 / 255.f, 248 / 255.f, 6 / 255.f, 1};
    float timeScale = 1.4f;
    bool _321Mode = true;
    int sumoGameFinishCount = 5;
    Ref<Object> laughTauntButton, angryTauntButton;
    Ref<Object> StarterTimer, StarterTimer_, StarterTimer__, StarterTimerGO, StarterShadow;
    Ref<Object> scoredInfoLabel, serverPingText, endgamePanel, rematchButton, rematchPanel, rematchLabel,
        rematchCounter, rematchAccept, rematchDecline, messageLabel;
    // The reward: the coin that flies to the gold bar, and the bar.
    Ref<Object> coinPrefab1;
    std::vector<Ref<Object>> goldTextObjects;
    // The rematch panel's outcome line and what follows it, and its back button.
    Ref<Object> RematchResultLabel, RematchRequestStatus, RematchRequestBackButton;
    std::array<Ref<Object>, kSeats> seatButtons, sumoScoreUIObects, failIndicators, tutorialArrowIcons;
    Ref<Object> MainCam;
    // The online run: the travelling camera, the lines that ride with it and the finish text.
    Ref<Object> runCamera, deadTriggerAnchor, winTriggerAnchor, winFinishTextObj;
    float runCamFloatTime = 75;
    Vec3 winFinishTextPlace{14.5f, 24.1f, 40.57f};  // x from the win line; y and z as they stand
    Ref<SoundSource> s;
    Clip clickSound, gameClickSound, startTimerCd, playStartScoreSound, endGameSound, bigWinGoldSound2;
    std::vector<Clip> taunt_Laugh, taunt_Angry;

    // --- state ---
    bool canSendTaunt = true;
    bool isHosting = false;
    bool multiRematchSpamFlag = true;
    int currentConnectedPlayerCount = 0;
    bool thisPlayerWasClient = false;
    bool gameReaytoStart = false, gameReaytoStartFull = false;
    std::array<bool, kSeats> readyPass{};  // the host's at 0, join index k's at k
    std::string clientLocalColor;
    bool scoredRightSide = false;
    float mNextSync = kSyncSeconds;
    int requestedPlayerIdLocal = 0;
    bool hostSetsPlayerCountFlag = false;
    bool winFinishTextObjEnableFlag = true;
    bool handshakeSeen = false;  // the room was full and the ready handshake began
    bool paid = false;           // a match pays once, however many end calls come
    int sumoRoundCount = 1;
    std::array<int, kSeats> sumoScore{};   // sumo1_Score .. sumo4_Score
    std::vector<int> connectedPlayer_Ids;  // join order, index 0 the host
    std::vector<std::string> connectedPlayerNames;
    std::string lastBannerText;

    static GameManager* instance();
    static GameManagerShared& shared();
    // Creates the room of the chosen party game; nothing without an instance and a connection.
    static void StartMultiGame();

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    void onFrame() override;

    // --- called by the seats ---
    void registerSumo(int seat, party::SumoController& sumo) override;
    void registerRunner(int seat, party::RunController& runner) override;
    void clickTutorialDone(const std::string& color) override;
    void failIndicatorPlayer(const std::string& color) override;
    void resetFailIndicatorPlayer(const std::string& color) override;
    void ShakeCam() override;
    void playGameClick() override;
    net::NetworkObject* net() const override;
    net::Network* network() const;
    std::string nameOfSeat(int seatIndex) const override;
    int joinIndexOf(int playerId) const override;
    Color seatColor(int seatIndex) const;
    // The seat buttons: they move only this device's own wrestler.
    void seatPress(int seatIndex);
    void seatRelease(int seatIndex);

    // --- buttons ---
    void makeTaunt_0();
    void makeTaunt_1();
    void RematchRequestMenuIn();
    void localAcceptRematchRequest();
    void localDeclineRematchRequest();
    void RematchRequestMenuOut();
    void RematchRequestMenuOutDeclined() { RematchRequestMenuOut(); }
    void endGameZuq();
    void Forfeit();
    void LoadMenu();

    // --- remote calls, as handlers ---
    void sumoGameEnd(const std::string& winner);
    void _scoredInfoUpdate(const std::string& color, const std::string& name);
    void sumoGameRoundEnd(const std::string& winner);
    void resetNextRoundStates();
    void runGameEnd(const std::string& winner);

private:
    void bindCalls();
    void OnNetworkJoinChannel(int room, bool ok, const std::string& message);
    void OnNetworkLeaveChannel(int room);
    void OnNetworkPlayerJoin(const net::PlayerInfo& p);
    void OnNetworkPlayerLeave(const net::PlayerInfo& p);
    void OnNetworkConnectionLost(const std::string& why);
    void pushLists(int count);
    void bindRematchCalls();
    void createPlayer(const std::string& prefab);
    void bindRunCalls();
    void runAnchorStep();
    void runLeave();
    void taunt(bool angry);
    void roomFullStep();
    void goStep();
    void playOne(const Clip& c, float volume = 1);
    Object* seatObject(int seat) const;
    void showMessage(const std::string& text);
    void showEndPanel(int winnerSeat, const std::string& name);

    Routine serverPingCheck();
    Routine _startGame321ReadyNum();
    Routine _StartGameMultiFullGOAllNum(bool restart);
    Routine _scoredInfoUpdateNum();
    Routine sumoGameEndNum(std::string winner);
    Routine runStartInitsNum();
    Routine runGameEndNum(std::string winner);
    Routine tauntCouldown();
    Routine rematchRequestNum();
    Routine rematchAnswerNum();
    void showRematchPanel(bool answering);
    void showRematchOutcome(const char* key, const std::string& who, const char* statusKey);
    void dimRematchButton(bool dimmed);
    void GoldVer(int amount, Vec3 from, Vec3 to, int coins, int effect);
    void checkAdAvailable();
    void goldBarLabelsUpdate();
    void goldBarLabelsRegularUpdate();
    menu::CoinFlyIn coins_;
    Routine LoadMenuZuq_();

    std::vector<int> tokens_;
    TweenHandle runCamTween_ = 0;
    bool timeScaleApplied_ = false;
    bool rearmPending_ = false;  // a round was decided and its seats are not re-armed yet
};

using party::seatIndexOf;

}  // namespace qb::online
