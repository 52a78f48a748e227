#pragma once
// The party menu: first-run forms and defaults, the game carousel, the player
// count and the road into a game, maps and per-seat settings bought with gold,
// the gold offers, the daily panel, settings, the back key and quit. One
// component on the object "Scene"; its operations are spread over the files
// menu_controller_*.cpp by concern.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "menu/coin_fly_in.h"
#include "platform/audio/clip.h"
#include "platform/core/component.h"
#include "platform/tween/tween.h"

namespace qb {
class SoundSource;
}

namespace qb::menu {

class Customization;

inline constexpr int kCarouselGames = 6;
inline constexpr int kMapPrice = 200;
inline constexpr int kSettingPrice = 500;
inline constexpr int kRemoveAdvertsPrice = 5000;
inline constexpr int kRewardedVideoGold = 50;
inline constexpr int kDailyCoins = 32;
inline constexpr double kPanelFade = 0.3;

// Page addresses: settings of the app, empty until the host sets them.
inline constexpr const char* kPrivacyPageKey = "privacyPageAddress";
inline constexpr const char* kStorePageKey = "storePageAddress";

// One game of the carousel.
struct CarouselGame {
    const char* gameType;
    const char* nameLabel;
    float light;
    const char* stage;
    const char* changeLine;
};
extern const std::array<CarouselGame, kCarouselGames> kCarousel;

// A game with per-seat settings: its sliders, tabs, locks and arrays.
struct SeatSettingGame {
    const char* gameType;    // "Tanks", "Combat", "Sumos"
    const char* groupWord;   // "Tank" in "setTank1Speed"
    const char* lockPrefix;  // "tankSettings_" in "tankSettings_2LockStatus"
    int settings;            // 4 or 3
};
inline constexpr std::array<const char*, 4> kSettingWords = {"Speed", "Rotate", "Size", "ReloadTime"};
// Slider children and stored arrays per game and setting.
inline constexpr std::array<std::array<const char*, 4>, 3> kSliderNames = {{
    {"tankSpeedBar", "tankRotateBar", "tankSizeBar", "tankReloadTimeBar"},
    {"combatSpeedBar", "combatRotateBar", "combatSizeBar", "combatReloadTimeBar"},
    {"sumoSpeedBar", "sumoRotateBar", "sumoSizeBar", ""},
}};
inline constexpr std::array<std::array<const char*, 4>, 3> kSettingArrays = {{
    {"tankForwardSpeed", "tankRotateSpeed", "tankSize", "tankReloadTime"},
    {"combatForwardSpeed", "combatRotateSpeed", "combatSize", "combatReloadTime"},
    {"sumoForwardSpeed", "sumoRotateSpeed", "sumoSize", ""},
}};
enum SettingGame { kTankSettings = 0, kCombatSettings = 1, kSumoSettings = 2 };
inline constexpr std::array<SeatSettingGame, 3> kSettingGames = {{
    {"Tanks", "Tank", "tankSettings_", 4},
    {"Combat", "Combat", "combatSettings_", 4},
    {"Sumos", "Sumo", "sumoSettings_", 3},
}};
// "setTank3Rotate": the slider group of a game, seat (1..4) and setting (0..3).
std::string sliderGroupName(int game, int seat, int setting);

// The fields of one settings panel.
struct SettingsPanelRefs {
    Ref<Object> panel;
    std::array<Ref<Object>, 4> tabButtons;
    std::array<std::array<Ref<Object>, 4>, 4> groups;  // [setting][seat-1]
    std::vector<Ref<Object>> lockObjects;              // setting n at n-1
};

class MenuController : public ComponentOf<MenuController> {
public:
    // --- start-up and first run ---
    bool testMarketMode = false;
    int totalGameCount_ = kCarouselGames;
    std::string gameType, gameMap;
    int playerCount = 0;

