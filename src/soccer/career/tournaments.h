#pragma once
// The tournaments: three four-country knockouts of rising fee, the
// tournament screen, the country screen, the animated bracket of the fixture,
// the after-match buttons, the claims and the leave confirmation. All progress
// lives in stored keys, so a tournament survives leaving and restarting.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/render/image.h"

namespace qb::soccer {

class MainScript;

// One tournament's values (content).
struct TournamentInfo {
    int fee = 100;
    std::string gateKey;  // must read 1 to enter; empty: open
    Color cupColour;
    int champion = 0, runnerUp = 0;  // the fixture's two prize labels
    // The fixture's claim after a lost semi-final, a won final and a lost final.
    int fixtureFirstLoss = 0, fixtureWin = 0, fixtureSecondLoss = 0;
    // The after-match claims: after a lost semi-final, a won final, a lost final.
    int afterFirstLoss = 0, afterSecondWin = 0, afterSecondLoss = 0;
};

class Tournaments : public ComponentOf<Tournaments> {
public:
    static constexpr int kCount = 3;
    static constexpr int kDrawnCountries = 16;  // opponents are drawn from the first 16 codes

    Ref<MainScript> m;
    std::array<TournamentInfo, kCount> info;
    // The tournament screen and its buttons.
    Ref<Object> tournamentPanel;
    std::array<Ref<Object>, kCount> cups;             // cup1, cup2, cup3
    std::array<Ref<Object>, 4> inProgressTournament;  // 0..2 that one runs, 3 any runs
    std::array<Color, kCount> cupButtonColours;
    // The other panels.
    Ref<Object> countrypickPanel, needAmateurPanel, needSeniorPanel, tournamentSurePanel;
    // The fixture.
    Ref<Object> fixturPanel;
    std::array<Ref<Object>, 4> cflag_rows;  // 0 the player, 1 the opponent, 2 and 3 the other semi-final
    Ref<Object> champLabel, runnerupLabel, fixCupSprite, fixtureTitle;
    Ref<Object> getRewardText, getRewardText_afterEndTournament, getRewardText_afterEndTournamentSecLoss,
        getRewardText_afterEndTournamentFirstLoss;
    Ref<Object> fiksturStartbuttonMatch1, fiksturStartbuttonMatch2, getRewardButton, fiksturbackButton;
    Ref<Object> startSecondMatchAfterFirstWininTournament, backMenuButtonAfterWin,
        getRewardAfterFirstLoseinTournament, getRewardAfterSecondWininTournament,
        getRewardAfterSecondLoseinTournament;
    Ref<Object> afterrewCount1, afterrewCount2, afterrewCount3;
    std::vector<std::string> tournamentNames;  // shown over the fixture
    // Country codes, each also the name of its button on the country screen.
    std::vector<std::string> countriesIOC;
    // The flag of a country code, made when first asked for.
    std::function<ImagePtr(const std::string&)> flagOf;

    void onFirstFrame() override;

    // --- the tournament screen ---
    void tournamentCheck();
    void playerTournamentMode();
    void closeTournamentModeScreen();
    void tournament_1() { entry(1); }
    void tournament_2() { entry(2); }
    void tournament_3() { entry(3); }

    // --- the country screen ---
    void chooseCountryOpen();
    void chooseCountryClose();
    void pickCountry(Object& button);

    // --- the fixture ---
    void FixturStarting();
    void FixturOpen();
    void FixturClose();
    void fixturBack();
    void fiksturbackbuttonOpen();
    void fiksturbackbuttonClose();
    void fiksturstartmatch1();
    void fiksturstartmatch2();

    // --- the match end (the match calls these; each name says the opposite of who won) ---
    void redWinsTournament_InFunction();   // the player won
    void blueWinsTournament_InFunction();  // the player lost

    // --- after-match buttons and claims ---
    void startSecondMatchAfterFirstWin();
    void backMenuafterWinGameButtonFunc();
    void getRewardClaimTournament();
    void getRewardAfterFirstLose();
    void getRewardAfterSecondWin();
    void getRewardAfterSecondLose();

    // --- leaving a tournament match, the gates ---
    void tournamentSureQuitOpen();
    void tournamentSureQuitClose();
    void tournamentSureQuitCloseLEAVEGAME();
    void amateurNeedOpen();
    void amateurNeedClose();
    void seniorNeedOpen();
    void seniorNeedClose();

    // The prize the shown claim buttons pay (tests and pictures read it).
    int fixturePrize() const { return fixturePrize_; }

private:
    void entry(int n);
    void handleResult(bool won);
    void hideButtons();
    void hideAfterMatchButtons();
    void setPrize(const Ref<Object>& label, int amount, int* into);
    void claim(int amount, bool afterMatch);
    void leaveMatchToMenu();
    void openPanel(const Ref<Object>& panel, bool& flag, float seconds = 0.3f);
    void closePanel(const Ref<Object>& panel, bool& flag, float seconds = 0.3f);
    void fadeLevelBar(float alpha, float seconds);
    void show(const Ref<Object>& o, bool on);
    void showAfter(const char* routine, Ref<Object> o, double seconds);
    void startFlag(Routine r);
    Routine showLater(Ref<Object> o, double seconds);
    Routine flagRise(Ref<Object> row);
    Routine flagAdvance(Ref<Object> row, float x);
    Routine flagWin(Ref<Object> row, float x);
    Routine claimLock();
    Routine afterMatchClaim();
    Routine successendTournament();
    Routine nextMatchLater();
    void advanceOtherSemiFinal();
    int otherWinnerRow() const;

    int fixturePrize_ = 0;
    std::array<int, 3> afterPrizes_{};  // the prizes of afterrewCount1 .. 3
};

// Finds the tournaments on "MainObj".
Tournaments* tournamentsOf(const Component& c);

// The stored key that marks a tournament's prize as paid until its reset.
inline constexpr const char* kTournamentPrizePaidKey = "tournamentPrizePaid";

}  // namespace qb::soccer
