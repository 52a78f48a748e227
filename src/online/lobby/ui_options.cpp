/*
 * Ties two lobby controls to stored values. Each loads its value when enabled and writes it back
 * on a selection or a submit: the drop-down to the setting named by keyName, the name field
 * through PlayerProfile.
 */
#include "online/lobby/ui_options.h"

#include "menu/player_profile.h"
#include "platform/core/log.h"
#include "platform/net/net_types.h"
#include "platform/settings/settings.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/input_field.h"
#include "platform/ui/widget_access.h"

namespace qb::online {

void UILimitedSavedOption::onCreate() {
    if (auto* d = object().get<Dropdown>()) d->onChange([this](int) { OnSelection(); });
}

void UILimitedSavedOption::onEnable() {
    auto* d = object().get<Dropdown>();
    std::string stored = settings().getString(keyName);
    if (!d || stored.empty()) return;
    // The choice is found by its text, not its index, so reordering the options keeps it. If no
    // option matches, the drop-down stays as it is.
    for (std::size_t k = 0; k < d->options.size(); ++k)
        if (d->options[k] == stored) {
            if (static_cast<int>(k) != d->value())
                d->setValue(static_cast<int>(k));
            else
                OnSelection();
        }
}

void UILimitedSavedOption::OnSelection() {
    auto* d = object().get<Dropdown>();
    if (!d || d->value() < 0 || d->value() >= static_cast<int>(d->options.size())) return;
    const std::string& text = d->options[static_cast<std::size_t>(d->value())];
    settings().setString(keyName, text);
    if (keyName != "MultiplayerMatchPlayerCount") return;
    // "3 Players" stores 3; a text outside "2 Players" to "4 Players" leaves the count unchanged.
    for (int n = 2; n <= 4; ++n)
        if (text == std::to_string(n) + " Players") settings().setInt("multiplayerPlayerCount", n);
    log::debug("multiplayer player count = {}", settings().getInt("multiplayerPlayerCount"));
}

void UINameField::onCreate() {
    if (auto* f = object().get<InputField>()) {
        f->maxLength = static_cast<int>(net::kMaxNameChars);
        f->onSubmit(*this, &UINameField::OnSubmit);
    }
    if (LabelHServerName) ui::setText(*LabelHServerName, menu::PlayerProfile::playerName());
}

void UINameField::onEnable() {
    if (auto* f = object().get<InputField>()) f->setText(menu::PlayerProfile::playerName());
}

void UINameField::OnSubmit() {
    auto* f = object().get<InputField>();
    if (!f) return;
    std::string typed = net::cleanText(f->text(), net::kMaxNameChars);
    menu::PlayerProfile::setPlayerName(typed);
    // Read back after storing, so the field and the label show the name the profile returns and
    // not the raw input.
    std::string name = menu::PlayerProfile::playerName();
    if (name != f->text()) f->setText(name);
    if (LabelHServerName) ui::setText(*LabelHServerName, name);
}

}  // namespace qb::online
