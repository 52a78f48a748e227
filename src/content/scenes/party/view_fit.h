#pragma once
// Game cameras that fit what they must show to the window, from 4:3 to 21:9,
// clear of the seat buttons in the corners and the bar at the top.
#include <optional>
#include <vector>

#include "platform/core/component.h"
#include "platform/ui/widget.h"

namespace qb::content {

// A camera framed at 16:9 keeps the width of its view in narrower windows (a
// track's ends stay where its lines are, a street's start and finish stay on
// screen, the menu's stages stay clear of the words over them); wider windows
// show more. An orthographic camera grows its half height, a perspective one its
// field of view.
class KeepViewWidth : public ComponentOf<KeepViewWidth> {
public:
    static constexpr float kFramedAspect = 16.0f / 9.0f;
    // The view at the framed aspect, taken from the camera: an orthographic half
    // height, or a perspective field of view in degrees.
    float framedSize = 0;
    float framedFieldOfView = 0;

    void onCreate() override;
    void onFrame() override;
};

// A perspective camera narrows its view, and tips a few degrees up or down from the
// way it was built to look, until the points of `extent` (offsets from the camera's
// place, so that they hold on every map it is moved to; close enough together that
// no button fits between them) fill the room that the buttons leave. It keeps that
// for as long as the window keeps its size.
class FitArenaInView : public ComponentOf<FitArenaInView> {
public:
    std::vector<Vec3> extent;
    // What each corner of the window holds, as boxes of canvas units in from the
    // corner's two edges: the seat button, and the arrow that points at it until its
    // player first presses.
    std::vector<Box> corners{{{35, 35}, {185, 185}}, {{65, 190}, {155, 280}}};
    float clearance = 4;  // kept between the arena and the buttons
    float topBar = 108;   // the pause button and the gold bar, down from the window's top
    float edge = 6;       // kept free at the window's edges
    float maxTip = 10;    // degrees

    void onFrame() override;

private:
    bool project(float degrees);
    bool fits(float fieldOfView) const;
    // The narrowest view that fits with the camera tipped by `degrees`, or 0 if none does.
    float narrowest(float degrees);
    int fittedWidth_ = 0, fittedHeight_ = 0;
    std::optional<Quat> built_;  // the way the camera looked when the scene was made
    float builtFieldOfView_ = 0;
    std::vector<Vec2> projected_;  // the extent on the canvas, at the built field of view
};

}  // namespace qb::content
