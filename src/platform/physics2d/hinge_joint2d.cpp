/*
 * Keeps a hinge's settings in the component and copies them into the solver's joint when one
 * exists. Enabling only registers the hinge with the world; the joint is made at the start of a
 * step, which then pushes the stored settings, so the setters work before and after that moment.
 * Degrees on this side become radians on the solver's side, and back again when the angle or speed
 * is read.
 */
#include "platform/physics2d/hinge_joint2d.h"

#include "platform/physics2d/angles2d.h"
#include "platform/physics2d/physics2d.h"
#include "platform/physics2d/world2d.h"

namespace qb {

// The joint state is left out and stays null, so a copy never shares the original's joint and gets
// its own once the world makes one.
HingeJoint2D::HingeJoint2D(const HingeJoint2D& o)
    : ComponentOf<HingeJoint2D>(o),
      connectedBody(o.connectedBody),
      anchor(o.anchor),
      motor_(o.motor_),
      limits_(o.limits_),
      useMotor_(o.useMotor_),
      useLimits_(o.useLimits_) {}

HingeJoint2D::~HingeJoint2D() {
    if (state_) physics2dOf(*this).world().removeHinge(*this);
}

void HingeJoint2D::onEnable() { physics2dOf(*this).world().addHinge(*this); }
void HingeJoint2D::onDisable() { physics2dOf(*this).world().removeHinge(*this); }

void HingeJoint2D::setMotor(JointMotor2D m) {
    motor_ = m;
    pushSettings();
}

void HingeJoint2D::setUseMotor(bool on) {
    useMotor_ = on;
    pushSettings();
}

void HingeJoint2D::setLimits(JointLimits2D l) {
    limits_ = l;
    pushSettings();
}

void HingeJoint2D::setUseLimits(bool on) {
    useLimits_ = on;
    pushSettings();
}

// The solver's hinge turns its second body (ours) against its first.
void HingeJoint2D::pushSettings() {
    if (!state_) return;
    b2RevoluteJoint* j = state_->joint;
    j->EnableMotor(useMotor_);
    j->SetMotorSpeed(toRadians(motor_.motorSpeed));
    j->SetMaxMotorTorque(motor_.maxMotorTorque);
    j->EnableLimit(useLimits_);
    j->SetLimits(toRadians(limits_.min), toRadians(limits_.max));
    j->GetBodyA()->SetAwake(true);
    j->GetBodyB()->SetAwake(true);
}

float HingeJoint2D::jointAngle() const { return state_ ? toDegrees(state_->joint->GetJointAngle()) : 0; }
float HingeJoint2D::jointSpeed() const { return state_ ? toDegrees(state_->joint->GetJointSpeed()) : 0; }

}  // namespace qb
