#pragma once
// The room list of the lobby: the open rooms of the party game chosen in the
// menu, one row each, refreshed in place by room id.
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/net/net_types.h"

namespace qb {
class Button;
}

namespace qb::online {

class UIChannelListItem : public ComponentOf<UIChannelListItem> {
public:
    Ref<Object> titleLabel, playerLabel, descriptionLabel;
    Ref<Object> lockIcon;  // shown on a room that asks for a password
    int id = 0;
    bool isValid = false;
    std::string mSceneName;
    Ref<Button> mButton;
    Color mDefaultColor{1, 1, 1, 1};
    std::string mServerVersion;
    bool mPass = false;
    bool canJoin = true;

    void onCreate() override;
    void onFrame() override;
    void onEnable() override;
    void onDisable() override;
    // Fills the row from a room entry; only the two online levels are taken.
    void Set(const net::RoomInfo& room);
    void OnClick();
    // Whether the row's button shows as pressable.
    bool buttonEnabled() const { return buttonEnabled_; }

private:
    void applyData(const std::map<std::string, std::string>& data);
    void setButtonEnabled(bool on);
    bool buttonEnabled_ = true;
    int token_ = -1;
};

class UIChannelList : public ComponentOf<UIChannelList> {
public:
    Ref<Object> infoLabel;
    Ref<Object> rowPrefab;  // an inactive row template with its item component
    std::vector<Ref<UIChannelListItem>> mList;

    void onFirstFrame() override;
    void onFrame() override;
    void onDisable() override;
    void getChannelListUpdate();
    void getChannelListUpdateButton();
    // What the server answered: the rows follow it.
    void OnChannelList(const std::vector<net::RoomInfo>& rooms);
};

}  // namespace qb::online
