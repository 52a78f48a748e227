#pragma once
// The direct-connect screen: connects to the room server at the typed address,
// or, with no address, runs a server inside this game and joins it. The host
// reads the address friends type on this screen.
#include <string>

#include "platform/core/component.h"

namespace qb::online {

class UIDirectConnect : public ComponentOf<UIDirectConnect> {
public:
    Ref<Object> button, buttonText, infoLabel;
    Ref<Object> serverAddress;  // an input field
    Ref<Object> internalIP, externalIP;
    Ref<Object> channelListWindow;
    Ref<Object> clearButton;
    bool mConnecting = false;
    bool mIpResolved = false;
    std::string mLocal;
    std::string thisZuqUiKey;
    std::string serverIP;  // the remembered server address; empty: this device hosts
    int forwardKey = 0, backwardKey = 0;

    void onCreate() override;
    void onFirstFrame() override;
    void onEnable() override;
    void onDisable() override;
    void onFrame() override;

    void OnButtonClick();
    void onClickSimulate() { OnButtonClick(); }
    void Connect(const std::string& address);
    void zuqUIMenuForward();
    void zuqUIMenuBackWard();

private:
    void UpdateButtonText();
    void OnConnect(bool success, const std::string& message);
    void remember(const std::string& address);
    int port() const;
    int token_ = -1;
};

}  // namespace qb::online
