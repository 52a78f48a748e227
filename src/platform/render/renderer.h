#pragma once
// The drawing system. Each frame, in the draw phase, it draws the cameras of the
// scene (offscreen targets first, then by depth) and then the widget layer's
// quads over them. The host installs it with `engine.addSystem<Renderer>(window)`
// and swaps the window after the frame; a headless engine does without it. The
// window must outlive the renderer.
//
//   Window window(config);
//   engine.addSystem<Renderer>(window);   // before the first scene loads
//   for (;;) { engine.frame(dt); window.swap(); }   // a picture: savePng before swap
//
// Components register themselves with it while enabled. The widget layer fills
// `uiDrawList()` in its animate or after-frame hook; the list is emptied at the
// start of every frame.
#include <memory>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/system.h"
#include "platform/render/draw_list.h"

namespace qb {

class Window;
class Camera;
class Light;
class MeshRenderer;
class LineRenderer;
class ParticleSystem;
struct DrawItem;

struct RenderStats {
    int drawCalls = 0;
    int triangles = 0;        // in the cameras' views
    int shadowTriangles = 0;  // drawn into the shadow map
    int shadowRenders = 0;    // shadow-map passes this frame, static ones included
};

class Renderer : public System {
public:
    Renderer(Engine& engine, Window& window);
    ~Renderer() override;

    UiDrawList& uiDrawList() { return ui_; }
    Window& window() const { return window_; }
    const RenderStats& stats() const { return stats_; }
    // Static renderers' shadows are drawn again on the next frame.
    void invalidateStaticShadows() { staticShadowsDirty_ = true; }

    void beginFrame() override;
    void animate(float dt, float realDt) override;
    void draw() override;

    void add(Camera& c);
    void remove(Camera& c);
    void add(Light& l);
    void remove(Light& l);
    void add(MeshRenderer& m);
    void remove(MeshRenderer& m);
    void add(LineRenderer& l);
    void remove(LineRenderer& l);
    void add(ParticleSystem& p);
    void remove(ParticleSystem& p);

    struct Gpu;  // the GL side, in the .cpp files

private:
    void registerExisting(Scene& scene);
    void collect();
    void poseBones(DrawItem& item, const MeshRenderer& renderer);
    void collectStaticBatches();
    Light* mainLight() const;
    void renderShadows(const Light* light);
    void drawCasters(bool staticOnes);
    void markShadowTexels(const DrawItem& caster);
    void renderCamera(Camera& camera, const Light* light);
    void drawSky(const Camera& camera);
    void drawItems(const std::vector<DrawItem>& items, const Camera& camera, const Mat4& viewProj,
                   const Light* light);
    void drawLines(const Camera& camera, const Mat4& viewProj);
    void drawParticles(const Camera& camera, const Mat4& viewProj);
    void renderUi();
    void collectUiCovers();
    void stampUiCovers();
    void countDraw();  // after each draw call

    Window& window_;
    UiDrawList ui_;
    RenderStats stats_;
    bool staticShadowsDirty_ = true;
    std::unique_ptr<Gpu> gpu_;
};

}  // namespace qb
