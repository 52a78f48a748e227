/*
 * Shows and hides the lobby's two small windows by switching the objects they sit on. Both are
 * looked up through findIn and shown through the shared open helper, which fades them in. The
 * prompt holds its callback from open until confirm or cancel, and both of those drop it.
 */
#include "platform/lobby/message_box.h"

#include "platform/core/engine.h"
#include "platform/scene/scene.h"
#include "platform/ui/input_field.h"
#include "platform/ui/localization.h"
#include "platform/ui/widget.h"
#include "platform/ui/widget_access.h"
#include "platform/ui/widget_tweens.h"

namespace qb::lobby {
namespace {
constexpr float kFade = 0.2f;

template <class T>
T* findIn(const Component& from) {
    Engine& e = from.engine();
    if (!e.hasScene()) return nullptr;
    for (T* t : e.scene().template findComponents<T>()) return t;
    // The box waits inactive until it is shown.
    for (Object* root : e.scene().roots())
        if (T* t = root->getInChildren<T>(true)) return t;
    return nullptr;
}

void open(Object& o) {
    o.setActive(true);
    if (auto* w = o.get<Widget>()) {
        // Starting from 0 lets the fade run in full even if the window was already showing.
        w->alpha = 0;
        ui::fade(*w, 1, kFade);
    }
}
}  // namespace

MessageBox* MessageBox::find(const Component& from) { return findIn<MessageBox>(from); }

void MessageBox::show(const std::string& titleKey, const std::string& text) {
    if (titleLabel) ui::setKey(*titleLabel, titleKey);
    // The game's own texts come as keys and follow the language; others stand as they are.
    auto* loc = engine().findSystem<Localization>();
    if (textLabel && loc && loc->has(text))
        ui::setKey(*textLabel, text);
    else if (textLabel)
        ui::setText(*textLabel, text);
    open(object());
}

void MessageBox::hide() { object().setActive(false); }

PasswordPrompt* PasswordPrompt::find(const Component& from) { return findIn<PasswordPrompt>(from); }

void PasswordPrompt::open(int room, std::function<void(const std::string&)> confirm) {
    room_ = room;
    confirm_ = std::move(confirm);
    // Clears what was typed the last time the prompt was open.
    if (field)
        if (auto* f = field->get<InputField>()) f->setText("");
    lobby::open(object());
}

void PasswordPrompt::confirm() {
    std::string typed;
    if (field)
        if (auto* f = field->get<InputField>()) typed = f->text();
    // The callback is taken out and the prompt closed before it runs, so it may open the prompt
    // again without its new callback or window being wiped afterwards.
    auto done = std::move(confirm_);
    confirm_ = nullptr;
    object().setActive(false);
    if (done) done(typed);
}

void PasswordPrompt::cancel() {
    confirm_ = nullptr;
    object().setActive(false);
}

}  // namespace qb::lobby
