// Rematch, leaving and change of host.
#include "online/game_manager.h"
#include "partygames/sumo_controller.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/net/network.h"
#include "platform/net/network_object.h"
#include "platform/settings/settings.h"
#include "platform/ui/widget_access.h"
#include "platform/ui/widget_tweens.h"

namespace qb::online {
namespace {
using net::Call;
using net::From;
using net::Target;
using net::ValueType;
constexpr ValueType I = ValueType::Int, T = ValueType::Text;
constexpr int kAnswerSeconds = 10;
constexpr const char* kMenuScene = "Menu Scene";
}  // namespace

void GameManager::bindRematchCalls() {
    net::NetworkObject* no = net();
    no->on("anOpponentWantsRematch2", {T, I}, From::Anyone, [this](const Call& c) {
        // A request counts only in a sumo game that is over on this device. One that comes earlier
        // is dropped without an answer, and the asker's own countdown then runs out.
        if (c.i(1) != c.sender || settings().getString("gameType") != "Sumos" || !sumoGameOver) return;
        // Kept so that the accept and decline methods can send their answer to this player alone.
        requestedPlayerIdLocal = c.sender;
        showRematchPanel(true);
        if (rematchLabel)
            ui::setKey(*rematchLabel, "WantsRematch", net::cleanText(c.s(0), net::kMaxNameChars));
        startRoutine("anOpponentWantsRematchNum", rematchAnswerNum());
    });
    // Builds the handler for either answer. The inner lambda holds its own copies of this and
    // accepted, so it stays valid after the local answer is gone.
    auto answer = [this](bool accepted) {
        return [this, accepted](const Call& c) {
            // The answer must carry the text that fits its call, and a request must still be
            // waiting. An answer that arrives once the countdown has ended is therefore ignored.
            if (c.s(1) != (accepted ? "Accept" : "Decline") || playerCount != 2 ||
                !isRunning("MultiRematchRequestIncomingNum2"))
                return;
            // The countdown must end before the outcome is shown, or it would run on and replace
            // the outcome with "HasNotAnswered".
            stopRoutine("MultiRematchRequestIncomingNum2");
            std::string who = net::cleanText(c.s(0), net::kMaxNameChars);
            if (accepted) {
                showRematchOutcome("AcceptedRematch", who, "StartingNow");
                // The asker starts the new match for both devices, and the asker need not be the
                // host; that is why the restart call is bound for any sender.
                net()->send("_StartGameMultiFullGOAllRestart", Target::All);
            } else {
                showRematchOutcome("DeclinedRematch", who, "ClosingNow");
            }
            // The outcome stays readable for three seconds before the panel closes. The manager is
            // passed as a parameter and not captured: a coroutine keeps its parameters in its own
            // frame, while the captures die with the temporary lambda at the end of this
            // statement, before the wait is over.
            startRoutine(accepted ? "rematchRequest_AcceptedStarting" : "rematchRequest_DeclinedClosing",
                         [](GameManager* gm) -> Routine {
                             co_await waitSeconds(3);
                             gm->RematchRequestMenuOut();
                         }(this));
        };
    };
    no->on("rematchRequest_Accepted", {T, T}, From::Anyone, answer(true));
    no->on("rematchRequest_Declined", {T, T}, From::Anyone, answer(false));
    no->on("_StartGameMultiFullGOAllRestart", {}, From::Anyone, [this](const Call&) {
        // sumoGameOver also serves as a latch. The first restart clears it, so a repeated call
        // cannot wipe the scores of the match already under way.
        if (!sumoGameOver) return;
        sumoGameOver = false;
        // Opens the reward again; without this a win in the rematch would pay nothing.
        paid = false;
        sumoScore = {};
        sumoRoundCount = 1;
        for (auto& l : sumoScoreUIObects)
            if (l) ui::setText(*l, "0");
        if (endgamePanel) endgamePanel->setActive(false);
        startRoutine("_StartGameMultiFullGOAllNum", _StartGameMultiFullGOAllNum(true));
    });
}

// The asker's side: it opens the waiting page, sends the request and starts the countdown, which
// either an answer stops or rematchRequestNum ends by itself. The flag is cleared at once, so a
// second press sends nothing.
void GameManager::RematchRequestMenuIn() {
    if (!multiRematchSpamFlag || playerCount != 2) return;
    multiRematchSpamFlag = false;
    showRematchPanel(false);
    net::Network* n = network();
    net()->send("anOpponentWantsRematch2", Target::Others, {n->playerName(), n->playerId()});
    startRoutine("MultiRematchRequestIncomingNum2", rematchRequestNum());
}

// The panel fades in on its asking page (with the answer buttons) or its waiting page.
void GameManager::showRematchPanel(bool answering) {
    if (Object* p = rematchPanel.get()) {
        // A close within the last 0.3 seconds may still have its switch-off pending, and that
        // would hide the panel just opened.
        stopRoutine("panelDeaktif");
        p->setActive(true);
        ui::setAlpha(*p, 0);
        ui::fade(*p, 1, 0.2f);
    }
    for (Object* b : {rematchAccept.get(), rematchDecline.get()})
        if (b) b->setActive(answering);
    for (Object* o : {rematchLabel.get(), rematchCounter.get()})
        if (o) o->setActive(true);
    // These belong to the outcome of a request and are hidden so that an earlier result does not
    // show beside the new countdown.
    for (Object* o : {RematchResultLabel.get(), RematchRequestStatus.get(), RematchRequestBackButton.get()})
        if (o) o->setActive(false);
}

// The waiting line and its counter give way to what came of the request.
void GameManager::showRematchOutcome(const char* key, const std::string& who, const char* statusKey) {
    for (Object* o : {rematchLabel.get(), rematchCounter.get()})
        if (o) o->setActive(false);
    if (Object* r = RematchResultLabel.get()) {
        r->setActive(true);
        ui::setKey(*r, key, who);
    }
    // An unanswered request passes a null key, which leaves the status line hidden as
    // showRematchPanel set it.
    if (Object* st = RematchRequestStatus.get(); st && statusKey) {
        st->setActive(true);
        ui::setKey(*st, statusKey);
    }
}

void GameManager::dimRematchButton(bool dimmed) {
    if (Object* b = rematchButton.get()) {
        ui::setHitArea(*b, !dimmed);
        ui::setAlpha(*b, dimmed ? 0.5f : 1);
    }
}

// The asker's countdown. It reaches its last lines only if no answer has stopped it.
Routine GameManager::rematchRequestNum() {
    std::string opponent;
    // With two players exactly one id differs from this device's own. If none does, the name stays
    // empty and the texts are shown with that.
    for (std::size_t k = 0; k < connectedPlayer_Ids.size(); ++k)
        if (connectedPlayer_Ids[k] != network()->playerId()) opponent = nameOfSeat(static_cast<int>(k));
    if (rematchLabel) ui::setKey(*rematchLabel, "AnswerWaitingFrom", opponent);
    // The counter reads 10 down to 1 with a wait after each number, so the time is up ten waits
    // after the start.
    for (int left = kAnswerSeconds; left > 0; --left) {
        if (rematchCounter) ui::setText(*rematchCounter, std::to_string(left));
        co_await waitSeconds(1);
    }
    showRematchOutcome("HasNotAnswered", opponent, nullptr);
    // The panel is not closed here; the back button appears instead, so the player can read the
    // result first.
    if (RematchRequestBackButton) RematchRequestBackButton->setActive(true);
    dimRematchButton(true);
}

// The countdown on the asked device. When it runs out the panel closes and nothing is sent, since
// the asker's own countdown reports the missing answer.
Routine GameManager::rematchAnswerNum() {
    for (int left = kAnswerSeconds; left > 0; --left) {
        if (rematchCounter) ui::setText(*rematchCounter, std::to_string(left) + ".");
        co_await waitSeconds(1);
    }
    RematchRequestMenuOut();
}

void GameManager::localAcceptRematchRequest() {
    stopRoutine("anOpponentWantsRematchNum");
    RematchRequestMenuOut();
    // This must follow RematchRequestMenuOut, which dims the button each time it is called.
    dimRematchButton(false);
    net()->sendTo("rematchRequest_Accepted", requestedPlayerIdLocal,
                  {network()->playerName(), std::string("Accept")});
}

// Unlike accepting, this leaves the button dimmed, as RematchRequestMenuOut set it.
void GameManager::localDeclineRematchRequest() {
    stopRoutine("anOpponentWantsRematchNum");
    RematchRequestMenuOut();
    net()->sendTo("rematchRequest_Declined", requestedPlayerIdLocal,
                  {network()->playerName(), std::string("Decline")});
}

// The fade takes 0.2 seconds and the switch-off comes at 0.3, so the panel is not cut off halfway.
// The routine holds a Ref and looks it up again after the wait, as the panel may be gone by then.
// The button is dimmed even if the panel was already hidden.
void GameManager::RematchRequestMenuOut() {
    if (Object* p = rematchPanel.get(); p && p->activeSelf()) {
        ui::fade(*p, 0, 0.2f);
        startRoutine("panelDeaktif", [](Ref<Object> panel) -> Routine {
            co_await waitSeconds(0.3);
            if (Object* o = panel.get()) o->setActive(false);
        }(rematchPanel));
    }
    dimRematchButton(true);
}

// Only the present host reacts, which after a change of host is a former client. Before the room
// was full, an original host frees the seat and a new host gives up the room. After that, a run
// goes to runLeave, and a sumo match ends or shrinks according to how many remain.
void GameManager::OnNetworkPlayerLeave(const net::PlayerInfo& p) {
    net::Network* n = network();
    if (!n->isHosting()) return;
    log::debug("a player left; this device {} host by it", thisPlayerWasClient ? "became" : "was already");
    int remaining = static_cast<int>(n->players().size());
    currentConnectedPlayerCount = remaining;
    bool full = gameReaytoStart || handshakeSeen;
    if (!full && !thisPlayerWasClient) {
        // Before the room was full: the leaver's seat is free again for the next joiner.
        int k = joinIndexOf(p.id);
        // Both lists lose the same index so that ids and names stay paired. Later joiners move
        // down one: if index 1 leaves, the player at index 2 becomes index 1. The first entry is
        // never erased.
        if (k > 0) {
            connectedPlayer_Ids.erase(connectedPlayer_Ids.begin() + k);
            connectedPlayerNames.erase(connectedPlayerNames.begin() + k);
        }
        return;
    }
    if (!full) {
        // The host left a room that was never full: nobody here can start it, so nobody waits.
        shared().lostConnection =
            "online.hostLeft";  // a text of the table: the menu shows it in its language
        Forfeit();
        return;
    }
    std::string game = settings().getString("gameType");
    if (game == "Run") {
        runLeave();
        return;
    }
    // Once a sumo match is over, a leave no longer changes its result or its player count.
    if (game != "Sumos" || sumoGameOver) return;
    if (remaining == 1 && playerCount >= 2 && playerCount <= kSeats) {
        // Alone: he who stayed wins.
        net()->send("_scoredInfoUpdate_JustText", Target::All, {clientLocalColor, n->playerName()});
        // The banner call goes out before this one because the end panel takes the winner's name
        // from lastBannerText.
        net()->send("sumoGameEnd", Target::All, {clientLocalColor});
        // If the countdown has not yet led into play, it is stopped so that it does not run on
        // behind the end of the match.
        if (!GAMESTARTED_) net()->send("_StartGameMultiFullGOAll_Stop", Target::All);
        return;
    }
    if (playerCount > remaining && remaining >= 2) {
        // The match shrinks; those who stayed keep their seats, ids and names.
        playerCount = remaining;
        // The list length sent is the old one, not the new player count. If one of four leaves,
        // playerCount becomes 3 while four ids and names are still pushed, which keeps everyone's
        // index unchanged.
        pushLists(static_cast<int>(std::min<std::size_t>(connectedPlayer_Ids.size(), kSeats)));
        net()->send("OnUpdateClientData", Target::Others, {playerCount});
    }
}

void GameManager::OnNetworkLeaveChannel(int) {
    log::info("left the online room");
    settings().setInt("isMultiplayer_", 0);
    settings().setInt("channelListUpdateAllowed", 1);
    LoadMenu();
}

// A connection that drops during an online game: the menu says so when it opens.
void GameManager::OnNetworkConnectionLost(const std::string& why) {
    // Without a reason there is nothing to tell, and in the menu scene there is no game to leave.
    if (why.empty() || object().scene().name() == kMenuScene) return;
    shared().lostConnection = net::cleanText(why, net::kMaxTextChars);
    settings().setInt("isMultiplayer_", 0);
    LoadMenu();
}

// Leaves a finished match by way of a fade. The settings are written before the room is left, and
// the menu is loaded even when there is no network or room.
void GameManager::endGameZuq() {
    net::Network* n = network();
    if (playerCount < 2 || playerCount > kSeats) return;
    settings().setInt("zuqReturnMenu51_", 1);
    settings().setInt("isMultiplayer_", 0);
    settings().setInt("channelListUpdateAllowed", 1);
    if (n && n->isInRoom()) n->leaveRoom();
    startRoutine("LoadMenuZuq_", LoadMenuZuq_());
}

Routine GameManager::LoadMenuZuq_() {
    if (Object* fade = object().scene().find("blackFadeEffect")) {
        fade->setActive(true);
        ui::fade(*fade, 1, 0.25f);
    }
    // The wait is twice the length of the fade, so the screen is fully dark before the scene
    // changes. Without a fade object the wait still runs.
    co_await waitSeconds(0.5);
    LoadMenu();
}

// Leaves at once, without the fade of endGameZuq. Outside a room it does nothing at all, so the
// menu is not loaded either.
void GameManager::Forfeit() {
    net::Network* n = network();
    if (!n || !n->isInRoom()) return;
    n->leaveRoom();
    settings().setInt("isMultiplayer_", 0);
    settings().setInt("channelListUpdateAllowed", 1);
    LoadMenu();
}

void GameManager::LoadMenu() {
    shared().gameType = GameType::None;
    // This also ends any slow motion: sumoGameEndNum may have lowered the scale, and a departure
    // before showEndPanel would otherwise carry it into the menu.
    time().timeScale = 1.4f;
    // The shared pointer is cleared only if it still points here, so a manager that has since
    // taken its place stays registered.
    if (shared().mInstance == this) shared().mInstance = nullptr;
    if (engine().scenes().find(kMenuScene)) engine().loadScene(kMenuScene);
}

}  // namespace qb::online
