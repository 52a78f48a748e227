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

constexpr double kLeastCoverPixels = 20000;  // smaller widgets hide too little to be worth a look
constexpr size_t kMostTexelAreas = 4096;     // remembered texel rects before starting afresh
constexpr double kLeastPlainPixels = 2000;   // smaller quads are not worth a look for a plain colour

// Widget quads stand in front of the whole world, each later one a step
// nearer, so that an opaque quad's mark hides the world and the quads before it.
constexpr float kUiDepthStep = 1.0f / (1 << 20);  // sixteen steps of a 24-bit depth buffer

float uiDepthOf(size_t index, size_t count) { return static_cast<float>(count - index) * kUiDepthStep; }

// Canvas units to clip space: the canvas's scale over half the window; a
// vertex's z of twice its depth lands on that depth.
Mat4 uiProjection(const Screen& screen, int pw, int ph) {
    float sx = screen.scale() * 2 / static_cast<float>(pw), sy = screen.scale() * 2 / static_cast<float>(ph);
    Mat4 m = glm::scale(Mat4(1), Vec3(sx, sy, 1));
    m[3][2] = -1;
    return m;
}

// Whether every texel a quad can sample, its rect of the image and the one
// texel round it that bilinear filtering reaches, is opaque, and whether all
// are the same.
void scanTexels(const Image& image, Vec4 uv, bool& opaque, bool& uniform, std::uint8_t first[4]) {
    auto span = [](float a, float b, int size, int& lo, int& hi) {
        lo = std::max(0, static_cast<int>(std::floor(std::min(a, b) * size)) - 1);
        hi = std::min(size - 1, static_cast<int>(std::ceil(std::max(a, b) * size)));
    };
    int x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    span(uv.x, uv.z, image.width, x0, x1);
    span(uv.y, uv.w, image.height, y0, y1);
    opaque = uniform = true;
    const std::uint8_t* corner = image.pixels.data() + (static_cast<size_t>(y0) * image.width + x0) * 4;
    std::copy(corner, corner + 4, first);
    for (int y = y0; y <= y1 && (opaque || uniform); ++y) {
        const std::uint8_t* row = image.pixels.data() + static_cast<size_t>(y) * image.width * 4;
        for (int x = x0; x <= x1; ++x) {
            const std::uint8_t* t = row + static_cast<size_t>(x) * 4;
            opaque = opaque && t[3] == 255;
            uniform = uniform && std::equal(t, t + 4, first);
        }
    }
}

// Whether a quad shows its image at no less than `least` of the image's size:
// at 1, only the image's own level is sampled; down to a half, that level
// filtered alone still shows it smoothly.
bool shownAtLeast(const UiQuad& q, double pixelsPerUnit, double least = 1) {
    double wide = glm::length(Vec2(q.transform[0])) * pixelsPerUnit;
    double tall = glm::length(Vec2(q.transform[1])) * pixelsPerUnit;
    return std::abs(q.uv.z - q.uv.x) * q.image->width * least <= wide &&
           std::abs(q.uv.w - q.uv.y) * q.image->height * least <= tall;
}
constexpr double kLeastAtlasScale = 0.5;

double pixelArea(const UiQuad& q, double pixelsPerUnit) {
    return glm::length(Vec2(q.transform[0])) * glm::length(Vec2(q.transform[1])) * pixelsPerUnit *
           pixelsPerUnit;
}

}  // namespace

const Renderer::Gpu::TexelFacts& Renderer::Gpu::texelFacts(const ImagePtr& image, Vec4 uv) {
    TexelArea key{image.get(), image->version, uv};
    if (texelAreas.size() > kMostTexelAreas) texelAreas.clear();
    auto [it, fresh] = texelAreas.try_emplace(key);
    // A new image may take the address of one that is gone.
    if (fresh || it->second.image.lock() != image) {
        TexelFacts& f = it->second;
        f.image = image;
        scanTexels(*image, uv, f.opaque, f.uniform, f.texel);
    }
    return it->second;
}

void premultipliedBytes(Color c, std::uint8_t out[4]) {
    float a = clamp01(c.a);
    auto byte = [](float v) { return static_cast<std::uint8_t>(std::lround(v * 255)); };
    out[0] = byte(clamp01(c.r) * a);
    out[1] = byte(clamp01(c.g) * a);
    out[2] = byte(clamp01(c.b) * a);
    out[3] = byte(a);
}

