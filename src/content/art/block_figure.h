#pragma once
// The block figure: a chunky toy person of boxes with a face, who walks,
// crouches, aims, cheers and falls as its animator says.
#include <vector>

#include "platform/core/component.h"
#include "platform/render/image.h"
#include "platform/render/mesh.h"

namespace qb {
class Scene;
class Animator;
class MeshRenderer;
}  // namespace qb

namespace qb::art {

// Poses the figure's joints each frame from its animator's state.
class FigurePose : public ComponentOf<FigurePose> {
public:
    Ref<Animator> animator;
    Ref<Object> hips, torso, head, armL, armR, legL, legR;
    float walkRate = 9;  // leg swings a second, in radians of phase
    void onFrame() override;

private:
    float phase_ = 0;
};

struct FigureLook {
    Color skin;
    Color hair;
    ImagePtr kit;  // null: a plain white kit until dressed
};

// A figure's parts, each hung on one of its joints, gathered into one skinned
// mesh that draws in a single call. Figures of the same parts share the mesh.
class FigureMesh {
public:
    // A part `at` in the joint's space; a garment shows the kit.
    void add(Object& joint, Vec3 at, const MeshPtr& mesh, Color color, bool garment = false);
    // Puts the renderer on `holder`, wearing `kit` (null: plain white).
    MeshRenderer& finish(Object& holder, const ImagePtr& kit);

private:
    std::vector<Object*> joints_;
    std::vector<Mesh::Part> parts_;
};

// Builds a figure named "SC_Character_WeightLifter" under `parent`, feet at the
// parent's origin, facing +z, one unit tall, with its animator on `parent` when
// `animatorOnParent` is set (the seat figures keep it on "SumoGuy").
Object& addBlockFigure(Scene& scene, Object& parent, const FigureLook& look, bool animatorOnParent = true);

// Adds the states and transitions the figure's poses follow.
void setUpFigureAnimator(Animator& a);

}  // namespace qb::art
