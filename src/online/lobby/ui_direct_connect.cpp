/*
 * Joins a room server, either at the remembered address or one started inside this game. The
 * address lives in serverIP and in the setting of the same name, and the input field is kept in
 * step with it. One button serves all cases: UpdateButtonText picks its caption by the same
 * conditions on which OnButtonClick acts. The outcome of an attempt arrives through the network's
 * connected event, heard while the screen is enabled, and OnConnect then shows the room list or an
 * error box.
 */
#include "online/lobby/ui_direct_connect.h"

#include "online/lobby/ui_window_button.h"
#include "platform/core/engine.h"
#include "platform/lobby/message_box.h"
#include "platform/lobby/window_stack.h"
#include "platform/net/local_addresses.h"
#include "platform/net/net_types.h"
#include "platform/net/network.h"
#include "platform/settings/settings.h"
#include "platform/ui/button.h"
#include "platform/ui/input_field.h"
#include "platform/ui/label.h"
#include "platform/ui/localization.h"
#include "platform/ui/widget_access.h"

namespace qb::online {
namespace {
constexpr std::size_t kMaxAddressChars = 64;

// Gives null both for an unset reference and for an object without an input field, so callers need
// one test.
InputField* fieldOf(const Ref<Object>& o) { return o ? o->get<InputField>() : nullptr; }
}  // namespace

int UIDirectConnect::port() const {
    int p = settings().getInt("roomServerPort");
    return p > 0 ? p : net::kDefaultRoomPort;
}

void UIDirectConnect::onCreate() {
    serverIP = settings().getString("serverIP");
    if (button)
        if (auto* b = button->get<Button>()) b->onClick(*this, &UIDirectConnect::OnButtonClick);
    if (clearButton)
        if (auto* b = clearButton->get<Button>())
            b->onClick([this] {
                remember("");
                UpdateButtonText();
            });
    if (InputField* f = fieldOf(serverAddress)) {
        f->maxLength = static_cast<int>(kMaxAddressChars);
        f->onChange([this] {
            // Typing happens with the field focused; text that onFrame puts into an unfocused
            // field is not stored again.
            if (InputField* g = fieldOf(serverAddress); g && g->focused()) remember(g->text());
            UpdateButtonText();
        });
        f->onSubmit([this] {
            // Connect ignores an empty address, so submitting an empty field does not start a
            // server as the button would.
            if (InputField* g = fieldOf(serverAddress)) Connect(g->text());
        });
    }
}

void UIDirectConnect::onFirstFrame() {
    if (infoLabel)
        if (auto* l = infoLabel->get<Label>()) l->setKey("Direct Note 2");
    for (Object* o : {internalIP.get(), externalIP.get()})
        if (o)
            if (auto* l = o->get<Label>()) l->setKey("Searching");
    // Only this network's own addresses: nothing outside is asked for ours.
    std::vector<std::string> mine = net::localAddresses();
    mLocal = mine.empty() ? "127.0.0.1" : mine.front();
    mIpResolved = true;
    UpdateButtonText();
}

void UIDirectConnect::onEnable() {
    auto* n = engine().findSystem<net::Network>();
    if (!n) return;
    token_ = n->connected.add([this](bool ok, const std::string& why) { OnConnect(ok, why); });
    // The screen starts out disconnected, so a connection or attempt still in place is ended here.
    if (n->isConnected() || n->isConnecting()) n->disconnect();
    // An attempt may have ended while the screen was disabled and OnConnect was not subscribed;
    // without this reset the button could stay on "Connecting".
    mConnecting = false;
    UpdateButtonText();
}

void UIDirectConnect::onDisable() {
    if (auto* n = engine().findSystem<net::Network>(); n && token_ >= 0) n->connected.remove(token_);
    token_ = -1;
}

void UIDirectConnect::remember(const std::string& address) {
    // The member and the setting receive the same cleaned text of limited length, so they cannot
    // drift apart.
    serverIP = net::cleanText(address, kMaxAddressChars);
    settings().setString("serverIP", serverIP);
}

void UIDirectConnect::onFrame() {
    // Brings a cleared or cleaned address back into the field, but not while the player is typing
    // in it. Comparing first avoids setting the same text every frame.
    if (InputField* f = fieldOf(serverAddress); f && !f->focused() && f->text() != serverIP)
        f->setText(serverIP);
    if (mIpResolved) {
        mIpResolved = false;
        if (internalIP) {
            if (auto* l = internalIP->get<Label>()) l->setKey("");
            ui::setText(*internalIP, mLocal);
        }
        if (externalIP) {
            if (auto* l = externalIP->get<Label>()) l->setKey("");
            ui::setText(*externalIP, "-");
        }
    }
    if (forwardKey == kForwardKeyCode) {
        // The request is used up whether or not the role key matches, so it cannot fire later.
        forwardKey = 0;
        if (thisZuqUiKey == "buttonGoinDirectConnectButton") OnButtonClick();
    }
}

void UIDirectConnect::zuqUIMenuForward() { forwardKey = kForwardKeyCode; }
void UIDirectConnect::zuqUIMenuBackWard() { backwardKey = kBackwardKeyCode; }

void UIDirectConnect::UpdateButtonText() {
    auto* n = engine().findSystem<net::Network>();
    std::string key;
    bool enabled = true;
    // Connecting is tested before the running server: while the host joins its own server both are
    // true, and the button must not offer "Stop" yet.
    if (mConnecting) {
        key = "Connecting";
        enabled = false;
    } else if (n && n->localServerRunning()) {
        key = "Stop";
    } else {
        key = serverIP.empty() ? "Start" : "Connect";
    }
    if (buttonText)
        if (auto* l = buttonText->get<Label>()) l->setKey(key);
    if (button) ui::setAlpha(*button, enabled ? 1.0f : 0.5f);
    if (button) ui::setHitArea(*button, enabled);
}

void UIDirectConnect::OnButtonClick() {
    auto* n = engine().findSystem<net::Network>();
    if (!n) return;
    if (n->localServerRunning()) {
        n->stopLocalServer();
    } else if (!serverIP.empty()) {
        Connect(serverIP);
        return;
    } else {
        // On the room port the server answers the whole local network, with the lobby port
        // beside it; on a port of its own choosing (0) it is for this machine alone.
        int p = settings().getInt("roomServerPort");
        bool open = p > 0;
        // Three cases: the default room port gives an open server with the default lobby port;
        // another positive port gives an open server with -1 as lobby port; 0 gives a closed one,
        // also with -1.
        int lobbyPort = p == net::kDefaultRoomPort ? net::kDefaultLobbyPort : -1;
        std::string error;
        if (n->startLocalServer(p, lobbyPort, &error, open)) {
            // Set before connect, so that a result reported from within the call is not
            // overwritten afterwards.
            mConnecting = true;
            // Asks the server for its port instead of using port(), since with a setting of 0 the
            // number is known once the server runs.
            n->connect("127.0.0.1", n->localServerPort());
        } else if (auto* box = lobby::MessageBox::find(*this)) {
            box->show("Unable to Start", "Unable to Start Info");
        }
    }
    UpdateButtonText();
}

void UIDirectConnect::Connect(const std::string& address) {
    auto* n = engine().findSystem<net::Network>();
    if (!n || address.empty()) return;
    remember(address);
    mConnecting = true;
    // Uses serverIP, which remember has just cleaned, and not the raw argument.
    n->connect(serverIP, port());
    UpdateButtonText();
}

void UIDirectConnect::OnConnect(bool success, const std::string& message) {
    // Cleared on success and failure alike, so the button becomes usable again before a window or
    // box appears.
    mConnecting = false;
    UpdateButtonText();
    if (success) {
        if (channelListWindow)
            if (auto* stack = lobby::WindowStack::find(*this)) stack->show(*channelListWindow);
        return;
    }
    if (auto* box = lobby::MessageBox::find(*this)) box->show("Unable to Connect", message);
}

}  // namespace qb::online
