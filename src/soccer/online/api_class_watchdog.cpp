// The network watchdog of a server-matched match: the match freezes while the
// connection is lost and goes on when it comes back within eleven seconds.
#include "platform/core/engine.h"
#include "platform/settings/settings.h"
#include "platform/ui/widget_access.h"
#include "soccer/match/main_script.h"
#include "soccer/online/api_class.h"

namespace qb::soccer {

void ApiClass_::startnetworkControl() { startRoutine("networkControl", networkControl()); }
// Stops the polling only: a countdown already under way runs under another name and goes on.
void ApiClass_::stopnetworkControl() { stopRoutine("networkControl"); }

// One check per run: while verified, the routine starts itself anew. On a loss it ends, handing
// over the current time scale before the freeze sets it to 0, so that it can be put back later.
Routine ApiClass_::networkControl() {
    co_await waitSeconds(0.05);
    if (verified())
        startRoutine("networkControl", networkControl());
    else
        netproblemDetected(time().timeScale, true);
}

void ApiClass_::netproblemDetected(float lastTimeScale, bool isMine) {
    if (settings().getInt("isMultiplayer_") == 1 && isMine)
        startRoutine("netProblemDetectedNumMine", netProblemDetectedNumMine(lastTimeScale));
}

// Outside multiplayer this does nothing, which also covers the debug key. The waits below use real
// seconds because game time stands still at scale 0.
Routine ApiClass_::netProblemDetectedNumMine(float lastTimeScale) {
    if (settings().getInt("isMultiplayer_") != 1) co_return;
    MainScript* m = main();
    if (m) m->netProblemMenuIn();
    time().timeScale = 0;
    int counter = 10;
    if (netProblemDetectedLabel) netProblemDetectedLabel->setActive(true);
    if (netProblemDetectedCounter) netProblemDetectedCounter->setActive(true);
    if (netProblemDetectedBackButton) netProblemDetectedBackButton->setActive(false);
    if (netProblemResultLabel) netProblemResultLabel->setActive(false);
    if (netProblemDetectedLabel)
        ui::setText(*netProblemDetectedLabel, "Network problem detected. Trying reconnecting to server.");
    if (netProblemDetectedCounter) ui::setText(*netProblemDetectedCounter, "10.");
    // The counter starts at 10 and there are eleven checks: the first pass shows 9, the tenth 0,
    // and the eleventh stays at 0.
    for (int i = 0; i < 11; ++i) {
        co_await waitRealSeconds(1);
        if (counter > 0) --counter;
        if (netProblemDetectedCounter) ui::setText(*netProblemDetectedCounter, std::to_string(counter) + ".");
        if (verified()) {
            if (m) m->netProblemMenuOut();
            co_await waitRealSeconds(0.2);
            time().timeScale = lastTimeScale;
            // Watch again for the rest of the match.
            if (settings().getInt("isMultiplayer_") == 1) startnetworkControl();
            co_return;
        }
    }
    // The match stays frozen from here on, with no watchdog running; netProblemBackButton sets the
    // time scale again.
    if (netProblemDetectedLabel) netProblemDetectedLabel->setActive(false);
    if (netProblemDetectedCounter) netProblemDetectedCounter->setActive(false);
    if (netProblemResultLabel) {
        netProblemResultLabel->setActive(true);
        ui::setText(*netProblemResultLabel, "You have been disconnected from server.");
    }
    if (netProblemDetectedBackButton) netProblemDetectedBackButton->setActive(true);
}

void ApiClass_::netProblemBackButton() {
    MainScript* m = main();
    if (m) {
        m->netProblemMenuOut();
        time().timeScale = m->_timeScale;
        m->returnMenuinGame();
        m->escCanClickable = true;
    }
}

}  // namespace qb::soccer
