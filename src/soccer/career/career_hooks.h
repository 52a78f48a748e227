#pragma once
// The career's answers to the match: its level bar, the questions out of its
// matches, a tournament match's end, and the back-key chain of the menu.
namespace qb::soccer {

class MainScript;

// Sets the match controller's career hooks; the scene builder calls it once.
void attachCareer(MainScript& m);

}  // namespace qb::soccer