    bool gameSettingsOpenFlag = false, removeAdsPanelOpenFlag = false, rateUsOpenFlag = false,
         dailyRewardOpenFlag = false, selectAgeSetFlag = false, setPrivacyPolicyFlag = false;
    bool dailyRewardcanClosable = true;
    bool quitFlag = false;
    bool inClickGoldOpenFlag = false, inFirstLanguageOpenFlag = false, inInsuffGoldOpenFlag = false,
         playerCountPanelOpenFlag = false, tankMatchSettingsPanelOpenFlag = false,
         sumoMatchSettingsPanelOpenFlag = false, combatMatchSettingsPanelOpenFlag = false,
         infoMatchSettingsOpenFlag = false, infoAboutGameFlag = false, tankMapSelectOpenFlag = false,
         combatMapSelectOpenFlag = false;
    bool blueCostimizeEnable = false;

    Ref<Object> inFirstLanguagePanel, selectAgeSetPanel, setPrivacyPolicyPanel;
    Ref<Object> removeAdsUIButton;
    std::vector<Ref<Object>> localizeTexts;
    Ref<Object> AgeSettingsConfirmButton, privacyPolicyConfirmButton, privacyPolicyCheckbox;
    int ageMonth = 0, ageDay = 0, ageYear = 0;
    Ref<Object> dayTextGameobject, monthTextGameobject, yearTextGameobject;
    float TweeningTime = 0.5f;
    bool canChangeMenu = true;
    float blackFadeEffectTime = 0.25f;

    // --- carousel and menu figures ---
    std::array<Ref<Object>, kCarouselGames> gameInfoLabels;
    std::vector<Ref<Object>> menuCombatPlayers, menuReflexPlayers;
    Ref<Object> leftNavigateButton, rightNavigateButton;
    Ref<Object> directionalSceneLight;
    Curve easeCam;
    TweenHandle Tween_Tanks_1 = 0, Tween_Sumos_1 = 0;
    Ref<Object> blackFadeEffect2;
    Ref<Object> menuRunRunnerObj;

    // --- player count and start road ---
    Ref<SoundSource> s;
    Clip buttonClickSound, buttonBuySound, bigWinGoldSound, swooshSound, Coin_spending;
    Ref<Object> PlayerCountPanel;
    std::array<std::vector<Ref<Object>>, kCarouselGames> playerCountGameObjects;  // in carousel order
    std::array<Ref<Object>, 4> PlayerCountButtons;
    double lastButtonClick = -1;

    // --- settings, back key, quit ---
    Ref<Object> settingsPanel;
    Ref<Object> quitPanelObj;

    // --- online button and the lobby start sequence ---
    Ref<Object> STARTMATCH_MiniGamesMulti, STARTMATCH_MiniGamesMultiSoon;
    Ref<Object> zuim;  // the object of the lobby manager
    // Entries 0 and 1: window buttons pressed on the way in; 2: the direct-connect
    // screen; 8, 7 and 6: window buttons pressed on the way back.
    std::array<Ref<Object>, 9> MultiplayerConnectionButtons;
    Ref<Object> fakeShadDailyNMulti;
    // Presses a lobby control (one of the entries above, or zuim's play button)
    // as a person would: set by the lobby, which is built above the menu.
    std::function<void(Object&)> pressLobbyControl;

    // --- maps and per-seat settings ---
    Ref<Object> clickInsuffGoldPanel;
    Ref<Object> infoMatchSettingsPanel, infoAboutGamePanel;
    Ref<Object> tankMapSelectPanel, combatMapSelectPanel;
    std::vector<Ref<Object>> tankMapButtons, tankMapLockButtons, combatMapButtons, combatMapLockButtons;
    std::array<SettingsPanelRefs, 3> settingPanels;  // tank, combat, sumo

    // --- gold offers ---
    Ref<Object> clickGoldPanel, removeAdsPanel, rateUsPanel;
    Ref<Object> coinPrefab1;
    std::vector<Ref<Object>> goldTextObjects;

    // --- daily reward ---
    Ref<Object> dailyRewPanel, dailyRewPanelCanvas;
    Ref<Object> dailyrewLabelAmounthtext1, dailyrewLabelAmounthtext2;
    Ref<Object> dailyRewUiClickButton;

    // Shows a short message to the player (a page that has no address).
    std::function<void(const std::string&)> showNotice;

    MenuController();

