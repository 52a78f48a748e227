// The settings panel with the effects switch and the language, and the quit
// panel with its countdown.
#include "content/art/palette.h"
#include "content/scenes/menu/menu_parts.h"
#include "menu/menu_controller.h"
#include "platform/core/component.h"
#include "platform/core/engine.h"
#include "platform/scene/scene.h"
#include "platform/settings/settings.h"
#include "platform/ui/button.h"
#include "platform/ui/localization.h"
#include "platform/ui/widget.h"

namespace qb::content::menu_scene {

using menu::MenuController;

namespace {

// The switch's "off" picture lies under the "on" one and shows as much as that one is
// faded, so that no part of it peeks out around a switch that is on.
class ShownUnder : public ComponentOf<ShownUnder> {
public:
    // Must be set by whoever adds the component; while it is empty, the alpha stays untouched.
    Ref<Object> over;

    // Mirrors the other picture each frame: at alpha 1 this one is at 0, at 0.25 it is at 0.75.
    // Code that fades the upper picture therefore need not touch this one.
    void onFrame() override {
        auto* w = object().get<Widget>();
        auto* o = over ? over->get<Widget>() : nullptr;
        if (w && o) w->alpha = 1 - o->alpha;
    }
};

}  // namespace

void addSettingsAndQuit(MenuParts& m) {
    Scene& s = m.s;
    MenuController& menu = m.menu;
    Vec2 size{760, 480};
    auto p = modal(s, m.canvas, "SettingsPanel", "settings.title", size);
    closeButton(s, p, size).button->onClick(menu, &MenuController::SettingsMenuOut);
    // The buttons hang on the box, as closeButton's does, while labels go on the body.
    Object& box = *p.root->child("SettingsPanelBox");
    paperText(s, *p.body, "effectsLabel", "settings.effects", 34, {{-120, 100}, {380, 60}});
    auto toggle = kit::button(s, box, "effectsToggle", art::kPanel, "", {{220, 70}, {120, 90}});
    Object& off =
        kit::sprite(s, *toggle.root, "Off", art::icon(art::Icon::SoundOff, art::kStop), {{0, 5}, {64, 64}});
    // Same place and size as the "off" picture, so one gives way to the other on the spot. The
    // name sets it apart from its sibling "Off".
    off.add<ShownUnder>().over = kit::sprite(s, *toggle.root, "effectsToggleSprite",
                                             art::icon(art::Icon::SoundOn, art::kGo), {{0, 5}, {64, 64}});
    toggle.button->onClick(menu, &MenuController::effectToggleFunction);
    paperText(s, *p.body, "languageLabel", "settings.language", 34, {{0, -10}, {380, 50}});
    struct Choice {
        const char* name;
        const char* text;
        Language language;
        float x;
    };
    // Each language is written in its own words instead of through a text key, so players can find
    // theirs whatever language is showing.
    for (const Choice& c : {Choice{"englishChoice", "English", Language::English, -140},
                            Choice{"turkishChoice", "Türkçe", Language::Turkish, 140}}) {
        auto b = kit::button(s, box, c.name, art::kOnline, c.text, {{c.x, -140}, {240, 80}},
                             art::Icon::Language, 32);
        // Copied because c ends with the loop, while the callback runs on a later press; it
        // captures the copy by value.
        Language l = c.language;
        b.button->onClick([&menu, l] { chooseLanguage(menu, l); });
    }
    menu.settingsPanel = p.root;

    Vec2 q{640, 440};
    // Has no close button: the one button here is the one to stay.
    auto quit = modal(s, m.canvas, "quitPanel", "quit.title", q);
    paperText(s, *quit.body, "Body", "quit.body", 32, {{0, 95}, {540, 50}});
    // Starts at "3", the value seen before the countdown first changes it.
    kit::label(s, *quit.body, "quittimercounter", "3", 100, {{0, 5}, {200, 120}}, art::kStop);
    auto stay = textButton(s, *quit.root->child("quitPanelBox"), "stayButton", art::kGo, "quit.stay",
                           {{0, -130}, {220, 80}}, std::nullopt, 34);
    stay.button->onClick(menu, &MenuController::quitBackFunction);
    menu.quitPanelObj = quit.root;
}

}  // namespace qb::content::menu_scene
