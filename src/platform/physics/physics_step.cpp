// One physics step: the step's forces in every sub-step, then the poses back to
// the objects, then the call-ins.
#include <algorithm>

#include "platform/physics/physics_world.h"

namespace qb {

void PhysicsWorld::step(float dt) {
    prepare();
    for (RigidBody* rb : bodies) {
        BodyState& st = *rb->state_;
        st.previousPosition = st.currentPosition;
        st.previousRotation = st.currentRotation;
        st.stepStartVelocity = toVec(st.body->getLinearVelocity());
    }
    touching.clear();
    int parts = std::max(1, subSteps);
    float subDt = dt / float(parts);
    for (int i = 0; i < parts; ++i) {
        applyStepForces(subDt);
        moveKinematics(float(i + 1) / float(parts));
        world.stepSimulation(subDt, 0, subDt);
        followBodies();
        gatherTouches();
    }
    writeBack();
    for (RigidBody* rb : bodies) {
        BodyState& st = *rb->state_;
        st.force = st.torque = Vec3(0);
        st.movePosition.reset();
        st.moveRotation.reset();
    }
    recordVersions();
    dispatchEvents();
}

// Drag is a share of the speed lost per second; the angular speed cap holds
// before every sub-step, or a hard hit spins a body away.
void PhysicsWorld::applyStepForces(float subDt) {
    for (RigidBody* rb : bodies) {
        if (rb->isKinematic()) continue;
        BodyState& st = *rb->state_;
        btRigidBody& b = *st.body;
        if (st.force != Vec3(0) || st.torque != Vec3(0)) {
            b.activate(true);
            b.applyCentralForce(toBt(st.force));
            b.applyTorque(toBt(st.torque));
        }
        if (!b.isActive()) continue;
        btVector3 v = b.getLinearVelocity() * std::max(0.0f, 1 - rb->drag() * subDt);
        btVector3 w = b.getAngularVelocity() * std::max(0.0f, 1 - rb->angularDrag() * subDt);
        float speed = float(w.length());
        if (speed > rb->maxAngularVelocity()) w *= rb->maxAngularVelocity() / speed;
        b.setLinearVelocity(v);
        b.setAngularVelocity(w);
    }
}

// A move is spread over the sub-steps, so that it pushes evenly.
void PhysicsWorld::moveKinematics(float progress) {
    for (RigidBody* rb : bodies) {
        BodyState& st = *rb->state_;
        if (!st.movePosition && !st.moveRotation) continue;
        Quat q = glm::slerp(st.previousRotation, st.moveRotation.value_or(st.previousRotation), progress);
        if (!rb->isKinematic() && !st.movePosition) {
            // Turning a moving body leaves its centre of mass to the forces and contacts.
            btTransform t = st.body->getWorldTransform();
            t.setRotation(toBt(q));
            st.body->setWorldTransform(t);
            st.body->activate(true);
            continue;
        }
        Vec3 p = glm::mix(st.previousPosition, st.movePosition.value_or(st.previousPosition), progress);
        st.body->setWorldTransform(toBt(p + q * st.com, q));
        st.body->activate(true);
    }
}

}  // namespace qb
