#pragma once
// The scene's sun: a directional light shining along its object's forward, with
// a hemisphere of ambient light and an optional shadow map over an area.
#include "platform/core/component.h"
#include "platform/core/math.h"

namespace qb {

class Light : public ComponentOf<Light> {
public:
    Color color = Color::hex(0xFFF1DA);  // warm
    float intensity = 1.1f;
    Color ambientSky = Color::hex(0xB8D4FF);
    Color ambientGround = Color::hex(0x8A7560);
    float ambientIntensity = 0.45f;

    bool shadows = true;
    float shadowStrength = 0.6f;  // 1: shadowed parts get ambient light only
    Vec3 shadowCenter{0};         // the middle of the area that gets shadows, world
    float shadowExtent = 20;      // half width of that area
    float shadowDepth = 80;       // length of the shadow volume along the light

    void onEnable() override;
    void onDisable() override;

    Vec3 direction() const { return object().forward(); }
    // World to the shadow map's clip space.
    Mat4 shadowMatrix() const;
};

}  // namespace qb
