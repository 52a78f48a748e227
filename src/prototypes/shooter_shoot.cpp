/*
 * Gates the launcher with canShoot: a hit by the ball pushes it and starts reload(), which closes
 * the gate, waits and opens it again. Hits in between are ignored, and the lamp's colour follows
 * the gate.
 */
#include "prototypes/shooter_shoot.h"

#include "menu/effect_controller.h"
#include "platform/core/engine.h"
#include "platform/physics2d/body2d.h"
#include "platform/render/sprite_renderer.h"

namespace qb::proto {

void shooterShoot::onFirstFrame() {
    canShoot = true;
    showLamp(greenColor);
}

void shooterShoot::onContactBegin2D(const Contact2D& c) {
    if (!canShoot || c.object.name() != kBall) return;
    if (auto* fx = menu::effectController::find(engine()))
        for (int i = 0; i < kHitSounds; ++i) fx->PotayaCarpma();
    // kPush is written for the left launcher; any other name mirrors x, giving (-260, 350).
    Vec2 push = name() == kLeftLauncher ? kPush : Vec2(-kPush.x, kPush.y);
    if (c.body) c.body->addForce(push);
    startRoutine("reload", reload());
}

Routine shooterShoot::reload() {
    showLamp(redColor);
    canShoot = false;
    co_await waitSeconds(kReloadSeconds);
    showLamp(greenColor);
    canShoot = true;
}

void shooterShoot::showLamp(Color c) {
    Object* lamp = object().child(kLamp);
    if (auto* r = lamp ? lamp->get<SpriteRenderer>() : nullptr) r->setColor(c);
}

}  // namespace qb::proto
