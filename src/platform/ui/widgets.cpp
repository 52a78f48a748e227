/*
 * Flattens the object trees into order_, a list of widgets in drawing order. Drawing reads it
 * forwards and hit tests read it backwards, so what is drawn last is hit first. beginFrame lays
 * out and then serves pointers and keys from that list; animate and draw each lay out again, since
 * things may have moved in between. The list holds bare pointers and is good only until the tree
 * changes, while captures, key holds and focus last across frames and are kept as Refs.
 */
#include "platform/ui/widgets.h"

#include "platform/render/renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "platform/tween/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/input_field.h"
#include "platform/ui/label.h"
#include "platform/ui/localization.h"
#include "platform/ui/pointer_target.h"
#include "platform/ui/text_raster.h"

namespace qb {

namespace {

Input& inputOf(Engine& e) {
    if (auto* in = e.findSystem<Input>()) return *in;
    return e.addSystem<Input>();
}

// Builds scale, then turn about z, then move, as the columns of a 2D matrix. With a turn of 90
// degrees and a scale of 2, the local x axis becomes (0, 2).
glm::mat3 placement(const Object& o, Vec2 anchorPoint, Vec2 extraScale) {
    Vec3 p = o.localPosition();
    Vec3 s = o.localScale();
    float turn = o.localEulerAngles().z * kDegToRad;
    float c = std::cos(turn), sn = std::sin(turn);
    Vec2 sc = Vec2(s.x, s.y) * extraScale;
    glm::mat3 m(1);
    m[0] = glm::vec3(c * sc.x, sn * sc.x, 0);
    m[1] = glm::vec3(-sn * sc.y, c * sc.y, 0);
    m[2] = glm::vec3(anchorPoint + Vec2(p.x, p.y), 1);
    return m;
}

Vec4 rectOf(const Box& b) { return {b.min.x, b.min.y, b.max.x, b.max.y}; }

// Rects that do not overlap give a max below the min: x ranges 0..10 and 20..30 come out as
// 20..10, which holds no point.
Vec4 intersect(const Vec4& a, const Vec4& b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y), std::min(a.z, b.z), std::min(a.w, b.w)};
}

const Vec2 kCanvasHalf{Screen::kCanvasWidth / 2, Screen::kCanvasHeight / 2};

// Ink keycaps show the key a button answers to, until a touch is seen.
constexpr float kKeyCapShare = 0.55f;   // of the button's smaller side, for a button without text
constexpr float kKeyBadgeShare = 0.3f;  // for a badge in the corner of a button with text

