#pragma once
// A camera: looks along its object's forward (+z) with its up. Perspective
// with a vertical field of view, or orthographic showing `size` units above
// and below the middle. Draws into the window or into a render target.
#include <memory>
#include <optional>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/render/render_target.h"

namespace qb {

struct CameraRay {
    Vec3 origin{0};
    Vec3 direction{0, 0, 1};  // unit length
};

enum class CameraClear { Color, Sky, DepthOnly };

class Camera : public ComponentOf<Camera> {
public:
    bool orthographic = false;
    float fieldOfView = 60;  // degrees, vertical
    float size = 5;          // orthographic half height, world units
    float nearPlane = 0.3f;
    float farPlane = 1000;

    CameraClear clear = CameraClear::Sky;
    Color clearColor = Color::hex(0x38A8F0);
    Color skyTop = Color::hex(0x2F86E0);     // sky gradient at the top of the view
    Color skyBottom = Color::hex(0xBFE6FA);  // and at the bottom

    float depth = 0;                       // lower depths draw first
    Vec4 viewport{0, 0, 1, 1};             // x, y, width, height as parts of the window; y from the bottom
    unsigned layerMask = ~0u;              // bit n shows objects of layer n
    std::shared_ptr<RenderTarget> target;  // null: the window

    void onEnable() override;
    void onDisable() override;

    // Width over height of the picture this camera makes.
    float aspect() const;
    Mat4 viewMatrix() const;
    Mat4 projectionMatrix() const;
    // Canvas units of a world point (x, y), and its distance in front of the
    // camera (z; negative behind it). With a render target, canvas units are
    // the target's pixels around its middle, y up.
    Vec3 worldToCanvas(Vec3 world) const;
    // The ray from the camera through a canvas point, for picking.
    CameraRay screenRay(Vec2 canvasPoint) const;

private:
    // The canvas rect (centre, half size) this camera's picture covers.
    void canvasRect(Vec2& centre, Vec2& half) const;
};

}  // namespace qb
