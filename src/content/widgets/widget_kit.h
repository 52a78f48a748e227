#pragma once
// The shared widgets of every screen: one button, one panel, one gold bar, in
// the house style. Builders place them; the game's components bring them to life.
#include <string>

#include "content/art/icons.h"
#include "platform/core/math.h"
#include "platform/ui/widget.h"

namespace qb {
class Scene;
class Object;
class Button;
class Label;
}  // namespace qb

namespace qb::kit {

struct Place {
    Vec2 at{0};
    Vec2 size{100, 100};
    Anchor anchor = Anchor::Center;
};

// The root of a screen's widgets; the coin fly-in's parent in the party games.
Object& canvas(Scene& s, const std::string& name = "UI Root");
// A plain container (no picture); `blocks` makes it stop presses behind it.
Object& group(Scene& s, Object& parent, const std::string& name, Place p, bool blocks = false);
Object& label(Scene& s, Object& parent, const std::string& name, const std::string& text, float fontSize,
              Place p, Color color = Color(1, 1, 1));
// A label showing a text of the localization table in the current language.
Object& say(Scene& s, Object& parent, const std::string& name, const std::string& key, float fontSize,
            Place p, Color color = Color(1, 1, 1));
Object& sprite(Scene& s, Object& parent, const std::string& name, ImagePtr image, Place p, Color tint = {});
// A full-screen veil, of the ink colour at `alpha`, that blocks what is behind.
Object& veil(Scene& s, Object& parent, const std::string& name, float alpha);

struct ButtonParts {
    Object* root = nullptr;
    Button* button = nullptr;
    Object* label = nullptr;
};
// A raised, outlined button that squashes when pressed: a text, an icon, or both.
ButtonParts button(Scene& s, Object& parent, const std::string& name, Color fill, const std::string& text,
                   Place p, std::optional<art::Icon> icon = std::nullopt, float fontSize = 40);
// The same with a text of the localization table, following the language.
ButtonParts textButton(Scene& s, Object& parent, const std::string& name, Color fill, const std::string& key,
                       Place p, std::optional<art::Icon> icon = std::nullopt, float fontSize = 40);
// A round button with a big letter or icon (the seat buttons).
ButtonParts roundButton(Scene& s, Object& parent, const std::string& name, Color fill,
                        const std::string& text, Place p, const std::string& key = {});

// A panel with a title strip and a paper body; children go under `body`.
struct PanelParts {
    Object* root = nullptr;
    Object* body = nullptr;
    Object* title = nullptr;
};
PanelParts panel(Scene& s, Object& parent, const std::string& name, const std::string& title, Place p);
// The same with a title of the localization table, following the language.
PanelParts textPanel(Scene& s, Object& parent, const std::string& name, const std::string& titleKey, Place p);

// The gold bar: a turning coin with its "goldLabel" sibling. Returns the coin's
// object (it carries the gold label component); its parent is the bar.
Object& goldBar(Scene& s, Object& parent, const std::string& name, Place p);

// A small dark box with a number (scores beside seat buttons).
Object& scoreBox(Scene& s, Object& parent, const std::string& name, Place p, Object** labelOut);

}  // namespace qb::kit
