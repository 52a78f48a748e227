#pragma once
// The party frame: runs one local party game from its countdown to its end panel.
// Start-up and seat layout, the countdown and what the frame shows, the end
// checks and rounds, and the end sequences each live in a file of their own.
#include <array>
#include <string>
#include <vector>

#include "menu/coin_fly_in.h"
#include "partygames/seats.h"
#include "platform/audio/clip.h"
#include "platform/core/component.h"
#include "platform/tween/tween.h"

namespace qb {
class SoundSource;
}
namespace qb::menu {
class inGameCustomization;
}

namespace qb::party {

class SeatController;
class SumoController;

class GameController : public ComponentOf<GameController> {
public:
    // --- scene values ---
    bool isAI = false;  // one person against three bot seats; set by the countdown
    bool testMode = false;
    bool _321Mode = true;
    Ref<SoundSource> s;
    Clip bigWinGoldSound, bigWinGoldSound2, clickSound, gameClickSound, startTimerCd, endGameSound;
    Ease easeCurveIn = Ease::OutBack;  // panel and banner slides in
    Ease easeCurveOut = Ease::InBack;  // and out
    float timeScale = 1.4f;
    Ref<Object> MainCam;
    std::vector<Ref<Object>> backButtons;
    std::vector<Ref<Object>> controlButtons;
    std::array<Ref<Object>, 8> failIndicators;  // seat k's sprite at k-1, its label at k+3
    std::array<Ref<Object>, kSeats> startIndicators;
    Ref<Object> ingamePanel, endgamePanel;
    std::array<Vec3, 4> mapCamPositions{};
    std::array<Vec3, 16> mapObjectPositions{};
    std::string gameType;
    std::string gameMap;
    int playerCount = 0;
    std::array<Ref<Object>, kSeats> tutorialArrowIcons, tutorialTickIcons;
    Ref<Object> playerControlButtonsPanel;
    bool isTutorialOpen = true;

    // Seat layout: seat k's button at 2(k-1), its companion at 2(k-1)+1.
    // TankObjects (tanks, combat), SumoObjects (sumo, push-cars, reflex, racing)
    // and RunObjects (run) are the same array under the game's name.
    std::array<Ref<Object>, std::size_t{2} * kSeats> SumoObjects;
    Ref<Object>& seatButton(int k) { return SumoObjects[static_cast<std::size_t>(k - 1) * 2]; }
    Ref<Object>& seatCompanion(int k) { return SumoObjects[static_cast<std::size_t>(k - 1) * 2 + 1]; }
    std::array<Ref<Object>, kSeats> Tank_;  // Tank_1 .. Tank_4, placed per map
    std::array<Ref<Object>, kSeats> sumoScoreUIObects;
    std::array<Ref<Object>, kSeats> reflexScoreUIObects;
    std::array<Ref<Object>, kSeats> pushCarObjs;
    // The run game's travelling camera: it moves 1000 units towards -x over runCamFloatTime seconds.
    Ref<Object> runCamera;
    float runCamFloatTime = 10;
    // The four seats of the scene's game, seat 1 first (Sumo_1C .. Sumo_4C in
    // the sumo scene, Tank_1C .. Tank_4C in the tank scene, and so on).
    std::array<Ref<SeatController>, kSeats> seats;

    bool tankGameOver = false, sumoGameOver = false, combatGameOver = false, reflexGameOver = false,
         runGameOver = false;
    int sumoRoundCount = 1;
    std::array<int, kSeats> sumoScore{};    // sumo1_Score .. sumo4_Score
    std::array<int, kSeats> reflexScore{};  // reflex1_Score .. reflex4_Score
    bool runGameInstaWin = false;
    std::string runGameInstaWinName;
    bool GAMESTARTED_ = false;
    bool gameTrickOpen = true;
    // The seat colours, set at creation.
    Color colorBlue, colorRed, colorYellow, colorGreen;
    Ref<Object> StarterTimer, StarterTimer_, StarterTimer__, StarterTimerGO, StarterShadow;
    Ref<Object> scoredInfoLabel;
    Ref<Object> deadTriggerAnchor, winTriggerAnchor, winFinishTextObj;
    // The finish text stands this far ahead of the win trigger in x, at this height and depth.
    Vec3 winFinishTextPlace{14.5f, 24.1f, 40.57f};
    Ref<Object> goodFish_, goodFish_Model, badFish_, badFish_Model;
    bool canFishSpawnable = true, canFishCatchable = false, canFishCatchable2 = false;
    // Where the fish wait under the water, how high they jump, and how a model turns over a jump.
    Vec3 fishRestPosition{-116, -15, 4.9f};
    float fishTopY = 25;
    Vec3 fishRiseEuler{-60, 0, 0}, fishFallEuler{70, 0, 0};
    Ref<menu::inGameCustomization> IGCustomization;
    Ref<Object> coinPrefab1;
    std::vector<Ref<Object>> goldTextObjects;
    std::array<std::string, kSeats> hudTextChildName{"HudText", "HudText", "HudText", "HudText"};

