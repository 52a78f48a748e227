#pragma once
// The match camera: glides towards a framing that depends on the attacking
// side, follows the ball's height or a goalkeeper, shakes on goals and on the
// crossbar, and carries the match's sound sources along.
#include <string>

#include "platform/core/component.h"

namespace qb::soccer {

class MainScript;

class FPSDisplay : public ComponentOf<FPSDisplay> {
public:
    bool canChecked_onetime = true;
    bool fpsCountingStarted = false;
    float fps = 0;
    float deltaTime = 0;
    std::string camId;  // "ChaseCam1" or "inGameCam1"
    Ref<Object> soccerBall, soundSources_, blue1, red1;
    Ref<MainScript> m;

    void onCreate() override;
    void onFirstFrame() override;
    void onFrame() override;
    void ShakeCam();
    void ShakeCamDirek();
    void fpsCheckStart();

private:
    Routine fpsCheck();
};

}  // namespace qb::soccer
