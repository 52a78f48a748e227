/*
 * Passes a button's press and release on to the player's car. onCreate hooks both events, and each
 * handler looks the car up by tag again instead of keeping it, so a press with no such car in the
 * scene does nothing.
 */
#include "prototypes/control_button_script.h"

#include "platform/core/engine.h"
#include "platform/ui/button.h"
#include "prototypes/simple_car_controller.h"

namespace qb::proto {

namespace {
SimpleCarController* playerCar(Engine& e) {
    Object* car = e.findWithTag(ControlButtonScript::kPlayerTag);
    return car ? car->get<SimpleCarController>() : nullptr;
}
}  // namespace

void ControlButtonScript::onCreate() {
    if (auto* b = object().get<Button>()) {
        b->onPress(*this, &ControlButtonScript::pointerDown);
        b->onRelease(*this, &ControlButtonScript::pointerUp);
    }
}

void ControlButtonScript::pointerDown() {
    SimpleCarController* car = playerCar(engine());
    if (!car) return;
    // Any action but left turns right.
    if (action == myAction::left)
        car->turnLeft();
    else
        car->turnRight();
}

void ControlButtonScript::pointerUp() {
    if (SimpleCarController* car = playerCar(engine())) car->stopTuning();
}

}  // namespace qb::proto
