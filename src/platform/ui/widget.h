#pragma once
// Widgets: components on ordinary objects below an object carrying UiCanvas.
// The canvas is 1280x720 units, origin in the middle, y up. A widget's place
// is its object's local position from its anchor point in the parent's box;
// its local scale and z turn apply too. Depth follows the tree: later siblings
// and children draw over earlier ones.
#include <optional>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/render/draw_list.h"

namespace qb {

class Widgets;

enum class Anchor { Center, Top, Bottom, Left, Right, TopLeft, TopRight, BottomLeft, BottomRight };
Vec2 anchorFactor(Anchor a);  // 0..1 on each axis, bottom left is (0, 0)

struct Box {
    Vec2 min{0};
    Vec2 max{0};
    Vec2 size() const { return max - min; }
    Vec2 center() const { return (min + max) * 0.5f; }
    bool contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

// What a widget draws into: its transform from local units to canvas units.
struct DrawContext {
    Widgets& widgets;
    UiDrawList& list;
    glm::mat3 transform{1};
    float alpha = 1;           // the tree's alpha down to this widget
    std::optional<Vec4> clip;  // canvas rect
    float pixelsPerUnit = 1;   // window pixels per local unit, for sharp text

    void quad(const Box& local, Color color, ImagePtr image = {}, Vec4 uv = {0, 0, 1, 1}) const;
};

// The marker of a widget tree's root. Its object is named "Canvas" by convention.
class UiCanvas : public ComponentOf<UiCanvas> {};

class Widget : public Component {
public:
    Vec2 size{100, 100};
    Vec2 pivot{0.5f, 0.5f};  // 0..1 within the box; the object's position sits here
    Anchor anchor = Anchor::Center;
    float alpha = 1;  // multiplies down the tree
    Color color;      // this widget's own tint; its alpha is not inherited
    // The box collider: the hit area. Without one, presses go through to what lies behind.
    bool collider = false;
    std::optional<Box> hitBox;  // local; the widget's box when unset
    bool interactable = true;   // inherited: a non-interactable parent disables its children
    bool overlay = false;       // drawn and hit over everything else (open drop-down lists)
    bool coversWindow = false;  // a backdrop: shown over the whole window, past the canvas's edges
    Vec2 drawScale{1, 1};       // a look-only factor on top of the local scale (press squash)

    // Local box around the object's position, by size and pivot.
    Box box() const;
    Box hitArea() const { return hitBox ? *hitBox : defaultHitArea(); }
    virtual Box defaultHitArea() const { return box(); }

    // --- as of the last layout ---
    const glm::mat3& canvasTransform() const { return transform_; }
    float treeAlpha() const { return treeAlpha_; }
    bool treeInteractable() const { return treeInteractable_; }
    const std::optional<Vec4>& clip() const { return clip_; }
    bool laidOut() const { return laidOut_; }
    // Seen: laid out, enabled and not transparent.
    bool shown() const;
    Box canvasBounds() const;  // the canvas rect around the transformed box
    Vec2 canvasCenter() const;
    bool hits(Vec2 canvasPoint) const;  // inside the hit area and the clip
    Vec2 toLocal(Vec2 canvasPoint) const;

    // Arranges children before they are laid out (grids, scroll offsets).
    virtual void arrangeChildren() {}
    // A box that clips what lies below, in local units (scroll views).
    virtual std::optional<Box> childClip() const { return std::nullopt; }
    virtual void emit(DrawContext& ctx) = 0;
    // Once a frame on real time, before drawing.
    virtual void tick(float /*realDt*/) {}

private:
    friend class Widgets;
    glm::mat3 transform_{1};
    float treeAlpha_ = 1;
    bool treeInteractable_ = true;
    std::optional<Vec4> clip_;
    bool laidOut_ = false;
};

template <class Derived>
class WidgetOf : public Widget {
public:
    std::unique_ptr<Component> clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

// A plain box: a container, or a panel that blocks what lies behind it.
class Panel : public WidgetOf<Panel> {
public:
    Panel() { collider = true; }
    void emit(DrawContext&) override {}
};

// Below this a widget counts as transparent: it is not drawn and takes no input.
inline constexpr float kTransparentAlpha = 0.002f;

}  // namespace qb