std::string keyCapText(const std::string& key) {
    std::string out = key;
    // toupper is undefined for negative values, which a plain char may hold, hence the cast to
    // unsigned char first.
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

// What a parent hands down to its children. layoutObject changes its own copy, so nothing set for
// one child leaks to its siblings.
struct Widgets::Frame {
    glm::mat3 transform{1};
    Box window;  // the whole window in canvas units
    Box rect;    // the parent's box in its local units, for anchors
    float alpha = 1;
    bool interactable = true;
    std::optional<Vec4> clip;
    bool atRoot = false;
    bool overlay = false;
};

Widgets::Widgets(Engine& e, std::string fontFile) : System(e), input_(inputOf(e)) {
    if (!e.findSystem<Tweens>()) e.addSystem<Tweens>();
    if (!e.findSystem<Localization>()) e.addSystem<Localization>();
    text_ = std::make_unique<TextRaster>(fontFile);
}

// Defined here because the header only forward-declares TextRaster, and unique_ptr needs the full
// type to delete it.
Widgets::~Widgets() = default;

const style::Art& Widgets::art() {
    if (!art_) art_ = std::make_unique<style::Art>(style::makeArt());
    return *art_;
}

// --- layout ---

void Widgets::layout() {
    order_.clear();
    overlays_.clear();
    Vec2 half = engine().screen().halfExtent();
    Frame root;
    root.rect = {-half, half};
    root.window = root.rect;
    // Widgets start out clipped to the canvas although the root rect used for anchors is the whole
    // window, so a window wider than the canvas shows nothing of them in the extra space unless
    // layoutObject swaps the clip.
    root.clip = Vec4(-kCanvasHalf, kCanvasHalf);
    root.atRoot = true;
    auto walkScene = [&](Scene& s) {
        for (Object* o : s.roots()) {
            if (!o->activeSelf() || o->destroyed()) continue;
            if (o->get<UiCanvas>()) layoutChildren(*o, root);
        }
    };
    // The persistent scene goes first, so the current scene's widgets draw over it. Only root
    // objects are looked at for a UiCanvas.
    walkScene(engine().persistent());
    if (engine().hasScene()) walkScene(engine().scene());
    order_.insert(order_.end(), overlays_.begin(), overlays_.end());
}

void Widgets::layoutChildren(Object& o, const Frame& parent) {
    for (Object* child : o.children())
        if (child->activeSelf() && !child->destroyed()) layoutObject(*child, parent);
}

// An object without a widget still moves, turns and scales what is below it, and passes on the
// rect, alpha and clip it was given.
void Widgets::layoutObject(Object& o, const Frame& parent) {
    Widget* w = o.get<Widget>();
    Frame f = parent;
    f.atRoot = false;
    Vec2 anchorPoint = parent.rect.center();
    // In a parent box from (-100, -50) to (100, 50), TopRight has the factor (1, 1) and gives the
    // point (100, 50).
    if (w) anchorPoint = parent.rect.min + anchorFactor(w->anchor) * parent.rect.size();
    f.transform = parent.transform * placement(o, anchorPoint, w ? w->drawScale : Vec2(1));
    if (w) {
        f.alpha = parent.alpha * w->alpha;
        f.interactable = parent.interactable && w->interactable;
        // Corner and edge controls follow the window; the rest show only inside the canvas.
        if (parent.atRoot && w->anchor != Anchor::Center) f.clip = rectOf(parent.rect);
        // Replaces the inherited clip rather than narrowing it, so a backdrop deep in the tree
        // still reaches the window's edges.
        if (w->coversWindow) f.clip = rectOf(parent.window);
        // Passed on to the children too, so a whole drop-down list moves to the overlays. The clip
        // is not lifted by this.
        if (w->overlay) f.overlay = true;
        w->transform_ = f.transform;
        w->treeAlpha_ = f.alpha;
        w->treeInteractable_ = f.interactable;
        w->clip_ = f.clip;
        w->laidOut_ = true;
        (f.overlay ? overlays_ : order_).push_back(w);
        // Runs after the widget's own layout results are stored and before the children are
        // visited, so positions set here count in this same pass. box() is read afterwards to pick
        // up a size changed while arranging.
        w->arrangeChildren();
        f.rect = w->box();
        if (auto own = w->childClip()) {
            Box c = *own;
            Vec2 a = Vec2(f.transform * glm::vec3(c.min, 1)), b = Vec2(f.transform * glm::vec3(c.max, 1));
            // A negative scale swaps the corners, so they are sorted: local x -50..50 mirrored
            // becomes 50..-50 and is stored as -50..50. The result clips only what is below, as
            // the widget's own clip_ was stored earlier.
            Vec4 r{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
            f.clip = f.clip ? intersect(*f.clip, r) : r;
        }
    }
    layoutChildren(o, f);
}

// --- drawing ---

void Widgets::refresh() {
    layout();
    fillDrawList();
}

void Widgets::fillDrawList() {
    drawList_.clear();
    float pixels = engine().screen().scale();
    for (Widget* w : order_) {
        if (!w->shown()) continue;
        const glm::mat3& m = w->canvasTransform();
        // The square root of the determinant is the mean scale of both axes, and abs allows for
        // mirroring. A widget scaled by 2 in a window at scale 1.5 gets 3 pixels per unit.
        DrawContext ctx{*this,     drawList_,
                        m,         w->treeAlpha(),
                        w->clip(), pixels * std::sqrt(std::abs(glm::determinant(glm::mat2(m))))};
        w->emit(ctx);
        // The keycap goes in straight after its button's widget, so the button's children, which
        // come later in order_, draw over it.
        if (!input_.touchSeen())
            if (auto* b = w->object().get<Button>(); b && !b->key.empty() && b->activeAndEnabled())
                emitKeyCap(*b, *w);
    }
}

void Widgets::emitKeyCap(const Button& b, const Widget& w) {
    std::vector<TextRun> runs{{keyCapText(b.key), Color(1, 1, 1, 1)}};
    Box box = w.box();
    bool hasText = w.object().getInChildren<Label>() != nullptr;
    float side = std::min(box.size().x, box.size().y);
    TextLook look;
    // A button of 100 by 60 has a smaller side of 60, which gives a cap of 33 units without text
    // or a badge of 18 with it.
    look.size = side * (hasText ? kKeyBadgeShare : kKeyCapShare);
    look.outline = look.size * 0.12f;
    look.outlineColor = style::kInk;
    look.shadow = true;
    look.shadowOffset = {0, -look.size * 0.05f};
    look.shadowColor = style::kInk;
    float pixels =
        engine().screen().scale() * std::sqrt(std::abs(glm::determinant(glm::mat2(w.canvasTransform()))));
    // The pixel scale is part of the key because a picture is sharp only at the scale it was
    // rendered for.
    std::string cacheKey = fmt::format("{}/{:.2f}/{:.3f}", runs[0].text, look.size, pixels);
    ImagePtr& img = keyCaps_[cacheKey];
    if (!img) img = text_->render(runs, look, pixels);
    Vec2 units = Vec2(img->width, img->height) / pixels;
    // The badge ends flush with the right edge. Its middle lies 0.3 of its height below the top
    // edge, so 0.2 of it sticks out above: 2 units for a badge 10 high.
    Vec2 mid = hasText ? Vec2(box.max.x - units.x * 0.5f, box.max.y - units.y * 0.3f) : box.center();
    DrawContext ctx{*this, drawList_, w.canvasTransform(), w.treeAlpha(), w.clip(), pixels};
    ctx.quad({mid - units * 0.5f, mid + units * 0.5f}, Color(1, 1, 1, 1), img);
}

void Widgets::tickAll(float realDt) {
    // A tick must not cause a layout, such as through refresh(): that would clear order_ while
    // this loop walks it.
    for (Widget* w : order_)
        if (w->activeAndEnabled()) w->tick(realDt);
    // There is no enabled check here, so the squash goes on being ticked when the widget is
    // disabled halfway through.
    for (Widget* w : order_)
        if (auto* b = w->object().get<Button>()) b->tickSquash(realDt);
}

// --- hit tests ---

PointerTarget* Widgets::targetOf(Component* c) const { return dynamic_cast<PointerTarget*>(c); }

// The topmost widget hit ends the search even when no control is found. That is how a plain Panel
// blocks what lies behind it.
Widgets::Hit Widgets::hitTest(Vec2 p) {
    for (auto it = order_.rbegin(); it != order_.rend(); ++it) {
        Widget* w = *it;
        if (!w->collider || !w->shown() || !w->hits(p)) continue;
        Hit hit{w, nullptr};
        // The press goes to the nearest control at or above the widget that was hit.
        for (Object* o = &w->object(); o && !o->get<UiCanvas>(); o = o->parent()) {
            Component* found = nullptr;
            for (auto& c : o->components())
                if (auto* t = targetOf(c.get()); t && c->enabled()) {
                    found = c.get();
                    break;
                }
            if (!found) continue;
            // An enabled control that takes no pointers right now still ends the climb, so the
            // press is swallowed and does not fall to a control on a parent.
            if (targetOf(found)->takesPointers()) hit.control = found;
            break;
        }
        return hit;
    }
    return {};
}

std::vector<Widgets::Pressable> Widgets::pressable() {
    refresh();
    std::vector<Pressable> out;
    for (Widget* w : order_) {
        if (!w->collider || !w->shown()) continue;
        Hit hit = hitTest(w->canvasCenter());
        // A collider on a child, such as a button's label, leads to the parent's control. It is
        // skipped here, as that control is listed with its own widget.
        if (!hit.control || &hit.control->object() != &w->object()) continue;
        out.push_back({w->object().name(), w->canvasBounds(), hit.control});
    }
    return out;
}

std::vector<Widgets::VisibleText> Widgets::visibleTexts() {
    refresh();
    std::vector<VisibleText> out;
    for (Widget* w : order_) {
        auto* l = dynamic_cast<Label*>(w);
        // No hit test is made, so text covered by another widget is still listed.
        if (!l || !l->shown()) continue;
        std::string text = l->shownText();
        if (!text.empty()) out.push_back({std::move(text), l->canvasBounds()});
    }
    return out;
}

std::string Widgets::pointAt(std::string_view objectName, PointerAction action) {
    refresh();
    Object* o = engine().find(objectName);
    if (!o) return "no object named " + std::string(objectName);
    Widget* w = o->get<Widget>();
    if (!w) return std::string(objectName) + " is not a widget";
    if (!w->shown()) return std::string(objectName) + " is hidden";
    Vec2 at = w->canvasCenter();
    Hit hit = hitTest(at);
    // The hit widget may be a child of the object as long as the press ends at the object's own
    // control. Only a hit on another object's widget is reported as covering it.
    if (!hit.control || &hit.control->object() != o) {
        if (hit.widget && &hit.widget->object() != o)
            return std::string(objectName) + " is covered by " + hit.widget->object().name();
        return std::string(objectName) + " cannot be pressed";
    }
    // Written as exclusions so that Tap passes both tests and queues the down before the up.
    if (action != PointerAction::Release)
        input_.queue({InputEventKind::PointerDown, kDrivePointer, at, true});
    if (action != PointerAction::Press) input_.queue({InputEventKind::PointerUp, kDrivePointer, at, true});
    return {};
}

// --- events ---

void Widgets::beginFrame() {
    // Events are tested against a fresh layout. Pointers go before keys, so a press that moves the
    // focus already decides where this frame's typing goes.
    layout();
    dispatchPointers();
    dispatchKeys();
}

void Widgets::dispatchPointers() {
    for (const PointerEvent& e : input_.pointerEvents()) {
        PointerInfo info{e.pointer, e.position};
        if (e.kind == InputEventKind::PointerDown) {
            Hit hit = hitTest(e.position);
            // Any press that does not land on the focused field takes the focus away, including
            // one that hits nothing.
            if (focused() && hit.control != static_cast<Component*>(focused())) focus(nullptr);
            if (!hit.control) continue;
            captures_[e.pointer] = Ref<Component>(hit.control);
            targetOf(hit.control)->pointerDown(info);
            continue;
        }
        auto it = captures_.find(e.pointer);
        // A pointer whose press found no control has no capture, so its moves and release are
        // dropped.
        if (it == captures_.end()) continue;
        Component* held = it->second.get();
        if (e.kind == InputEventKind::PointerMove) {
            if (held) targetOf(held)->pointerDrag(info);
            continue;
        }
        // Taken out before pointerUp runs, as the control's reaction may change captures_ and
        // leave the iterator invalid.
        captures_.erase(it);
        if (!held) continue;
        // The release reaches the control that got the press, wherever the pointer is now.
        bool over = hitTest(e.position).control == held;
        targetOf(held)->pointerUp(info, over);
    }
}

// Keys are not hit-tested, so unlike a press they reach a button that another widget covers.
bool Widgets::keyCanReach(const Button& b) const {
    const Widget* w = b.widget();
    return b.takesPointers() && (!w || (w->shown() && w->collider));
}

std::vector<Button*> Widgets::keyedButtons() const {
    std::vector<Button*> out;
    for (Widget* w : order_)
        if (auto* b = w->object().get<Button>(); b && !b->key.empty()) out.push_back(b);
    return out;
}

void Widgets::pressWithKey(Button& b, bool down) {
    if (down)
        b.hold();
    else
        b.letGo(true);
}

void Widgets::dispatchKeys() {
    InputField* field = focused();
    // A field that was hidden or disabled loses the focus, and the keys of this same frame go on
    // to the buttons.
    if (field && !(field->shown() && field->takesPointers())) {
        focus(nullptr);
        field = nullptr;
    }
    if (field) {
        if (!input_.text().empty()) field->type(input_.text());
        if (input_.pressedRaw("Backspace")) field->erase();
        if (input_.pressedRaw("Return") || input_.pressedRaw("Keypad Enter")) {
            // The focus is dropped before submit, so that a handler which focuses another field is
            // not undone.
            focus(nullptr);
            field->submit();
        }
        return;
    }
    static const std::string kSpace = "space";
    for (const KeyEvent& k : input_.keyEvents()) {
        auto& holds = keyHolds_[k.key];
        if (!k.down) {
            // The release goes to the buttons that got the press, not to those that match now, so
            // one that was hidden or given another key in between is still let go. Refs to
            // destroyed buttons yield null and are skipped.
            for (auto& ref : holds)
                if (auto* b = dynamic_cast<Button*>(ref.get())) pressWithKey(*b, false);
            holds.clear();
            continue;
        }
        // Gathered anew for each event, since an earlier press in this frame may have shown or
        // hidden buttons.
        std::vector<Button*> keyed = keyedButtons();
        std::vector<Button*> reached;
        for (Button* b : keyed)
            if (keyCanReach(*b) && lowerKeyName(b->key) == k.key) reached.push_back(b);
        // Space stands in for the only player's button.
        if (k.key == kSpace && reached.empty()) {
            std::vector<Button*> live;
            for (Button* b : keyed)
                if (keyCanReach(*b)) live.push_back(b);
            // With two or more live buttons the choice would be unclear, so space then does
            // nothing.
            if (live.size() == 1) reached = live;
        }
        for (Button* b : reached) {
            holds.emplace_back(static_cast<Component*>(b));
            pressWithKey(*b, true);
        }
    }
}

void Widgets::focus(InputField* field) {
    InputField* old = focused();
    // Focusing the same field again must not send it a false and then a true.
    if (old == field) return;
    if (old) old->setFocused(false);
    focused_ = field ? Ref<Component>(static_cast<Component*>(field)) : Ref<Component>();
    if (field) field->setFocused(true);
    input_.setKeyboardCaptured(field != nullptr);
}

InputField* Widgets::focused() const { return dynamic_cast<InputField*>(focused_.get()); }

void Widgets::animate(float, float realDt) {
    // Widgets may have been destroyed or moved since beginFrame, so the list is rebuilt before its
    // pointers are used.
    layout();
    tickAll(realDt);
}

void Widgets::draw() {
    auto* renderer = engine().findSystem<Renderer>();
    if (!renderer) return;
    const UiDrawList& list = drawList();
    renderer->uiDrawList().quads.assign(list.quads.begin(), list.quads.end());
}

// Built only when asked for: a frame that draws nothing pays for no text pictures.
const UiDrawList& Widgets::drawList() {
    refresh();
    return drawList_;
}

void Widgets::sceneUnloading(Scene&) {
    captures_.clear();
    keyHolds_.clear();
    focus(nullptr);
    // These point into the scene that is going away. Until the next layout, hit tests find
    // nothing.
    order_.clear();
    overlays_.clear();
}

}  // namespace qb
