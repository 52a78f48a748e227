#pragma once
// The shell of the career screens: opening and closing the
// missions screen, the cups screen and the cup explanation; the mission end
// panels that slide in after a mission and lead back to the menu, to the
// missions screen or to a rematch; the question before leaving a mission
// match; the mission hint of the pause panel.
#include "platform/core/component.h"

namespace qb::soccer {

class MainScript;
class Missions;
class Cups;

class CareerScreens : public ComponentOf<CareerScreens> {
public:
    Ref<MainScript> m;
    Ref<Missions> mis;
    Ref<Cups> cups;
    Ref<Object> missionsPanel, cupsPanelGuncel, cupsInformationGuncel;
    Ref<Object> missionSurePanel;

    void onFirstFrame() override;

    // --- screens ---
    void playerMissionMode();
    void closeMissionModeScreen();
    void playerCupsMode();
    void closeCupsModeScreen();
    void closeCupsExplanationModeScreen();

    // --- the mission end panels ---
    void endmissionSucPanelDownMove();
    void endmissionUnsucPanelDownMove();
    void endmissionSucPanelUpMove();
    void endmissionUnsucPanelUpMove();
    void missionSuccessfullReturnMenuPanel();
    void missionUnsuccessfullReturnMenuPanel();
    void EndMissionPanelSuccessfulMissionMode();
    void missionUnsuccesfulRematchButtonFunction_EndGame();
    void faceShare();

    // --- leaving a mission match, the pause's hint ---
    void missionSureQuitOpen();
    void missionSureQuitClose();
    void missionSureQuitCloseLEAVEGAME();
    void missionHint();

private:
    void slideEndPanel(bool success, bool in);
    void leaveEndPanelToMenu(bool success);
    void turnEndlessOff();
};

// Finds the shell on "PluginDeposu".
CareerScreens* careerScreensOf(const Component& c);

}  // namespace qb::soccer
