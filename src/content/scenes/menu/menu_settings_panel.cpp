// The settings panel with the effects switch and the language, and the quit
// panel with its countdown.
#include "content/art/palette.h"
#include "content/scenes/menu/menu_parts.h"
#include "menu/menu_controller.h"
#include "platform/core/engine.h"
#include "platform/scene/scene.h"
#include "platform/settings/settings.h"
#include "platform/ui/button.h"
#include "platform/ui/localization.h"

namespace qb::content::menu_scene {

using menu::MenuController;

void addSettingsAndQuit(MenuParts& m) {
    Scene& s = m.s;
    MenuController& menu = m.menu;
    Vec2 size{760, 480};
    auto p = modal(s, m.canvas, "SettingsPanel", "settings.title", size);
    closeButton(s, p, size).button->onClick(menu, &MenuController::SettingsMenuOut);
    Object& box = *p.root->child("SettingsPanelBox");
    paperText(s, *p.body, "effectsLabel", "settings.effects", 34, {{-120, 100}, {380, 60}});
    auto toggle = kit::button(s, box, "effectsToggle", art::kPanel, "", {{220, 70}, {120, 90}});
    kit::sprite(s, *toggle.root, "Off", art::icon(art::Icon::SoundOff, art::kStop), {{0, 5}, {64, 64}});
    kit::sprite(s, *toggle.root, "effectsToggleSprite", art::icon(art::Icon::SoundOn, art::kGo),
                {{0, 5}, {64, 64}});
    toggle.button->onClick(menu, &MenuController::effectToggleFunction);
    paperText(s, *p.body, "languageLabel", "settings.language", 34, {{0, -10}, {380, 50}});
    struct Choice {
        const char* name;
        const char* text;
        Language language;
        float x;
    };
    for (const Choice& c : {Choice{"englishChoice", "English", Language::English, -140},
                            Choice{"turkishChoice", "Türkçe", Language::Turkish, 140}}) {
        auto b = kit::button(s, box, c.name, art::kOnline, c.text, {{c.x, -140}, {240, 80}},
                             art::Icon::Language, 32);
        Language l = c.language;
        b.button->onClick([&menu, l] { chooseLanguage(menu, l); });
    }
    menu.settingsPanel = p.root;

    Vec2 q{640, 440};
    auto quit = modal(s, m.canvas, "quitPanel", "quit.title", q);
    paperText(s, *quit.body, "Body", "quit.body", 32, {{0, 95}, {540, 50}});
    kit::label(s, *quit.body, "quittimercounter", "3", 100, {{0, 5}, {200, 120}}, art::kStop);
    auto stay = textButton(s, *quit.root->child("quitPanelBox"), "stayButton", art::kGo, "quit.stay",
                           {{0, -130}, {220, 80}}, std::nullopt, 34);
    stay.button->onClick(menu, &MenuController::quitBackFunction);
    menu.quitPanelObj = quit.root;
}

}  // namespace qb::content::menu_scene
