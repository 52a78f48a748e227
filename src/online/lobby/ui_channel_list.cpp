/*
 * Keeps one row on screen per listed room. The list asks the network for the rooms; the answer
 * comes back to OnChannelList, which matches rows to rooms by id, adds and refills rows and
 * destroys those no longer listed. Between answers a row follows its own room through the
 * roomDataChanged event. Two settings steer this: an answer is applied while
 * "channelListUpdateAllowed" is 0, and "channelListUpdateAllowedDirect" at 1 asks for one refresh
 * on the next frame. A press on a row ends in joinRoom, with the password prompt in between for a
 * locked room.
 */
#include "online/lobby/ui_channel_list.h"

#include "online/game_manager.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/input/debug_keys.h"
#include "platform/lobby/message_box.h"
#include "platform/net/network.h"
#include "platform/scene/scene.h"
#include "platform/settings/settings.h"
#include "platform/ui/button.h"
#include "platform/ui/grid.h"
#include "platform/ui/label.h"
#include "platform/ui/localization.h"
#include "platform/ui/widget.h"
#include "platform/ui/widget_access.h"

namespace qb::online {
namespace {
constexpr float kDisabledAlpha = 0.45f;

bool onlineLevel(const std::string& level) {
    return level == "Sumos_Multiplayer" || level == "Run_Multiplayer";
}

// The level a party game lists: "Sumos" its rooms of "Sumos_Multiplayer", "Run" of "Run_Multiplayer".
bool listedFor(const std::string& level, const std::string& gameType) {
    return (level == "Sumos_Multiplayer" && gameType == "Sumos") ||
           (level == "Run_Multiplayer" && gameType == "Run");
}

void showKey(Object& label, const std::string& key) {
    if (auto* l = label.get<Label>()) l->setKey(key);
}
}  // namespace

// --- a row ---

void UIChannelListItem::onCreate() {
    if (descriptionLabel) mDefaultColor = ui::tintOf(*descriptionLabel);
    if (!mButton) mButton = object().get<Button>();
    if (mButton) mButton->onClick(*this, &UIChannelListItem::OnClick);
}

void UIChannelListItem::onEnable() {
    if (auto* n = engine().findSystem<net::Network>())
        token_ = n->roomDataChanged.add([this](const net::RoomInfo& r) {
            // The event reports every room, so each row picks out its own. The id is read when the
            // event fires, so subscribing before OnChannelList has assigned it does no harm.
            if (r.id == id) applyData(r.data);
        });
}

// The handler holds a bare pointer to this row, so it has to go before the row does. A token of -1
// means nothing is subscribed.
void UIChannelListItem::onDisable() {
    if (auto* n = engine().findSystem<net::Network>(); n && token_ >= 0) n->roomDataChanged.remove(token_);
    token_ = -1;
}

// A row whose button shows disabled still takes presses: the press decides.
void UIChannelListItem::onFrame() { ui::setHitArea(object(), true); }

void UIChannelListItem::setButtonEnabled(bool on) {
    buttonEnabled_ = on;
    if (auto* w = object().get<Widget>()) w->alpha = on ? 1.0f : kDisabledAlpha;
}

void UIChannelListItem::Set(const net::RoomInfo& room) {
    // Leaving early keeps isValid false, as OnChannelList set it, so its closing sweep removes the
    // row.
    if (!onlineLevel(room.level)) return;
    mPass = room.hasPassword;
    if (lockIcon) lockIcon->setActive(mPass);
    // Has to run before the button is set below, which compares the mServerVersion read here.
    applyData(room.data);
    mSceneName = room.level;
    if (playerLabel) ui::setText(*playerLabel, fmt::format("{}/{}", room.players, room.limit));
    // With matching versions, 3 of 4 players gives a lit row and 4 of 4 a dimmed one.
    setButtonEnabled(mServerVersion == settings().getString("gameVersion") && room.players < room.limit);
    isValid = true;
}

void UIChannelListItem::applyData(const std::map<std::string, std::string>& data) {
    // An entry without data keeps the texts and version the row already has.
    if (data.empty()) return;
    // A missing key reads as empty text, and what the server sent is cleaned and cut to length
    // before it is shown or compared.
    auto at = [&](const char* key) {
        auto it = data.find(key);
        return it == data.end() ? std::string() : net::cleanText(it->second, net::kMaxTextChars);
    };
    if (titleLabel) ui::setText(*titleLabel, at("Game Name"));
    if (descriptionLabel) ui::setText(*descriptionLabel, at("Progress"));
    mServerVersion = at("Build");
    // The versions are compared as plain text, so a newer build counts as a mismatch just as an
    // older one does. The notice then replaces the room's title and progress.
    if (mServerVersion != settings().getString("gameVersion")) {
        if (titleLabel) {
            ui::setText(*titleLabel, localized("anUpdateAvailable"));
            ui::setTint(*titleLabel, Color(1, 0.25f, 0.2f, 1));
        }
        if (descriptionLabel) {
            ui::setText(*descriptionLabel, localized("pleaseUpdateYourGame"));
            ui::setTint(*descriptionLabel, Color(1, 1, 1, 1));
        }
        canJoin = false;
    }
}

void UIChannelListItem::OnClick() {
    auto* n = engine().findSystem<net::Network>();
    if (!n || !n->isConnected() || !canJoin) return;
    if (mPass) {
        if (auto* prompt = lobby::PasswordPrompt::find(*this)) {
            // The callback takes the engine and the room id instead of this row, because a list
            // refresh may destroy the row while the prompt is open.
            Engine* e = &engine();
            int room = id;
            prompt->open(room, [e, room](const std::string& password) {
                EngineScope scope(*e);
                GameManager::shared().gameType = GameType::Multiplayer;
                e->system<net::Network>().joinRoom(room, password);
            });
        }
        return;
    }
    // Dims the row while the join is under way; the next Set works the state out again from
    // version and player count.
    setButtonEnabled(false);
    GameManager::shared().gameType = GameType::Multiplayer;
    n->joinRoom(id, "");
}

// --- the list ---

void UIChannelList::onFirstFrame() {
    auto* n = engine().findSystem<net::Network>();
    if (infoLabel) showKey(*infoLabel, n && n->isConnected() ? "Retrieving" : "Not connected");
    getChannelListUpdate();
}

void UIChannelList::onFrame() {
    Settings& st = settings();
    if (st.getInt("channelListUpdateAllowedDirect") == 1) {
        getChannelListUpdate();
        st.setInt("channelListUpdateAllowedDirect", 0);
    }
    if (debugKeyPressed(engine(), "Keypad 3")) getChannelListUpdateButton();
}

void UIChannelList::onDisable() {
    // The pending answer's callback points at this list, so it is dropped before the list goes out
    // of use.
    if (auto* n = engine().findSystem<net::Network>()) n->clearRoomListHandler();
}

void UIChannelList::getChannelListUpdate() {
    auto* n = engine().findSystem<net::Network>();
    if (!n || !n->isConnected()) return;
    n->requestRoomList([this](const std::vector<net::RoomInfo>& rooms) { OnChannelList(rooms); });
}

void UIChannelList::getChannelListUpdateButton() {
    // Opens the gate that OnChannelList checks, so that the answer to this request is applied.
    settings().setInt("channelListUpdateAllowed", 0);
    getChannelListUpdate();
}

void UIChannelList::OnChannelList(const std::vector<net::RoomInfo>& rooms) {
    // Tested before any row is marked, so an ignored answer leaves the list as it was.
    if (settings().getInt("channelListUpdateAllowed") != 0) return;
    std::string gameType = settings().getString("gameType");
    bool changed = false;
    // Mark and sweep: every row starts as stale, Set marks it valid again, and the last loop
    // removes the rest. With rows 3 and 7 and an answer of 7 and 9, row 7 is refilled, 9 is
    // created and 3 is destroyed.
    for (auto& row : mList)
        if (row) row->isValid = false;
    for (const net::RoomInfo& room : rooms) {
        if (!listedFor(room.level, gameType)) {
            changed = true;
            continue;
        }
        log::debug("listing room {} ({})", room.id, room.level);
        UIChannelListItem* item = nullptr;
        // The search covers rows added earlier in this same pass, so an id that comes twice
        // refills one row.
        for (auto& row : mList)
            if (row && row->id == room.id) item = row.get();
        if (!item && rowPrefab) {
            Object& copy = object().scene().instantiate(*rowPrefab, &object());
            copy.setActive(true);
            item = copy.get<UIChannelListItem>();
            if (!item) continue;
            item->id = room.id;
            mList.emplace_back(*item);
            changed = true;
        }
        if (item) item->Set(room);
    }
    // Runs from the end because erasing shifts just the later entries, which are already done. For
    // three rows k takes 2, 1, 0, and an empty list skips the body. Entries whose row is already
    // gone are erased without a destroy.
    for (std::size_t k = mList.size(); k-- > 0;) {
        if (mList[k] && mList[k]->isValid) continue;
        if (mList[k]) object().scene().destroy(mList[k]->object());
        mList.erase(mList.begin() + static_cast<std::ptrdiff_t>(k));
        changed = true;
    }
    if (changed)
        if (auto* g = object().get<Grid>()) g->arrangeChildren();
    if (infoLabel) {
        infoLabel->setActive(mList.empty());
        if (mList.empty()) showKey(*infoLabel, "No games");
    }
}

}  // namespace qb::online
