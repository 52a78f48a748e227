#pragma once
// The lobby's message box and password prompt: small windows over the lobby
// whose labels and fields the scene provides.
#include <functional>
#include <string>

#include "platform/core/component.h"

namespace qb::lobby {

class MessageBox : public ComponentOf<MessageBox> {
public:
    Ref<Object> titleLabel, textLabel;

    // Shows the box with a localized title and a text shown as it stands.
    void show(const std::string& titleKey, const std::string& text);
    void hide();
    // The message box of the running scene, or null.
    static MessageBox* find(const Component& from);
};

class PasswordPrompt : public ComponentOf<PasswordPrompt> {
public:
    Ref<Object> field;  // an input field that masks what is typed

    // Opens for a room; `confirm` gets the typed password once, on confirm.
    void open(int room, std::function<void(const std::string&)> confirm);
    void confirm();
    void cancel();
    int room() const { return room_; }
    static PasswordPrompt* find(const Component& from);

private:
    int room_ = 0;
    std::function<void(const std::string&)> confirm_;
};

}  // namespace qb::lobby
