// The run seat online: the owner reads its taps, flips its gravity and drives its
// runner; only the host judges the lines and the boost pads, for both runners.
#include "partygames/run_controller.h"
#include "platform/core/engine.h"
#include "platform/net/network.h"
#include "platform/net/network_object.h"
#include "platform/physics/constant_force.h"
#include "platform/settings/settings.h"

namespace qb::party {
namespace {
using net::Call;
using net::From;
using net::Target;
using net::ValueType;
const char* const kColors[] = {"Blue", "Red", "Green", "Yellow"};
}  // namespace

bool RunController::online() const { return settings().getInt("isMultiplayer_") == 1; }

int RunController::seatIndex() const { return onlineSeat("Run"); }

void RunController::onlineFirstFrame() {
    if (Object* game = find("Game")) GManager = game->get<OnlineMatch>();
    int k = seatIndex();
    if (k < 0) return;
    thisPlayerColor = kColors[k];
    if (GManager) GManager->registerRunner(k, *this);
}

void RunController::bindOnlineCalls() {
    auto* no = object().get<net::NetworkObject>();
    if (!no) return;
    // The owner's copy after a tap: the others' copy jumps there and turns to its side.
    no->on("sendDataToOtherPlayersMove", {ValueType::Vector, ValueType::Bool}, From::Owner,
           [this](const Call& c) {
               if (GManager) GManager->playGameClick();
               object().setPosition(c.v(0));
               rotateDirection = c.b(1);
               turnFigure(rotateDirection);
           });
    // The host's positions of both runners; the copies already follow the body sync.
    no->on("sendDataToOtherPlayersRunObjsSync",
           {ValueType::Vector, ValueType::Vector, ValueType::Vector, ValueType::Vector}, From::Host,
           [](const Call&) {});
    no->on("stopTankRFC", {ValueType::Text}, From::Host, [this](const Call& c) {
        OnlineMatch* gm = GManager.get();
        int k = seatIndexOf(c.s(0));
        if (!gm || gm->playerCount != 2 || k < 0 || k > 1) return;
        RunController* r = gm->runners[static_cast<std::size_t>(k)].get();
        if (!r) return;
        r->runActive = false;
        if (r->gravityForce) r->gravityForce->setEnabled(false);
        r->startRunGame = false;
        r->stillBody();
    });
    no->on("takeBoost", {ValueType::Text}, From::Host, [this](const Call& c) {
        OnlineMatch* gm = GManager.get();
        int k = seatIndexOf(c.s(0));
        // The pad speeds up the runner that carried the call, on the device that drives it.
        if (gm && gm->playerCount == 2 && k == seatIndex() && k <= 1 && ownedHere()) boost();
        playEffect(boostSound);
    });
}

void RunController::onlineTap() {
    OnlineMatch* gm = GManager.get();
    if (!gm || !ownedHere() || !gm->GAMESTARTED_ || gm->playerCount != 2 || gm->runGameOver) return;
    RunController* blue = gm->runners[0].get();
    RunController* red = gm->runners[1].get();
    if (!blue || !red) return;
    moveTank_2();
    auto* no = object().get<net::NetworkObject>();
    if (!no) return;
    no->send("sendDataToOtherPlayersMove", Target::Others, {object().position(), rotateDirection});
    net::Network* n = engine().findSystem<net::Network>();
    if (n && n->isHosting())
        no->send("sendDataToOtherPlayersRunObjsSync", Target::Others,
                 {blue->object().position(), red->object().position(), Vec3(0), Vec3(0)});
}

// The host's judgement of a line or a pad that this runner's copy touched.
void RunController::onlineTrigger(const std::string& name) {
    OnlineMatch* gm = GManager.get();
    net::Network* n = engine().findSystem<net::Network>();
    int me = seatIndex();
    if (!gm || !n || !n->isHosting() || !runActive || me < 0 || me > 1) return;
    auto* no = object().get<net::NetworkObject>();
    RunController* blue = gm->runners[0].get();
    RunController* red = gm->runners[1].get();
    if (name == kDeadTrigger) {
        if (gm->playerCount != 2 || gm->runGameOver || !blue || !red || !blue->runActive || !red->runActive)
            return;
        runActive = false;
        no->send("stopTankRFC", Target::All, {std::string(kColors[me])});
        gm->net()->send("runGameEnd", Target::All, {std::string(kColors[1 - me])});
        return;
    }
    if (name == kWinTrigger && !gm->runGameInstaWin) {
        gm->runGameInstaWin = true;
        gm->runGameInstaWinName = kColors[me];
        return;
    }
    if (name == kBoostPad && !gm->runGameOver) no->send("takeBoost", Target::All, {std::string(kColors[me])});
}

}  // namespace qb::party