// The large widget quads that hide what is behind them entirely: opaque in
// colour and in every texel, unclipped, and drawn magnified so that only the
// image's own level is sampled.
void Renderer::collectUiCovers() {
    Gpu& g = *gpu_;
    g.uiCovers.clear();
    const Screen& screen = engine().screen();
    double pixelsPerUnit = screen.scale();
    for (size_t n = 0; n < ui_.quads.size(); ++n) {
        const UiQuad& q = ui_.quads[n];
        if (q.color.a < 1 || q.target) continue;
        bool upright = q.transform[0].y == 0 && q.transform[1].x == 0;
        if (q.clip && !upright) continue;
        if (pixelArea(q, pixelsPerUnit) < kLeastCoverPixels) continue;
        if (q.image && (!shownAtLeast(q, pixelsPerUnit) || !g.texelFacts(q.image, q.uv).opaque)) continue;
        static constexpr Vec2 kCorners[4] = {{-0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, -0.5f}, {-0.5f, -0.5f}};
        Vec2 corners[4];
        for (int i = 0; i < 4; ++i) corners[i] = Vec2(q.transform * Vec3(kCorners[i], 1));
        if (q.clip) {
            // An upright quad cut by its clip is the rect they share.
            const Vec4& c = *q.clip;
            Vec2 lo =
                glm::max(glm::min(corners[0], corners[2]), Vec2(std::min(c.x, c.z), std::min(c.y, c.w)));
            Vec2 hi =
                glm::min(glm::max(corners[0], corners[2]), Vec2(std::max(c.x, c.z), std::max(c.y, c.w)));
            if (lo.x >= hi.x || lo.y >= hi.y) continue;
            corners[0] = {lo.x, hi.y};
            corners[1] = hi;
            corners[2] = {hi.x, lo.y};
            corners[3] = lo;
        }
        for (int i : {0, 1, 2, 0, 2, 3}) {
            FlatVertex v{};
            v.position = Vec3(corners[i], 2 * uiDepthOf(n, ui_.quads.size()));
            g.uiCovers.push_back(v);
        }
    }
}

// Marks the covered pixels in front of the world: it then shades none of them,
// nor do the widget quads beneath.
void Renderer::stampUiCovers() {
    Gpu& g = *gpu_;
    if (g.uiCovers.empty()) return;
    glViewport(0, 0, window_.pixelWidth(), window_.pixelHeight());
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glUseProgram(g.flatColour.id);
    Mat4 projection = uiProjection(engine().screen(), window_.pixelWidth(), window_.pixelHeight());
    glUniformMatrix4fv(g.flatColour.viewProj, 1, GL_FALSE, glm::value_ptr(projection));
    g.streamFlat(g.uiCovers.data(), g.uiCovers.size());
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(g.uiCovers.size()));
    countDraw();
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

void Renderer::renderUi() {
    Gpu& g = *gpu_;
    if (ui_.quads.empty()) return;
    const Screen& screen = engine().screen();
    double pixelsPerUnit = screen.scale();
    std::vector<UiBatch>& batches = g.uiBatches;
    batches.clear();
    g.flatVertices.clear();
    g.uiAtlas.beginFrame();

    static constexpr Vec2 kCorners[4] = {{-0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, -0.5f}, {-0.5f, -0.5f}};
    for (size_t n = 0; n < ui_.quads.size(); ++n) {
        const UiQuad& q = ui_.quads[n];
        if (q.color.a <= 0) continue;
        float z = 2 * uiDepthOf(n, ui_.quads.size());
        unsigned texture = 0;  // a plain colour: drawn without a texture fetch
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
        std::uint8_t color[4];
        premultipliedBytes(q.color, color);
        bool picture = texture && !q.target;
        if (picture && pixelArea(q, pixelsPerUnit) >= kLeastPlainPixels && shownAtLeast(q, pixelsPerUnit)) {
            // A stretch of one colour, such as the middle of a panel, costs a
            // software rasteriser a third as much without the texture fetch.
            const Gpu::TexelFacts& f = g.texelFacts(q.image, q.uv);
            if (f.uniform) {
                texture = 0;
                for (int i = 0; i < 4; ++i)
                    color[i] = static_cast<std::uint8_t>((f.texel[i] * color[i] + 127) / 255);
            }
        }
        if (picture && texture && shownAtLeast(q, pixelsPerUnit, kLeastAtlasScale))
            if (const UiAtlas::Place* at = g.uiAtlas.place(q.image)) {
                texture = at->texture;
                Vec2 lo(at->uv.x, at->uv.y), size = Vec2(at->uv.z, at->uv.w) - lo;
                uv = Vec4(lo + Vec2(uv.x, uv.y) * size, lo + Vec2(uv.z, uv.w) * size);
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
        const Vec2 uvs[4] = {{uv.x, uv.y}, {uv.z, uv.y}, {uv.z, uv.w}, {uv.x, uv.w}};
        for (int i : {0, 1, 2, 0, 2, 3}) {
            FlatVertex v;
            Vec3 p = q.transform * Vec3(kCorners[i], 1);
            v.position = Vec3(p.x, p.y, z);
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
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);  // the covers' marks hold back what lies under them
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    Mat4 projection = uiProjection(screen, pw, ph);
    for (const FlatProgram* p : {&g.flatColour, &g.flat}) {
        glUseProgram(p->id);
        glUniformMatrix4fv(p->viewProj, 1, GL_FALSE, glm::value_ptr(projection));
    }
    glUniform1i(g.flat.texture, 0);
    glActiveTexture(GL_TEXTURE0);
    g.streamFlat(g.flatVertices.data(), g.flatVertices.size());
    bool textured = true;  // the program last put in use above
    for (const UiBatch& b : batches) {
        if ((b.texture != 0) != textured) {
            textured = b.texture != 0;
            glUseProgram(textured ? g.flat.id : g.flatColour.id);
        }
        if (b.clipped) {
            glEnable(GL_SCISSOR_TEST);
            glScissor(b.scissor[0], b.scissor[1], b.scissor[2], b.scissor[3]);
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        if (textured) glBindTexture(GL_TEXTURE_2D, b.texture);
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(b.first), static_cast<GLsizei>(b.count));
        countDraw();
    }
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
}

}  // namespace qb
