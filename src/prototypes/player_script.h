#pragma once
// The ragdoll boxer: it rights itself like a tumbler while a leg is on the
// ground, and on Right Arrow throws both arms forward with a hop, pulling them
// back on release.
#include <vector>

#include "platform/core/component.h"
#include "platform/physics2d/hinge_joint2d.h"
#include "platform/render/image.h"

namespace qb {
class Body2D;
}

namespace qb::proto {

class PlayerScript : public ComponentOf<PlayerScript> {
public:
    static constexpr Vec2 kCenterOfMass{0, -3};
    static constexpr float kArmTorque = 100;
    static constexpr float kRestSpeed = 100;  // degrees per second holding the guard
    static constexpr float kHitLower = 900, kHitUpper = -1000;
    static constexpr float kPullLower = -1000, kPullUpper = 1000;
    static constexpr float kHopForce = 3000;
    static constexpr float kRightingTorque = 70;  // per ten degrees of lean
    static constexpr float kMaxTurnRate = 20;     // degrees per second
    static constexpr float kRestMinSeconds = 1, kRestMaxSeconds = 3;
    static constexpr int kRestingMouth = 1;

    Ref<Object> rightUpperArm, rightDownArm, leftUpperArm, leftDownArm, mouth;
    JointMotor2D normalMotor;
    bool rigthPunch = false, leftPunch = false;
    bool lor = false;
    bool punching = false;
    int sign = 1;
    std::vector<ImagePtr> mouths;
    bool leftOnGraund = false, rightOnGraound = false;
    bool onGraound = false;
    bool sleepOnGraund = false;

    bool LeftOnGraund() const { return leftOnGraund; }
    void LeftOnGraund(bool on) { leftOnGraund = on; }
    bool RightOnGraound() const { return rightOnGraound; }
    void RightOnGraound(bool on) { rightOnGraound = on; }

    void onFirstFrame() override;
    void onFrame() override;

    void PunchIt();
    void PullIt();
    void PunchArrived();

private:
    enum class Arm { Left, Right };
    void hit(Arm arm);
    void pull(Arm arm);
    void drive(Arm arm, float lowerSpeed, float upperSpeed);
    void setHinge(Object* part, float speed);
    void showMouth(const ImagePtr& picture);
    void HaciYatmaz();
    Body2D& body() const;
    Routine SleepCD();
};

}  // namespace qb::proto
