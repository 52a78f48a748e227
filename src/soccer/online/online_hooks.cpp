/*
 * Connects the match controller to the online code through the functions in its onlineHooks.
 * attachOnline() fills them, and most simply forward to a MainScript method. The back key has two
 * hooks of its own, one for the registration panel and one for the other online panels; both
 * report whether a panel holds the key and act only when it is pressed.
 */
#include "soccer/online/online_hooks.h"

#include <functional>

#include "platform/core/log.h"
#include "soccer/match/main_script.h"
#include "soccer/online/api_class.h"
#include "soccer/online/global_world_cup.h"
#include "soccer/online/kelupa_ads.h"

namespace qb::soccer {
namespace {

// With esc false this only asks: true means the panel is up, and nothing is closed.
bool registerBackKey(MainScript& m, bool esc) {
    if (!m.firstRegistertoMultiplayer) return false;
    if (esc) {
        m.firstRegisterClose();
        log::debug("firstRegistertoMultiplayer");
    }
    return true;
}

bool onlineBackKey(MainScript& m, bool esc) {
    Object* advertObject = m.find("HouseAdvert");
    auto* ads = advertObject ? advertObject->get<kelupa_ads>() : nullptr;
    Object* cupObject = m.find("WorldCup");
    auto* cup = cupObject ? cupObject->get<globalWorldCup>() : nullptr;
    struct Row {
        bool holds;
        std::function<void()> act;
    };
    // The order is the priority. With the advert over the multiplayer menu, the first press closes
    // the advert and the second the menu. The states are read before an action runs, so one press
    // closes one panel.
    const Row rows[] = {
        {ads && ads->advertOpenFlag, [&] { ads->reklamKapa(); }},
        {m.leaderBoardFullFlag, [&] { m.leaderBoardFullMenuOut(); }},
        {m.multiRematchRequestFlag, [&] { m.RematchRequestMenuOut(); }},
        {m.noOpponentOpenFlag, [&] { m.noOpponentClose(); }},
        {m.multiplayerOpenFlag, [&] { m.MuliplayerMenuOut(); }},
        {m.connectionErrorOpenFlag, [&] { m.connectionErrorFirstOut(); }},
        {m.firstconnectionErrorOpenFlag, [&] { m.firstconnectionErrorFirstOut(); }},
        {m.serverErrorOccurred, [&] { m.serverErrorOccurredFirstOut(); }},
        {m.joinRoomFlag, [&] { m.openRoomsButtonOut(); }},
        {m.areyousureexitPanel, [&] { m.areyousureexitButtonOut(); }},
        {m.inBigLeaderBoardFlag, [&] { m.openBigLeaderBoardButtonOut(); }},
        {m.inMultiOppSearching, [] {}},  // the search panel stays
        {cup && cup->worldCupOpenFlag, [&] { cup->closeWorldCupPanel(); }},
    };
    for (const Row& row : rows) {
        if (!row.holds) continue;
        if (esc) row.act();
        // Also for the search row, whose empty action swallows the key.
        return true;
    }
    return false;
}

}  // namespace

void attachOnline(MainScript& m) {
    // The hooks are stored in the object they point to, so that object must not be copied or moved
    // afterwards.
    MainScript* ms = &m;
    MainScript::OnlineHooks& h = m.onlineHooks;
    h.matchEnd = [ms](int winnerTeam) { ms->MultiEnds_InFunction(winnerTeam); };
    h.leaveQuestion = [ms] { ms->areyousureexitButtonIn(); };
    h.leagueResult = [ms] { ms->postLeagueResult(); };
    h.advertCheck = [ms] { ms->runAdvertCheck(); };
    h.startMatch = [ms] { ms->startOnlineMatch(); };
    h.forgetOpponents = [ms] {
        if (ApiClass_* api = apiOf(*ms))
            for (auto* list : {&api->opponentName, &api->opponentId, &api->opponentScores})
                for (int i = 0; i < ApiClass_::kCandidateSlots && i < static_cast<int>(list->size()); ++i)
                    (*list)[i].clear();
    };
    h.registerBackKey = [ms](bool esc) { return registerBackKey(*ms, esc); };
    h.backKey = [ms](bool esc) { return onlineBackKey(*ms, esc); };
}

}  // namespace qb::soccer
