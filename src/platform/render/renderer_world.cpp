// The 3D passes: gathering what to draw, the shadow map and each camera's view.
#include <GLES3/gl3.h>

#include <algorithm>
#include <array>
#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "platform/core/engine.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/renderer_gpu.h"
#include "platform/render/window.h"

namespace qb {
namespace {

// The side in texels of both the static and the working shadow map. Viewport, blits and the texel
// maths of markShadowTexels share it, so they must change together.
constexpr int kShadowMapSize = 1024;
constexpr int kShadowMargin = 2;        // texels round a caster's square, for rounding and the offset
constexpr size_t kMostDirtyRects = 16;  // more are copied back as the one rect round them all

// Squares each channel as a cheap step from display to linear light, so 0.5 becomes 0.25. Alpha is
// dropped.
Vec3 linear(Color c) { return {c.r * c.r, c.g * c.g, c.b * c.b}; }

// The longest of the three axis columns. A sphere's radius times this still encloses the mesh
// under uneven scale: a scale of (1, 3, 2) gives 3.
float maxScale(const Mat4& m) {
    return std::sqrt(std::max({glm::dot(Vec3(m[0]), Vec3(m[0])), glm::dot(Vec3(m[1]), Vec3(m[1])),
                               glm::dot(Vec3(m[2]), Vec3(m[2]))}));
}

// The six planes of a view, pointing inwards, from its view-projection matrix.
struct Frustum {
    std::array<Vec4, 6> planes;
    // A point is inside when -w <= x, y, z <= w in clip space, so each plane is the matrix's last
    // row plus or minus another row. glm stores columns, and the transpose makes t[i] row i.
    explicit Frustum(const Mat4& m) {
        Mat4 t = glm::transpose(m);
        planes = {t[3] + t[0], t[3] - t[0], t[3] + t[1], t[3] - t[1], t[3] + t[2], t[3] - t[2]};
        // With unit normals the plane equation gives a distance in world units, which sees() can
        // compare with a radius.
        for (Vec4& p : planes) p /= glm::length(Vec3(p));
    }
    // False only when the sphere lies wholly behind one plane. A sphere near a corner may pass
    // although it is out of view, which costs a draw but loses nothing.
    bool sees(Vec3 centre, float radius) const {
        for (const Vec4& p : planes)
            if (glm::dot(Vec3(p), centre) + p.w < -radius) return false;
        return true;
    }
};

// The items with their distance from the eye, for sorting.
void byDistance(const std::vector<DrawItem>& items, Vec3 eye, std::vector<DrawItem>& out) {
    // Works on a copy, so the gathered list keeps its order for the next camera, and out keeps its
    // storage between calls.
    out.assign(items.begin(), items.end());
    for (DrawItem& d : out) d.distance = glm::distance(d.center, eye);
}

// The program an item's material asks for, shadows aside.
int variantOf(const Material& mat, const DrawItem& item) {
    // Reads boneCount, so it must be called after poseBones has filled it in. drawItems adds the
    // shadow bit itself.
    return (mat.lit ? kLit : 0) | (item.boneCount ? kSkinned : 0) | (mat.texture ? kTextured : 0);
}

// Touches GL only on a change. The caller starts current at -1, which matches neither state, so
// the first call always sets it.
void setCulling(bool doubleSided, int& current) {
    int want = doubleSided ? 0 : 1;
    if (want == current) return;
    current = want;
    if (doubleSided)
        glDisable(GL_CULL_FACE);
    else
        glEnable(GL_CULL_FACE);
}

}  // namespace

// A skinned item's bone matrices, and a sphere around every bone's reach.
void Renderer::poseBones(DrawItem& item, const MeshRenderer& renderer) {
    Gpu& g = *gpu_;
    const auto& bones = renderer.bones;
    // An index, not a pointer: the shared arrays may move as later items add their bones.
    // boneMatrices and boneNormals grow in step, so one index serves both.
    item.firstBone = static_cast<int>(g.boneMatrices.size());
    item.boneCount = static_cast<int>(std::min<size_t>(bones.size(), MeshRenderer::kMaxBones));
    Vec3 sum(0);
    for (int b = 0; b < item.boneCount; ++b) {
        const Object* bone = bones[b].get();
        // An empty bone slot takes the renderer's own matrix, which keeps the later bones at their
        // right indices.
        Mat4 m = bone ? drawMatrixOf(*bone) : drawMatrixOf(renderer.object());
        g.boneMatrices.push_back(m);
        g.boneNormals.push_back(glm::inverseTranspose(glm::mat3(m)));
        sum += Vec3(m[3]);
    }
    // The centre is the mean of the bones' positions; the max keeps a count of zero from dividing
    // by zero.
    item.center = sum / static_cast<float>(std::max(1, item.boneCount));
    item.radius = 0;
    for (int b = 0; b < item.boneCount; ++b) {
        const Mat4& m = g.boneMatrices[item.firstBone + b];
        float reach = b < static_cast<int>(item.mesh->boneReach.size()) ? item.mesh->boneReach[b] : 0;
        // The radius grows until it holds each bone's own sphere. Two unscaled bones at x = 0 and
        // x = 4 with a reach of 1 give centre 2 and radius 2 + 1 = 3.
        item.radius = std::max(item.radius, glm::distance(Vec3(m[3]), item.center) + reach * maxScale(m));
    }
}

namespace {

// Packs the variant from bit 48 up, the texture in bits 24 to 47 and the vertex array in bits 0 to
// 23, so the costliest switch sorts first. Variant 1, texture 2, array 3 gives 0x0001000002000003.
// Cutting an id to 24 bits can only worsen the order, not the drawing.
std::uint64_t sortKey(const DrawItem& item, int variant, std::uint64_t texture) {
    return static_cast<std::uint64_t>(variant) << 48 | (texture & 0xFFFFFF) << 24 |
           (item.mesh->vao & 0xFFFFFF);
}

}  // namespace

// Rebuilds the lists that renderShadows and renderCamera read, so it has to run before them. Items
// point at their renderer's material, which must therefore outlive the drawing.
void Renderer::collect() {
    Gpu& g = *gpu_;
    g.opaque.clear();
    g.blended.clear();
    g.casters.clear();
    g.boneMatrices.clear();
    g.boneNormals.clear();
    for (MeshRenderer* m : g.meshes) {
        if (!m->mesh || m->mesh->indices.empty()) continue;
        // Renderers taken here make no item of their own; collectStaticBatches adds the merged
        // ones after the loop, once every member is known.
        if (StaticBatches::takes(*m)) {
            g.staticBatches.add(*m, drawMatrixOf(m->object()));
            continue;
        }
        DrawItem item;
        item.material = &m->material;
        item.isStatic = m->isStatic;
        item.mesh = g.upload(*m->mesh);
        // A mesh may carry a separate one for the shadow pass; without it the drawn mesh casts its
        // own shadow.
        item.shadowMesh = m->mesh->shadowMesh ? g.upload(*m->mesh->shadowMesh) : item.mesh;
        if (m->bones.empty()) {
            item.model = drawMatrixOf(m->object());
            item.center = Vec3(item.model * Vec4(item.mesh->center, 1));
            item.radius = item.mesh->radius * maxScale(item.model);
        } else {
            poseBones(item, *m);
        }
        // The mask keeps the shift within 32 bits, so layer 33 shares bit 1 with layer 1.
        item.layerBit = 1u << (m->object().layer & 31);
        const Material& mat = m->material;
        std::uint64_t texture = mat.texture ? g.textures.get(mat.texture) : 0;
        // The key needs boneCount, so it comes after the branch that poses the bones.
        item.key = sortKey(item, variantOf(mat, item), texture);
        if (m->castShadows) g.casters.push_back(item);
        (mat.transparent ? g.blended : g.opaque).push_back(item);
    }
    collectStaticBatches();
    // Only the opaque list is sorted by state. The blended one must go by distance, which differs
    // for each camera.
    std::sort(g.opaque.begin(), g.opaque.end(),
              [](const DrawItem& a, const DrawItem& b) { return a.key < b.key; });
}

void Renderer::collectStaticBatches() {
    Gpu& g = *gpu_;
    // Only ever raised here: renderShadows lowers the flag once it has redrawn the static map, so
    // a change is kept through frames that draw no shadows.
    if (g.staticBatches.update()) staticShadowsDirty_ = true;
    for (const StaticBatches::Batch* b : g.staticBatches.batches()) {
        DrawItem item;
        item.material = &b->material;
        item.isStatic = true;
        item.layerBit = 1u << (b->layer & 31);
        std::uint64_t texture = b->material.texture ? g.textures.get(b->material.texture) : 0;
        auto place = [&](const MeshGpu* mesh) {
            item.mesh = item.shadowMesh = mesh;
            // The merge has already applied each member's transform, so the mesh's own centre and
            // radius are in world space.
            item.center = mesh->center;
            item.radius = mesh->radius;
            item.key = sortKey(item, variantOf(b->material, item), texture);
        };
        // The merged copies live on in the driver's buffers alone.
        auto sent = [&](Mesh& mesh) {
            // Upload must come before the arrays are emptied. The same mesh comes back on later
            // frames, and the shadow mesh can be the very object that is the only piece, so this
            // relies on upload answering for a mesh already emptied.
            const MeshGpu* gpu = g.upload(mesh);
            mesh.vertices = {};
            mesh.indices = {};
            return gpu;
        };
        // The shadow is cast by one whole mesh, while the visible pieces are cut by region so that
        // each can be culled alone.
        if (b->shadow) {
            place(sent(*b->shadow));
            g.casters.push_back(item);
        }
        for (const MeshPtr& piece : b->pieces) {
            place(sent(*piece));
            g.opaque.push_back(item);
        }
    }
}

// Adds the texels of the shadow map that this moving caster can touch to the rects to copy back.
void Renderer::markShadowTexels(const DrawItem& caster) {
    Gpu& g = *gpu_;
    // No divide by w is needed, as an orthographic matrix leaves it at 1.
    Vec4 clip = g.lightMatrix * Vec4(caster.center, 1);
    // The sun's view is orthographic: a sphere's shadow lies within a square as wide.
    const Mat4& m = g.lightMatrix;
    // The first two rows tell how far clip x and y move per world unit; the longer one times the
    // radius bounds the shadow both ways.
    float reach = caster.radius * std::max(glm::length(Vec3(m[0][0], m[1][0], m[2][0])),
                                           glm::length(Vec3(m[0][1], m[1][1], m[2][1])));
    // Maps -1 to 0, 0 to 512 and 1 to 1024.
    auto texel = [](float ndc) { return (ndc * 0.5f + 0.5f) * kShadowMapSize; };
    float half = reach * 0.5f * kShadowMapSize;
    // Rounds outwards, adds the margin and clamps to the map. A caster at 0 with a reach of 0.1
    // has a half of 51.2 texels, so lo gives 460 - 2 = 458 and hi gives 564 + 2 = 566.
    auto lo = [&](float v) { return std::max(0, static_cast<int>(std::floor(v - half)) - kShadowMargin); };
    auto hi = [&](float v) {
        return std::min(kShadowMapSize, static_cast<int>(std::ceil(v + half)) + kShadowMargin);
    };
    std::array<int, 4> r{lo(texel(clip.x)), lo(texel(clip.y)), hi(texel(clip.x)), hi(texel(clip.y))};
    // A caster wholly beside the map is clamped to an empty rect and has nothing to copy back.
    if (r[0] >= r[2] || r[1] >= r[3]) return;
    // Casters stand in clusters (a figure and what it holds): a rect that meets
    // another grows into the rect round both, until it meets none.
    auto& rects = g.shadowDirty;
    // The upper edges are exclusive, so rects that merely share an edge don't meet.
    auto meets = [](const std::array<int, 4>& a, const std::array<int, 4>& b) {
        return a[0] < b[2] && b[0] < a[2] && a[1] < b[3] && b[1] < a[3];
    };
    for (size_t i = 0; i < rects.size();) {
        if (!meets(rects[i], r)) {
            ++i;
            continue;
        }
        r = {std::min(r[0], rects[i][0]), std::min(r[1], rects[i][1]), std::max(r[2], rects[i][2]),
             std::max(r[3], rects[i][3])};
        // Order doesn't matter, so the last rect fills the gap. The search then restarts, because
        // the grown rect may meet ones it passed before; each merge removes one, so it ends.
        rects[i] = rects.back();
        rects.pop_back();
        i = 0;
    }
    rects.push_back(r);
}

// Draws either the static or the moving casters into whichever framebuffer is bound. The caller
// sets the depth state and clears or fills the map first.
void Renderer::drawCasters(bool staticOnes) {
    Gpu& g = *gpu_;
    Frustum frustum(g.lightMatrix);
    unsigned boundVao = 0;
    int boundProgram = -1;
    for (const DrawItem& item : g.casters) {
        if (item.isStatic != staticOnes || !frustum.sees(item.center, item.radius)) continue;
        bool skinned = item.boneCount > 0;
        const DepthProgram& p = g.depthProgram(skinned);
        if (boundProgram != static_cast<int>(skinned)) {
            boundProgram = skinned;
            glUseProgram(p.id);
            glUniformMatrix4fv(p.lightMatrix, 1, GL_FALSE, glm::value_ptr(g.lightMatrix));
        }
        if (skinned)
            glUniformMatrix4fv(p.bones, item.boneCount, GL_FALSE,
                               glm::value_ptr(g.boneMatrices[item.firstBone]));
        else
            glUniformMatrix4fv(p.model, 1, GL_FALSE, glm::value_ptr(item.model));
        if (item.shadowMesh->vao != boundVao) glBindVertexArray(boundVao = item.shadowMesh->vao);
        glDrawElements(GL_TRIANGLES, item.shadowMesh->indexCount, GL_UNSIGNED_INT, nullptr);
        // Marked for the next frame's copy. Culled casters never get here and leave no rect.
        if (!staticOnes) markShadowTexels(item);
        countDraw();
        stats_.shadowTriangles += item.shadowMesh->indexCount / 3;
    }
}

void Renderer::renderShadows(const Light* light) {
    Gpu& g = *gpu_;
    // Cleared first, so an early return makes drawItems choose programs without shadows.
    g.haveShadow = false;
    if (!light || !light->shadows) return;
    g.lightMatrix = light->shadowMatrix();
    bool anyStatic = false, anyDynamic = false;
    for (const DrawItem& c : g.casters) (c.isStatic ? anyStatic : anyDynamic) = true;

    glDisable(GL_BLEND);
    // Clears and blits are cut to the scissor box, so it must be off for them to reach the whole
    // map.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // glClear leaves depth alone while the depth mask is off.
    glDepthMask(GL_TRUE);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(kShadowSlopeBias, kShadowConstantBias);
    glViewport(0, 0, kShadowMapSize, kShadowMapSize);

    // The static map is kept between frames and redrawn only when a casting batch changed or the
    // light's matrix moved.
    if (anyStatic && (staticShadowsDirty_ || g.staticLightMatrix != g.lightMatrix)) {
        g.ensureShadowMap(g.staticShadow, kShadowMapSize);
        glBindFramebuffer(GL_FRAMEBUFFER, g.staticShadow.fbo);
        glClear(GL_DEPTH_BUFFER_BIT);
        drawCasters(true);
        g.staticLightMatrix = g.lightMatrix;
        staticShadowsDirty_ = false;
        // The working map still holds copies of the old static shadows, so all of it must be
        // copied anew.
        g.shadowAllDirty = true;
        ++stats_.shadowRenders;
    }
    // Compared before ensureShadowMap can change the size: a map made anew holds nothing worth
    // keeping.
    if (g.shadow.size != kShadowMapSize) g.shadowAllDirty = true;
    g.ensureShadowMap(g.shadow, kShadowMapSize);
    // With static casters alone this is skipped and the static map is used directly. With no
    // casters at all the working map is just cleared.
    if (anyDynamic || !anyStatic) {
        auto& rects = g.shadowDirty;
        if (rects.size() > kMostDirtyRects || (anyStatic && g.shadowAllDirty)) {
            // Starts inside out, so that the first min and max take over the first rect's edges.
            std::array<int, 4> all{kShadowMapSize, kShadowMapSize, 0, 0};
            if (g.shadowAllDirty) all = {0, 0, kShadowMapSize, kShadowMapSize};
            for (const auto& r : rects)
                all = {std::min(all[0], r[0]), std::min(all[1], r[1]), std::max(all[2], r[2]),
                       std::max(all[3], r[3])};
            rects.assign(1, all);
        }
        if (anyStatic && !rects.empty()) {
            // Start from the kept static shadows, copied back where the moving
            // casters drew last time, and add the moving casters. The copies are
            // draws, shared out over the rasteriser's threads.
            glBindFramebuffer(GL_READ_FRAMEBUFFER, g.staticShadow.fbo);
            glBindFramebuffer(GL_DRAW_FRAMEBUFFER, g.shadow.fbo);
            for (const auto& r : rects)
                glBlitFramebuffer(r[0], r[1], r[2], r[3], r[0], r[1], r[2], r[3], GL_DEPTH_BUFFER_BIT,
                                  GL_NEAREST);
        }
        glBindFramebuffer(GL_FRAMEBUFFER, g.shadow.fbo);
        if (!anyStatic) glClear(GL_DEPTH_BUFFER_BIT);
        // A map cleared without static shadows can't be patched by rects later, so it stays marked
        // for a full copy.
        g.shadowAllDirty = !anyStatic;
        // Emptied before drawCasters, which fills it again with what this frame's moving casters
        // touch.
        rects.clear();
        drawCasters(false);
        ++stats_.shadowRenders;
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    // Colour writes must come back, or the cameras' clears and draws would leave no trace.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    // The same condition as above, so the map chosen is the one just brought up to date.
    g.shadowTexture = anyDynamic || !anyStatic ? g.shadow.depth : g.staticShadow.depth;
    g.haveShadow = true;
}

void Renderer::drawSky(const Camera& camera) {
    Gpu& g = *gpu_;
    // Drawn after the opaque world, at the far plane: only the pixels nothing
    // else covers are shaded.
    glEnable(GL_DEPTH_TEST);
    // The far plane equals the cleared depth of 1, so a strict less-than would reject the whole
    // sky.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glUseProgram(g.sky.id);
    glUniform4fv(g.sky.top, 1, glm::value_ptr(camera.skyTop.vec()));
    glUniform4fv(g.sky.bottom, 1, glm::value_ptr(camera.skyBottom.vec()));
    glBindVertexArray(g.emptyVao);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    countDraw();
}

void Renderer::renderCamera(Camera& camera, const Light* light) {
    Gpu& g = *gpu_;
    int x = 0, y = 0, w = 0, h = 0;
    if (camera.target) {
        g.ensureTarget(*camera.target);
        glBindFramebuffer(GL_FRAMEBUFFER, camera.target->gpu->fbo);
        w = camera.target->width;
        h = camera.target->height;
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        int pw = window_.pixelWidth(), ph = window_.pixelHeight();
        // The viewport is in fractions of the window: a z of 0.5 on 1920 pixels gives a width of
        // 960.
        x = static_cast<int>(camera.viewport.x * pw);
        y = static_cast<int>(camera.viewport.y * ph);
        w = static_cast<int>(camera.viewport.z * pw);
        h = static_cast<int>(camera.viewport.w * ph);
    }
    if (w <= 0 || h <= 0) return;
    glViewport(x, y, w, h);
    // glClear ignores the viewport; without the scissor a camera with a small view would clear the
    // whole window.
    glScissor(x, y, w, h);
    glEnable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    switch (camera.clear) {
        case CameraClear::Color: {
            Color c = camera.clearColor;
            // Colours are stored multiplied by alpha, to suit the blend function below: (1, 0.5,
            // 0, 0.5) clears to (0.5, 0.25, 0, 0.5).
            glClearColor(c.r * c.a, c.g * c.a, c.b * c.a, c.a);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
        }
        case CameraClear::Sky:  // drawn behind the opaque world below
        case CameraClear::DepthOnly:
            // The colour stays, so a depth-only camera draws over what is already there.
            glClear(GL_DEPTH_BUFFER_BIT);
            break;
    }
    if (!camera.target) {
        stampUiCovers();
        glViewport(x, y, w, h);
    }

    Mat4 viewProj = camera.projectionMatrix() * camera.viewMatrix();
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glFrontFace(GL_CW);  // see Mesh::indices: outward cross products wind clockwise on screen
    glDisable(GL_BLEND);
    // Near to far: a software rasteriser skips shading what the depth test already hides.
    Vec3 eye(drawMatrixOf(camera.object())[3]);
    byDistance(g.opaque, eye, g.cameraOpaque);
    // Stable, so items at equal distance keep the state order that collect gave them.
    std::stable_sort(g.cameraOpaque.begin(), g.cameraOpaque.end(),
                     [](const DrawItem& a, const DrawItem& b) { return a.distance < b.distance; });
    drawItems(g.cameraOpaque, camera, viewProj, light);
    if (camera.clear == CameraClear::Sky) drawSky(camera);

    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Blended things test depth but don't write it, so they can't hide one another.
    glDepthMask(GL_FALSE);
    drawLines(camera, viewProj);
    if (!g.blended.empty()) {
        byDistance(g.blended, eye, g.cameraBlended);
        // Far to near, since each blends over what is already behind it.
        std::sort(g.cameraBlended.begin(), g.cameraBlended.end(),
                  [](const DrawItem& a, const DrawItem& b) { return a.distance > b.distance; });
        drawItems(g.cameraBlended, camera, viewProj, light);
    }
    drawParticles(camera, viewProj);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
}

// Expects the front face to be GL_CW on entry and leaves it so. The caller chooses the order,
// blending and depth writes.
void Renderer::drawItems(const std::vector<DrawItem>& items, const Camera& camera, const Mat4& viewProj,
                         const Light* light) {
    Gpu& g = *gpu_;
    Frustum frustum(viewProj);
    Vec3 eye(drawMatrixOf(camera.object())[3]);
    int shadowBit = g.haveShadow ? kShadowed : 0;
    // Values that match no real state, so the first item binds everything it needs.
    int boundProgram = -1, culling = -1;
    bool mirroredBound = false;
    unsigned boundTexture = ~0u, boundVao = 0;
    // Indexed by variant, so the combined flags must stay below 16.
    bool preparedProgram[16] = {};
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, g.haveShadow ? g.shadowTexture : 0);
    glActiveTexture(GL_TEXTURE0);

    for (const DrawItem& item : items) {
        if (!(camera.layerMask & item.layerBit) || !frustum.sees(item.center, item.radius)) continue;
        const Material& mat = *item.material;
        int variant = variantOf(mat, item);
        if (mat.lit && mat.receiveShadows) variant |= shadowBit;
        const WorldProgram& p = g.worldProgram(variant);
        if (variant != boundProgram) {
            glUseProgram(p.id);
            boundProgram = variant;
            // Uniforms stay with their program, so the view and light are sent once per program in
            // each call, even when items switch back and forth.
            if (!preparedProgram[variant]) {
                preparedProgram[variant] = true;
                glUniformMatrix4fv(p.viewProj, 1, GL_FALSE, glm::value_ptr(viewProj));
                glUniform3fv(p.cameraPos, 1, glm::value_ptr(eye));
                // Without a light, the direct part is black and the ambient one is full.
                Vec3 lightDir(0, 1, 0), lightColor(0), sky(1), ground(1);
                float strength = 0;
                if (light) {
                    // Turned round to point towards the light.
                    lightDir = -glm::normalize(light->direction());
                    lightColor = linear(light->color) * light->intensity;
                    sky = linear(light->ambientSky) * light->ambientIntensity;
                    ground = linear(light->ambientGround) * light->ambientIntensity;
                    strength = light->shadowStrength;
                }
                glUniform3fv(p.lightDir, 1, glm::value_ptr(lightDir));
                glUniform3fv(p.lightColor, 1, glm::value_ptr(lightColor));
                glUniform3fv(p.ambientSky, 1, glm::value_ptr(sky));
                glUniform3fv(p.ambientGround, 1, glm::value_ptr(ground));
                glUniform1f(p.shadowStrength, strength);
                glUniformMatrix4fv(p.shadowMatrix, 1, GL_FALSE, glm::value_ptr(g.lightMatrix));
            }
        }
        unsigned texture = mat.texture ? g.textures.get(mat.texture) : g.white;
        if (texture != boundTexture) glBindTexture(GL_TEXTURE_2D, boundTexture = texture);
        setCulling(mat.doubleSided, culling);
        // A mirroring matrix turns the winding inside out.
        bool mirrored = !item.boneCount && glm::determinant(glm::mat3(item.model)) < 0;
        if (mirrored != mirroredBound) glFrontFace((mirroredBound = mirrored) ? GL_CCW : GL_CW);
        glUniform1f(p.twoSided, mat.doubleSided ? 1.0f : 0.0f);

        Color c = mat.color;
        // An opaque material's alpha is ignored.
        if (!mat.transparent) c.a = 1;
        // The emissive alpha acts as a strength: a channel of 0.5 with alpha 2 gives 0.25 * 2 =
        // 0.5.
        Vec3 emissive = linear(mat.emissive) * mat.emissive.a;
        if (item.boneCount) {
            glUniformMatrix4fv(p.bones, item.boneCount, GL_FALSE,
                               glm::value_ptr(g.boneMatrices[item.firstBone]));
            glUniformMatrix3fv(p.boneNormals, item.boneCount, GL_FALSE,
                               glm::value_ptr(g.boneNormals[item.firstBone]));
        } else {
            // The inverse transpose keeps normals perpendicular to their surface under uneven
            // scale.
            glm::mat3 normalMatrix = glm::inverseTranspose(glm::mat3(item.model));
            glUniformMatrix4fv(p.model, 1, GL_FALSE, glm::value_ptr(item.model));
            glUniformMatrix3fv(p.normalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
        }
        glUniform4f(p.color, c.r, c.g, c.b, c.a);
        glUniform3fv(p.emissive, 1, glm::value_ptr(emissive));
        if (item.mesh->vao != boundVao) glBindVertexArray(boundVao = item.mesh->vao);
        glDrawElements(GL_TRIANGLES, item.mesh->indexCount, GL_UNSIGNED_INT, nullptr);
        countDraw();
        stats_.triangles += item.mesh->indexCount / 3;
    }
    // Undoes a mirrored or double-sided last item, so the next pass starts from the winding it
    // expects.
    glFrontFace(GL_CW);
    glEnable(GL_CULL_FACE);
}

}  // namespace qb
