// The widget layer's quads over the 3D view, in canvas units fitted to the window.
#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <glm/gtc/type_ptr.hpp>

#include "platform/core/engine.h"
#include "platform/render/render_target.h"
#include "platform/render/renderer_gpu.h"
#include "platform/render/window.h"

namespace qb {
namespace {

// A canvas rect as a GL scissor box (pixels, from the bottom left).
void scissorOf(const Screen& screen, const Vec4& clip, int out[4]) {
    Vec2 a = screen.toPixels({std::min(clip.x, clip.z), std::max(clip.y, clip.w)});
    Vec2 b = screen.toPixels({std::max(clip.x, clip.z), std::min(clip.y, clip.w)});
    int x0 = static_cast<int>(std::floor(a.x)), x1 = static_cast<int>(std::ceil(b.x));
    int top = static_cast<int>(std::floor(a.y)), bottom = static_cast<int>(std::ceil(b.y));
    out[0] = x0;
    out[1] = screen.pixelHeight - bottom;
    out[2] = std::max(0, x1 - x0);
    out[3] = std::max(0, bottom - top);
}

}  // namespace

void premultipliedBytes(Color c, std::uint8_t out[4]) {
    float a = clamp01(c.a);
    auto byte = [](float v) { return static_cast<std::uint8_t>(std::lround(v * 255)); };
    out[0] = byte(clamp01(c.r) * a);
    out[1] = byte(clamp01(c.g) * a);
    out[2] = byte(clamp01(c.b) * a);
    out[3] = byte(a);
}

void Renderer::renderUi() {
    Gpu& g = *gpu_;
    if (ui_.quads.empty()) return;
    const Screen& screen = engine().screen();
    std::vector<UiBatch>& batches = g.uiBatches;
    batches.clear();
    g.flatVertices.clear();

    static constexpr Vec2 kCorners[4] = {{-0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, -0.5f}, {-0.5f, -0.5f}};
    for (const UiQuad& q : ui_.quads) {
        if (q.color.a <= 0) continue;
        unsigned texture = g.white;
        Vec4 uv = q.uv;
        if (q.target) {
            g.ensureTarget(*q.target);
            texture = q.target->gpu->color;
            // A target's rows run bottom up.
            uv.y = 1 - uv.y;
            uv.w = 1 - uv.w;
        } else if (q.image) {
            texture = g.textures.get(q.image);
        }
        UiBatch b;
        b.texture = texture;
        b.clipped = q.clip.has_value();
        if (b.clipped) scissorOf(screen, *q.clip, b.scissor);
        bool same = !batches.empty() && batches.back().texture == b.texture &&
                    batches.back().clipped == b.clipped &&
                    std::equal(b.scissor, b.scissor + 4, batches.back().scissor);
        if (!same) {
            b.first = g.flatVertices.size();
            batches.push_back(b);
        }
        std::uint8_t color[4];
        premultipliedBytes(q.color, color);
        const Vec2 uvs[4] = {{uv.x, uv.y}, {uv.z, uv.y}, {uv.z, uv.w}, {uv.x, uv.w}};
        for (int i : {0, 1, 2, 0, 2, 3}) {
            FlatVertex v;
            Vec3 p = q.transform * Vec3(kCorners[i], 1);
            v.position = Vec3(p.x, p.y, 0);
            v.uv = uvs[i];
            std::copy(color, color + 4, v.color);
            g.flatVertices.push_back(v);
        }
        batches.back().count += 6;
    }
    if (g.flatVertices.empty()) return;

    int pw = window_.pixelWidth(), ph = window_.pixelHeight();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, pw, ph);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Canvas units to clip space: the canvas's scale over half the window.
    float sx = screen.scale() * 2 / static_cast<float>(pw), sy = screen.scale() * 2 / static_cast<float>(ph);
    Mat4 projection = glm::scale(Mat4(1), Vec3(sx, sy, 1));
    glUseProgram(g.flat.id);
    glUniformMatrix4fv(g.flat.viewProj, 1, GL_FALSE, glm::value_ptr(projection));
    glUniform1i(g.flat.texture, 0);
    glActiveTexture(GL_TEXTURE0);
    g.streamFlat(g.flatVertices.data(), g.flatVertices.size());
    for (const UiBatch& b : batches) {
        if (b.clipped) {
            glEnable(GL_SCISSOR_TEST);
            glScissor(b.scissor[0], b.scissor[1], b.scissor[2], b.scissor[3]);
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        glBindTexture(GL_TEXTURE_2D, b.texture);
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(b.first), static_cast<GLsizei>(b.count));
        ++stats_.drawCalls;
    }
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
}

}  // namespace qb
