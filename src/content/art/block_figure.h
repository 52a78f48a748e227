#pragma once
// The block figure: a chunky toy person of boxes with a face, who walks,
// crouches, aims, cheers and falls as its animator says.
#include "platform/core/component.h"
#include "platform/render/image.h"

namespace qb {
class Scene;
class Animator;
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

// Builds a figure named "SC_Character_WeightLifter" under `parent`, feet at the
// parent's origin, facing +z, one unit tall, with its animator on `parent` when
// `animatorOnParent` is set (the seat figures keep it on "SumoGuy").
Object& addBlockFigure(Scene& scene, Object& parent, const FigureLook& look, bool animatorOnParent = true);

// Adds the states and transitions the figure's poses follow.
void setUpFigureAnimator(Animator& a);

}  // namespace qb::art
