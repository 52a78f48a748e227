#pragma once
// The car chase's arcade car: it drives forward on its own, turns from two
// on-screen buttons or the horizontal axis, leans into turns, lays skid
// trails while turning and explodes on a parked or police car.
#include <array>

#include "platform/core/component.h"

namespace qb {
class RigidBody;
}

namespace qb::proto {

class GameMasterLoop;

enum class turnSpeedEnum { nromal = 0, sharp = 1 };

class SimpleCarController : public ComponentOf<SimpleCarController> {
public:
    static constexpr float kNormalTurn = 3.4f, kSharpTurn = 6;
    static constexpr float kRollDegrees = 3.78f;
    static constexpr float kTurnFactor = 800;
    static constexpr float kStandingGrip = 100;
    static constexpr float kGripPerSpeed = 0.02f;  // the grip reaches carGrip at speed 50
    static constexpr double kTrailSeconds = 10;
    static constexpr float kSlowFactor = -0.8f;

    Vec3 accel{0};
    float throttle = 0;
    float deadZone = 0.001f;
    Vec3 myRight{0}, velo{0}, flatVelo{0}, relativeVelocity{0}, dir{0}, flatDir{0};
    Vec3 carUp{0, 1, 0};
    Ref<Object> carTransform;
    Ref<RigidBody> carRigidbody;
    Vec3 engineForce{0};
    bool exploded = false;
    Vec3 turnVec{0}, imp{0};
    float rev = 0;
    float actualTurn = 0;
    float carMass = 1;
    std::array<Ref<Object>, 4> wheelTransform;
    float actualGrip = 0;
    float horizontal = 0;
    float maxSpeedToTurn = 18;
    Ref<Object> explodePrefab;
    Ref<Object> rearLeftSkidGenerator, rearRightSkidGenerator;
    Ref<Object> carBody;
    float power = 300;
    float maxSpeed = 50;
    float minimumSlideSpeed = 13;
    float carGrip = 70;
    turnSpeedEnum selectTurnType = turnSpeedEnum::nromal;
    float turnSpeed = 0;
    float slideSpeed = 0;
    float mySpeed = 0;
    Ref<Object> centerOfMass;
    Vec3 carRight{1, 0, 0}, carFwd{0, 0, 1};
    Vec3 tempVEC{0};
    Ref<Object> skidTrailPrefab;
    Ref<Object> skidTrailLeft, skidTrailRight;
    bool buttonDown = false;
    bool leavingSkidTrail = false;
    bool justDemo = false;
    Ref<GameMasterLoop> gameMasterLoop;

    void onFirstFrame() override;
    void onPhysicsStep() override;
    void onContactBegin(const Contact& c) override;

    void turnLeft();
    void turnRight();
    void stopTuning();
    void slowVelocity();

private:
    void rollBody(float dt);
    void measure();
    void layTrails();
    void readInput();
    void drive(float dt);
};

// The parents of finished skid trails, made once per run ("Skid Trails Left"
// and "Skid Trails Right").
struct SkidTrailParents {
    Ref<Object> skidTrailsDetachedParentLeft, skidTrailsDetachedParentRight;
};

}  // namespace qb::proto
