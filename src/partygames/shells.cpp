/*
 * Carries a shell from launch to its end. A launched shell is given a timed removal; a contact
 * with a wall, crate, other shell or seat sets it off earlier, and a seat is told of the hit
 * through shellHit.
 */
#include "partygames/shells.h"

#include "partygames/shooter_seat.h"
#include "platform/audio/sound_source.h"
#include "platform/physics/contact.h"
#include "platform/scene/scene.h"
#include "platform/settings/settings.h"

namespace qb::party {

// The timed removal does not pass through explode, so a shell that runs out of time goes without
// sound or effect.
void Shell::launched() { object().scene().destroy(object(), lifetime); }

void Shell::onContactBegin(const Contact& c) {
    // One shell counts one hit: further contacts that arrive after it went off are ignored.
    if (exploded_) return;
    Object& other = c.object;
    const std::string& n = other.name();
    if (other.tag() == ShooterSeat::kWallTag) explode();
    if (other.tag() == ShooterSeat::kCrateTag) {
        explode();
        other.scene().destroy(other);
    }
    if (n == ShooterSeat::kShellName) explode();
    if (n == "Tank_1" || n == "Tank_2" || n == "Tank_3" || n == "Tank_4") {
        explode();
        if (Object* seat = find(n))
            if (auto* shooter = seat->get<ShooterSeat>()) shooter->shellHit();
    }
}

// The explosion obeys the effects switch like every other sound.
void Shell::explode() {
    exploded_ = true;
    if (s && !bulletBlownUp.empty() && settings().getInt("effectToggleStatus") == 0)
        s->playOneShot(bulletBlownUp);
    if (Object* fx = shootParticle.get()) {
        // The effect is a child of the shell and would be destroyed with it below, so it is
        // detached first.
        fx->setParent(nullptr, true);
        fx->setActive(true);
    }
    object().scene().destroy(object());
}

}  // namespace qb::party
