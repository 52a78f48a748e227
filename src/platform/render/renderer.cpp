#include "platform/render/renderer.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <glm/gtc/matrix_inverse.hpp>

#include "platform/core/engine.h"
#include "platform/render/camera.h"
#include "platform/render/driver_allocations.h"
#include "platform/render/light.h"
#include "platform/render/line_renderer.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/renderer_gpu.h"
#include "platform/render/window.h"

namespace qb {
namespace {

constexpr long kTextureSweepFrames = 300;  // how often textures of dropped images are freed
// A software rasteriser's threads start on a frame's pixels only once its
// draws are flushed to them; sent in runs, they fill pixels while this thread
// shades the vertices of the next run (a tenth off the heaviest frames).
constexpr int kDrawsPerFlush = 8;

template <class T>
void addOnce(std::vector<T*>& list, T& item) {
    if (std::find(list.begin(), list.end(), &item) == list.end()) list.push_back(&item);
}

template <class T>
void removeFrom(std::vector<T*>& list, T& item) {
    auto it = std::find(list.begin(), list.end(), &item);
    if (it == list.end()) return;
    *it = list.back();
    list.pop_back();
}

}  // namespace

Mat4 drawMatrixOf(const Object& object) {
    for (const Object* a = &object; a; a = a->parent()) {
        if (!a->drawPose) continue;
        if (a == &object) return *a->drawPose;
        return *a->drawPose * glm::affineInverse(a->worldMatrix()) * object.worldMatrix();
    }
    return object.worldMatrix();
}

Renderer::Renderer(Engine& engine, Window& window)
    : System(engine), window_(window), gpu_(std::make_unique<Gpu>()) {
    window_.makeCurrent();
    gpu_->token = window_.contextToken();
    gpu_->init();
    window_.syncScreen(engine.screen());
    // Components enabled before the renderer came register now.
    registerExisting(engine.persistent());
    if (engine.hasScene()) registerExisting(engine.scene());
}

void Renderer::registerExisting(Scene& scene) {
    auto enlist = [&](auto* sample) {
        using T = std::remove_pointer_t<decltype(sample)>;
        for (T* c : scene.findComponents<T>())
            if (c->activeAndEnabled()) add(*c);
    };
    enlist(static_cast<Camera*>(nullptr));
    enlist(static_cast<Light*>(nullptr));
    enlist(static_cast<MeshRenderer*>(nullptr));
    enlist(static_cast<LineRenderer*>(nullptr));
    enlist(static_cast<ParticleSystem*>(nullptr));
}

Renderer::~Renderer() {
    window_.makeCurrent();
    gpu_->release();
}

void Renderer::add(Camera& c) { addOnce(gpu_->cameras, c); }
void Renderer::remove(Camera& c) { removeFrom(gpu_->cameras, c); }
void Renderer::add(Light& l) { addOnce(gpu_->lights, l); }
void Renderer::remove(Light& l) { removeFrom(gpu_->lights, l); }
void Renderer::add(LineRenderer& l) { addOnce(gpu_->lines, l); }
void Renderer::remove(LineRenderer& l) { removeFrom(gpu_->lines, l); }
void Renderer::add(ParticleSystem& p) { addOnce(gpu_->particles, p); }
void Renderer::remove(ParticleSystem& p) { removeFrom(gpu_->particles, p); }

void Renderer::add(MeshRenderer& m) {
    addOnce(gpu_->meshes, m);
    if (m.isStatic) staticShadowsDirty_ = true;
}

void Renderer::remove(MeshRenderer& m) {
    removeFrom(gpu_->meshes, m);
    if (m.isStatic) staticShadowsDirty_ = true;
}

void Renderer::countDraw() {
    if (++stats_.drawCalls % kDrawsPerFlush == 0) glFlush();
}

void Renderer::beginFrame() {
    ui_.clear();
    window_.syncScreen(engine().screen());
}

void Renderer::animate(float dt, float /*realDt*/) {
    if (dt <= 0) return;
    for (ParticleSystem* p : gpu_->particles) p->simulate(dt);
}

Light* Renderer::mainLight() const {
    Light* best = nullptr;
    for (Light* l : gpu_->lights)
        if (!best || l->intensity > best->intensity) best = l;
    return best;
}

void Renderer::draw() {
    DriverAllocations driver;  // shader variants are compiled on first use
    Gpu& g = *gpu_;
    stats_ = {};
    window_.makeCurrent();
    window_.syncScreen(engine().screen());
    collect();
    collectUiCovers();
    const Light* light = mainLight();
    renderShadows(light);

    // A camera that draws into a picture draws only in frames where a widget shows it.
    g.cameraOrder.clear();
    for (Camera* c : g.cameras)
        if (!c->target || std::any_of(ui_.quads.begin(), ui_.quads.end(), [&](const UiQuad& q) {
                return q.target == c->target && q.color.a > 0;
            }))
            g.cameraOrder.push_back(c);
    // Offscreen pictures first, so that the window's cameras and the UI can show them.
    std::stable_sort(g.cameraOrder.begin(), g.cameraOrder.end(), [](const Camera* a, const Camera* b) {
        if ((a->target != nullptr) != (b->target != nullptr)) return a->target != nullptr;
        return a->depth < b->depth;
    });
    auto firstOnScreen =
        std::find_if(g.cameraOrder.begin(), g.cameraOrder.end(), [](const Camera* c) { return !c->target; });
    bool covered = firstOnScreen != g.cameraOrder.end() &&
                   (*firstOnScreen)->clear != CameraClear::DepthOnly &&
                   (*firstOnScreen)->viewport == Vec4(0, 0, 1, 1);
    if (!covered) {
        // Nothing draws all of the window's background: keep old frames from showing through.
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, window_.pixelWidth(), window_.pixelHeight());
        glDisable(GL_SCISSOR_TEST);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    for (Camera* c : g.cameraOrder) renderCamera(*c, light);
    renderUi();
    if (++g.frames % kTextureSweepFrames == 0) g.textures.sweep();
}

}  // namespace qb
