/*
 * RigidBodySync sends the owner's pose and velocities on a timer; on a copy the call handler only
 * stores them, and the physics step steers the body towards them. SpringFollow runs after the
 * frame and eases its own world pose towards the place it had relative to its parent.
 */
#include "platform/net/body_sync.h"

#include <cmath>

#include "platform/core/engine.h"
#include "platform/net/network_object.h"
#include "platform/physics/rigid_body.h"

namespace qb::net {

RigidBody* RigidBodySync::body() const { return object().get<RigidBody>(); }

void RigidBodySync::onCreate() {
    if (auto* n = object().get<NetworkObject>())
        n->on(kStateCall, {ValueType::Vector, ValueType::Rotation, ValueType::Vector, ValueType::Vector},
              From::Owner, [this](const Call& c) {
                  position_ = c.v(0);
                  // Brought back to unit length, which the slerp in the physics step relies on.
                  rotation_ = glm::normalize(c.q(1));
                  velocity_ = c.v(2);
                  spin_ = c.v(3);
                  hasState_ = true;
              });
}

void RigidBodySync::sendNow() {
    auto* n = object().get<NetworkObject>();
    RigidBody* b = body();
    if (!n || !b || !n->isMine()) return;
    n->send(kStateCall, Target::Others,
            {object().position(), object().rotation(), b->velocity(), b->angularVelocity()}, quick);
    // A send made by hand also restarts the interval, so the timed one does not follow right
    // behind it.
    countdown_ = sendInterval;
}

void RigidBodySync::onFrame() {
    auto* n = object().get<NetworkObject>();
    if (!n || !n->isMine()) return;
    countdown_ -= time().deltaTime;
    if (countdown_ <= 0) sendNow();
}

void RigidBodySync::onPhysicsStep() {
    auto* n = object().get<NetworkObject>();
    RigidBody* b = body();
    if (!n || n->isMine() || !hasState_ || !b || b->isKinematic()) return;
    Vec3 off = position_ - object().position();
    if (glm::length(off) > snapDistance) {
        object().setPosition(position_);
        object().setRotation(rotation_);
        b->setVelocity(velocity_);
        return;
    }
    // The correction is added as speed: 0.5 units off with a pull of 8 adds 4 units per second
    // towards the target.
    b->setVelocity(velocity_ + off * pull);
    // Capped at 1 so that a large pull cannot turn past the target.
    float t = std::min(1.0f, pull * Time::kPhysicsStep);
    b->moveRotation(glm::slerp(object().rotation(), rotation_, t));
    // The state ages: carry it on with its own speed until the next one arrives.
    position_ += velocity_ * Time::kPhysicsStep;
}

void SpringFollow::onEnable() { captured_ = false; }

void SpringFollow::onAfterFrame() {
    Object* parent = object().parent();
    if (!parent) return;
    if (!captured_) {
        // Taken once per enable, because the world pose set below changes the local one; reading
        // it again each frame would make the offset drift.
        localPosition_ = object().localPosition();
        localRotation_ = object().localRotation();
        position_ = object().position();
        rotation_ = object().rotation();
        captured_ = true;
    }
    Vec3 goal = parent->position() + parent->rotation() * localPosition_;
    Quat goalRotation = parent->rotation() * localRotation_;
    // The exponential makes the easing independent of frame rate: two half frames close the same
    // share of the gap as one whole frame.
    float t = 1 - std::exp(-stiffness * time().deltaTime);
    position_ = glm::mix(position_, goal, t);
    rotation_ = glm::slerp(rotation_, goalRotation, t);
    object().setPosition(position_);
    object().setRotation(rotation_);
}

}  // namespace qb::net
