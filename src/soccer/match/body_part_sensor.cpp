/*
 * Sits on single body parts and turns their contacts into state on the player who owns them. The
 * part's tag finds that player once, at creation; from then on ground contacts set and clear the
 * player's ground flags, and a shooting leg that hits the part sets off the punch sound.
 * Opponents' kicks are handled first, then team-mates' kicks if the player allows them. Both kinds
 * pass through enable flags on the player and on the match script before anything is played.
 */
#include <array>

#include "menu/effect_controller.h"
#include "platform/core/engine.h"
#include "platform/physics/contact.h"
#include "platform/physics/rigid_body.h"
#include "soccer/match/main_script.h"
#include "soccer/match/player_controller.h"
#include "soccer/match/soccer_names.h"

namespace qb::soccer {
namespace {
// Which player a tag marks.
const char* playerOfTag(std::string_view tag) {
    if (tag == kTagBlue2) return kBlue2;
    if (tag == kTagBlue1) return kBlue1;
    if (tag == kTagRed2) return kRed2;
    if (tag == kTagRed1) return kRed1;
    return nullptr;
}
}  // namespace

void CheckOnGorund::onCreate() {
    if (Object* main = find(kMainObj)) m = main->get<MainScript>();
    // A part whose tag belongs to none of the four players gets no pc, and the contact handlers
    // then do nothing.
    if (const char* owner = playerOfTag(object().tag())) {
        thisParent = find(owner);
        if (thisParent) {
            pc = thisParent->get<PlayerController2>();
            r = thisParent->get<RigidBody>();
        }
    }
    blue1 = find(kBlue1);
    blue2 = find(kBlue2);
    red1 = find(kRed1);
    red2 = find(kRed2);
}

// Only the first kind that applies is written, legs before arms, spine and head. A side name other
// than "Left" counts as right.
void CheckOnGorund::setGroundFlag(bool on) {
    if (!pc) return;
    if (isThisLeg) {
        (thisLegName == "Left" ? pc->leftLegOnGround : pc->rightLegOnGround) = on;
    } else if (isThisArm) {
        (thisArmName == "Left" ? pc->leftArmOnGround : pc->rightArmOnGround) = on;
    } else if (isThisSpine) {
        pc->spineOnGround = on;
    } else if (isThisHead) {
        pc->headOnGround = on;
    }
}

// Touching the leg is not enough: its player must be shooting at that moment, so running into
// someone does not count as a kick.
bool CheckOnGorund::kickedBy(const Object& other, const char* legName, Object* kicker) const {
    auto* k = kicker ? kicker->get<PlayerController2>() : nullptr;
    return other.name() == legName && k && k->isShootingNow;
}

void CheckOnGorund::onContactBegin(const Contact& c) {
    if (!pc) return;
    Object& other = c.object;
    if (other.tag() == kTagGround) {
        setGroundFlag(true);
        if (isThisLeg) {
            pc->balanceFlagFuncChanger();
            // Works once per arming: the flag is cleared here, so the other leg landing just after
            // does not play the landing sound again.
            if (pc->isOnGroundCertainlyFlag) {
                pc->isOnGroundCertainly = true;
                pc->isOnGroundCertainlyFlag = false;
                if (auto* fx = menu::effectController::find(engine())) fx->playJumpDown();
            }
        }
    }
    MainScript* main = m.get();
    if (!main) return;
    const std::string& tag = object().tag();
    bool hit = false;
    // The part's own tag picks the opposing side. Blue players are checked by their right lower
    // leg and red players by their left one.
    if (isRedTag(tag))
        hit = kickedBy(other, "BluePlayer2LowerLeg_Right_jnt", blue2.get()) ||
              kickedBy(other, "BluePlayer1LowerLeg_Right_jnt", blue1.get());
    else if (isBlueTag(tag))
        hit = kickedBy(other, "RedPlayer2LowerLeg_Left_jnt", red2.get()) ||
              kickedBy(other, "RedPlayer1LowerLeg_Left_jnt", red1.get());
    // Both flags must be open, the kicked player's and the match-wide one. The two changer calls
    // below follow each counted kick, since one kick can touch several parts.
    if (hit && pc->kickSoundEnableFlag && main->kickFlagEnable) {
        if (auto* fx = menu::effectController::find(engine())) fx->playPunch();
        if (Object* smoke = main->hitSmokeObj.get()) {
            Object& puff = object().scene().instantiate(*smoke, c.point, kIdentity);
            puff.setActive(true);
        }
        pc->shootSoundFuncChanger();
        main->kickFlagFuncChanger();
    }
    if (!pc->FriendlyFireTekme) return;
    // A team-mate's kick counts only on a player ahead of the kicker.
    struct Mate {
        Ref<Object>* kicked;
        Ref<Object>* kicker;
        const char* leg;
        bool blue;
    };
    const std::array<Mate, 4> mates = {{{&blue1, &blue2, "BluePlayer2LowerLeg_Right_jnt", true},
                                        {&blue2, &blue1, "BluePlayer1LowerLeg_Right_jnt", true},
                                        {&red1, &red2, "RedPlayer2LowerLeg_Left_jnt", false},
                                        {&red2, &red1, "RedPlayer1LowerLeg_Left_jnt", false}}};
    // Each row pairs a kicked player with the one team-mate who can kick him, so at most one row
    // fits this part's owner.
    for (const Mate& mt : mates) {
        if (thisParent.get() != mt.kicked->get() || !kickedBy(other, mt.leg, mt.kicker->get())) continue;
        float kickedZ = (*mt.kicked)->position().z, kickerZ = (*mt.kicker)->position().z;
        // Blue faces larger z: a blue kicker at z = 1 counts against a mate at z = 3 but not at z
        // = -1. For red the test is reversed.
        bool ahead = mt.blue ? kickedZ > kickerZ : kickedZ < kickerZ;
        if (ahead && pc->kickFriendSoundEnableFlag && main->kickFriendFlagEnable) {
            if (auto* fx = menu::effectController::find(engine())) fx->playPunch();
            pc->shootFriendSoundFuncChanger();
            main->kickFriendFlagFuncChanger();
        }
    }
}

// Sets a leg's flag again while it still touches ground, in case the end of another ground contact
// has just cleared it. Arms, spine and head have no such repair.
void CheckOnGorund::onContactStay(const Contact& c) {
    if (pc && isThisLeg && c.object.tag() == kTagGround) setGroundFlag(true);
}

void CheckOnGorund::onContactEnd(const Contact& c) {
    if (c.object.tag() == kTagGround) setGroundFlag(false);
}

}  // namespace qb::soccer
