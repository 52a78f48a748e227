#pragma once
// The world-cup league panel of the soccer menu: a country chosen, the league
// joined or left, today's match of that country, the top ten and the full
// table. It talks to the league endpoints of the web service: plain GETs, each
// sent once, and one form post for a result.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/http/http.h"
#include "platform/http/json_answer.h"
#include "platform/render/image.h"

namespace qb::soccer {

class globalWorldCup : public ComponentOf<globalWorldCup> {
public:
    static constexpr int kCountries = 48;
    static constexpr int kGroups = 6, kGroupSize = 8;
    static constexpr int kFixture = 7;
    static constexpr int kTop = 10, kTableRows = 11;
    static constexpr double kRefreshLock = 10;

    bool refreshClick = true;
    Ref<Object> joinToCupButton, leaveToCupButton, refreshButton, top10List, yourStatusBar, worldCupMainPanel,
        chooseCountryPanel, yourCountryButton, currentMatchMenuWidget, currentCountryFlag,
        opponentCountryFlag, currentCountryName, opponentCountryName, currentMatchTimeonMenu,
        menuEndessToggleButton, featuresWidget, fullFixtureWidget;
    std::array<std::array<Ref<Object>, kGroupSize>, kGroups> countryButtons;  // countryButtons1 .. 6
    std::vector<std::string> countries, countriesIOC, scoreBoardCountryNames, scoreBoardCountryScores,
        todayFixtureMyOpponents, todayFixtureMyTeam, todayFixtureMyMatchTimes, currentMatchInfo;
    // The flag of an IOC code, made when first asked for (scene content).
    std::function<ImagePtr(const std::string&)> flagOf;
    // Whether the league panel is up, for the back key.
    bool worldCupOpenFlag = false;

    void onFirstFrame() override;

    void openWorldCupPanel();
    void closeWorldCupPanel();
    void chooseCountryPanelOpen();
    void chooseCountryPanelClose();
    void chooseCountry(const std::string& code);
    void joinToCup();
    void leaveToCup();
    void joinLeague(const std::string& countryIOC);
    void refreshAllLists();
    void sendScore(int cpuScore, int yourScore);
    void getAllCountries();
    void getScoreBoard();
    void getAllData();
    std::string getOpponentTeam() const { return entry(0); }
    std::string getCurrentTeam() const { return entry(1); }
    std::string getCurrentMatchTime() const { return entry(2); }

    // The league result of a plain one-player match, while the player's
    // country plays today; the player's goals come second.
    void matchPlayed(int cpuGoals, int playerGoals);

private:
    enum class Ask { Countries, League, StartMatch, Fixture, Today, Score };
    void ask(Ask what, HttpHandle request);
    Routine answerRoutine(Ask what, HttpHandle request);
    void onCountries(const json::Value& a);
    void onLeague(const json::Value& a);
    void onStartMatch(const json::Value& a);
    void onFixture(const json::Value& a);
    void onToday(const json::Value& a);
    Routine widgetSwitcher();
    Routine refreshFlagChanger();
    void dim(Ref<Object>& button);
    void restore(Ref<Object>& button);
    void lockEndlessToggle(bool locked);
    void showFlag(Ref<Object>& sprite, const std::string& code);
    // The country buttons' flags, made only while the chooser shows them.
    void dressCountryButtons();
    std::string url(const std::string& path) const;
    std::string entry(size_t i) const { return i < currentMatchInfo.size() ? currentMatchInfo[i] : ""; }
    Http* http() const;
};

}  // namespace qb::soccer
