/*
 * Spawns pickups at random intervals and runs the timed effect that each one sets off when the
 * ball touches it. powerUpGenerator copies a template chosen through the kind table;
 * powerUps_Taken notices the ball and calls take, which works out the teams from lastHit and
 * starts an effect routine. Effects form five families: ball, heads, jumps, freeze and goal. A
 * family runs one routine at a time, so a new effect stops the running one, and the team it served
 * is put back if the new one serves the other team. Each routine applies a value, waits, then
 * restores the normal one, while fullReset ends every family early.
 */
#include "soccer/match/power_ups.h"

#include "menu/effect_controller.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/physics/collider.h"
#include "platform/tween/tween.h"
#include "platform/ui/localization.h"
#include "soccer/match/main_script.h"
#include "soccer/match/player_controller.h"
#include "soccer/match/soccer_names.h"

namespace qb::soccer {
namespace {

// Absolute head scales, not factors on the current size: the normal head is 1, which is what the
// cancels and the routines' ends set.
constexpr float kHeadGrow = 2.5f, kHeadShrink = 0.5f;
constexpr double kBallBigSeconds = 10, kBallSmallSeconds = 5, kHeadSeconds = 10, kJumpSeconds = 7.5,
                 kFreezeSeconds = 3, kGoalTallerSeconds = 5, kGoalLowerSeconds = 7.5;
// The values matter: take finds the other side as 1 - own, and -1 stands for no team in the family
// fields.
constexpr int kRed = 0, kBlue = 1;

// A goal's scale and position: normal, lower, taller.
struct GoalShape {
    Vec3 scale, position;
};
// The rows are indexed by kNormal, kLower and kTaller, so their order must match. The height moves
// with the vertical scale at a ratio of about 0.64 (3.18 / 5, 1.83 / 2.88, 4.35 / 6.81), so a goal
// changes size while its part at height 0 stays there.
constexpr GoalShape kBlueGoalShapes[] = {{{4.34f, 5, 4.705307f}, {0, 3.18f, -10.5f}},
                                         {{4.34f, 2.881067f, 4.705307f}, {0, 1.83f, -10.5f}},
                                         {{4.34f, 6.812943f, 4.705307f}, {0, 4.35f, -10.5f}}};
// Same heights as the blue goal, but at the other end of the pitch and with a negative z scale,
// which mirrors the goal.
constexpr GoalShape kRedGoalShapes[] = {{{4.34f, 5, -4.705307f}, {0, 3.18f, 10.39f}},
                                        {{4.34f, 2.881067f, -4.705307f}, {0, 1.83f, 10.39f}},
                                        {{4.34f, 6.812943f, -4.705307f}, {0, 4.35f, 10.39f}}};
constexpr int kNormal = 0, kLower = 1, kTaller = 2;

const char* strikerOf(int team) { return team == kRed ? kRed2 : kBlue2; }
const char* keeperOf(int team) { return team == kRed ? kRed1 : kBlue1; }
}  // namespace

const std::array<PowerUpInfo, kPowerUpKinds>& powerUpTable() {
    // Row k describes templates[k] and dressedAt_[k], so the rows must keep the order of the
    // templates. Colour and index together pick out one row: yellow runs 0 to 1, red and green 0
    // to 5, and these counts must agree with the ranges drawn in powerUpGenerator.
    static const std::array<PowerUpInfo, kPowerUpKinds> t = {{
        {PowerUpKind::BallBigger, "YELLOWpowerupballBiggerObj", "yellow", 0, "soccer.powerUp.bigBall"},
        {PowerUpKind::BallSmaller, "YELLOWpowerupballSmallerObj", "yellow", 1, "soccer.powerUp.smallBall"},
        {PowerUpKind::JumpIncrease, "GREENpowerupPlayerJumpIncrease", "green", 0, "soccer.powerUp.highJumps"},
        {PowerUpKind::JumpDecrease, "REDpowerupPlayerJumpDecrease", "red", 0, "soccer.powerUp.lowJumps"},
        {PowerUpKind::OwnFreeze, "REDpowerupPlayerOwnFreeze", "red", 1, "soccer.powerUp.youFreeze"},
        {PowerUpKind::OppFreeze, "GREENpowerupPlayerOppFreeze", "green", 1, "soccer.powerUp.theyFreeze"},
        {PowerUpKind::OwnGoalLower, "GREENpowerupBasketOwnDecrease", "green", 2,
         "soccer.powerUp.yourGoalShrinks"},
        {PowerUpKind::OppGoalLower, "REDpowerupBasketOppDecrease", "red", 2,
         "soccer.powerUp.theirGoalShrinks"},
        {PowerUpKind::OppGoalTaller, "GREENpowerupBasketOppIncrease", "green", 3,
         "soccer.powerUp.theirGoalGrows"},
        {PowerUpKind::OwnGoalTaller, "REDpowerupBasketOwnIncrease", "red", 3, "soccer.powerUp.yourGoalGrows"},
        {PowerUpKind::HeadOppIncrease, "REDpowerupHeadOppIncrease", "red", 4, "soccer.powerUp.bigHeads"},
        {PowerUpKind::HeadOwnIncrease, "GREENpowerupHeadOwnIncrease", "green", 4, "soccer.powerUp.bigHeads"},
        {PowerUpKind::HeadOppDecrease, "GREENpowerupHeadOppDecrease", "green", 5,
         "soccer.powerUp.theirHeadsShrink"},
        {PowerUpKind::HeadOwnDecrease, "REDpowerupHeadOwnDecrease", "red", 5,
         "soccer.powerUp.yourHeadsShrink"},
    }};
    return t;
}

// Until a touch sets lastHit to "red" or "blue", take knows no side and only yellow pickups have
// an effect.
void powerUps_::onFirstFrame() { lastHit.clear(); }

// --- spawning ---

void powerUps_::startpowerUpSpawn() { startRoutine("powerUpGenerator", powerUpGenerator()); }

// Stops the generator before deleting, so that no new pickup follows the deletion. Effects already
// running go on; fullReset is what ends those. With the last draws back at -1, the next session's
// first draw is unrestricted.
void powerUps_::stoppowerUpSpawn() {
    stopRoutine("powerUpGenerator");
    deleteCurrentPowerUps();
    randYellowLast = randRedLast = randGreenLast = randlastSpawnLocation = -1;
    lastSpawnLocation = Vec3(0);
}

// Destroys the objects but leaves their entries in the list; powerUpGenerator sweeps those out
// after its next spawn.
void powerUps_::deleteCurrentPowerUps() {
    for (auto& p : currentPowerUpList)
        if (p) object().scene().destroy(*p);
}

// Draws until the value differs from the last one, so a colour's kind is not drawn twice running.
// A last of -1 accepts the first draw. The range must offer at least two values, or the loop could
// never end.
int powerUps_::drawAgain(int range, int last) {
    int v = random().range(0, range);
    while (last != -1 && v == last) v = random().range(0, range);
    return v;
}

Routine powerUps_::powerUpGenerator() {
    co_await waitSeconds(random().range(4.0f, 12.0f));
    Random& rnd = random();
    // Across the pitch the spot is fixed; only height and length vary. Lengths of -7 to 7 keep
    // pickups between the goals, which stand at about -10.5 and 10.4.
    SpawnLocation = {0.2f, rnd.range(1.0f, 7.0f), rnd.range(-7.0f, 7.0f)};
    lastSpawnLocation = SpawnLocation;
    // All three colours draw an index on every spawn, though only one is used. The remembered
    // value is therefore the last one drawn, which need not be the last one that appeared.
    randYellowLast = randYellow = drawAgain(2, randYellowLast);
    randRedLast = randRed = drawAgain(6, randRedLast);
    randGreenLast = randGreen = drawAgain(6, randGreenLast);
    int colour = rnd.range(0, 3);
    const char* word = colour == 0 ? "yellow" : colour == 1 ? "red" : "green";
    int index = colour == 0 ? randYellow : colour == 1 ? randRed : randGreen;
    for (size_t k = 0; k < powerUpTable().size(); ++k) {
        const PowerUpInfo& info = powerUpTable()[k];
        // An empty template slot is passed over: that round spawns nothing, and the generator
        // still carries on.
        if (std::string_view(info.colour) != word || info.index != index || !templates[k]) continue;
        // A badge says its effect in the language of the moment: it is drawn again after a change.
        unsigned texts = engine().system<Localization>().version();
        // The template is dressed, not the copy, so this must come before instantiate for the copy
        // to carry the current texts. Later copies reuse the look until the version changes.
        if (dressedAt_[k] != texts && dressTemplate) dressTemplate(*templates[k], k);
        dressedAt_[k] = texts;
        Object& copy = object().scene().instantiate(*templates[k], SpawnLocation, eulerDegrees(0, 0, 90));
        // The name is the key by which the pickup is recognised: powerUps_Taken passes it to take,
        // which compares it with the table.
        copy.setName(info.name);
        if (auto* fx = menu::effectController::find(engine())) fx->playPopInst();
        copy.setActive(true);
        currentPowerUpList.push_back(copy);
    }
    // Forget the entries whose objects are gone: the list would grow all match.
    std::erase_if(currentPowerUpList, [](const Ref<Object>& o) { return !o || o->destroyed(); });
    // Each run spawns at most one pickup and ends by starting the next under the same name, so
    // stopping that name ends the chain.
    startRoutine("powerUpGenerator", powerUpGenerator());
}

// --- the pickup ---

bool powerUps_::take(const std::string& colour, const std::string& kindName) {
    // Both colour and name must match a row. Without a match the result is false, and the caller
    // leaves the pickup in place.
    const PowerUpInfo* info = nullptr;
    for (const PowerUpInfo& i : powerUpTable())
        if (colour == i.colour && kindName == i.name) info = &i;
    if (!info) return false;
    // Maps the last touch to a team and its opponent: "red" gives own 0 and other 1, "blue" gives
    // own 1 and other 0, anything else gives -1 for both.
    int own = lastHit == "red" ? kRed : lastHit == "blue" ? kBlue : -1;
    int other = own == -1 ? -1 : 1 - own;
    // With no known side a red or green pickup has nobody to act on. It still counts as taken, so
    // it disappears without an effect.
    if (colour != "yellow" && own == -1) return true;
    switch (info->kind) {
        case PowerUpKind::BallBigger:
            ballBig();
            break;
        case PowerUpKind::BallSmaller:
            ballSmall();
            break;
        case PowerUpKind::JumpIncrease:
            PlayerJumpIncrease(own);
            break;
        case PowerUpKind::OppFreeze:
            PlayerFreeze(other);
            break;
        case PowerUpKind::OwnGoalLower:
            PlayerBasketDecrease(own);
            break;
        case PowerUpKind::OppGoalTaller:
            PlayerBasketIncrease(other);
            break;
        case PowerUpKind::HeadOwnIncrease:
            PlayerHeadIncrease(own);
            break;
        case PowerUpKind::HeadOppDecrease:
            PlayerHeadDecrease(other);
            break;
        case PowerUpKind::JumpDecrease:
            PlayerJumpDecrease(own);
            break;
        case PowerUpKind::OwnFreeze:
            PlayerFreeze(own);
            break;
        case PowerUpKind::OppGoalLower:
            PlayerBasketDecrease(other);
            break;
        case PowerUpKind::OwnGoalTaller:
            PlayerBasketIncrease(own);
            break;
        case PowerUpKind::HeadOppIncrease:
            PlayerHeadIncrease(own);
            break;
        case PowerUpKind::HeadOwnDecrease:
            PlayerHeadDecrease(own);
            break;
    }
    return true;
}

// The effects component is looked up on the ball itself, which is also why setBall can scale its
// own object.
void powerUps_Taken::onFirstFrame() {
    m = mainScriptOf(*this);
    if (Object* ball = find(kSoccerBall)) u = ball->get<powerUps_>();
}

// Only the ball triggers a pickup, and only while the match has power-ups switched on; players
// pass through without effect. The sound and puff come before take, so they play even when it
// refuses the pickup.
void powerUps_Taken::onTriggerEnter(Collider& other) {
    if (!m || !m->powerUps || other.object().name() != kSoccerBall) return;
    log::debug("Ball triggered to powerup.");
    if (auto* fx = menu::effectController::find(engine())) fx->playPopTake();
    if (Object* fx = m->takenObj.get()) {
        Object& puff = object().scene().instantiate(*fx, other.object().position(), kIdentity);
        puff.setActive(true);
    }
    if (u && u->take(thisPowerUp, name())) object().scene().destroy(object());
}

// --- the effects' parts ---

void powerUps_::setHeads(int team, float scale) {
    // Players that are absent, or have no head part, are skipped, so a side with one player still
    // gets the effect.
    for (const char* n : {strikerOf(team), keeperOf(team)})
        if (Object* p = find(n))
            if (auto* pc = p->get<PlayerController2>();
                pc && pc->physicsParts_.size() > 1 && pc->physicsParts_[1])
                pc->physicsParts_[1]->setLocalScale(Vec3(scale));
}

// With halve set, the striker and keeper values are ignored and each player's present factor is
// halved: a striker at 7600 drops to 3800. Otherwise the given values are written outright, which
// is how the normal jump is restored.
void powerUps_::setJumps(int team, float striker, float keeper, bool halve) {
    auto apply = [&](const char* n, float v) {
        if (Object* p = find(n))
            if (auto* pc = p->get<PlayerController2>())
                pc->ziplama_factor = halve ? pc->ziplama_factor * 0.5f : v;
    };
    apply(strikerOf(team), striker);
    apply(keeperOf(team), keeper);
}

void powerUps_::setFreeze(int team, bool on) {
    for (const char* n : {strikerOf(team), keeperOf(team)})
        if (Object* p = find(n))
            if (auto* pc = p->get<PlayerController2>()) on ? pc->freezePlayer() : pc->unfreezePlayer();
}

// Changes the goal at once; shape is an index into the three rows and is not checked.
void powerUps_::setGoal(int team, int shape) {
    Object* goal = find(team == kBlue ? kGoalBlue : kGoalRed);
    if (!goal) return;
    const GoalShape& g = (team == kBlue ? kBlueGoalShapes : kRedGoalShapes)[shape];
    goal->setLocalScale(g.scale);
    goal->setLocalPosition(g.position);
}

void powerUps_::setBall(Vec3 scale) { object().setLocalScale(scale); }

// --- cancels ---

void powerUps_::fullReset() {
    log::debug("fullReset");
    cancelHeadMeasures();
    cancelBasketMeasures();
    cancelPlayerJumpEffect();
    cancelPlayerFreeze();
    cancelBallMeasures();
}

// Stops the routines first, so that none wakes later and resets heads under a newer effect. Both
// teams are restored without consulting headTeam_, so this also works when nothing is running.
void powerUps_::cancelHeadMeasures() {
    stopRoutine("powerUp_PlayerHeadIncrease");
    stopRoutine("powerUp_PlayerHeadDecrease");
    setHeads(kRed, 1);
    setHeads(kBlue, 1);
    headTeam_ = -1;
}

void powerUps_::cancelBasketMeasures() {
    stopRoutine("powerUp_BasketIncrease");
    stopRoutine("powerUp_BasketDecrease");
    // The return to normal is a very short tween rather than a jump: with the default resetTimer
    // of 0.01 it lasts 0.005 seconds.
    float t = resetTimer * 0.5f;
    for (int team : {kBlue, kRed}) {
        Object* goal = find(team == kBlue ? kGoalBlue : kGoalRed);
        if (!goal) continue;
        const GoalShape& g = (team == kBlue ? kBlueGoalShapes : kRedGoalShapes)[kNormal];
        tween::scale(*goal, g.scale, t);
        tween::moveLocal(*goal, g.position, t);
    }
    goalTeam_ = -1;
}

void powerUps_::cancelPlayerJumpEffect() {
    stopRoutine("powerUp_PlayerJumpIncrease");
    stopRoutine("powerUp_PlayerJumpDecrease");
    setJumps(kRed, kStrikerJump, kKeeperJump, false);
    setJumps(kBlue, kStrikerJump, kKeeperJump, false);
    jumpTeam_ = -1;
}

void powerUps_::cancelPlayerFreeze() {
    stopRoutine("powerUp_PlayerFreeze");
    setFreeze(kRed, false);
    setFreeze(kBlue, false);
    freezeTeam_ = -1;
}

void powerUps_::cancelBallMeasures() {
    stopRoutine("powerUp_BallSmaller");
    stopRoutine("powerUp_BallBigger");
    setBall(BallnormalVector3);
}

// --- starting effects ---

void powerUps_::ballBig() {
    // Both ball routines are stopped, even the one of the same kind, so a repeat starts the time
    // anew. A big ball taken at 0 and again at 6 seconds stays big until 16; an old routine left
    // running would shrink it at 10.
    stopRoutine("powerUp_BallSmaller");
    stopRoutine("powerUp_BallBigger");
    startRoutine("powerUp_BallBigger", powerUp_BallBigger());
}
void powerUps_::ballSmall() {
    stopRoutine("powerUp_BallSmaller");
    stopRoutine("powerUp_BallBigger");
    startRoutine("powerUp_BallSmaller", powerUp_BallSmaller());
}

void powerUps_::PlayerHeadIncrease(int team) {
    // The stopped routine never reaches its own restore step, so a different team it was serving
    // is put back here. The same team needs no restore, as the new scale overwrites the old.
    if (headTeam_ != -1 && headTeam_ != team) setHeads(headTeam_, 1);
    stopRoutine("powerUp_PlayerHeadIncrease");
    stopRoutine("powerUp_PlayerHeadDecrease");
    startRoutine("powerUp_PlayerHeadIncrease", powerUp_PlayerHeadIncrease(team));
}
void powerUps_::PlayerHeadDecrease(int team) {
    if (headTeam_ != -1 && headTeam_ != team) setHeads(headTeam_, 1);
    stopRoutine("powerUp_PlayerHeadIncrease");
    stopRoutine("powerUp_PlayerHeadDecrease");
    startRoutine("powerUp_PlayerHeadDecrease", powerUp_PlayerHeadDecrease(team));
}
void powerUps_::PlayerJumpIncrease(int team) {
    // Same rule as for heads, but the restore writes the fixed normal jump factors, whatever the
    // effect had made of them.
    if (jumpTeam_ != -1 && jumpTeam_ != team) setJumps(jumpTeam_, kStrikerJump, kKeeperJump, false);
    stopRoutine("powerUp_PlayerJumpIncrease");
    stopRoutine("powerUp_PlayerJumpDecrease");
    startRoutine("powerUp_PlayerJumpIncrease", powerUp_PlayerJumpIncrease(team));
}
void powerUps_::PlayerJumpDecrease(int team) {
    if (jumpTeam_ != -1 && jumpTeam_ != team) setJumps(jumpTeam_, kStrikerJump, kKeeperJump, false);
    stopRoutine("powerUp_PlayerJumpIncrease");
    stopRoutine("powerUp_PlayerJumpDecrease");
    startRoutine("powerUp_PlayerJumpDecrease", powerUp_PlayerJumpDecrease(team));
}
void powerUps_::PlayerFreeze(int team) {
    // One team at most is frozen through here: freezing the second releases the first.
    if (freezeTeam_ != -1 && freezeTeam_ != team) setFreeze(freezeTeam_, false);
    stopRoutine("powerUp_PlayerFreeze");
    startRoutine("powerUp_PlayerFreeze", powerUp_PlayerFreeze(team));
}
void powerUps_::PlayerBasketIncrease(int team) {
    if (goalTeam_ != -1 && goalTeam_ != team) setGoal(goalTeam_, kNormal);
    stopRoutine("powerUp_BasketIncrease");
    stopRoutine("powerUp_BasketDecrease");
    startRoutine("powerUp_BasketIncrease", powerUp_BasketIncrease(team));
}
void powerUps_::PlayerBasketDecrease(int team) {
    if (goalTeam_ != -1 && goalTeam_ != team) setGoal(goalTeam_, kNormal);
    stopRoutine("powerUp_BasketIncrease");
    stopRoutine("powerUp_BasketDecrease");
    startRoutine("powerUp_BasketDecrease", powerUp_BasketDecrease(team));
}

// --- the timed effects ---

Routine powerUps_::powerUp_BallBigger() {
    setBall(BallbigVector3);
    co_await waitSeconds(kBallBigSeconds);
    setBall(BallnormalVector3);
}
Routine powerUps_::powerUp_BallSmaller() {
    setBall(BallsmallVector3);
    co_await waitSeconds(kBallSmallSeconds);
    setBall(BallnormalVector3);
}
Routine powerUps_::powerUp_PlayerHeadIncrease(int whichTeam) {
    // An unknown team changes nothing and leaves headTeam_ alone. The other team-based routines
    // open with the same check.
    if (whichTeam != kRed && whichTeam != kBlue) co_return;
    headTeam_ = whichTeam;
    setHeads(whichTeam, kHeadGrow);
    co_await waitSeconds(kHeadSeconds);
    setHeads(whichTeam, 1);
    // Marks the family as idle, so the next effect does not restore a team that is already normal.
    headTeam_ = -1;
}
Routine powerUps_::powerUp_PlayerHeadDecrease(int whichTeam) {
    if (whichTeam != kRed && whichTeam != kBlue) co_return;
    headTeam_ = whichTeam;
    setHeads(whichTeam, kHeadShrink);
    co_await waitSeconds(kHeadSeconds);
    setHeads(whichTeam, 1);
    headTeam_ = -1;
}
Routine powerUps_::powerUp_PlayerJumpIncrease(int whichTeam) {
    if (whichTeam != kRed && whichTeam != kBlue) co_return;
    jumpTeam_ = whichTeam;
    setJumps(whichTeam, kStrikerJumpUp, kKeeperJumpUp, false);
    co_await waitSeconds(kJumpSeconds);
    setJumps(whichTeam, kStrikerJump, kKeeperJump, false);
    jumpTeam_ = -1;
}
Routine powerUps_::powerUp_PlayerJumpDecrease(int whichTeam) {
    if (whichTeam != kRed && whichTeam != kBlue) co_return;
    jumpTeam_ = whichTeam;
    // The two zeros are placeholders, since halve makes setJumps ignore them.
    setJumps(whichTeam, 0, 0, true);
    co_await waitSeconds(kJumpSeconds);
    setJumps(whichTeam, kStrikerJump, kKeeperJump, false);
    jumpTeam_ = -1;
}
Routine powerUps_::powerUp_PlayerFreeze(int whichTeam) {
    if (whichTeam != kRed && whichTeam != kBlue) co_return;
    freezeTeam_ = whichTeam;
    setFreeze(whichTeam, true);
    co_await waitSeconds(kFreezeSeconds);
    setFreeze(whichTeam, false);
    freezeTeam_ = -1;
}
Routine powerUps_::powerUp_BasketIncrease(int whichTeam) {
    if (whichTeam != kRed && whichTeam != kBlue) co_return;
    goalTeam_ = whichTeam;
    setGoal(whichTeam, kTaller);
    co_await waitSeconds(kGoalTallerSeconds);
    setGoal(whichTeam, kNormal);
    goalTeam_ = -1;
}
Routine powerUps_::powerUp_BasketDecrease(int whichTeam) {
    if (whichTeam != kRed && whichTeam != kBlue) co_return;
    goalTeam_ = whichTeam;
    setGoal(whichTeam, kLower);
    co_await waitSeconds(kGoalLowerSeconds);
    setGoal(whichTeam, kNormal);
    goalTeam_ = -1;
}

}  // namespace qb::soccer
