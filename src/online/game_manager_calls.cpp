// The remote calls of the object "Game": who may send each, and what it does.
#include "online/game_manager.h"
#include "online/ui_chat.h"
#include "partygames/collider_display_text.h"
#include "partygames/sumo_controller.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/net/network.h"
#include "platform/net/network_object.h"
#include "platform/settings/settings.h"
#include "platform/ui/widget_access.h"

namespace qb::online {
namespace {
using net::Call;
using net::From;
using net::Target;
using net::ValueType;
constexpr ValueType I = ValueType::Int, F = ValueType::Float, T = ValueType::Text;
}  // namespace

void GameManager::bindCalls() {
    net::NetworkObject* no = net();
    // Stopping here also skips bindRematchCalls and bindRunCalls at the end, which use net()
    // without testing it themselves.
    if (!no) return;
    no->on("OnWelcome", {F, F, T, I}, From::Host, [this](const Call& c) {
        int count = c.i(3);
        // The arguments are game time, time limit, seat colour and player count. Everything is
        // checked before anything is stored, so a call with an unknown colour or a count outside 0
        // to kSeats leaves the clock, colour and count as they were.
        if (seatIndexOf(c.s(2)) < 0 || count < 0 || count > kSeats) return;
        shared().timeLimit = c.f(1);
        shared().gameTime = c.f(0);
        clientLocalColor = c.s(2);
        playerCount = count;
    });
    // A signature has a fixed length, so each list length from 2 to kSeats gets a call of its own.
    // For count = 3 it holds 1 + 3 + 3 = 7 values: the number connected at index 0, the ids at 1
    // to 3 and the names at 4 to 6.
    for (int count = 2; count <= kSeats; ++count) {
        std::vector<ValueType> sig{I};
        for (int k = 0; k < count; ++k) sig.push_back(I);
        for (int k = 0; k < count; ++k) sig.push_back(T);
        no->on("setServerPlayerDataForClients_P" + std::to_string(count), sig, From::Host,
               [this, count](const Call& c) {
                   if (isHosting) return;
                   // The number connected travels apart from the list length, so the two may
                   // differ. Only n needs a range check, since count is fixed by the name of the
                   // call.
                   int n = c.i(0);
                   if (n < 1 || n > kSeats) return;
                   currentConnectedPlayerCount = n;
                   connectedPlayer_Ids.clear();
                   connectedPlayerNames.clear();
                   for (int k = 0; k < count; ++k) connectedPlayer_Ids.push_back(c.i(1 + k));
                   for (int k = 0; k < count; ++k) connectedPlayerNames.push_back(c.s(1 + count + k));
                   // OnNetworkPlayerLeave reads this after a change of host, to tell a device that
                   // has just become host from one that was host already.
                   thisPlayerWasClient = true;
               });
    }
    no->on("OnUpdateClientData", {I}, From::Host, [this](const Call& c) {
        // The host has already lowered its own playerCount when it sends this after a leave, so
        // only the clients take the value.
        if (!isHosting && c.i(0) >= 1 && c.i(0) <= kSeats) playerCount = c.i(0);
    });
    no->on("SetTime", {F}, From::Host, [](const Call& c) { shared().gameTime = c.f(0); });
    const char* const seats[] = {"Blue", "Red", "Green", "Yellow"};
    // The same k names both the call and the template: k = 1 with "Run" binds
    // "createRedRunPlayer", which makes "Run_2_Multiplayer". The lambda may keep the pointer in
    // game after the loop because it points to a string literal.
    for (int k = 0; k < kSeats; ++k)
        for (const char* game : {"Sumo", "Run"})
            no->on(fmt::format("create{}{}Player", seats[k], game), {}, From::Host,
                   [this, k, game](const Call&) {
                       createPlayer(fmt::format("{}_{}_Multiplayer", game, k + 1));
                   });
    no->on("_StartGame321FuncAll", {}, From::Host,
           [this](const Call&) { startRoutine("_startGame321ReadyNum", _startGame321ReadyNum()); });
    // A name is matched to its join index by the id of its sender.
    no->on("collectConnectedPlayerDataHost", {T}, From::Anyone, [this](const Call& c) {
        if (!isHosting) return;
        int k = joinIndexOf(c.sender);
        // Index 0 is refused along with senders that are not in the list, so a call can rename
        // only the entries after the first.
        if (k <= 0) return;
        connectedPlayerNames[static_cast<std::size_t>(k)] = net::cleanText(c.s(0), net::kMaxNameChars);
        // The clients' copies follow, so that every device holds every name before GO.
        if (currentConnectedPlayerCount >= 2) pushLists(currentConnectedPlayerCount);
        log::debug("Host right now collecting a username = {}",
                   connectedPlayerNames[static_cast<std::size_t>(k)]);
    });
    no->on("collectStateReadyDataToHost", {I}, From::Anyone, [this](const Call& c) {
        if (!isHosting || c.i(0) != c.sender) return;  // an id inside a call must be its sender's
        int k = joinIndexOf(c.i(0));
        // Index 0 is not a client's, and an index at or past playerCount has no part in this
        // match. With playerCount = 2 only index 1 can be marked ready.
        if (k < 1 || k >= playerCount) return;
        readyPass[static_cast<std::size_t>(k)] = true;
        static const char* const kClients[] = {"", "Red", "Green", "Yellow"};
        log::debug("host gets a ready state from {} Client + Id = {}", kClients[k], c.i(0));
    });
    no->on("_StartGameMultiFullGOAll", {}, From::Host, [this](const Call&) {
        startRoutine("_StartGameMultiFullGOAllNum", _StartGameMultiFullGOAllNum(false));
    });
    // The countdown may be cut off at any step, so all five of its objects are switched off,
    // whichever of them was showing.
    no->on("_StartGameMultiFullGOAll_Stop", {}, From::Host, [this](const Call&) {
        stopRoutine("_StartGameMultiFullGOAllNum");
        for (Object* o : {StarterTimer.get(), StarterTimer_.get(), StarterTimer__.get(), StarterTimerGO.get(),
                          StarterShadow.get()})
            if (o) o->setActive(false);
    });
    no->on("createHudTexts", {T, T, T, T}, From::Host, [this](const Call& c) {
        log::debug("Trying create hud texts = {} - {} - {} - {}", c.s(0), c.s(1), c.s(2), c.s(3));
        // Text k belongs to seat k. The call carries four texts whatever the size of the match, so
        // playerCount decides how many are used, and a seat without a controller or a text display
        // is passed over.
        for (int k = 0; k < playerCount && k < kSeats; ++k) {
            party::SumoController* sumo = sumos[static_cast<std::size_t>(k)].get();
            if (!sumo) continue;
            if (auto* hud = sumo->object().getInChildren<party::ColliderDisplayText>())
                hud->createHudTextZuq(c.s(static_cast<std::size_t>(k)), seatColor(k).vec());
        }
    });
    no->on("_scoredInfoUpdate", {T, T}, From::Host,
           [this](const Call& c) { _scoredInfoUpdate(c.s(0), c.s(1)); });
    // This sets the banner's colour and text without the slide that _scoredInfoUpdate starts. The
    // text is kept even when there is no label, because sumoGameEndNum later shows lastBannerText
    // as the winner's name.
    no->on("_scoredInfoUpdate_JustText", {T, T}, From::Host, [this](const Call& c) {
        int k = seatIndexOf(c.s(0));
        if (k >= 0 && scoredInfoLabel) ui::setTint(*scoredInfoLabel, seatColor(k));
        lastBannerText = c.s(1);
        if (scoredInfoLabel) ui::setText(*scoredInfoLabel, c.s(1));
    });
    no->on("sumoGameRoundEnd", {T}, From::Host, [this](const Call& c) { sumoGameRoundEnd(c.s(0)); });
    no->on("createHudTextsHumiliate", {T, T}, From::Host, [this](const Call& c) {
        int k = seatIndexOf(c.s(0));
        if (k < 0 || k >= playerCount) return;
        if (party::SumoController* sumo = sumos[static_cast<std::size_t>(k)].get())
            if (auto* hud = sumo->object().getInChildren<party::ColliderDisplayText>())
                hud->createHudTextZuqHumiliate(c.s(1), Vec4(1));
    });
    no->on("createTauntHudTexts", {T, T, I, I}, From::Anyone, [this](const Call& c) {
        // In the test below, the comparison with the list's size comes before the lookup of the
        // id, so the index is in range by the time it is used.
        int k = seatIndexOf(c.s(0));
        // Only the taunter's own seat may taunt.
        if (k < 0 || k >= static_cast<int>(connectedPlayer_Ids.size()) ||
            (isHosting && connectedPlayer_Ids[static_cast<std::size_t>(k)] != c.sender))
            return;
        party::SumoController* sumo = sumos[static_cast<std::size_t>(k)].get();
        if (!sumo) return;
        if (auto* hud = sumo->object().getInChildren<party::ColliderDisplayText>())
            hud->createHudTextZuqHumiliate(c.s(1), Vec4(1, 1, 0, 1));
        // Every kind except 1 picks the laughs here, but the test below plays a sound for 0 and 1
        // only. The text is already up by then, so a bad kind or index costs just the sound. With
        // an empty clip list index 0 fails too, as 0 < 0 is false.
        const std::vector<Clip>& clips = c.i(2) == 1 ? taunt_Angry : taunt_Laugh;
        int sound = c.i(3);
        if ((c.i(2) == 0 || c.i(2) == 1) && sound >= 0 && sound < static_cast<int>(clips.size()))
            playOne(clips[static_cast<std::size_t>(sound)]);
    });
    // Any member may send this; rearmPending_ lets only the first one after a round's end take
    // effect.
    no->on("resetNextRoundStates", {}, From::Anyone, [this](const Call&) { resetNextRoundStates(); });
    no->on("sumoGameEnd", {T}, From::Host, [this](const Call& c) { sumoGameEnd(c.s(0)); });
    no->on("OnEndGame", {}, From::Host, [this](const Call&) { LoadMenu(); });
    no->on("info_ServerLogBar", {T}, From::Host,
           [](const Call& c) { UIChat::Add(net::cleanText(c.s(0), net::kMaxTextChars)); });
    bindRematchCalls();
    bindRunCalls();
}

}  // namespace qb::online
