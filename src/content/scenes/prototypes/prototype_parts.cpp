/*
 * Supplies the common pieces from which the prototype scenes are built. prototypeCanvas lays out
 * the title and key strip and attaches the component that polls the back key each frame and loads
 * the menu scene. For the play field, block2d makes something that is drawn but has no physics;
 * part2d builds on it, adding a body and a box of the same size. A caller that wants a plain block
 * to be solid adds the collider itself.
 */
#include "content/scenes/prototypes/prototype_parts.h"

#include "content/art/palette.h"
#include "content/game.h"
#include "content/scenes/party/scene_parts.h"
#include "content/scenes/party/view_fit.h"
#include "content/sounds/sounds.h"
#include "content/widgets/widget_kit.h"
#include "menu/effect_controller.h"
#include "platform/audio/sound_source.h"
#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "platform/physics2d/body2d.h"
#include "platform/physics2d/collider2d.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/scene.h"
#include "platform/ui/label.h"

namespace qb::content {

namespace {
constexpr float kTitleSize = 64;
constexpr float kKeysSize = 30;
constexpr float kRounding = 0.12f;
}  // namespace

void LeaveToPartyMenu::onFrame() {
    // The input system may be absent, in which case the frame does nothing.
    Input* input = engine().findSystem<Input>();
    if (input && input->backPressed()) engine().loadScene(kMenuScene);
}

Object& prototypeCanvas(Scene& s, const std::string& title, const std::string& keys) {
    Object& ui = kit::canvas(s);
    ui.add<LeaveToPartyMenu>();
    kit::label(s, ui, "Title", title, kTitleSize, {{0, -58}, {900, 80}, Anchor::Top}, art::kGold);
    Object& strip = kit::group(s, ui, "KeysStrip", {{0, 40}, {1100, 56}, Anchor::Bottom});
    // The way back is appended here, so callers pass just their own keys.
    kit::label(s, strip, "Keys", keys + "   [FFC531]Esc[-] back to the menu", kKeysSize,
               {{0, 0}, {1100, 56}, Anchor::Center});
    return ui;
}

void addSoundPlayer(Scene& s) {
    Object& fx = s.create("effectSource");
    fx.setTag("effectSource");
    fx.add<SoundSource>();
    auto& e = fx.add<menu::effectController>();
    e.Jump = sounds::jump();
    e.potayaCarpma = sounds::postHit();
}

Object& addPlaneCamera(Scene& s, Vec2 centre, float halfHeight) {
    Object& cam = s.create("Main Camera");
    cam.setTag("MainCamera");
    // From z = -30 the clip planes cover z from -29.5 to 70, which leaves room for scenery well
    // behind the play.
    cam.setPosition({centre, -30});
    auto& c = cam.add<Camera>();
    c.orthographic = true;
    c.size = halfHeight;
    c.nearPlane = 0.5f;
    c.farPlane = 100;
    // Narrower windows show more above and below, not less at the sides, where
    // the goals and the ring's posts stand.
    cam.add<KeepViewWidth>();
    addSun(s, {0.35f, -0.6f, 1}, {centre, 0}, halfHeight * 2.2f);
    return cam;
}

Object& block2d(Scene& s, Object* parent, const std::string& name, Vec2 size, Color color, Vec2 at,
                float depth) {
    Object& o = s.create(name, parent);
    o.setLocalPosition({at, 0});
    // The radius is 0.24 of the shortest side, below the half at which opposite roundings would
    // meet. A torso of 1 by 1.8 and depth 0.6 gets 0.144.
    float r = std::min({size.x, size.y, depth}) * kRounding * 2;
    o.add<MeshRenderer>(Mesh::roundedBox({size, depth}, r), mat(color));
    return o;
}

Body2D& part2d(Scene& s, Object& parent, const std::string& name, Vec2 size, Color color, Vec2 at, int group,
               float density) {
    Object& o = block2d(s, &parent, name, size, color, at);
    auto& body = o.add<Body2D>();
    auto& box = o.add<BoxCollider2D>();
    box.setSize(size);
    box.setGroup(group);
    box.setDensity(density);
    return body;
}

}  // namespace qb::content
