// Lines and particles: camera-facing geometry built on the CPU each frame and
// sent in one stream per texture.
#include <GLES3/gl3.h>

#include <cmath>
#include <glm/gtc/type_ptr.hpp>

#include "platform/core/object.h"
#include "platform/render/camera.h"
#include "platform/render/line_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/renderer_gpu.h"

namespace qb {
namespace {

// Two triangles of corners a, b, c, d (in order around the quad).
void pushQuad(std::vector<FlatVertex>& out, const Vec3 (&p)[4], const std::uint8_t color[4]) {
    static constexpr Vec2 kUv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (int i : {0, 1, 2, 0, 2, 3}) {
        FlatVertex v;
        v.position = p[i];
        v.uv = kUv[i];
        for (int c = 0; c < 4; ++c) v.color[c] = color[c];
        out.push_back(v);
    }
}

}  // namespace

void Renderer::drawLines(const Camera& camera, const Mat4& viewProj) {
    Gpu& g = *gpu_;
    if (g.lines.empty()) return;
    Mat4 eyeMatrix = drawMatrixOf(camera.object());
    Vec3 eye(eyeMatrix[3]), forward = glm::normalize(Vec3(eyeMatrix[2]));
    g.flatVertices.clear();
    for (const LineRenderer* line : g.lines) {
        if (!(camera.layerMask & (1u << (line->object().layer & 31)))) continue;
        const auto& pts = line->points;
        std::uint8_t color[4];
        premultipliedBytes(line->color, color);
        float half = line->width * 0.5f;
        for (size_t i = 0; i + 1 < pts.size(); ++i) {
            Vec3 a = pts[i], b = pts[i + 1];
            Vec3 along = b - a;
            if (glm::dot(along, along) < 1e-12f) continue;
            Vec3 toEye = camera.orthographic ? -forward : eye - (a + b) * 0.5f;
            Vec3 side = glm::cross(along, toEye);
            if (glm::dot(side, side) < 1e-12f) continue;
            side = glm::normalize(side) * half;
            pushQuad(g.flatVertices, {a - side, b - side, b + side, a + side}, color);
        }
    }
    if (g.flatVertices.empty()) return;
    glDisable(GL_CULL_FACE);
    glUseProgram(g.flatColour.id);
    glUniformMatrix4fv(g.flatColour.viewProj, 1, GL_FALSE, glm::value_ptr(viewProj));
    g.streamFlat(g.flatVertices.data(), g.flatVertices.size());
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(g.flatVertices.size()));
    countDraw();
}

void Renderer::drawParticles(const Camera& camera, const Mat4& viewProj) {
    Gpu& g = *gpu_;
    if (g.particles.empty()) return;
    Mat4 eyeMatrix = drawMatrixOf(camera.object());
    Vec3 right = glm::normalize(Vec3(eyeMatrix[0])), up = glm::normalize(Vec3(eyeMatrix[1]));
    glDisable(GL_CULL_FACE);
    glUseProgram(g.flat.id);
    glUniformMatrix4fv(g.flat.viewProj, 1, GL_FALSE, glm::value_ptr(viewProj));
    glUniform1i(g.flat.texture, 0);
    glActiveTexture(GL_TEXTURE0);
    for (const ParticleSystem* ps : g.particles) {
        if (ps->particles().empty() || !(camera.layerMask & (1u << (ps->object().layer & 31)))) continue;
        g.flatVertices.clear();
        for (const ParticleSystem::Particle& p : ps->particles()) {
            float t = clamp01(p.age / p.life);
            float size = p.size * lerp(ps->sizeOverLife.x, ps->sizeOverLife.y, t) * 0.5f;
            std::uint8_t color[4];
            premultipliedBytes(
                p.color.withAlpha(p.color.a * lerp(ps->alphaOverLife.x, ps->alphaOverLife.y, t)), color);
            Vec3 r = right * size, u = up * size;
            pushQuad(g.flatVertices,
                     {p.position - r + u, p.position + r + u, p.position + r - u, p.position - r - u}, color);
        }
        glBindTexture(GL_TEXTURE_2D, g.textures.get(ps->texture ? ps->texture : g.dot));
        g.streamFlat(g.flatVertices.data(), g.flatVertices.size());
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(g.flatVertices.size()));
        countDraw();
    }
}

}  // namespace qb
