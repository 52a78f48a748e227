// A ragdoll player: jointed bodies in the block figure's look, wearing a kit.
#include <vector>

#include "content/art/block_figure.h"
#include "content/art/kits.h"
#include "content/art/palette.h"
#include "content/art/soccer_art.h"
#include "content/scenes/soccer/soccer_parts.h"
#include "menu/figure_skin.h"
#include "platform/core/per_engine.h"
#include "platform/physics/colliders.h"
#include "platform/physics/joints.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/scene.h"
#include "soccer/career/kit_screen.h"
#include "soccer/match/player_controller.h"
#include "soccer/match/power_ups.h"
#include "soccer/match/soccer_names.h"

namespace qb::content::soccerscene {
namespace {

using soccer::CheckOnGorund;
using soccer::PlayerController2;

// One row per player, picked by the index given to buildPlayer. The team colour sets the facing,
// the kit texture and which leg kicks, while the keeper flag picks the jump strength.
struct Role {
    const char* name;
    const char* tag;
    bool blue;
    bool keeper;
    int kitSeat;  // 0 blue pivot, 1 blue guard, 2 red pivot, 3 red guard
};
// The order matters: kStartZ runs in parallel with it, and the row number also sets the physics
// layer. kitSeat does not follow this order, since blue's keeper is row 0 but sits in seat 1, so a
// new or moved row needs its own seat checked.
constexpr Role kRoles[] = {{soccer::kBlue1, soccer::kTagBlue1, true, true, 1},
                           {soccer::kBlue2, soccer::kTagBlue2, true, false, 0},
                           {soccer::kRed1, soccer::kTagRed1, false, true, 3},
                           {soccer::kRed2, soccer::kTagRed2, false, false, 2}};
// Start depth by role index. Blue stands at negative z and faces +z, red mirrors it, and each
// keeper is 7.36 from the middle with the striker at 3.
constexpr float kStartZ[] = {-7.36f, -3, 7.36f, 3};
// The root's world height at the start, which does not grow with the player's scale. Builder::y
// subtracts it to turn world heights into offsets under the root.
constexpr float kRootY = 0.36f;
constexpr int kFirstPlayerLayer = 10;
constexpr float kPlayerFriction = 0.6f;

MeshPtr withUv(const MeshPtr& mesh, Vec4 rect) {
    auto copy = std::make_shared<Mesh>(*mesh);
    // The copied Mesh would otherwise share the source's graphics buffers, which hold the old
    // coordinates. Dropping them and marking the version as unmatched makes the copy need an
    // upload of its own.
    copy->gpu.reset();
    copy->gpuVersion = ~0u;
    for (Vertex& v : copy->vertices)
        v.uv = {rect.x + v.uv.x * (rect.z - rect.x), rect.y + v.uv.y * (rect.w - rect.y)};
    ++copy->version;
    return copy;
}
// The kit picture is split by v: the lower half of the range dresses torso and sleeves, the upper
// half hips and thighs.
constexpr Vec4 kShirtUv{0, 0, 1, 0.5f};
constexpr Vec4 kShortsUv{0, 0.5f, 1, 1};

// These meshes have fixed sizes and ignore SoccerTuning::scale. Colliders, joint heights and some
// of the look offsets do follow the scale, so a large change of scale needs the boxes here matched
// by hand.
struct Looks {
    MeshPtr torso, sleeve, arm, hips, thigh, shin, shoe, head, hair, eye, mouth, shadow;
};
// Shared by every player of one engine; each engine draws with its own buffers.
const Looks& looks() {
    return madeOnce<Looks>([] {
        Looks q;
        // One step rounds each edge: even near the keeper's camera a rounded
        // edge is a few pixels across, and the limbs' bevels lit round read the same.
        q.torso = withUv(Mesh::roundedBox({0.66f, 0.78f, 0.44f}, 0.09f, 1), kShirtUv);
        q.sleeve = withUv(art::bevelledBox({0.2f, 0.24f, 0.22f}, 0.05f), kShirtUv);
        q.arm = art::bevelledBox({0.15f, 0.42f, 0.15f}, 0.04f);
        q.hips = withUv(art::bevelledBox({0.6f, 0.3f, 0.4f}, 0.07f), kShortsUv);
        q.thigh = withUv(art::bevelledBox({0.26f, 0.3f, 0.3f}, 0.05f), kShortsUv);
        q.shin = art::bevelledBox({0.2f, 0.5f, 0.2f}, 0.05f);
        q.shoe = art::bevelledBox({0.24f, 0.14f, 0.4f}, 0.04f);
        q.head = Mesh::roundedBox({0.62f, 0.58f, 0.58f}, 0.1f, 1);
        q.hair = Mesh::roundedBox({0.66f, 0.17f, 0.62f}, 0.06f, 1);
        q.eye = Mesh::box({0.08f, 0.12f, 0.02f});
        q.mouth = Mesh::box({0.2f, 0.045f, 0.02f});
        q.shadow = Mesh::disc(0.55f, 24);
        return q;
    });
}

Material matte(Color c, ImagePtr tex = {}) {
    Material m;
    m.color = c;
    m.texture = std::move(tex);
    return m;
}

// Inertia twice that of the shape, the same about every axis.
float capsuleInertia(float mass, float r, float h) { return 2 * mass * (3 * r * r + h * h) / 12; }
// The 0.4 is the solid sphere's 2/5, doubled like the capsule, which is reckoned as a solid
// cylinder turning end over end. A head of mass 0.4 and radius 0.33 gets 2 * 0.4 * 0.4 * 0.1089,
// about 0.035.
float sphereInertia(float mass, float r) { return 2 * 0.4f * mass * r * r; }

// Working state for building one player. It holds references to buildPlayer's arguments and to the
// new root, so it must not outlive that call. Its helpers take two kinds of height: part and y
// want unit-scale heights and multiply by the scale, while joint wants a height already scaled.
struct Builder {
    Scene& s;
    const SoccerTuning& t;
    const Role& role;
    Object& root;
    int layer;
    std::vector<Collider*> colliders;
    art::FigureMesh figure;  // every part's look, drawn in one call