    static constexpr int kSumoWinsToEnd = 3;
    static constexpr int kMaxSumoRounds = 99;
    static constexpr int kGameGold = 25;
    static constexpr int kPushCarsGold = 15;
    // What the end of this game pays.
    int gameGold() const { return gameType == "PushCars" ? kPushCarsGold : kGameGold; }
    static constexpr int kVideoBonusGold = 50;
    static constexpr int kAdvertEveryGames = 4;
    static constexpr float kRunCameraTravel = 1000;
    static constexpr float kRunFinishShowsAtX = -900;

    // --- start-up and layout ---
    void onCreate() override;
    void onFirstFrame() override;
    void onFrame() override;
    void debugKeys();
    void startInit();
    Routine startInit2();

    // --- countdown, marks, banners, pause ---
    Routine StartGame();
    void createHudTexts(std::string name_1, std::string name_2, std::string name_3, std::string name_4);
    void createHudTextsHumiliate(const std::string& Winner, const std::string& humiliateText);
    void _scoredInfoUpdate(const std::string& scoredName);
    Routine _scoredInfoUpdateNum(std::string scoredName);
    void clickTutorialDone(const std::string& playerColor);
    void clickTutorialDead(const std::string& playerColor);
    void startIndicatorPlayer();
    void failIndicatorPlayer(const std::string& playerColor);
    void resetFailIndicatorPlayer(const std::string& playerColor);
    void playClick();
    void playEndGame();
    void playGameClick();
    void playGameClick2(const std::string& Color);
    void ShakeCam();
    void ShakeCamDirek();
    void stopFunction();
    void contiuneFunction();
    void RestartRound();
    void ReturnMenuFunction();
    void backButtonOutFunction();
    void backButtonInFunction();
    void playerControlButtonsOut();
    void playerControlButtonsIn();
    Routine panelDeaktif(Ref<Object> g);
    Routine gameTrickRoutin();
    void PlayStartDc();

    // --- end checks and rounds ---
    void sumoGameRoundEnd(const std::string& Winner);
    void tankGameEnd(const std::string& Winner);
    void combatGameEnd(const std::string& Winner);
    void sumoGameEnd(const std::string& Winner);
    void runGameEnd(const std::string& Winner);
    void pushCarsGameEnd(const std::string& Winner);
    void reflexGameEnd(const std::string& Winner);
    void setWinnerName(const std::string& Winner);
    void scorePop(Object& label, Color flash);

    // --- the reflex fish and scores ---
    Routine fishUpdate();
    Routine fishSpawn(std::string fishRequest);
    void resetFishes();
    Routine resetFishesNum();
    void reflexGameRoundPos(const std::string& Winner);
    void reflexGameRoundNeg(const std::string& Winner);

    // --- the run start and its triggers ---
    Routine startRunGameInit();
    void placeRunTriggers();

    // --- end sequences, gold and adverts ---
    Routine gameEndNum(std::string routine, std::string Winner);
    void GoldVer(int AltinMiktari, Vec3 ilkPozisyon, Vec3 sonPozisyon, int animasyondakiAltinGorselSayisi,
                 int effectType);
    void checkAdAvailable();
    void watchVideo3xGainGold();
    void PlayGoldBigWin();
    void PlayGoldBigWin_3x();

    // --- helpers shared by the files of the frame ---
    Color seatColor(int seat) const;
    std::string seatName(int seat) const;
    SeatController* seat(int k) const;
    std::array<bool, kSeats> aliveFlags() const;
    bool effectsOff() const;
    void play(const Clip& clip, float volume = 1) const;
    Vec3 goldTarget() const;

private:
    void seatLayout(bool hideBots, float dimAlpha);
    void placeForMap();
    void applySeatSettings();
    void aimAll();
    void runEndCheck();
    void endGame(const char* routine, const std::string& Winner);
    void startCoins(int amount, Vec3 end, int coins, int effectType);
    void addReflexPoints(const std::string& Winner, int points, Color flash);

    TweenHandle Anim_1 = 0, Anim_2 = 0, Anim_3 = 0;  // the fish's turn, rise and fall
    TweenHandle runCamTween = 0;
    bool scoredRightSide = false;
    float lastPlayerClick = -1;
    std::array<bool, kSeats> lastAlive_{true, true, true, true};
    menu::CoinFlyIn coins_;
};

}  // namespace qb::party
