#pragma once
// Two lobby options: the room size, a drop-down whose choice is stored, and
// the player's name field.
#include <string>

#include "platform/core/component.h"

namespace qb::online {

class UILimitedSavedOption : public ComponentOf<UILimitedSavedOption> {
public:
    std::string keyName = "Key Name";

    void onCreate() override;
    void onEnable() override;
    void OnSelection();
};

class UINameField : public ComponentOf<UINameField> {
public:
    Ref<Object> LabelHServerName;  // mirrors the player's name as the host's server name

    void onCreate() override;
    void onEnable() override;
    void OnSubmit();
};

}  // namespace qb::online
