// Joints over Bullet's six-freedom spring constraint: every kind is a choice of
// locked, limited and free moves and turns. Its limits are hard, so a swing keeps
// its speed up to the stop. The joint's own body is Bullet's second body, so
// angles read as the turn of this body against the connected one.
#include "platform/physics/joints.h"

#include <algorithm>

#include "platform/physics/physics_world.h"

namespace qb {

namespace {

// Compared with a squared length, so for unit axes it means a sine of 0.001, about 0.06 degrees.
constexpr float kParallelTolerance = 1e-6f;

PhysicsWorld& worldOf(const Joint& j) { return physicsOf(j).world(); }

// The joint's axes in the world: x along `axis`, y as near `secondaryAxis` as square allows.
btMatrix3x3 jointBasis(Quat rotation, Vec3 axis, Vec3 secondary) {
    // axis may have any length but zero, which has no direction to normalize.
    Vec3 x = glm::normalize(rotation * axis);
    // If secondary runs almost along x this product nearly vanishes, so world y stands in for it,
    // or world x when the joint's x is itself close to vertical.
    Vec3 z = glm::cross(x, rotation * secondary);
    if (glm::dot(z, z) < kParallelTolerance)
        z = glm::cross(x, std::abs(x.y) < 0.9f ? Vec3(0, 1, 0) : Vec3(1, 0, 0));
    z = glm::normalize(z);
    Vec3 y = glm::cross(z, x);
    // The constructor reads row by row, so the three axes end up as the columns.
    return btMatrix3x3(x.x, y.x, z.x, x.y, y.y, z.y, x.z, y.z, z.z);
}

// Bullet counts turns the other way round from ours: positive about the axis.
constexpr float kTurnSign = -1;

void applyAxis(btGeneric6DofSpring2Constraint& c, int index, const JointAxis& a) {
    bool turn = index >= 3;
    // Turns go from degrees to radians with the sign flipped; moves stay in metres.
    float unit = turn ? kDegToRad * kTurnSign : 1.0f;
    float low = a.low * unit, high = a.high * unit;
    // The flipped sign reverses the order of turn limits: -30 and 90 degrees become 0.52 and
    // -1.57. Unswapped, Bullet would take low above high for a free axis.
    if (low > high) std::swap(low, high);
    switch (a.motion) {
        case JointMotion::Locked:
            c.setLimit(index, 0, 0);
            break;
        case JointMotion::Limited:
            c.setLimit(index, low, high);
            break;
        case JointMotion::Free:
            c.setLimit(index, 1, -1);
            break;  // Bullet reads low above high as free
    }
    if (a.stopErp >= 0) c.setParam(BT_CONSTRAINT_STOP_ERP, a.stopErp, index);
    // Set even when off, because this also runs on a constraint already in use, where an earlier
    // spring must be switched off. The motor below is handled likewise.
    c.enableSpring(index, a.spring);
    if (a.spring) {
        c.setStiffness(index, a.stiffness);
        c.setDamping(index, a.damping);
        c.setEquilibriumPoint(index, a.springTarget * unit);
    }
    c.enableMotor(index, a.motor);
    if (a.motor) {
        // The same unit as the limits: 90 degrees/s becomes -1.57 rad/s.
        c.setTargetVelocity(index, a.motorSpeed * unit);
        c.setMaxMotorForce(index, a.motorForce);
    }
}

}  // namespace

// --- the component ---

Joint::~Joint() {
    if (state_) worldOf(*this).removeJoint(*this);
}

void Joint::onEnable() { worldOf(*this).addJoint(*this); }

void Joint::onDisable() {
    if (state_) worldOf(*this).removeJoint(*this);
}

float Joint::angle(int axisIndex) const {
    // Reads 0 while the joint still waits for its bodies and has no constraint.
    if (!state_ || !state_->constraint || axisIndex < 0 || axisIndex > 2) return 0;
    btGeneric6DofSpring2Constraint& c = *state_->constraint;
    // Bullet keeps the angles from its last calculation, so they are brought up to date with the
    // bodies' present poses first.
    c.calculateTransforms();
    return float(c.getAngle(axisIndex)) * kRadToDeg * kTurnSign;
}

void Joint::settingsChanged() {
    if (state_) worldOf(*this).jointSettingsChanged(*this);
}

void HingeJoint::setLimits(JointLimits l) {
    limits_ = l;
    settingsChanged();
}

void HingeJoint::setUseLimits(bool on) {
    useLimits_ = on;
    settingsChanged();
}

void HingeJoint::setSpring(std::optional<JointSpring> s) {
    spring_ = s;
    settingsChanged();
}

void HingeJoint::setMotor(std::optional<JointMotor> m) {
    motor_ = m;
    settingsChanged();
}

std::array<JointAxis, 6> HingeJoint::freedoms() const {
    // A default JointAxis is locked, so opening the turn about x alone makes a hinge.
    std::array<JointAxis, 6> axes{};
    JointAxis& turn = axes[ConfigurableJoint::kTurnX];
    turn.motion = useLimits_ ? JointMotion::Limited : JointMotion::Free;
    turn.low = limits_.min;
    turn.high = limits_.max;
    if (spring_) {
        turn.spring = true;
        turn.stiffness = spring_->stiffness;
        turn.damping = spring_->damper;
        turn.springTarget = spring_->targetPosition;
    }
    if (motor_) {
        turn.motor = true;
        turn.motorSpeed = motor_->targetVelocity;
        turn.motorForce = motor_->force;
    }
    return axes;
}

ConfigurableJoint::ConfigurableJoint() {
    // Moves stay locked and turns are free, so an untouched joint acts as a ball joint.
    for (int i = kTurnX; i <= kTurnZ; ++i) axes_[size_t(i)].motion = JointMotion::Free;
}

void ConfigurableJoint::setFreedom(int index, JointAxis a) {
    if (index < 0 || index > 5) return;
    axes_[size_t(index)] = a;
    settingsChanged();
}

// --- in the world ---

void PhysicsWorld::addJoint(Joint& j) {
    // LiveState does not own what it points to; removeJoint deletes this. The constraint itself is
    // made later, by createJoint.
    j.state_.reset(new JointState);
    joints.push_back(&j);
    structureDirty = true;
}

void PhysicsWorld::removeJoint(Joint& j) {
    // The constraint must leave Bullet's world while the state that owns it still exists; the
    // delete comes before the reset, which merely forgets the pointer.
    destroyJoint(j);
    joints.erase(std::remove(joints.begin(), joints.end(), &j), joints.end());
    delete j.state_.get();
    j.state_.reset();
}

// The joint waits, unmade, until both of its bodies are back.
void PhysicsWorld::destroyJoint(Joint& j) {
    JointState& js = *j.state_;
    // Bullet's world holds a plain pointer, so the constraint is taken out before it is freed.
    if (js.constraint) world.removeConstraint(js.constraint.get());
    js.constraint.reset();
    js.a = js.b = nullptr;
    structureDirty = true;
}

void PhysicsWorld::createPendingJoints() {
    for (Joint* j : joints)
        if (!j->state_->constraint) createJoint(*j);
}

void PhysicsWorld::createJoint(Joint& j) {
    RigidBody* own = j.object().get<RigidBody>();
    RigidBody* other = j.connectedBody.get();
    // Returning leaves the joint without a constraint, so the next createPendingJoints tries
    // again. No connected body is fine and ties the joint to the world; one that is not live makes
    // it wait.
    if (!own || !own->live() || (other && !other->live()) || own == other) return;
    const Object& o = j.object();
    btTransform frame(jointBasis(o.rotation(), j.axis, j.secondaryAxis), toBt(o.toWorld(j.anchor)));
    btRigidBody& body = *own->state_->body;
    // The same world frame is expressed in each body's own space, so the pose at this moment
    // becomes the joint's zero for moves and turns.
    btTransform inOwn = body.getWorldTransform().inverse() * frame;
    JointState& js = *j.state_;
    if (other) {
        btRigidBody& base = *other->state_->body;
        btTransform inOther = base.getWorldTransform().inverse() * frame;
        js.constraint = std::make_unique<btGeneric6DofSpring2Constraint>(base, body, inOther, inOwn);
    } else {
        // Bullet puts its fixed body first here, so the joint's own body stays second and angles
        // keep their sign.
        js.constraint = std::make_unique<btGeneric6DofSpring2Constraint>(body, inOwn);
    }
    // Set before applyFreedoms, which wakes the bodies through these pointers.
    js.a = own;
    js.b = other;
    applyFreedoms(j);
    // Bullet's flag asks whether to disable collisions between the two, hence the negation.
    world.addConstraint(js.constraint.get(), !j.enableCollision);
}

void PhysicsWorld::applyFreedoms(Joint& j) {
    auto& c = *j.state_->constraint;
    auto axes = j.freedoms();
    for (int i = 0; i < 6; ++i) applyAxis(c, i, axes[size_t(i)]);
    // A sleeping body would not respond to changed limits, springs or motors, so both are woken.
    if (j.state_->a) j.state_->a->state_->body->activate(true);
    if (j.state_->b) j.state_->b->state_->body->activate(true);
}

void PhysicsWorld::jointSettingsChanged(Joint& j) {
    // An unmade joint needs nothing, since createJoint reads the freedoms afresh.
    if (j.state_->constraint) applyFreedoms(j);
}

}  // namespace qb
