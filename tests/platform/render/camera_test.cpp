// Cameras without a window: projections, canvas points and picking rays.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "platform/render/camera.h"
#include "support/engine_fixture.h"

namespace qb {
namespace {

// Checks the camera's two mappings against each other: world point to canvas point with a depth,
// and canvas point to picking ray. The tests run on an engine without a window, place a camera
// with addCamera and compare plain numbers in both projections. Canvas points count from the
// middle of the screen with y upwards, so the top edge lies at 360. Because a ray and a projected
// point must agree, a change to one mapping needs the same change in the other.
Camera& addCamera(Scene& s, Vec3 at, Vec3 lookAt, bool orthographic) {
    Object& o = s.create("Camera");
    o.setPosition(at);
    o.setRotation(lookRotation(lookAt - at));
    auto& c = o.add<Camera>();
    c.orthographic = orthographic;
    c.size = 4;
    c.fieldOfView = 60;
    return c;
}

void expectNear(Vec3 a, Vec3 b, float tolerance) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

TEST(Camera, TheRayThroughTheMiddleRunsAlongTheView) {
    for (bool ortho : {false, true}) {
        SCOPED_TRACE(ortho ? "orthographic" : "perspective");
        testing::BareEngine e;
        Camera& c = addCamera(e.scene(), {0, 5, -10}, {0, 0, 0}, ortho);
        CameraRay ray = c.screenRay({0, 0});
        Vec3 forward = glm::normalize(Vec3(0, -5, 10));
        expectNear(ray.direction, forward, 1e-4f);
        // The ray passes through the point looked at.
        Vec3 toTarget = Vec3(0) - ray.origin;
        // Normalizing leaves the direction alone to compare, so the ray may start anywhere before
        // the target, but not beyond it.
        expectNear(glm::normalize(toTarget), forward, 1e-3f);
        // The z of a canvas point is its depth in world units, here the square root of 125, about
        // 11.18.
        EXPECT_NEAR(c.worldToCanvas({0, 0, 0}).z, glm::length(Vec3(0, 5, -10)), 1e-3f);
    }
}

TEST(Camera, CanvasPointsAndRaysAgreeInEveryWindowShape) {
    struct Case {
        bool ortho;
        int width, height;
        Vec2 canvas;
    };
    const Case cases[] = {
        {false, 1280, 720, {300, -200}}, {false, 1024, 768, {-500, 300}}, {false, 2520, 1080, {800, 100}},
        {true, 1280, 720, {-600, 340}},  {true, 1024, 768, {250, -350}},  {true, 2520, 1080, {-820, -300}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(fmt::format("{} {}x{}", k.ortho ? "ortho" : "persp", k.width, k.height));
        testing::BareEngine e;
        e.engine->screen().pixelWidth = k.width;
        e.engine->screen().pixelHeight = k.height;
        Camera& c = addCamera(e.scene(), {2, 6, -9}, {0, 1, 0}, k.ortho);
        CameraRay ray = c.screenRay(k.canvas);
        // A ray with a slightly wrong origin or direction could still hit the canvas point at one
        // distance, so three are tried.
        for (float along : {1.0f, 7.0f, 30.0f}) {
            Vec3 seen = c.worldToCanvas(ray.origin + ray.direction * along);
            EXPECT_NEAR(seen.x, k.canvas.x, 0.05f);
            EXPECT_NEAR(seen.y, k.canvas.y, 0.05f);
        }
    }
}

TEST(Camera, ScaleOfTheViewAndSidesOfTheWorld) {
    testing::BareEngine e;
    Camera& c = addCamera(e.scene(), {0, 0, -10}, {0, 0, 0}, true);
    // Orthographic: `size` units above the middle reach the canvas's top edge.
    EXPECT_NEAR(c.worldToCanvas({0, 4, 0}).y, 360, 1e-3f);
    EXPECT_GT(c.worldToCanvas({1, 0, 0}).x, 0);  // +x shows on the right
    c.orthographic = false;
    c.fieldOfView = 90;
    // Half of 90 degrees has a tangent of 1, so at distance 10 the view reaches 10 units up.
    EXPECT_NEAR(c.worldToCanvas({0, 10, 0}).y, 360, 1e-2f);  // half of 90 degrees at distance 10
    EXPECT_LT(c.worldToCanvas({0, 0, -20}).z, 0);            // behind the camera
}

TEST(Camera, AViewportCameraMapsIntoItsPartOfTheCanvas) {
    testing::BareEngine e;
    Camera& c = addCamera(e.scene(), {0, 0, -10}, {0, 0, 0}, true);
    // The fractions are left, bottom, width and height. On a 1280 by 720 canvas this covers x from
    // 0 to 640 and y from -360 to 0, with its middle at (320, -180).
    c.viewport = {0.5f, 0, 0.5f, 0.5f};  // bottom right quarter
    Vec3 middle = c.worldToCanvas({0, 0, 0});
    EXPECT_NEAR(middle.x, 320, 1e-3f);
    EXPECT_NEAR(middle.y, -180, 1e-3f);
    CameraRay ray = c.screenRay({320, -180});
    EXPECT_NEAR(ray.origin.x, 0, 1e-4f);
    EXPECT_NEAR(ray.origin.y, 0, 1e-4f);
}

}  // namespace
}  // namespace qb
