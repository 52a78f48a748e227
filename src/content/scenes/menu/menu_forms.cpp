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
// The forms place their buttons by fixed offsets from the centre, so a changed size needs those
// offsets checked. In the privacy form the lower buttons reach down to -215 - 46 = -261, within
// the half height of 310.
constexpr Vec2 kFormSize{820, 520};
constexpr Vec2 kAgeFormSize{920, 580};
constexpr Vec2 kPrivacyFormSize{1020, 620};
constexpr float kStepperButton = 96;
constexpr double kRepeatDelay = 0.45, kRepeatEvery = 0.07;  // seconds of real time

// Repeats a stepper's step while it is held.
class RepeatWhileHeld : public ComponentOf<RepeatWhileHeld> {
public:
    std::function<void()> step;
    // With the button held, steps come after about 0.45 s, 0.52 s, 0.59 s and so on. The threshold
    // advances by a fixed interval instead of restarting from the current time, so a late frame
    // does not slow the average rate. A frame makes at most one step, and a long frame is caught
    // up over the following ones. Letting go resets both counters, so the next hold waits the full
    // delay again. The single step of a plain click comes from the button's own handler, set in
    // stepper.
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

// Returns the button without an action; the form that asks for it attaches its own handler.
kit::ButtonParts okButton(Scene& s, Object& box, const char* name, Vec2 at) {
    auto b = textButton(s, box, name, art::kGo, "form.ok", {at, {240, 92}}, art::Icon::Check, 42);
    b.root->add<menu::RotationTween>();
    return b;
}

kit::ButtonParts backButton(Scene& s, Object& box, Vec2 at) {
    auto b = textButton(s, box, "backButton", art::kPanel, "form.back", {at, {240, 92}}, art::Icon::Back, 40);
    return b;
}

// The caption is passed as literal text, not as a localization key, so a player can find their
// language whatever the current one is. A click chooses the language and leaves closing the form
// to the OK button. The handler refers to the controller, which must outlive the button.
void languageButton(Scene& s, Object& box, const char* name, const char* text, Language l, Vec2 at,
                    MenuController& menu) {
    auto b = kit::button(s, box, name, art::kOnline, text, {at, {300, 104}}, art::Icon::Language, 42);
    b.button->onClick([&menu, l] { chooseLanguage(menu, l); });
}

void languageForm(MenuParts& m) {
    Scene& s = m.s;
    auto p = modal(s, m.canvas, "inFirstLanguagePanel", "lang.title", kFormSize);
    // Texts go into the body and the large buttons into the box around it. The parent is
    // dereferenced unchecked, so the body must have one.
    Object& box = *p.body->parent();
    paperText(s, *p.body, "Body", "lang.body", 40, {{0, 135}, {720, 64}});
    languageButton(s, box, "englishButton", "English", Language::English, {-170, 15}, m.menu);
    languageButton(s, box, "turkishButton", "Türkçe", Language::Turkish, {170, 15}, m.menu);
    okButton(s, box, "languageConfirmButton", {0, -160})
        .button->onClick(m.menu, &MenuController::inFirstLanguageClose);
    m.menu.inFirstLanguagePanel = p.root;
}

// Builds one column centred on x: title, value, and a minus and a plus button. The centres lie 62
// either side and the buttons are 96 wide, which leaves 28 between them. The returned label shows
// "0" until the controller writes the real value.
Object& stepper(Scene& s, Object& box, const char* key, float x, void (MenuController::*up)(),
                void (MenuController::*down)(), MenuController& menu, const char* valueName) {
    paperText(s, box, std::string(valueName) + "Title", key, 38, {{x, 150}, {250, 52}});
    Object& value = kit::label(s, box, valueName, "0", 68, {{x, 60}, {250, 84}}, art::kInk);
    const Vec2 size{kStepperButton, kStepperButton};
    auto plus = kit::button(s, box, std::string(valueName) + "Up", art::kGo, "", {{x + 62, -50}, size},
                            art::Icon::Add);
    plus.button->onClick(menu, up);
    // The same controller method serves the click and the repeat, so both obey the same limits.
    // The method pointer is captured by value because the parameter is gone once this function
    // returns.
    plus.root->add<RepeatWhileHeld>().step = [&menu, up] { (menu.*up)(); };
    auto minus = kit::button(s, box, std::string(valueName) + "Down", art::kStop, "", {{x - 62, -50}, size},
                             art::Icon::Remove);
    minus.button->onClick(menu, down);
    minus.root->add<RepeatWhileHeld>().step = [&menu, down] { (menu.*down)(); };
    return value;
}

void birthForm(MenuParts& m) {
    Scene& s = m.s;
    MenuController& menu = m.menu;
    auto p = modal(s, m.canvas, "selectAgeSetPanel", "age.title", kAgeFormSize);
    Object& box = *p.body->parent();
    // The controller keeps the three value labels, since its increase and decrease methods change
    // what they show. Columns 290 apart leave room for the buttons, which reach 110 either side of
    // a column's centre.
    menu.monthTextGameobject = stepper(s, *p.body, "age.month", -290, &MenuController::monthIncrease,
                                       &MenuController::monthDecrease, menu, "monthText");
    menu.dayTextGameobject = stepper(s, *p.body, "age.day", 0, &MenuController::dayIncrease,
                                     &MenuController::dayDecrease, menu, "dayText");
    menu.yearTextGameobject = stepper(s, *p.body, "age.year", 290, &MenuController::yearIncrease,
                                      &MenuController::yearDecrease, menu, "yearText");
    auto ok = okButton(s, box, "ageConfirmButton", {160, -205});
    ok.button->onClick(menu, &MenuController::selectAgeSetClose);
    menu.AgeSettingsConfirmButton = ok.root;
    backButton(s, box, {-160, -205}).button->onClick(menu, &MenuController::selectAgeBack);
    menu.selectAgeSetPanel = p.root;
}

void privacyForm(MenuParts& m) {
    Scene& s = m.s;
    MenuController& menu = m.menu;
    auto p = modal(s, m.canvas, "setPrivacyPolicyPanel", "privacy.title", kPrivacyFormSize);
    Object& box = *p.body->parent();
    paperText(s, *p.body, "Body", "privacy.body", 33, {{0, 115}, {930, 200}});
    // A plain sprite turned into a checkbox: it gets the button art, a collider and a Toggle, with
    // the tick as a child object.
    Object& check =
        kit::sprite(s, *p.body, "privacyPolicyCheckbox", {}, {{-380, -40}, {84, 84}}, Color(1, 1, 1));
    check.get<Sprite>()->setArt(Engine::current().system<Widgets>().art().button);
    check.get<Widget>()->collider = true;
    auto& toggle = check.add<Toggle>();
    Object& mark =
        kit::sprite(s, check, "Checkmark", art::icon(art::Icon::Check, art::kGo, 96), {{0, 4}, {72, 72}});
    toggle.checkmark = mark;
    // Hidden at the start, so consent has to be given by the player and is not preset.
    mark.setActive(false);
    Object& agree = paperText(s, *p.body, "agreeText", "privacy.agree", 40, {{-120, -40}, {400, 64}});
    // Left alignment keeps the words beside the checkbox in any language. The text area starts at
    // -120 - 200 = -320, just right of the box's edge at -338.
    agree.get<Label>()->align = TextAlign::Left;
    auto page = textButton(s, box, "privacyPageButton", art::kOnline, "privacy.page", {{300, -70}, {260, 84}},
                           std::nullopt, 36);
    page.button->onClick(menu, &MenuController::clickPrivacyPolicyPage);
    auto ok = okButton(s, box, "privacyConfirmButton", {160, -215});
    ok.button->onClick(menu, &MenuController::setPrivacyPolicyPanelClose);
    menu.privacyPolicyConfirmButton = ok.root;
    menu.privacyPolicyCheckbox = check;
    backButton(s, box, {-160, -215}).button->onClick(menu, &MenuController::selectPrivacyBack);
    menu.setPrivacyPolicyPanel = p.root;
}

}  // namespace

// The forms do not refer to one another. Each gives its root to the controller and its buttons
// call back there, so the order of the steps is decided in the controller.
void addForms(MenuParts& m) {
    languageForm(m);
    birthForm(m);
    privacyForm(m);
}

}  // namespace qb::content::menu_scene
