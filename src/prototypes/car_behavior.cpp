/*
 * Frames decide and physics steps act: onFrame turns keys or touch flags into two stored values,
 * gas_pedal and cursteer, and onPhysicsStep turns those into a force and a torque on the body. The
 * way back is speed, measured in the physics step and read by the next frame's throttle curve,
 * wobble and camera. A third value, curdestab, is the width of the random wobble, which the pedal
 * methods raise or fade. Contacts push the body directly, while the boost strip swaps the curve's
 * numbers for a while.
 */
#include "prototypes/car_behavior.h"

#include <cmath>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/input/input.h"
#include "platform/physics2d/body2d.h"
#include "platform/physics2d/collider2d.h"
#include "platform/render/particle_system.h"

namespace qb::proto {

namespace {
constexpr float kCameraBack = -8, kCameraBackPerSpeed = -0.15f;
constexpr float kTankTurn = 20;
constexpr float kSpeedometerFactor = 5;

ParticleSystem* particlesOf(Object& car, const char* name) {
    Object* o = car.child(name);
    return o ? o->get<ParticleSystem>() : nullptr;
}
}  // namespace

// Follows the floating-point rounding mode, by default nearest with ties to even: 2.5 gives 2 and
// 3.5 gives 4.
float roundHalfEven(float v) { return std::nearbyint(v); }

float CarBehavior::dt() const { return time().deltaTime; }

void CarBehavior::onFirstFrame() {
    invesion = false;
    Camera = engine().findWithTag(kCameraTag);
    Car_Body = object().get<Body2D>();
    // A tank-steered car needs none of the parts below: steer() skips driftMarks() for it.
    if (tankControl) return;
    Object& car = object();
    wheel_L = car.child("wheel L");
    wheel_R = car.child("wheel R");
    smokeRB = particlesOf(car, "smokeRB");
    smokeLB = particlesOf(car, "smokeLB");
    sledLB = particlesOf(car, "sledLB");
    sledRB = particlesOf(car, "sledRB");
    sledLF = particlesOf(car, "sledLF");
    sledRF = particlesOf(car, "sledRF");
}

void CarBehavior::onFrame() {
    if (Object* cam = Camera.get(); cam && moveCamera) {
        Vec3 p = object().position();
        // The camera draws back as the car speeds up, forwards or in reverse: at speed 20 it sits
        // at -3 - 8 = -11.
        cam->setPosition({p.x, p.y, std::abs(speed) * kCameraBackPerSpeed + kCameraBack});
    }
    if (OnlyKeyboard_setFalseToTouchControl)
        if (Input* in = engine().findSystem<Input>()) {
            if (in->held("w"))
                Gas();
            else if (!in->held("s"))
                Neytralka();
            if (in->held("s")) Tormoz();
            if (in->held("a") && !in->held("d"))
                Left();
            else if (in->held("d"))
                Right();
            else
                Straight();
        }
    // Runs with or without a key held, and after the keys, so a pedal they leave at zero or above
    // is set anew from the curve.
    Gas();
    // The touch flags steer only under touch control: read after the keys,
    // "neither" would straighten every key turn at once.
    if (!OnlyKeyboard_setFalseToTouchControl) touchSteering();
    // Taken once the pedal is settled for this frame; the physics step uses it as the sign of
    // speed.
    invesion = gas_pedal < 0;
}

void CarBehavior::touchSteering() {
    // With both flags set no branch runs and the wheel stays where it is. goLeftZuq() and
    // goRightZuq() avoid that by clearing the opposite flag.
    if (goleftZuq_ && !gorightZuq_)
        Left();
    else if (gorightZuq_ && !goleftZuq_)
        Right();
    else if (!goleftZuq_ && !gorightZuq_)
        Straight();
}

void CarBehavior::Gas() {
    // A negative pedal first climbs back at 100 a second; the curve takes over from zero.
    if (gas_pedal < 0)
        gas_pedal += 100 * dt();
    else
        Maksimalka();
}

// The engine curve: strong pull at low speed, fading as the car gets fast.
void CarBehavior::Maksimalka() {
    // With the default powers, speed 2 gives 50 + 10 - 0.03, just under 60, and speed 10 gives
    // 99.2. The result is not limited here: onPhysicsStep cuts it to maxGasPedalThrottle.
    gas_pedal = power1 * 10 + speed * 5 * power2 + speed * speed * (-0.008f / power3);
    if (curdestab > 0 && speed > 10)
        curdestab -= 2 * destabilization * dt();
    else
        curdestab = 0;
    // Below power1 * 5 (25 by default) the wobble is held at full; above it, the fade takes half a
    // second. A boost lifts power1 to 25 and so this limit to 125.
    if (power1 > 1 && speed < power1 * 5) curdestab = destabilization;
}

void CarBehavior::Neytralka() {
    // Within 3 of zero the pedal snaps to 0, so its steps do not hop back and forth across it: at
    // 0.02 s a frame they are 2.5 down and 6 up.
    if (gas_pedal > 3)
        gas_pedal -= 125 * dt();
    else if (gas_pedal < -3)
        gas_pedal += 300 * dt();
    else
        gas_pedal = 0;
    curdestab = std::max(0.0f, curdestab - destabilization * dt());
}

void CarBehavior::Tormoz() {
    // A positive pedal has to be braked away before reverse builds up, which then goes down to
    // min_power.
    if (gas_pedal > 0) {
        Tormozhenie_Nazad();
        return;
    }
    if (gas_pedal > min_power)
        gas_pedal -= 30 * dt();
    else
        gas_pedal = min_power;
    curdestab = 0;
}

void CarBehavior::Tormozhenie_Nazad() {
    gas_pedal -= 120 * dt();
    if (speed > 15) {
        if (curdestab < destabilization)
            curdestab += 0.6f * destabilization * dt();
        else
            curdestab = destabilization;
    }
}

void CarBehavior::Left() { steer(1); }
void CarBehavior::Right() { steer(-1); }

// Counter-steering first swings back quickly; then the wheel turns on up to
// full lock, where the marks show.
void CarBehavior::steer(float side) {
    // Multiplying by side lets one test serve both directions. Turning left from -2, both steps
    // apply, 70 a second in all, until the wheel is within 1 of centre; from there it moves at 20
    // a second.
    if (cursteer * side < -1) cursteer += side * 50 * dt();
    if (cursteer * side < maxsteer) {
        cursteer += side * 20 * dt();
        return;
    }
    // Reached only by a call that finds the wheel already at the lock, so this also trims what the
    // last step overshot.
    cursteer = side * maxsteer;
    if (!tankControl) driftMarks();
}

void CarBehavior::driftMarks() {
    bool fast = speed > kDriftMarkSpeed;
    for (auto* mark : {sledLB.get(), sledRB.get()})
        if (mark && fast) mark->emissionRate = kDriftMarkRate;
    for (auto* mark : {sledLF.get(), sledRF.get()})
        if (mark) mark->emissionRate = fast ? kDriftMarkRate : 0;
}

void CarBehavior::Straight() {
    if (cursteer < -1 || cursteer > 1)
        cursteer += (cursteer > 0 ? -40 : 40) * dt();
    else
        cursteer = 0;
}

void CarBehavior::onPhysicsStep() {
    Body2D* body = Car_Body.get();
    if (!body) return;
    float mass = body->mass();
    // A length has no sign, so reverse is taken from the pedal, not from the way the body really
    // moves.
    speed = glm::length(body->velocity()) * (invesion ? -1.0f : 1.0f);
    float torque;
    if (tankControl) {
        torque = cursteer * mass * (invesion ? -kTankTurn : kTankTurn);
    } else {
        // No speed, no turn. The factor is 9.1 at speed 10, peaks near 15.8 at about 32 and is
        // back to 9.1 at 100; in reverse it is negative, which swaps the turn.
        torque = cursteer * mass * speed / (speed * speed * 0.001f + 1);
        if (!invesion) torque += speed * random().range(-curdestab, curdestab) * mass;
    }
    body->addTorque(torque);
    if (gas_pedal > maxGasPedalThrottle) gas_pedal = maxGasPedalThrottle;
    speedometer = roundHalfEven(speed * kSpeedometerFactor);
    // Scaling by mass makes the pedal an acceleration, the same for a light car and a heavy one.
    body->addRelativeForce({0, gas_pedal * mass});
}

// A wall or another car pushes the car back from where they touch.
void CarBehavior::onContactBegin2D(const Contact2D& c) {
    bool pusher = false;
    for (const char* n : kPushers) pusher = pusher || c.object.name() == n;
    Body2D* body = Car_Body.get();
    if (!pusher || !body) return;
    // The push grows with the distance from the touch point to the body's position: 1.5 away gives
    // 150.
    body->addForce((body->position() - c.point) * kWallPush);
}

void CarBehavior::onTriggerEnter2D(Collider2D& other) {
    if (other.object().name() != kBoostStrip) return;
    log::debug("speed strip");
    // A second strip restarts the wait instead of letting the first routine end the boost early:
    // hit 1.5 s into a 2 s boost, it lasts 3.5 s in all.
    stopRoutine("speedIncreaser");
    startRoutine("speedIncreaser", speedIncreaser());
}

Routine CarBehavior::speedIncreaser() {
    power1 = 25;
    power2 = 5;
    power3 = 5;
    maxGasPedalThrottle = 150;
    co_await waitSeconds(kBoostSeconds);
    power1 = 5;
    power2 = 1;
    power3 = 1;
    maxGasPedalThrottle = 85;
    log::debug("take speed");
}

void CarBehavior::goLeftZuq() {
    goleftZuq_ = true;
    gorightZuq_ = false;
}

void CarBehavior::goRightZuq() {
    gorightZuq_ = true;
    goleftZuq_ = false;
}

void CarBehavior::goStraightZuq() { goleftZuq_ = gorightZuq_ = false; }

void CarBehavior::Tormozhenie() { gas_pedal += 100 * dt(); }

void CarBehavior::Razgon_Nazad() {
    gas_pedal -= 30 * dt();
    curdestab = 0;
}

// Jumps straight to the reverse limit, where Razgon_Nazad() winds down by 30 a second and has no
// limit of its own.
void CarBehavior::Maksimalka_Nazad() {
    gas_pedal = min_power;
    curdestab = 0;
}

}  // namespace qb::proto
