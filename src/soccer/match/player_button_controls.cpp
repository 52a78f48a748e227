/*
 * Turns a button event into KickHold or KickRelease calls on one or two players. A press first
 * passes pressActs, which reads the match state, and each then resolves the target to player
 * objects by name. A release skips that test, so a hold begun while presses were allowed can still
 * end after they are not.
 */
#include "soccer/match/player_button_controls.h"

#include <vector>

#include "platform/settings/settings.h"
#include "soccer/match/main_script.h"
#include "soccer/match/player_controller.h"
#include "soccer/match/soccer_names.h"

namespace qb::soccer {

void PlayerButtonControls::onFirstFrame() { m = mainScriptOf(*this); }

bool PlayerButtonControls::pressActs(PressActs when) const {
    // Before onFirstFrame has filled m, the script is looked up on the spot. If there is none,
    // online presses are refused and offline ones of kind Any still act.
    MainScript* main = m ? m.get() : mainScriptOf(*this);
    bool online = settings().getInt("isMultiplayer_") == 1;
    bool canGoal = main && main->canGoal, over = main && main->macBittimi;
    if (when == PressActs::Online) return canGoal;
    return !online || (canGoal && !over);
}

// The goalkeeper first, then the striker.
template <class F>
void PlayerButtonControls::each(Drives who, F&& f) {
    // Resolved before the switch, whose own OnePlayerPair case is therefore not reached.
    if (who == Drives::OnePlayerPair)
        who = settings().getInt("isMultiplayer_") == 1 ? Drives::RedPair : Drives::BluePair;
    std::vector<const char*> names;
    switch (who) {
        case Drives::BluePair:
            names = {kBlue1, kBlue2};
            break;
        case Drives::RedPair:
            names = {kRed1, kRed2};
            break;
        case Drives::Blue1:
            names = {kBlue1};
            break;
        case Drives::Blue2:
            names = {kBlue2};
            break;
        case Drives::Red1:
            names = {kRed1};
            break;
        case Drives::Red2:
            names = {kRed2};
            break;
        case Drives::OnePlayerPair:
            break;
    }
    for (const char* n : names)
        if (Object* o = find(n))
            if (auto* pc = o->get<PlayerController2>()) f(*pc);
}

void PlayerButtonControls::press(Drives who, PressActs when) {
    if (!pressActs(when)) return;
    each(who, [](PlayerController2& pc) { pc.KickHold(); });
}

void PlayerButtonControls::release(Drives who) {
    each(who, [](PlayerController2& pc) { pc.KickRelease(); });
}

}  // namespace qb::soccer
