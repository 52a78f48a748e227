// The three first-run forms: language, birth date and privacy consent.
#include "content/art/palette.h"
#include "content/scenes/menu/menu_parts.h"
#include "menu/menu_controller.h"
#include "platform/core/engine.h"
#include "platform/core/time.h"
#include "platform/scene/scene.h"
#include "platform/settings/settings.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/localization.h"
#include "platform/ui/sprite.h"

namespace qb::content::menu_scene {
namespace {

using menu::MenuController;
constexpr Vec2 kFormSize{760, 500};
constexpr double kRepeatDelay = 0.45, kRepeatEvery = 0.07;  // seconds of real time

// Repeats a stepper's step while it is held.
class RepeatWhileHeld : public ComponentOf<RepeatWhileHeld> {
public:
    std::function<void()> step;
    void onFrame() override {
        auto* b = object().get<Button>();
        if (!b || !b->held()) {
            heldFor_ = 0;
            nextAt_ = kRepeatDelay;
            return;
        }
        heldFor_ += time().realDeltaTime;
        if (heldFor_ >= nextAt_) {
            nextAt_ += kRepeatEvery;
            if (step) step();
        }
    }

private:
    double heldFor_ = 0, nextAt_ = kRepeatDelay;
};

kit::ButtonParts okButton(Scene& s, Object& box, const char* name, Vec2 at) {
    auto b = textButton(s, box, name, art::kGo, "form.ok", {at, {220, 86}}, art::Icon::Check, 38);
    b.root->add<menu::RotationTween>();
    return b;
}

kit::ButtonParts backButton(Scene& s, Object& box, Vec2 at) {
    auto b = textButton(s, box, "backButton", art::kPanel, "form.back", {at, {200, 80}}, art::Icon::Back, 34);
    return b;
}

void languageButton(Scene& s, Object& box, const char* name, const char* text, Language l, Vec2 at,
                    MenuController& menu) {
    auto b = kit::button(s, box, name, art::kOnline, text, {at, {260, 90}}, art::Icon::Language, 36);
    b.button->onClick([&menu, l] { chooseLanguage(menu, l); });
}

void languageForm(MenuParts& m) {
    Scene& s = m.s;
    auto p = modal(s, m.canvas, "inFirstLanguagePanel", "lang.title", kFormSize);
    Object& box = *p.body->parent();
    paperText(s, *p.body, "Body", "lang.body", 32, {{0, 130}, {640, 60}});
    languageButton(s, box, "englishButton", "English", Language::English, {-150, 10}, m.menu);
    languageButton(s, box, "turkishButton", "Türkçe", Language::Turkish, {150, 10}, m.menu);
    okButton(s, box, "languageConfirmButton", {0, -150})
        .button->onClick(m.menu, &MenuController::inFirstLanguageClose);
    m.menu.inFirstLanguagePanel = p.root;
}

Object& stepper(Scene& s, Object& box, const char* key, float x, void (MenuController::*up)(),
                void (MenuController::*down)(), MenuController& menu, const char* valueName) {
    paperText(s, box, std::string(valueName) + "Title", key, 28, {{x, 120}, {200, 40}});
    Object& value = kit::label(s, box, valueName, "0", 52, {{x, 30}, {190, 70}}, art::kInk);
    value.get<Label>()->outline = 0;
    value.get<Label>()->shadow = false;
    auto plus = kit::button(s, box, std::string(valueName) + "Up", art::kGo, "", {{x + 60, -60}, {80, 80}},
                            art::Icon::Add);
    plus.button->onClick(menu, up);
    plus.root->add<RepeatWhileHeld>().step = [&menu, up] { (menu.*up)(); };
    auto minus = kit::button(s, box, std::string(valueName) + "Down", art::kStop, "-",
                             {{x - 60, -60}, {80, 80}}, std::nullopt, 52);
    minus.button->onClick(menu, down);
    minus.root->add<RepeatWhileHeld>().step = [&menu, down] { (menu.*down)(); };
    return value;
}

void birthForm(MenuParts& m) {
    Scene& s = m.s;
    MenuController& menu = m.menu;
    auto p = modal(s, m.canvas, "selectAgeSetPanel", "age.title", {860, 540});
    Object& box = *p.body->parent();
    menu.monthTextGameobject = stepper(s, *p.body, "age.month", -270, &MenuController::monthIncrease,
                                       &MenuController::monthDecrease, menu, "monthText");
    menu.dayTextGameobject = stepper(s, *p.body, "age.day", 0, &MenuController::dayIncrease,
                                     &MenuController::dayDecrease, menu, "dayText");
    menu.yearTextGameobject = stepper(s, *p.body, "age.year", 270, &MenuController::yearIncrease,
                                      &MenuController::yearDecrease, menu, "yearText");
    auto ok = okButton(s, box, "ageConfirmButton", {150, -190});
    ok.button->onClick(menu, &MenuController::selectAgeSetClose);
    menu.AgeSettingsConfirmButton = ok.root;
    backButton(s, box, {-150, -190}).button->onClick(menu, &MenuController::selectAgeBack);
    menu.selectAgeSetPanel = p.root;
}

void privacyForm(MenuParts& m) {
    Scene& s = m.s;
    MenuController& menu = m.menu;
    auto p = modal(s, m.canvas, "setPrivacyPolicyPanel", "privacy.title", {900, 560});
    Object& box = *p.body->parent();
    paperText(s, *p.body, "Body", "privacy.body", 28, {{0, 90}, {780, 200}});
    Object& check =
        kit::sprite(s, *p.body, "privacyPolicyCheckbox", {}, {{-200, -40}, {70, 70}}, Color(1, 1, 1));
    check.get<Sprite>()->setArt(Engine::current().system<Widgets>().art().button);
    check.get<Widget>()->collider = true;
    auto& toggle = check.add<Toggle>();
    Object& mark =
        kit::sprite(s, check, "Checkmark", art::icon(art::Icon::Check, art::kGo, 96), {{0, 4}, {60, 60}});
    toggle.checkmark = mark;
    mark.setActive(false);
    paperText(s, *p.body, "agreeText", "privacy.agree", 32, {{40, -40}, {360, 60}});
    auto page = textButton(s, box, "privacyPageButton", art::kOnline, "privacy.page", {{300, -40}, {200, 66}},
                           std::nullopt, 28);
    page.button->onClick(menu, &MenuController::clickPrivacyPolicyPage);
    auto ok = okButton(s, box, "privacyConfirmButton", {150, -200});
    ok.button->onClick(menu, &MenuController::setPrivacyPolicyPanelClose);
    menu.privacyPolicyConfirmButton = ok.root;
    menu.privacyPolicyCheckbox = check;
    backButton(s, box, {-150, -200}).button->onClick(menu, &MenuController::selectPrivacyBack);
    menu.setPrivacyPolicyPanel = p.root;
}

}  // namespace

void addForms(MenuParts& m) {
    languageForm(m);
    birthForm(m);
    privacyForm(m);
}

}  // namespace qb::content::menu_scene
