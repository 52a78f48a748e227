/*
 * Connects the match to the career by filling the match controller's hooks with lambdas. Most look
 * up their career component when called, not when attached, so it may appear later, and a missing
 * one makes the call do nothing.
 */
#include "soccer/career/career_hooks.h"

#include "soccer/career/career_screens.h"
#include "soccer/career/level.h"
#include "soccer/career/missions.h"
#include "soccer/career/tournaments.h"
#include "soccer/match/main_script.h"

namespace qb::soccer {

void attachCareer(MainScript& m) {
    // The lambdas are stored inside the object they point to, so the pointer holds as long as that
    // object is not moved or copied.
    MainScript* ms = &m;
    MainScript::CareerHooks& h = m.careerHooks;
    h.backKey = [ms] { ms->backKeyChain(); };
    // With no level bar to show the gain, it goes straight to the settings.
    h.showXp = [ms](float xp) {
        if (ms->l)
            ms->l->xpHandler(xp);
        else
            Level::storeGain(ms->settings(), xp);
    };
    h.storeXp = [](Settings& s, float xp) { Level::storeGain(s, xp); };
    h.missionHint = [ms] {
        if (CareerScreens* shell = careerScreensOf(*ms)) shell->missionHint();
    };
    h.tournamentSureQuit = [ms] {
        if (Tournaments* t = tournamentsOf(*ms)) t->tournamentSureQuitOpen();
    };
    h.missionSureQuit = [ms] {
        if (CareerScreens* shell = careerScreensOf(*ms)) shell->missionSureQuitOpen();
    };
    h.missionRestart = [ms] {
        if (Missions* mis = missionsOf(*ms)) mis->goreviYenidenBaslat();
    };
    // Each of the tournament's handlers is named for the side that did not win.
    h.tournamentMatchEnd = [ms](bool blueWon) {
        if (Tournaments* t = tournamentsOf(*ms))
            blueWon ? t->redWinsTournament_InFunction() : t->blueWinsTournament_InFunction();
    };
}

}  // namespace qb::soccer
