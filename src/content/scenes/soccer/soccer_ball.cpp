// The ball with its shadow and sounds, the power-up templates and the small
// effects that they and the kicks leave.
#include "content/art/palette.h"
#include "content/art/soccer_art.h"
#include "content/scenes/soccer/soccer_parts.h"
#include "content/sounds/sounds.h"
#include "platform/audio/sound_source.h"
#include "platform/physics/colliders.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/scene/scene.h"
#include "platform/ui/localization.h"
#include "soccer/match/ball_start.h"
#include "soccer/match/crowd_control.h"
#include "soccer/match/effect_controller_ball.h"
#include "soccer/match/goal_script.h"
#include "soccer/match/main_script.h"
#include "soccer/match/player_controller.h"
#include "soccer/match/power_ups.h"
#include "soccer/match/soccer_names.h"

namespace qb::content::soccerscene {
namespace {
constexpr int kBallLayer = 9;
constexpr float kBallX = 0.23f;

// Makes an inactive one-shot effect. With no steady emission and no looping, everything comes from
// a single burst of `count` particles at time 0, at speeds from half of `speed` up to `speed`: 4
// gives 2 to 4.
Object& puff(Scene& s, const char* name, Color a, Color b, int count, float speed) {
    Object& fx = s.create(name);
    auto& p = fx.add<ParticleSystem>();
    p.duration = 0.7f;
    p.looping = false;
    p.emissionRate = 0;
    p.bursts = {{0, count}};
    p.startSpeed = {speed * 0.5f, speed};
    p.startSize = {0.3f, 0.6f};
    p.lifetime = {0.35f, 0.7f};
    p.gravity = 0.3f;
    p.spreadDegrees = 90;
    p.startColorA = a;
    p.startColorB = b;
    fx.add<soccer::DestroyParticles>();
    fx.setActive(false);
    return fx;
}

// Words other than "yellow" and "green" all fall to the stop colour, so a new colour word in the
// power-up table needs its own line here.
Color colourOf(const std::string& word) {
    if (word == "yellow") return art::kGold;
    if (word == "green") return art::kGo;
    return art::kStop;
}

// Kinds not listed, such as the two head increases, get the face glyph.
unsigned glyphOf(soccer::PowerUpKind k) {
    using K = soccer::PowerUpKind;
    switch (k) {
        case K::BallBigger:
        case K::BallSmaller:
            return art::kGlyphBall;
        case K::JumpIncrease:
            return art::kGlyphUp;
        case K::JumpDecrease:
            return art::kGlyphDown;
        case K::OwnFreeze:
        case K::OppFreeze:
            return art::kGlyphFreeze;
        case K::OwnGoalLower:
        case K::OppGoalLower:
        case K::OppGoalTaller:
        case K::OwnGoalTaller:
            return art::kGlyphGoal;
        default:
            return art::kGlyphFace;
    }
}

// The minus sign is the default, so a new kind that increases something must be added to the plus
// group. The freezes change no size or height and carry no sign.
const char* signOf(soccer::PowerUpKind k) {
    using K = soccer::PowerUpKind;
    switch (k) {
        case K::BallBigger:
        case K::JumpIncrease:
        case K::OppGoalTaller:
        case K::OwnGoalTaller:
        case K::HeadOppIncrease:
        case K::HeadOwnIncrease:
            return "+";
        case K::OwnFreeze:
        case K::OppFreeze:
            return "";
        default:
            return "-";
    }
}
}  // namespace

const std::array<BallLook, 4>& ballLooks() {
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    // Entry 0 is the look buildBall starts with.
    static const std::array<BallLook, 4> looks = {{{"soccer.ball.0", Color::hex(0xFFFBF0), art::kInk},
                                                   {"soccer.ball.1", art::kGold, Color::hex(0xD43823)},
                                                   {"soccer.ball.2", Color::hex(0x2B2B33), art::kOnline},
                                                   {"soccer.ball.3", art::kGo, Color::hex(0xFFFBF0)}}};
    return looks;
}

void buildBall(Scene& s, Wiring& w, const SoccerTuning& t) {
    Object& ball = s.create(soccer::kSoccerBall);
    ball.layer = kBallLayer;
    ball.setPosition({kBallX, 5.85f, -2});
    // Collider and mesh both have radius 1, so this scale alone sets the ball's real radius, 0.46,
    // and keeps the two in step.
    ball.setLocalScale(Vec3(0.46f));
    auto& body = ball.add<RigidBody>();
    body.setMass(1.55f);
    body.setDrag(t.ballDrag);
    body.setAngularDrag(0.3f);
    // No movement along x: the ball stays in the plane x = kBallX and travels only up and down and
    // along the pitch.
    body.setLinearFactor({0, 1, 1});
    // A resting ball stays in the simulation instead of being put to sleep by the physics.
    body.setSleepingAllowed(false);
    // A fast ball could otherwise pass through a thin collider between two steps.
    body.setContinuousCollision(true);
    auto& round = ball.add<SphereCollider>();
    round.setRadius(1);
    round.setContactProcessingThreshold(0.0f);
    round.setMaterial(PhysicMaterial{0.4f, 0.86f});
    Material look;
    look.texture = art::ballPattern(ballLooks()[0].a, ballLooks()[0].b);
    // Sixteen sides keep the ball's outline within a pixel of a circle even near the keeper's camera.
    MeshPtr sphere = Mesh::sphere(1, 16);
    // The ball's shadow is a few texels across: a coarser sphere casts the same.
    sphere->shadowMesh = Mesh::sphere(1, 10);
    // Drawn as a figure of one bone, the ball shares the players' shader: one
    // shader fewer to make before the first frame.
    ball.add<MeshRenderer>(sphere, look).bones.push_back(ball);
    auto& bs = ball.add<soccer::ballStart>();
    bs.pmat = round;
    bs.externalEffectsStriker = true;
    // The x part is zero in both boosts, matching the axis locked above.
    bs.strikerCritShootVector = {0, t.strikerBoostY, t.strikerBoostZ};
    bs.gkCritShootVector = {0, t.keeperBoostY, t.keeperBoostZ};
    bs.blue1 = w.players[0];
    bs.blue2 = w.players[1];
    bs.red1 = w.players[2];
    bs.red2 = w.players[3];
    ball.add<soccer::goalScript>();
    w.powerUps = &ball.add<soccer::powerUps_>();
    w.ball = &ball;
    // The players were built before the ball existed, so their link to it is made here; empty
    // slots are skipped.
    for (Object* p : w.players)
        if (p) p->get<soccer::PlayerController2>()->Top_ = ball;

    // A separate object and not a child of the ball, so it does not turn with it; the ball's
    // script gets the reference.
    Object& shadow = s.create("ballShadow");
    Material dark;
    dark.color = Color(0, 0, 0, 0.3f);
    // Black lit is black: lit, the blob shares the nets' shader.
    dark.transparent = true;
    shadow.add<MeshRenderer>(Mesh::disc(0.42f, 24), dark).castShadows = false;
    bs._ballShadow = shadow;

    Object& sounds = s.create("BallSounds");
    sounds.setTag(soccer::kTagEffectSourceBall);
    sounds.add<SoundSource>();
    sounds.add<soccer::effectControllerBall>();
    sounds.add<AfterFirstFrame>().task = [](Object& o) {
        auto& fx = *o.get<soccer::effectControllerBall>();
        fx.ballSek1 = sounds::bump();
        fx.ballShootSound = sounds::punch(0);
        fx.basket_ = sounds::startHorn();
        fx.topDirek1 = sounds::postHit();
        fx.topYereCarma = sounds::footstep();
        fx.macBitti = sounds::whistleLong();
        fx.potayaCarpma = sounds::postHit();
    };

    // The ball can be built without a main script; the two effects are then not made at all.
    if (w.main) {
        w.main->_Top = ball;
        w.main->hitSmokeObj = puff(s, "HitSmoke", art::kPaper, Color::hex(0xC8C8C8), 18, 4);
        w.main->takenObj = puff(s, "PowerUpTaken", art::kGold, art::kPaper, 30, 6);
    }
}

void buildPowerUpTemplates(Scene& s, Wiring& w) {
    // The templates are stored in the component buildBall adds to the ball, so there is nothing to
    // fill before that has run.
    if (!w.powerUps) return;
    const auto& table = soccer::powerUpTable();
    // One rim and one face mesh serve every template; only the materials differ.
    MeshPtr rim = Mesh::cylinder(0.62f, 0.16f, 32);
    MeshPtr face = Mesh::quad({1.1f, 1.1f});
    // The index ties three things together: the row of the power-up table, the slot in templates,
    // and the kind passed to dressTemplate. They must keep the same order.
    for (size_t k = 0; k < table.size(); ++k) {
        const soccer::PowerUpInfo& info = table[k];
        Object& o = s.create(info.name);
        Color colour = colourOf(info.colour);
        Material ring;
        ring.color = colour;
        o.add<MeshRenderer>(rim, ring);
        // Spawned turned (0, 0, 90): the badge's +y then faces the camera's side.
        for (float side : {1.0f, -1.0f}) {
            Object& badge = s.create("Badge", &o);
            // The rim is 0.16 thick, so its faces lie 0.08 from the middle; 0.09 lifts each badge
            // 0.01 clear and keeps the surfaces from flickering through each other.
            badge.setLocalPosition({0, side * 0.09f, 0});
            badge.setLocalEuler({side * 90, 0, 180});
            Material m;
            m.lit = false;
            m.transparent = true;
            m.doubleSided = true;
            badge.add<MeshRenderer>(face, m);
        }
        auto& zone = o.add<SphereCollider>();
        zone.setRadius(0.7f);
        // A trigger reports the touch without deflecting the ball. Its radius of 0.7 reaches
        // slightly past the rim's 0.62.
        zone.setTrigger(true);
        // The pickup is told the colour word, not the name or kind.
        o.add<soccer::powerUps_Taken>().thisPowerUp = info.colour;
        o.setActive(false);
        w.powerUps->templates[k] = o;
    }
    // The badges are drawn the first time their kind comes onto the pitch.
    w.powerUps->dressTemplate = [](Object& powerUp, size_t kind) {
        const soccer::PowerUpInfo& info = soccer::powerUpTable()[kind];
        // The text is part of the picture, in the language current at the moment of drawing.
        ImagePtr badge = art::powerUpBadge(colourOf(info.colour), glyphOf(info.kind), signOf(info.kind),
                                           localized(info.says));
        // Both badges get the same picture. The coloured ring sits on the parent itself, so this
        // loop does not touch it.
        for (Object* child : powerUp.children())
            if (auto* look = child->get<MeshRenderer>()) look->material.texture = badge;
    };
}

}  // namespace qb::content::soccerscene
