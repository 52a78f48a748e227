/*
 * Builds the objects of a party arena: coloured solids, merged scenery, one-shot bursts, the sun
 * and the parts of a seat. The object builders create an object, fit it out and return it, so a
 * caller can go on adjusting it. wireSeat draws several of them together, filling a seat
 * controller from the frame, the sounds, a figure template and a death puff. Templates and bursts
 * are left inactive until something shows them.
 */
#include "content/scenes/party/scene_parts.h"

#include "content/art/block_figure.h"
#include "content/art/kits.h"
#include "content/art/palette.h"
#include "content/scenes/party/arena_dressing.h"
#include "content/scenes/party/self_removal.h"
#include "content/sounds/sounds.h"
#include "partygames/collider_display_text.h"
#include "partygames/game_controller.h"
#include "partygames/seat_controller.h"
#include "partygames/seats.h"
#include "platform/audio/sound_source.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/light.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/scene/scene.h"

namespace qb::content {

Material mat(Color c, bool lit) {
    Material m;
    m.color = c;
    m.lit = lit;
    return m;
}

Object& solid(Scene& s, Object* parent, const char* name, MeshPtr mesh, Color c, Vec3 at, bool isStatic) {
    Object& o = s.create(name, parent);
    o.setLocalPosition(at);
    auto& r = o.add<MeshRenderer>(std::move(mesh), mat(c));
    r.isStatic = isStatic;
    return o;
}

Object& scenery(Scene& s, Object& parent, const char* name, Mesh&& mesh, bool lit, bool shadows) {
    Object& o = s.create(name, &parent);
    // White leaves the look to the colours baked into the mesh, which is moved from here and spent
    // for the caller.
    auto& r = o.add<MeshRenderer>(std::make_shared<Mesh>(std::move(mesh)), mat(Color(1, 1, 1), lit));
    r.isStatic = true;
    r.castShadows = shadows;
    return o;
}

Object& burst(Scene& s, Object& parent, const char* name, Vec3 at, const BurstLook& look, float removeAfter) {
    Object& fx = s.create(name, &parent);
    fx.setLocalPosition(at);
    auto& p = fx.add<ParticleSystem>();
    // With emissionRate 0 and no looping, the particles come from the single burst at time 0. The
    // duration is the longest lifetime, 0.9 for the default look.
    p.duration = look.life.y;
    p.looping = false;
    p.emissionRate = 0;
    p.bursts = {{0, look.count}};
    p.startSpeed = look.speed;
    p.startSize = look.size;
    p.lifetime = look.life;
    p.gravity = look.gravity;
    p.spreadDegrees = look.spread;
    p.startColorA = look.a;
    p.startColorB = look.b;
    if (removeAfter > 0) fx.add<SelfRemoval>().seconds = removeAfter;
    fx.setActive(false);
    return fx;
}

Object& deathPuff(Scene& s, Object& parent, float height) {
    return burst(s, parent, "DeathFX", {0, height, 0}, BurstLook{});
}

Object& addSun(Scene& s, Vec3 towards, Vec3 shadowCenter, float shadowExtent) {
    Object& sun = s.create("Sun");
    sun.setRotation(lookRotation(towards));
    auto& light = sun.add<Light>();
    light.shadowCenter = shadowCenter;
    light.shadowExtent = shadowExtent;
    return sun;
}

Object& addHudText(Scene& s, Object& seat) {
    Object& hud = s.create("HudText", &seat);
    hud.add<party::ColliderDisplayText>().target = seat;
    return hud;
}

// With no figure, or while it is inactive, the seat's origin stands in for the head. The offset is
// added along world up, so the name also stays above a head that lies on the floor.
void NameOverFigure::onAfterFrame() {
    Object* seat = object().parent();
    if (!seat) return;
    Object* guy = seat->child("SumoGuy");
    Object* figure = guy ? guy->child("SC_Character_WeightLifter") : nullptr;
    // The figure is one unit tall in its own space; it falls about its heels.
    Vec3 top = figure && figure->active() ? figure->toWorld({0, 1, 0}) : seat->position();
    object().setPosition(top + Vec3(0, above, 0));
}

Object& addNameOverFigure(Scene& s, Object& seat, float above) {
    Object& anchor = s.create("NameAnchor", &seat);
    anchor.add<NameOverFigure>().above = above;
    // addHudText aims the text at the seat; the anchor replaces that target, while the text stays
    // the seat's child.
    addHudText(s, seat).get<party::ColliderDisplayText>()->target = anchor;
    return anchor;
}

Object& figureTemplate(Scene& s, Object& parent, int seat) {
    Object& tmpl = s.create("DummySumo", &parent);
    // Seats count from 1 and kits from 0, so seat 1 wears kit 0.
    art::addBlockFigure(s, tmpl, {art::kSkin, art::kHair, art::kitTexture(seat - 1, 0)}, true);
    tmpl.setActive(false);
    return tmpl;
}

// The seat's object must already have its name and its RigidBody, since both are read here, and gm
// its button for seat k. k counts from 1.
void wireSeat(Scene& s, party::SeatController& seat, party::GameController& gm, int k, Object& figureParent,
              const Clip& walk, float markerHeight) {
    Object& o = seat.object();
    seat.GM = gm;
    seat.thisPlayerColor = party::colorOf(k);
    seat.tankName = o.name();
    seat.m_Rigidbody = o.get<RigidBody>();
    seat.st = o.add<SoundSource>();
    seat.sumoHitSumo = sounds::bump();
    seat.sumoWalkSound = walk;
    seat.scoreSumoSound = sounds::startHorn();
    seat.hitHurtSound = sounds::hurt();
    seat.tankControlButton = gm.seatButton(k);
    seat.DummySumoObject = figureTemplate(s, figureParent, k);
    seat.deathParticleFX = deathPuff(s, o);
    seat.arrowIndicatorObj = seatMarker(s, o, art::kSeatColors[k - 1], markerHeight);
}

// Only the body's length and width and the nose plate follow `box`; the rest is fixed. The body
// spans y 0.3 to 1.0 and the cabin 0.95 to 1.55, so they overlap and leave no gap.
Mesh toyCar(Color paint, Vec3 box) {
    Mesh m;
    m.append(*Mesh::roundedBox({box.x, 0.7f, box.z}, 0.2f), glm::translate(Mat4(1), {0, 0.65f, 0}), paint);
    m.append(*Mesh::roundedBox({1.8f, 0.6f, 1.6f}, 0.2f), glm::translate(Mat4(1), {0.3f, 1.25f, 0}), paint);
    m.append(*Mesh::box({1.5f, 0.45f, 1.64f}), glm::translate(Mat4(1), {0.3f, 1.25f, 0}),
             Color::hex(0x5CC6EC));
    // The turn about x lays each wheel's axis across the car, and a centre height equal to the
    // 0.38 radius rests it on y = 0.
    for (float x : {-1.1f, 1.1f})
        for (float z : {-0.85f, 0.85f})
            m.append(*Mesh::cylinder(0.38f, 0.3f),
                     glm::translate(Mat4(1), {x, 0.38f, z}) * glm::mat4_cast(eulerDegrees(90, 0, 0)),
                     art::kInk);
    m.append(*Mesh::box({0.1f, 0.2f, 1.2f}), glm::translate(Mat4(1), {-box.x / 2, 0.6f, 0}), art::kPaper);
    return m;
}

}  // namespace qb::content
