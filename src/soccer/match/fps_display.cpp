/*
 * Picks a camera framing each frame from the camera's id and the attacking side, then eases the
 * object part of the way there. The sound sources are moved after the camera, so they take this
 * frame's position. A separate path smooths the frame time into an fps figure, once
 * fpsCheckStart() has waited two seconds.
 */
#include "soccer/match/fps_display.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/tween/tween.h"
#include "soccer/match/main_script.h"

namespace qb::soccer {
namespace {
constexpr float kPlayRate = 1.5f, kMenuRate = 5.5f;
constexpr float kHighBallY = 7;
struct Framing {
    Vec3 position, euler;
    float rate;
};
}  // namespace

void FPSDisplay::onCreate() { m = mainScriptOf(*this); }
void FPSDisplay::onFirstFrame() { fpsCountingStarted = false; }

void FPSDisplay::onFrame() {
    if (!m) return;
    bool blue = m->blueAttacking, red = m->redttacking;
    std::optional<Framing> f;
    if (camId == "ChaseCam1") {
        // A ball at height 7 or more lifts the camera from 12.7 to 13.5; a missing ball counts as
        // low.
        float h = soccerBall && soccerBall->position().y >= kHighBallY ? 13.5f : 12.7f;
        if (blue)
            f = Framing{{14.4f, h, -13.12f}, {36, -52, 0}, kPlayRate};
        else if (red)
            f = Framing{{14.4f, h, 13.12f}, {36, -128, 0}, kPlayRate};
        else
            f = Framing{{14.4f, h, -13.12f}, {36, -52, 0}, kMenuRate};
    } else if (camId == "inGameCam1") {
        // A missing player object counts as z 0, which puts blue's camera at z -2 and red's at 2.
        float bz = blue1 ? blue1->position().z : 0, rz = red1 ? red1->position().z : 0;
        if (blue)
            f = Framing{{3.5f, 4.587f, bz - 2}, {22, -18, 0}, kPlayRate};
        else if (red)
            f = Framing{{3.5f, 4.587f, rz + 2}, {22, -168, 0}, kPlayRate};
        else
            f = Framing{{2.84f, 4.587f, bz - 2}, {22, -18, 0}, kMenuRate};
    }
    if (f) {
        // The share of the way covered this frame: 0.02 s at rate 1.5 gives 0.03. The cap at 1
        // makes a long frame land on the target instead of passing it.
        float k = std::min(1.0f, time().deltaTime * f->rate);
        Object& o = object();
        o.setPosition(glm::mix(o.position(), f->position, k));
        o.setRotation(glm::slerp(o.rotation(), eulerDegrees(f->euler), k));
    }
    if (soundSources_) soundSources_->setPosition(object().position());
    if (fpsCountingStarted && canChecked_onetime) {
        // Moves a tenth of the way to the newest frame time: from 0, frames of 0.02 s give 0.002,
        // then 0.0038. The test below keeps a zero out of the division.
        deltaTime += (time().deltaTime - deltaTime) * 0.1f;
        if (deltaTime > 0) fps = time().timeScale / deltaTime;
    }
}

void FPSDisplay::ShakeCam() { tween::shakePosition(object(), 1.35f, Vec3(1), 12, 10); }
void FPSDisplay::ShakeCamDirek() { tween::shakePosition(object(), 0.2f, Vec3(0.5f), 6, 10); }

void FPSDisplay::fpsCheckStart() { startRoutine("fpsCheck", fpsCheck()); }

Routine FPSDisplay::fpsCheck() {
    co_await waitSeconds(2);
    fpsCountingStarted = true;
}

}  // namespace qb::soccer
