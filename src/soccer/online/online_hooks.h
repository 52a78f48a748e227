#pragma once
// The online play's answers to the match: a server-matched match's start and
// end, the question out of it, the league, the house advert, and the back key
// over the online panels.
namespace qb::soccer {

class MainScript;

// Sets the match controller's online hooks; the scene builder calls it once.
void attachOnline(MainScript& m);

}  // namespace qb::soccer
