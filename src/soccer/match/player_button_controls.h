#pragma once
// The kick buttons' press and release handlers, fifteen pairs for the ten
// control layouts. They are the only way to make a player jump and kick; the
// computer players press the same handlers.
#include "platform/core/component.h"

namespace qb::soccer {

class MainScript;

// Who a pair drives and when its press acts.
enum class Drives { BluePair, RedPair, OnePlayerPair, Blue1, Blue2, Red1, Red2 };
enum class PressActs { Any, Online };

class PlayerButtonControls : public ComponentOf<PlayerButtonControls> {
public:
    Ref<MainScript> m;

    void onFirstFrame() override;

    void press(Drives who, PressActs when);
    void release(Drives who);

#define QB_KICK_PAIR(name, who, when)                              \
    void name##KickHold() { press(Drives::who, PressActs::when); } \
    void name##KickRelease() { release(Drives::who); }
    QB_KICK_PAIR(oneplayer_onebuttonmode, OnePlayerPair, Any)
    QB_KICK_PAIR(twoplayersBlue_onebuttonmode, BluePair, Any)
    QB_KICK_PAIR(twoplayersRed_onebuttonmode, RedPair, Any)
    QB_KICK_PAIR(oneplayerRed_twobuttonsmode1, Blue2, Any)
    QB_KICK_PAIR(oneplayerRed_twobuttonsmode2, Blue1, Any)
    QB_KICK_PAIR(twoplayersBlue_twobuttonsmode1, Blue2, Any)
    QB_KICK_PAIR(twoplayersBlue_twobuttonsmode2, Blue1, Any)
    QB_KICK_PAIR(twoplayersRed_twobuttonsmode1, Red2, Any)
    QB_KICK_PAIR(twoplayersRed_twobuttonsmode2, Red1, Any)
    QB_KICK_PAIR(multiplayer_onebuttonRedmode, RedPair, Online)
    QB_KICK_PAIR(multiplayerRed_twobuttonsmode1, Red2, Online)
    QB_KICK_PAIR(multiplayerRed_twobuttonsmode2, Red1, Online)
    QB_KICK_PAIR(multiplayer_onebuttonBluemode, BluePair, Online)
    QB_KICK_PAIR(multiplayerBlue_twobuttonsmode1, Blue2, Online)
    QB_KICK_PAIR(multiplayerBlue_twobuttonsmode2, Blue1, Online)
#undef QB_KICK_PAIR

private:
    bool pressActs(PressActs when) const;
    template <class F>
    void each(Drives who, F&& f);
};

}  // namespace qb::soccer
