#pragma once
// The widget system. At the start of a frame, after Input, it lays the widget
// trees out, hit-tests the frame's pointer events and hands them to controls,
// and lets keys stand in for fingers. After tweens it lays out again and fills
// the draw list that the renderer draws over the 3D view.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/system.h"
#include "platform/render/draw_list.h"
#include "platform/ui/style.h"
#include "platform/ui/widget.h"

namespace qb {

class Input;
class Button;
class InputField;
class PointerTarget;
class TextRaster;

class Widgets : public System {
public:
    // Installs Input and Tweens first when they are missing, so that their phases run before ours.
    explicit Widgets(Engine& e, std::string fontFile = style::kFontFile);
    ~Widgets() override;

    void beginFrame() override;
    void animate(float dt, float realDt) override;
    void draw() override;
    void sceneUnloading(Scene& scene) override;

    // Lays everything out and fills the draw list now.
    void refresh();
    const UiDrawList& drawList();

    struct Hit {
        Widget* widget = nullptr;      // the topmost widget with a collider under the point
        Component* control = nullptr;  // the control that takes the press, if any
    };
    Hit hitTest(Vec2 canvasPoint);

    struct Pressable {
        std::string name;
        Box box;  // canvas units
        Component* control;
    };
    // Every control that a press on its middle would reach now.
    std::vector<Pressable> pressable();

    struct VisibleText {
        std::string text;
        Box box;
    };
    std::vector<VisibleText> visibleTexts();

    enum class PointerAction { Press, Release, Tap };
    // Puts a pointer on the middle of the named object's widget, through the real
    // hit test of the next frame. Returns why it cannot (hidden, covered), or "".
    std::string pointAt(std::string_view objectName, PointerAction action);
    static constexpr int kDrivePointer = 90;

    TextRaster& textRaster() { return *text_; }
    const style::Art& art();
    Input& input() const { return input_; }

    // The text field that takes the keyboard, if any.
    void focus(InputField* field);
    InputField* focused() const;

private:
    struct Frame;
    void layout();
    void layoutChildren(Object& o, const Frame& parent);
    void layoutObject(Object& o, const Frame& parent);
    void fillDrawList();
    void tickAll(float realDt);
    void dispatchPointers();
    void dispatchKeys();
    void pressWithKey(Button& b, bool down);
    bool keyCanReach(const Button& b) const;
    std::vector<Button*> keyedButtons() const;
    void emitKeyCap(const Button& b, const Widget& w);
    PointerTarget* targetOf(Component* c) const;

    Input& input_;
    std::unique_ptr<TextRaster> text_;
    std::unique_ptr<style::Art> art_;
    std::vector<Widget*> order_;     // drawing order, overlays last
    std::vector<Widget*> overlays_;  // gathered while laying out
    UiDrawList drawList_;
    std::unordered_map<int, Ref<Component>> captures_;  // pointer id to the control it pressed
    std::unordered_map<std::string, std::vector<Ref<Component>>> keyHolds_;  // key to the buttons it holds
    Ref<Component> focused_;
    std::unordered_map<std::string, ImagePtr> keyCaps_;  // drawn key names by text, size and scale
};

}  // namespace qb