    // --- start-up (menu_controller_startup.cpp) ---
    void onCreate() override;
    void onFirstFrame() override;
    void startInit();
    void inFirstLanguageOpen();
    void inFirstLanguageClose();
    void selectAgeSetOpen();
    void selectAgeSetClose();
    void selectAgeBack();
    void setPrivacyPolicyPanelOpen();
    void setPrivacyPolicyPanelClose();
    void selectPrivacyBack();
    void clickPrivacyPolicyPage();
    void monthIncrease();
    void monthDecrease();
    void dayIncrease();
    void dayDecrease();
    void yearIncrease();
    void yearDecrease();
    void updateLocalizeTexts();
    Routine updateLocalizeTextsNum();
    Routine panelDeaktif(Ref<Object> g);
    void formRefresh();
    // Opens a page whose address is the setting `key`, or says it has none.
    void openPageSetting(const char* key);

    // --- carousel (menu_controller_carousel.cpp) ---
    void ChangeGameLeft();
    void ChangeGameRight();
    void MenuCurrentGameChangeCheck(int direction);
    void MenuCurrentGameChange(int direction);
    void killTweens();
    Routine ChangeGameRightNum();
    Routine ChangeGameLeftNum();
    Routine blackFadeEffect();
    Routine menuRunRunnerNum();
    Routine menuCombatPlayerGunAnimNum();
    void infoLabelRefresh();
    void menuFiguresFirstPoses();

    // --- count and start road (menu_controller_start_road.cpp) ---
    void startGameFULL();
    void PlayerCountPanelOpen();
    void PlayerCountPanelClose();
    void SelectPlayerCount(const std::string& Count);
    void UpdatePlayerCount(const std::string& Count);
    Routine spcToCustNum();
    void startGameFULL2();
    void saveLocalUsername(Object* bar);
    void ButtonClickPlay();

    // --- settings panel, back key, quit (menu_controller_back_key.cpp) ---
    void onFrame() override;
    void SettingsMenuIn();
    void SettingsMenuOut();
    void effectToggleFunction();
    Routine quitFunction();
    void quitBackFunction();
    void backKeyChain();

    // --- maps and settings (menu_controller_maps.cpp, menu_controller_seat_settings.cpp) ---
    void tankMapPanelOpen();
    void combatMapPanelOpen();
    void tankMapPanelClose();
    void combatMapPanelClose();
    void SelectTankMap(const std::string& Count);
    void SelectCombatMap(const std::string& Count);
    void UpdateTankMapPanel(const std::string& Count);
    void UpdateCombatMapPanel(const std::string& Count);
    void buyTankGameMaps(const std::string& Map_id);
    void buyCombatGameMaps(const std::string& Map_id);
    void TankMatchSettingsPanelOpen();
    void CombatMatchSettingsPanelOpen();
    void SumoMatchSettingsPanelOpen();
    void TankMatchSettingsPanelClose();
    void CombatMatchSettingsPanelClose();
    void SumoMatchSettingsPanelClose();
    void UpdateTankMatchSettings(const std::string& Count) { updateMatchSettings(kTankSettings, Count); }
    void UpdateCombatMatchSettings(const std::string& Count) { updateMatchSettings(kCombatSettings, Count); }
    void UpdateSumoMatchSettings(const std::string& Count) { updateMatchSettings(kSumoSettings, Count); }
    void buyTankGameSettings(const std::string& SettingsId) { buyGameSettings(kTankSettings, SettingsId); }
    void buyCombatGameSettings(const std::string& SettingsId) {
        buyGameSettings(kCombatSettings, SettingsId);
    }
    void buySumoGameSettings(const std::string& SettingsId) { buyGameSettings(kSumoSettings, SettingsId); }
    void setSaveTankSpeed(Object* obj, float Val) { saveSeatSetting(kTankSettings, 0, obj, Val); }
    void setSaveTankRotate(Object* obj, float Val) { saveSeatSetting(kTankSettings, 1, obj, Val); }
    void setSaveTankSize(Object* obj, float Val) { saveSeatSetting(kTankSettings, 2, obj, Val); }
    void setSaveTankReloadTime(Object* obj, float Val) { saveSeatSetting(kTankSettings, 3, obj, Val); }
    void setSaveCombatSpeed(Object* obj, float Val) { saveSeatSetting(kCombatSettings, 0, obj, Val); }
    void setSaveCombatRotate(Object* obj, float Val) { saveSeatSetting(kCombatSettings, 1, obj, Val); }
    void setSaveCombatSize(Object* obj, float Val) { saveSeatSetting(kCombatSettings, 2, obj, Val); }
    void setSaveCombatReloadTime(Object* obj, float Val) { saveSeatSetting(kCombatSettings, 3, obj, Val); }
    void setSaveSumoSpeed(Object* obj, float Val) { saveSeatSetting(kSumoSettings, 0, obj, Val); }
    void setSaveSumoRotate(Object* obj, float Val) { saveSeatSetting(kSumoSettings, 1, obj, Val); }
    void setSaveSumoSize(Object* obj, float Val) { saveSeatSetting(kSumoSettings, 2, obj, Val); }
    void SetGameSettingsLabel(Object* obj, float Val);
    void resetTankGameSettings();
    void infoMatchSettingsPanelOpen();
    void infoMatchSettingsPanelClose();
    void infoAboutGamePanelOpen();
    void infoAboutGamePanelClose();
    void inInsuffGoldPanelOpen();
    void inInsuffGoldPanelClose();
    void ButtonBuyPlay();
    void updateLocalGameMapSets();
    // The handler of a slider, by game and setting, as the scene binds it.
    void saveSeatSetting(int game, int setting, Object* obj, float Val);
    void updateMatchSettings(int game, const std::string& Count);
    void buyGameSettings(int game, const std::string& SettingsId);
    bool& settingsPanelFlag(int game);

