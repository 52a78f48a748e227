#pragma once
// The top-down 2D car: an automatic throttle with an engine curve, a wobble
// that shakes a fast car, steering from keys or touch flags, drift marks at
// full lock, a push off walls and other cars, and a boost strip.
#include "platform/core/component.h"
#include "platform/physics2d/contact2d.h"

namespace qb {
class Body2D;
class ParticleSystem;
}  // namespace qb

namespace qb::proto {

class CarBehavior : public ComponentOf<CarBehavior>, public Contact2DListener {
public:
    static constexpr const char* kCameraTag = "MainCamera";
    static constexpr const char* kBoostStrip = "speedUpperCol";
    static constexpr const char* kPushers[] = {"WallCollider", "Car1", "Car2"};
    static constexpr float kWallPush = 100;
    static constexpr float kDriftMarkRate = 5;  // marks a second
    static constexpr float kDriftMarkSpeed = 25;
    static constexpr double kBoostSeconds = 2;

    bool OnlyKeyboard_setFalseToTouchControl = false;
    bool moveCamera = false;
    bool tankControl = false;
    bool dont_show_touch_Buttons = false;
    float power1 = 5, power2 = 1, power3 = 1;
    float min_power = -20;
    float maxsteer = 3;
    float destabilization = 0;
    float speedometer = 0;
    Ref<Object> wheel_L, wheel_R;
    Ref<ParticleSystem> smokeLB, smokeRB;
    Ref<ParticleSystem> sledLB, sledRB, sledLF, sledRF;
    Ref<Object> thisRiderHead, thisEnemyRider;
    bool touch_str = false;
    Ref<Body2D> Car_Body;
    Ref<Object> Camera;
    Ref<Object> help;
    float speed = 0;
    float gas_pedal = 0;
    bool touch_gas = false, touch_stop = false;
    float cursteer = 0, curdestab = 0;
    bool invesion = false;
    float angle = 0;
    Vec2 lDirection{0};
    float maxGasPedalThrottle = 60;
    bool goleftZuq_ = false, gorightZuq_ = false;

    void onFirstFrame() override;
    void onFrame() override;
    void onPhysicsStep() override;
    void onContactBegin2D(const Contact2D& c) override;
    void onTriggerEnter2D(Collider2D& other) override;

    void goLeftZuq();
    void goRightZuq();
    void goStraightZuq();
    void Tormozhenie();
    void Razgon_Nazad();
    void Maksimalka_Nazad();

    // The steps of a frame, by the names the keys and touch flags call.
    void Gas();
    void Maksimalka();
    void Neytralka();
    void Tormoz();
    void Tormozhenie_Nazad();
    void Left();
    void Right();
    void Straight();

private:
    // One steering step towards `side` (+1 left, -1 right).
    void steer(float side);
    void touchSteering();
    void driftMarks();
    float dt() const;
    Routine speedIncreaser();
};

// A half rounds to the even neighbour, as the speedometer shows it.
float roundHalfEven(float v);

}  // namespace qb::proto
