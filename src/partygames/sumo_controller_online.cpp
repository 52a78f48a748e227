// The sumo seat online: the owner reads its presses and tells the others; every
// device moves the copies from the last state heard; only the host judges falls.
#include "partygames/sumo_controller.h"
#include "platform/core/engine.h"
#include "platform/net/body_sync.h"
#include "platform/net/network.h"
#include "platform/net/network_object.h"
#include "platform/physics/colliders.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/animator.h"
#include "platform/settings/settings.h"

namespace qb::party {
namespace {
using net::Call;
using net::From;
using net::Target;
using net::ValueType;
constexpr float kWalkSpeedParameter = 0.6f;
constexpr double kResetDelay = 1;
const char* const kColors[] = {"Blue", "Red", "Green", "Yellow"};
// The seat sets that the judgement takes, first registered first.
constexpr int kPairs[][2] = {{0, 1}, {0, 2}, {0, 3}, {1, 2}, {1, 3}, {2, 3}};
constexpr int kTriples[][3] = {{0, 1, 2}, {0, 1, 3}, {1, 2, 3}};
}  // namespace

int SumoController::seatIndex() const { return onlineSeat("Sumo"); }

// Null while no match is known, for a colour that has no index, and for a seat nobody registered.
SumoController* SumoController::seatOf(const std::string& color) const {
    OnlineMatch* gm = GManager.get();
    int k = seatIndexOf(color);
    return gm && k >= 0 ? gm->sumos[static_cast<std::size_t>(k)].get() : nullptr;
}

// The object's name decides both the place in the match's seats and the colour. A name that gives
// no seat keeps the colour it had and is not registered.
void SumoController::onlineFirstFrame() {
    if (Object* game = find("Game")) GManager = game->get<OnlineMatch>();
    int k = seatIndex();
    if (GManager && k >= 0) GManager->registerSumo(k, *this);
    thisPlayerColor = k >= 0 ? kColors[k] : thisPlayerColor;
}

void SumoController::bindOnlineCalls() {
    auto* no = object().get<net::NetworkObject>();
    if (!no) return;
    // Builds the handler for both state calls. Which call arrived decides between running and
    // idle; the text that travels with it is not read.
    auto state = [this](bool running) {
        return [this, running](const Call& c) {
            // Taking over the sender's heading wipes out the drift that builds up while each
            // device turns its copy by itself.
            object().setRotation(glm::normalize(c.q(0)));
            lastStatementMove = running ? "Running" : "Idle";
            rotateDirection = c.b(2);
            rotateAvailable = c.b(3);
            setSpeedParameter(running ? kWalkSpeedParameter : 0);
            // A fallen wrestler is kinematic, so its velocities are left alone.
            if (!running && m_Rigidbody && !m_Rigidbody->isKinematic()) {
                m_Rigidbody->setVelocity(Vec3(0));
                m_Rigidbody->setAngularVelocity(Vec3(0));
            }
        };
    };
    // Rotation, state text, rotateDirection, rotateAvailable: onlinePress, onlineRelease and the
    // stop in judgeFall must send these four in this order, because the handler reads them by
    // position.
    std::vector<ValueType> sig{ValueType::Rotation, ValueType::Text, ValueType::Bool, ValueType::Bool};
    no->on("sendDataToOtherPlayersMove", sig, From::Owner, state(true));
    // The owner stops its wrestler; the host stops one that fell.
    no->on("sendDataToOtherPlayersStop", sig, From::Anyone, [this, no, state](const Call& c) {
        net::Network* n = engine().findSystem<net::Network>();
        // With no network system only the owner's call is accepted.
        if (c.sender != no->owner() && (!n || c.sender != n->hostId())) return;
        state(false)(c);
    });
    no->on("DestroyTankRFC", {ValueType::Text}, From::Host,
           [this](const Call& c) { DestroyTankRFC(c.s(0)); });
    // The colour picks the seat to reset, so the call may arrive on another wrestler's object.
    // judgeFall relies on this and sends the resets for several seats through the faller.
    no->on("resetSumoPlayerRFC", {ValueType::Text}, From::Host,
           [this](const Call& c) { startRoutine("resetSumoPlayerRFCNum", resetSumoPlayerRFCNum(c.s(0))); });
}

void SumoController::onlinePhysicsStep() {
    if (!sumoActive || !m_Rigidbody || m_Rigidbody->isKinematic()) return;
    RigidBody& body = *m_Rigidbody;
    bool mine = ownedHere();
    // The owner follows its own flag, a copy the last state it heard. After a reset that state is
    // empty, so a copy doesn't spin until its owner's next message.
    bool spin = mine ? rotateAvailable : lastStatementMove == "Idle";
    if (spin) {
        Quat q = eulerDegrees(SumoRotationSpeed * Time::kPhysicsStep);
        body.moveRotation(body.rotation() * (rotateDirection ? q : glm::inverse(q)));
        // Only the owner sets the walk parameter here; copies got theirs from the state handler.
        if (mine) setSpeedParameter(0);
    }
    if (!rotateAvailable) {
        body.addForce(object().forward() * SumoForwardSpeed, ForceMode::Force);
        if (mine) setSpeedParameter(kWalkSpeedParameter);
    }
}

void SumoController::onlinePress() {
    OnlineMatch* gm = GManager.get();
    if (!gm || !gm->GAMESTARTED_ || gm->sumoGameOver || !ownedHere()) return;
    // With two players the match's flag also blocks presses once a fall has been judged on this
    // device, even for the wrestler that is still standing.
    if (gm->playerCount == 2 ? !gm->canAnySumoDie_2 : !sumoActive) return;
    if (!sumoActive) return;
    gm->clickTutorialDone(thisPlayerColor);
    rotateAvailable = false;
    rotateDirection = !rotateDirection;
    gm->playGameClick();
    startRoutine("TankMoveSound", TankMoveSound());
    // Sent after the flags have changed, so the others receive the new direction. The owner has
    // already applied it and is left out.
    if (auto* no = object().get<net::NetworkObject>())
        no->send("sendDataToOtherPlayersMove", Target::Others,
                 {object().rotation(), std::string("Running"), rotateDirection, rotateAvailable});
}

void SumoController::onlineRelease() {
    OnlineMatch* gm = GManager.get();
    if (!gm || !gm->GAMESTARTED_ || gm->sumoGameOver || !ownedHere()) return;
    // Runs before the send, so that a living wrestler's message carries rotateAvailable as true.
    stopTank();
    if (auto* no = object().get<net::NetworkObject>())
        no->send("sendDataToOtherPlayersStop", Target::Others,
                 {object().rotation(), std::string("Idle"), rotateDirection, rotateAvailable});
}

// Puts the named seat out on this device. The undoing is split: resetSumoPlayerRFCNum brings back
// the figure, the arrow and a moving body, rearmOnline the collider, the spring-follow and
// sumoActive.
void SumoController::DestroyTankRFC(const std::string& deadPlayer) {
    OnlineMatch* gm = GManager.get();
    if (!gm || gm->playerCount < 2 || gm->playerCount > 4) return;
    SumoController* s = seatOf(deadPlayer);
    if (!s) return;
    s->sumoActive = false;
    if (s->a) s->a->setBool("Death_b", true);
    if (Collider* body = s->bodyCollider()) body->setEnabled(false);
    // A kinematic body takes no forces, and onlinePhysicsStep skips it too.
    if (s->m_Rigidbody) s->m_Rigidbody->setKinematic(true);
    s->playEffect(hitHurtSound, 2);
    if (s->deathParticleFX) s->deathParticleFX->setActive(true);
    if (s->arrowIndicatorObj) s->arrowIndicatorObj->setActive(false);
    if (Object* fig = s->lastCreatedDummySumo.get())
        if (auto* follow = fig->get<net::SpringFollow>()) follow->setEnabled(false);
    gm->failIndicatorPlayer(s->thisPlayerColor);
    gm->ShakeCam();
}

// Leaves the kinematic flag alone, since resetSumoPlayerRFCNum has its own step for that.
void SumoController::rearmOnline() {
    if (Collider* body = bodyCollider()) body->setEnabled(true);
    rotateAvailable = true;
    sumoActive = true;
    if (Object* fig = lastCreatedDummySumo.get())
        if (auto* follow = fig->get<net::SpringFollow>()) follow->setEnabled(true);
}

// Only the host judges, on whichever copy left the ring.
void SumoController::judgeFall() {
    OnlineMatch* gm = GManager.get();
    net::Network* n = engine().findSystem<net::Network>();
    if (!gm || !n || !n->isHosting() || gm->sumoGameOver) return;
    int me = seatIndex();
    auto seat = [&](int k) { return gm->sumos[static_cast<std::size_t>(k)].get(); };
    auto* faller = object().get<net::NetworkObject>();
    if (!faller || me < 0) return;
    auto game = gm->net();
    // Goes out in the owner's place; the stop handler accepts it because it comes from the host.
    auto stop = [&] {
        faller->send("sendDataToOtherPlayersStop", Target::Others,
                     {object().rotation(), std::string("Idle"), rotateDirection, rotateAvailable});
    };
    int P = gm->playerCount;
    if (P == 2) {
        if (!gm->canAnySumoDie_2) return;
        // The two players may sit in any two seats, and the first pair with both seats filled
        // decides. With seats 1 and 3 taken, the four pairs before {1, 3} are skipped; if 3 falls,
        // other is 1 and Red scores.
        for (const auto& pair : kPairs) {
            if (!seat(pair[0]) || !seat(pair[1])) continue;
            if (!seat(pair[0])->sumoActive || !seat(pair[1])->sumoActive || (me != pair[0] && me != pair[1]))
                return;
            int other = me == pair[0] ? pair[1] : pair[0];
            // Set here at once, without waiting for DestroyTankRFC to come round.
            sumoActive = false;
            faller->send("DestroyTankRFC", Target::All, {std::string(kColors[me])});
            faller->send("resetSumoPlayerRFC", Target::All, {std::string(kColors[pair[0]])});
            faller->send("resetSumoPlayerRFC", Target::All, {std::string(kColors[pair[1]])});
            // Closes the round: if the winner leaves the ring too, judgeFall returns at the top of
            // this branch.
            gm->canAnySumoDie_2 = false;
            stop();
            int winnerIndex = gm->joinIndexOf(seat(other)->object().get<net::NetworkObject>()->owner());
            game->send("_scoredInfoUpdate", Target::All,
                       {std::string(kColors[other]), gm->nameOfSeat(winnerIndex)});
            game->send("sumoGameRoundEnd", Target::All, {std::string(kColors[other])});
            return;
        }
        return;
    }
    if (P != 3 && P != 4) return;
    std::vector<int> set;
    if (P == 4) {
        for (int k = 0; k < 4; ++k)
            if (!seat(k)) return;
        set = {0, 1, 2, 3};
    } else {
        for (const auto& t : kTriples)
            if (seat(t[0]) && seat(t[1]) && seat(t[2])) {
                set = {t[0], t[1], t[2]};
                break;
            }
    }
    if (set.empty()) return;
    bool anyAlive = false;
    for (int k : set) anyAlive = anyAlive || seat(k)->sumoActive;
    if (!anyAlive) return;
    bool inSet = std::find(set.begin(), set.end(), me) != set.end();
    // canAnySumoDie_3 holds one flag a seat, true while that seat can still lose this round, so a
    // second leave by the same wrestler changes nothing.
    if (inSet && sumoActive && gm->canAnySumoDie_3[static_cast<std::size_t>(me)]) {
        sumoActive = false;
        faller->send("DestroyTankRFC", Target::All, {std::string(kColors[me])});
        gm->canAnySumoDie_3[static_cast<std::size_t>(me)] = false;
        stop();
    }
    // The round ends when a single flag is left. With four players and seats 0 and 2 already out,
    // a fall of 3 leaves only seat 1: count is 1 and Red scores. After a first fall count is 3 and
    // play goes on.
    int standing = -1, count = 0;
    for (int k : set)
        if (gm->canAnySumoDie_3[static_cast<std::size_t>(k)]) {
            standing = k;
            ++count;
        }
    if (count != 1) return;
    int owner = seat(standing)->object().get<net::NetworkObject>()->owner();
    int i = gm->joinIndexOf(owner);
    if (i < 0) return;
    game->send("_scoredInfoUpdate", Target::All, {std::string(kColors[standing]), gm->nameOfSeat(i)});
    game->send("sumoGameRoundEnd", Target::All, {std::string(kColors[standing])});
    // Clearing the winner's flag brings the count to 0, so a later leave can't score the same
    // round again.
    gm->canAnySumoDie_3[static_cast<std::size_t>(standing)] = false;
    for (int k : set) faller->send("resetSumoPlayerRFC", Target::All, {std::string(kColors[k])});
}

// The colour is taken by value because the routine outlives the call that started it; a reference
// could dangle after the first wait.
Routine SumoController::resetSumoPlayerRFCNum(std::string color) {
    co_await waitSeconds(kResetDelay);
    OnlineMatch* gm = GManager.get();
    if (!gm || gm->playerCount < 2 || gm->playerCount > 4) co_return;
    if (SumoController* s = seatOf(color)) {
        // The old figure goes before buildFigure makes the new one, so the seat doesn't end up
        // with two.
        if (Object* old = s->lastCreatedDummySumo.get()) old->scene().destroy(*old);
        s->buildFigure();
        if (s->deathParticleFX) s->deathParticleFX->setActive(false);
        if (s->arrowIndicatorObj) s->arrowIndicatorObj->setActive(true);
        if (s->m_Rigidbody) {
            // Made dynamic again first, then stilled, so that no speed from the last round carries
            // over.
            s->m_Rigidbody->setKinematic(false);
            s->m_Rigidbody->setVelocity(Vec3(0));
            s->m_Rigidbody->setAngularVelocity(Vec3(0));
        }
        s->object().setPosition(s->SumoStartPosition);
        s->object().setRotation(s->SumoStartRotation);
        // Forgets the last round's state, or a copy that last heard "Idle" would start spinning
        // before its owner has sent anything.
        s->lastStatementMove.clear();
        if (auto* sync = s->object().get<net::RigidBodySync>()) {
            sync->forget();
            sync->sendNow();
        }
        gm->resetFailIndicatorPlayer(s->thisPlayerColor);
    }
    // Sent even when no seat has this colour, as long as the match is there with two to four
    // players.
    if (auto* game = gm->net()) game->send("resetNextRoundStates", Target::All);
}

}  // namespace qb::party
