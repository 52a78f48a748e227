#pragma once
// Vectors, rotations and the conventions of the game's space: x right, y up,
// z forward. Euler angles are degrees, composed Y·X·Z, and read back in 0..360.
#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

namespace qb {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDegToRad = kPi / 180.0f;
inline constexpr float kRadToDeg = 180.0f / kPi;

inline const Quat kIdentity{1.0f, 0.0f, 0.0f, 0.0f};

// A positive turn about y takes +z towards +x; about x it tips +y towards +z.
inline Quat eulerDegrees(Vec3 degrees) {
    Quat qy = glm::angleAxis(degrees.y * kDegToRad, Vec3(0, 1, 0));
    Quat qx = glm::angleAxis(degrees.x * kDegToRad, Vec3(1, 0, 0));
    Quat qz = glm::angleAxis(degrees.z * kDegToRad, Vec3(0, 0, 1));
    return qy * qx * qz;
}
inline Quat eulerDegrees(float x, float y, float z) { return eulerDegrees(Vec3(x, y, z)); }

float wrapDegrees(float degrees);  // into 0..360
Vec3 toEulerDegrees(const Quat& q);

inline Vec3 forwardOf(const Quat& q) { return q * Vec3(0, 0, 1); }
inline Vec3 rightOf(const Quat& q) { return q * Vec3(1, 0, 0); }
inline Vec3 upOf(const Quat& q) { return q * Vec3(0, 1, 0); }

inline float clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }
inline float lerp(float a, float b, float t) { return a + (b - a) * t; }

// The rotation that looks along `forward` with `up` as near to up as it can be.
Quat lookRotation(Vec3 forward, Vec3 up = Vec3(0, 1, 0));

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    static constexpr Color hex(unsigned rgb, float alpha = 1) {
        return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, alpha};
    }
    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    Vec4 vec() const { return {r, g, b, a}; }
    bool operator==(const Color&) const = default;
};
Color lerp(const Color& a, const Color& b, float t);

}  // namespace qb