    // --- gold offers (menu_controller_offers.cpp) ---
    void inGoldPanelOpen();
    void inGoldPanelClose();
    void gainGoldWithRewardedClaim();
    void removeAdsPanelIn();
    void removeAdsPanelOut();
    void buyNoAds();
    void rateUsPanelOpen();
    void rateUsPanelRate();
    void rateUsPanelOutNever();
    void rateUsPanelOutLater();
    void CoinSpendingPlay();
    void SwooshSoundPlay();
    void GoldVer(int AltinMiktari, Vec3 ilkPozisyon, Vec3 sonPozisyon, int animasyondakiAltinGorselSayisi,
                 int effectType);
    void PlayGoldBigWin();
    void goldBarLabelsRegularUpdate();
    void goldBarLabelsUpdate();
    // Where rewarded coins fly to: the parent of the second gold label.
    Vec3 goldTarget() const;

    // --- daily reward (menu_controller_daily.cpp) ---
    void dailyRewPanelOpen();
    void dailyAc();
    void dailyRewPanelClose();
    void closeDailyFull();
    Routine claimclaim(int GoldAmounth);
    void openMultiUI();
    void closeMultiUI();

    // --- lobby start sequence (menu_controller_lobby.cpp) ---
    void startGameMultiFULL();
    void zuqStartMultiplayerStage_1();
    void backMultiplayer_1();
    void startMultiplayer_LastStage();
    void onlineButtonState();
    Routine zuqStartMultiplayerStage_1Num();
    Routine backMultiplayer_1Num();
    Routine startMultiplayer_LastStageNum();
    void pressLobby(const Ref<Object>& control) const;

    // --- shared by the files ---
    bool effectsOff() const;
    void play(const Clip& clip, int times = 1) const;
    // The panel pattern: activate, fade in; and fade out, deactivate 0.3 s later.
    void openPanel(Object* panel, bool& flag, double fade = kPanelFade);
    void closePanel(Object* panel, bool& flag, double fade = kPanelFade);
    Customization* customization() const;

private:
    void openForm(Object* form, bool& flag);
    void closeForm(Object* form, bool& flag);
    void confirmButtonState(Object* button, bool enabled);
    void showGame(int n, bool atStart);
    Routine changeGame(int step);
    void mapPanelHighlight(std::vector<Ref<Object>>& buttons, const std::string& Count);
    void buyMap(bool combat, const std::string& Map_id);

    CoinFlyIn coinsCredit_, coinsShow_;
};

// A button's wiggle: a gentle back-and-forth turn while enabled ("its rotation tween").
class RotationTween : public ComponentOf<RotationTween> {
public:
    float degrees = 5;
    float rate = 5;  // radians a second
    void onFrame() override;
    void onDisable() override;

private:
    float phase_ = 0;
};
// Switches an object's wiggle on or off; off puts its rotation back to zero.
void setWiggle(Object& o, bool on);

}  // namespace qb::menu