    float S() const { return t.scale; }
    // A world height of the standing figure to a local one under the root.
    float y(float worldAtUnitScale) const { return worldAtUnitScale * S() - kRootY; }
    // The sign of the attacking direction along z. Anything placed on the physics bodies must be
    // multiplied by it, because those bodies are never turned at build time; the visuals get the
    // same effect from facing.
    float dir() const { return role.blue ? 1.0f : -1.0f; }

    // Marks a body part with its player's tag and layer and tells its contact component which limb
    // it is. The layer must be set here for each part, since buildPlayer switches off collisions
    // within that one layer.
    void sensor(Object& part, bool leg, const char* legName, bool arm, const char* armName, bool spine,
                bool head) {
        part.setTag(role.tag);
        part.layer = layer;
        auto& c = part.add<CheckOnGorund>();
        c.isThisLeg = leg;
        c.thisLegName = legName;
        c.isThisArm = arm;
        c.thisArmName = armName;
        c.isThisSpine = spine;
        c.isThisHead = head;
    }
    template <class C>
    C& collider(Object& part) {
        auto& c = part.add<C>();
        // The bounce is a linear map of the tuning value: 0.5 gives 2 * 0.5 - 0.86 = 0.14, and
        // 0.43 gives zero, so the result stays non-negative from 0.43 upwards.
        c.setMaterial(PhysicMaterial{kPlayerFriction, 2 * t.playerBounce - 0.86f});
        colliders.push_back(&c);
        return c;
    }
    RigidBody& body(Object& part, float mass, float inertia) {
        auto& b = part.add<RigidBody>();
        b.setMass(mass);
        b.setInertia(Vec3(inertia));
        b.setAngularDrag(t.angularDrag);
        // These two factors keep the ragdoll flat: it moves in the y-z plane and turns about x
        // alone. The joints rely on this, as they leave sideways motion and the other two turns
        // free.
        b.setLinearFactor({0, 1, 1});
        b.setAngularFactor({1, 0, 0});
        // A resting body stays simulated, so it keeps answering to changes made while the player
        // stands still.
        b.setSleepingAllowed(false);
        return b;
    }
    ConfigurableJoint& joint(Object& part, RigidBody& to, float worldY, float low, float high) {
        auto& j = part.add<ConfigurableJoint>();
        j.connectedBody = &to;
        // The anchor is measured from the part's own origin, which works because parts are created
        // unrotated and unscaled. At scale 1 the spine sits at 1.45 and is joined at 1.15, giving
        // an anchor of -0.3.
        j.anchor = {0, worldY - part.position().y, 0};
        // Flipping the axis with the team lets the same low and high angles mean the same swing
        // relative to the way the player faces.
        j.axis = {-dir(), 0, 0};
        JointAxis lockedMove;
        lockedMove.motion = JointMotion::Locked;
        lockedMove.stopErp = 0.5f;
        j.setFreedom(ConfigurableJoint::kMoveY, lockedMove);
        j.setFreedom(ConfigurableJoint::kMoveZ, lockedMove);
        // The bodies' own factors already block these directions, so constraining them again would
        // give the solver work with no effect.
        JointAxis free;
        free.motion = JointMotion::Free;
        j.setFreedom(ConfigurableJoint::kMoveX, free);
        j.setFreedom(ConfigurableJoint::kTurnY, free);
        j.setFreedom(ConfigurableJoint::kTurnZ, free);
        JointAxis turn;
        turn.motion = JointMotion::Limited;
        // Equal limits, such as the 0 and 0 used for spine, head and standing leg, leave no range
        // and hold the part at its built angle.
        turn.low = low;
        turn.high = high;
        turn.stopErp = 0.2f;
        j.setFreedom(ConfigurableJoint::kTurnX, turn);
        return j;
    }
    Object& part(const std::string& name, float worldY) {
        Object& o = s.create(name, &root);
        o.setLocalPosition({0, y(worldY), 0});
        return o;
    }
    // The visual faces the way the player attacks.
    Object& facing(Object& part) {
        // Half a turn about y flips both x and z for red, so offsets added to this object are in
        // the player's own terms: +z is the face side for either team.
        Object& o = s.create("Look", &part);
        if (!role.blue) o.setLocalEuler({0, 180, 0});
        return o;
    }
    void look(Object& at, Vec3 offset, const MeshPtr& mesh, Color color) {
        figure.add(at, offset, mesh, color);
    }
    void garment(Object& at, Vec3 offset, const MeshPtr& mesh) {
        figure.add(at, offset, mesh, Color(1, 1, 1), true);
    }
};

}  // namespace

// Builds one player and registers it in the wiring; index must be 0 to 3. The root comes first
// because every part is its child, and the spine comes before head and arms because they are
// jointed to its body.
Object& buildPlayer(Scene& s, Wiring& w, const SoccerTuning& t, int index) {
    const Role& role = kRoles[index];
    const Looks& L = looks();
    Object& root = s.create(role.name);
    root.setPosition({0, kRootY, kStartZ[index]});
    // The layers run from 10 to 13, one to each player, so a player's own parts can ignore each
    // other without affecting contact with the others.
    Builder b{s, t, role, root, kFirstPlayerLayer + index, {}, {}};
    float S = t.scale;
    std::string prefix = role.name;
    ImagePtr kit = art::kitTexture(role.blue ? 0 : 1, 0);
    auto& skin = root.add<menu::FigureSkin>();

    // The root: a ball at the hips whose centre of mass sits low, at its origin.
    RigidBody& rootBody = b.body(root, t.rootMass, t.rootInertia);
    root.layer = b.layer;
    root.setTag(role.tag);
    root.add<CheckOnGorund>();
    auto& hipBall = b.collider<SphereCollider>(root);
    // Raised above the origin: at scale 1 the centre is 1.1 - 0.36 = 0.74 up, leaving the body's
    // origin well below the ball.
    hipBall.setCenter({0, b.y(1.1f), 0});
    hipBall.setRadius(0.28f * S);
    {
        Object& f = b.facing(root);
        b.garment(f, {0, b.y(1.05f), 0}, L.hips);
    }

    Object& spine = b.part(prefix + "Spine_jnt", 1.45f);
    RigidBody& spineBody = b.body(spine, 0.75f, capsuleInertia(0.75f, 0.3f * S, 0.9f * S));
    b.sensor(spine, false, "", false, "", true, false);
    auto& spineCap = b.collider<CapsuleCollider>(spine);
    spineCap.setRadius(0.3f * S);
    spineCap.setHeight(0.9f * S);
    b.joint(spine, rootBody, 1.15f * S, 0, 0);
    {
        Object& f = b.facing(spine);
        b.garment(f, {0, 0, 0}, L.torso);
    }

    Object& head = b.part(soccer::kHeadName, 2.15f);
    b.body(head, 0.4f, sphereInertia(0.4f, 0.33f * S));
    b.sensor(head, false, "", false, "", false, true);
    b.collider<SphereCollider>(head).setRadius(0.33f * S);
    b.joint(head, spineBody, 1.85f * S, 0, 0);
    {
        Object& f = b.facing(head);
        b.look(f, {0, 0, 0}, L.head, art::kSkin);
        b.look(f, {0, 0.3f, -0.02f}, L.hair, art::kHair);
        b.look(f, {-0.13f, 0.04f, 0.29f}, L.eye, art::kInk);
        b.look(f, {0.13f, 0.04f, 0.29f}, L.eye, art::kInk);
        b.look(f, {0, -0.13f, 0.29f}, L.mouth, Color::hex(0xA0463C));
    }

    // Collected in building order: spine, head, left arm, right arm, standing leg, kicking leg.
    // The controller receives the list in this order, so code that indexes it depends on the
    // sequence. The root is not in it.
    std::vector<Object*> parts{&spine, &head};
    for (int side : {-1, 1}) {
        const char* word = side < 0 ? "Left" : "Right";
        Object& arm = b.part(prefix + "Arm_" + word + "_jnt", 1.35f);
        b.body(arm, 0.2f, capsuleInertia(0.2f, 0.11f * S, 0.82f * S));
        b.sensor(arm, false, "", true, word, false, false);
        auto& cap = b.collider<CapsuleCollider>(arm);
        cap.setRadius(0.11f * S);
        cap.setHeight(0.82f * S);
        bool outer = side > 0;
        // The two arms have mirrored ranges, -120 to 70 on the left and -70 to 120 on the right,
        // so they swing differently although both bodies hang in the same plane.
        b.joint(arm, spineBody, 1.7f * S, outer ? -70.0f : -120.0f, outer ? 120.0f : 70.0f);
        Object& f = b.facing(arm);
        // Only the picture moves sideways. The arm's body and capsule stay at x = 0 with the rest
        // of the ragdoll.
        float x = 0.42f * side;
        // The root height cancels out, leaving the sleeve 0.12 below the shoulder joint: at scale
        // 1 that is 1.7 - 1.35 - 0.12 = 0.23 above the arm's centre.
        b.garment(f, {x, b.y(1.7f) - arm.localPosition().y - 0.12f, 0}, L.sleeve);
        b.look(f, {x, -0.12f, 0}, L.arm, art::kSkin);
        parts.push_back(&arm);
    }

    // The standing leg on the far side, the kicking leg on the camera's.
    const char* standWord = role.blue ? "Left" : "Right";
    const char* kickWord = role.blue ? "Right" : "Left";
    Object& stand = b.part(prefix + "LowerLeg_" + standWord + "_jnt", 0.55f);
    b.body(stand, 2, 0.75f);
    b.sensor(stand, true, standWord, false, "", false, false);
    auto& standCap = b.collider<CapsuleCollider>(stand);
    standCap.setRadius(0.22f * S);
    standCap.setHeight(1.1f * S);
    // Joined at the root's own origin, hence the unscaled height, and with no range to turn, so
    // this leg tilts together with the root.
    b.joint(stand, rootBody, kRootY, 0, 0);
    {
        Object& f = b.facing(stand);
        float x = role.blue ? -0.17f : 0.17f;
        b.garment(f, {x, 0.3f * S, 0}, L.thigh);
        b.look(f, {x, -0.05f, 0}, L.shin, art::kSkin);
        b.look(f, {x, -0.42f * S, 0.06f}, L.shoe, art::kShoe);
    }
    parts.push_back(&stand);

    Object& kick = b.part(prefix + "LowerLeg_" + kickWord + "_jnt", 0.6f);
    float kickMass = t.kickLegMass / 2;
    b.body(kick, kickMass, capsuleInertia(kickMass, 0.18f * S, 1.12f * S));
    b.sensor(kick, true, kickWord, false, "", false, false);
    auto& kickCap = b.collider<CapsuleCollider>(kick);
    kickCap.setRadius(0.18f * S);
    kickCap.setHeight(1.12f * S);
    float toe = t.toeLength * S;
    // A second capsule on the same body forms the foot, lying along z. With scale 1 and a toe of
    // 0.4 it is 0.68 high and centred 0.2 ahead; the dir factor is needed because the collider is
    // not under the turned look object.
    auto& toeCap = b.collider<CapsuleCollider>(kick);
    toeCap.setAxis(2);
    toeCap.setRadius(0.14f * S);
    toeCap.setHeight(toe + 0.28f * S);
    toeCap.setCenter({0, b.y(0.22f) - kick.localPosition().y, b.dir() * toe / 2});
    b.joint(kick, rootBody, 1.1f * S, soccer::PlayerController2::kRestLow,
            soccer::PlayerController2::kRestHigh);
    {
        Object& f = b.facing(kick);
        // Opposite signs land both teams' kicking legs on the same world side, because red's look
        // object is turned half round and its -0.17 becomes +0.17.
        float x = role.blue ? 0.17f : -0.17f;
        b.garment(f, {x, 0.32f * S, 0}, L.thigh);
        b.look(f, {x, -0.04f, 0}, L.shin, art::kSkin);
        b.look(f, {x, b.y(0.2f) - kick.localPosition().y, 0.1f + toe * 0.3f}, L.shoe, art::kShoe);
    }
    parts.push_back(&kick);
    // This must follow the last look and garment call, as the figure is drawn as one mesh. The
    // result goes to the skin component, which can then reach the kit's renderer.
    skin.garments.push_back(&b.figure.finish(root, kit));

    // The shadow lies on the ground below and follows the root.
    Object& shadow = s.create("playerShadow_", &root);
    // At the starting height this puts the disc 0.01 above world height zero, enough to keep it
    // from flickering against a ground lying there.
    shadow.setLocalPosition({0, -kRootY + 0.01f, 0});
    // Black lit is black: lit, the blob shares the nets' shader.
    Material dark = matte(Color(0, 0, 0, 0.28f));
    dark.transparent = true;
    shadow.add<MeshRenderer>(L.shadow, dark).castShadows = false;
    s.create("shadowReference", &root);

    auto& pc = root.add<PlayerController2>();
    for (Object* p : parts) pc.physicsParts_.push_back(*p);
    // Together the two ranges cover tilts of up to 90 degrees either way on a 0 to 360 scale,
    // where a tilt of -30 reads as 330 and falls in the second.
    pc.balanceUpLimits = {0, 90};
    pc.balanceDownLimits = {270, 360};
    // This push and the jump power below are given the same positive z for both teams, whereas the
    // centre of mass offset further down is already mirrored by dir.
    pc.tekmeYemeFactor = {0, 0, t.kickPush};
    pc.transformPower = {0, 0, t.forwardJump};
    pc.ziplama_factor = role.keeper ? soccer::powerUps_::kKeeperJump : soccer::powerUps_::kStrikerJump;
    pc.ziplama_factorGK_ = t.keeperOutJump;
    pc.spammingBalanceForce = 1;
    pc.shooterLeg = kick;
    pc.centerOffMass_ = {0, 0, b.dir() * t.leanOffset};

    // The parts overlap by design, with arms, spine and legs all at x = 0. Colliding with each
    // other they would push the figure apart against its joints.
    s.engine().system<Physics>().ignoreLayerCollision(b.layer, b.layer);
    w.players[index] = &root;
    // The kit screen is optional. When present, the player is filed under its seat rather than its
    // index.
    if (w.kits) w.kits->players[role.kitSeat].push_back(root);
    return root;
}

}  // namespace qb::content::soccerscene
