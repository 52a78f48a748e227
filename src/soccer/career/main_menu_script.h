#pragma once
// The soccer menu's buttons: the road into a match (mode, kit screen, ball
// chooser, match settings, start) and the career screens' doors.
#include <vector>

#include "platform/core/component.h"
#include "platform/render/image.h"

namespace qb::soccer {

class MainScript;
class KitScreen;
class openBox;

class MainMenuScript : public ComponentOf<MainMenuScript> {
public:
    Ref<Object> blueCustPanel, BallCustPanel, BallblueCustPanel, BallredCustPanel, redCustPanel;
    std::vector<Ref<Object>> goldSpriteObjList;
    std::vector<ImagePtr> goldSprites;  // "gold1" .. "gold8"
    Ref<Object> MatchSettingsPanel, _1playerStartButton, _2playersStartButton;
    Ref<Object> Canvas;
    Ref<MainScript> m;
    Ref<openBox> ob;
    Ref<KitScreen> kits;
    Ref<Object> bagOpenPanel;
    bool startMatchButtonSpamFlag = true, readyToGoButtonSpamFlag = true;
    // The balls of the chooser, by the number stored under "sira_selectBall".
    std::vector<ImagePtr> ballTextures;
    Ref<Object> ball;

    static constexpr double kSpamSeconds = 1.5;

    void onFirstFrame() override;
    void onePlayerStart();
    void twoPlayerStart();
    void cpuvscpuPlayerStart();
    void custSelectBallBlue();
    void custSelectUniform();
    void selectBall(int ballNumber);
    // Dresses the match ball in the stored choice.
    void applyBall();
    void readyToGoMatchSettingsScreen();
    void openMatchSettings();
    void StartAfterMatchSettings();
    void penaltyMode();
    void turnToMainMenu();
    void onePlayergo();
    void twoPlayersgo();
    void cpuvscpuPlayersgo();
    void arrowActivatorTrig(int team);
    void arrowActivatorStop();
    void bagScreenOpen();
    void bagScreenClose();
    Routine goldSpriteTurner();
    Routine panelDeaktif(Ref<Object> o);

private:
    Routine spamLock(bool MainMenuScript::*flag);
    Routine reopenKitScreen();
    void openKitScreen(bool onePlayer);
    void fadeMenu(float alpha);
    void commitKits();
    bool cameraReady() const;
    void releaseOneButtons();
    void requestAdvert();
};

}  // namespace qb::soccer
