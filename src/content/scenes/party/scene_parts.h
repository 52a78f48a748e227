#pragma once
// Small builders every party arena uses: plain solids, merged scenery, bursts
// of particles, the sun, the seats' floating-text child and figure template.
#include <string>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"

namespace qb {
class Scene;
class Object;
class Clip;
}  // namespace qb
namespace qb::party {
class SeatController;
class GameController;
}  // namespace qb::party

namespace qb::content {

Material mat(Color c, bool lit = true);
Object& solid(Scene& s, Object* parent, const char* name, MeshPtr mesh, Color c, Vec3 at,
              bool isStatic = true);
// Merged scenery that never moves: one renderer, colours baked per part.
Object& scenery(Scene& s, Object& parent, const char* name, Mesh&& mesh, bool lit = true,
                bool shadows = true);

struct BurstLook {
    int count = 28;
    Vec2 speed{3, 7};
    Vec2 size{0.35f, 0.7f};
    Vec2 life{0.5f, 0.9f};
    float gravity = 0.6f;
    float spread = 80;
    Color a = Color::hex(0xFFF6E0);
    Color b = Color::hex(0xFFC531);
};
// A one-shot burst, inactive until its moment; with `removeAfter` above 0 it
// removes itself that long after it is shown.
Object& burst(Scene& s, Object& parent, const char* name, Vec3 at, const BurstLook& look,
              float removeAfter = 0);
// The puff of a seat put out.
Object& deathPuff(Scene& s, Object& parent, float height = 1.2f);

Object& addSun(Scene& s, Vec3 towards, Vec3 shadowCenter, float shadowExtent);
// The child that shows the seat's name over its head.
Object& addHudText(Scene& s, Object& seat);

// Keeps a seat's name anchor `above` units over the top of its figure's head, where
// the head is now: over a standing figure, and down by one knocked over. A scene
// whose names follow these anchors floats them at no height of their own.
class NameOverFigure : public ComponentOf<NameOverFigure> {
public:
    float above = 1;
    void onAfterFrame() override;
};
// A seat's name child that follows its figure, the anchor of its name.
Object& addNameOverFigure(Scene& s, Object& seat, float above);
// An inactive figure template "DummySumo" under `parent`, in seat k's kit.
Object& figureTemplate(Scene& s, Object& parent, int seat);
// What a figure seat k gets from the scene: the frame, colour, name, body,
// sounds, button, a figure template under `figureParent`, the out puff and
// the marker `markerHeight` above the seat.
void wireSeat(Scene& s, party::SeatController& seat, party::GameController& gm, int k, Object& figureParent,
              const Clip& walk, float markerHeight);
// A toy car of `box` (length along x, nose at -x) in `paint`, standing on its origin.
Mesh toyCar(Color paint, Vec3 box);

}  // namespace qb::content
