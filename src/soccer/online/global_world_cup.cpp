/*
 * Runs the country league: choosing a team, joining and leaving, showing the table and today's
 * match, and sending a result. Requests pass through ask(), which starts one answerRoutine each;
 * that waits, parses the reply and hands it to the handler for its kind. Settings link the steps:
 * isInTheCup decides which buttons work, currentCountryIOC names the team, and sessionID, stored
 * from the start_match answer, goes back with the score. onToday sets isTodayMatchAvailable,
 * without which matchPlayed sends nothing. Answers may arrive in any order, so a handler must not
 * count on another having run.
 */
#include "soccer/online/global_world_cup.h"

#include <stdexcept>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/settings/settings.h"
#include "platform/ui/widget_access.h"
#include "platform/ui/widget_tweens.h"
#include "soccer/match/main_script.h"

namespace qb::soccer {
namespace {

// An answer that ends before the entry a routine reads.
struct MissingEntry : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Checks the kind and the length before indexing, so a short answer raises MissingEntry instead of
// reading past the end. answerRoutine catches it, so call this only from the handlers it runs.
const json::Value& at(const json::Value& list, size_t i) {
    if (!list.is_array() || i >= list.size())
        throw MissingEntry("entry " + std::to_string(i) + " is missing");
    return list[i];
}

std::string textAt(const json::Value& list, size_t i) {
    auto t = json::text(at(list, i));
    if (!t) throw MissingEntry("entry " + std::to_string(i) + " is not a text");
    return *t;
}

// Widgets are optional references; this helper and fadeTo skip one that is not set.
void show(Ref<Object>& o, const std::string& text) {
    if (o) ui::setText(*o, text);
}

void fadeTo(Ref<Object>& o, float alpha, float seconds) {
    if (o) ui::fade(*o, alpha, seconds);
}

}  // namespace

Http* globalWorldCup::http() const { return engine().findSystem<Http>(); }

// Without an Http system only the bare path comes back, so the methods that send check http()
// first.
std::string globalWorldCup::url(const std::string& path) const {
    Http* h = http();
    return (h ? h->serviceAddress : std::string()) + path;
}

// --- 1. the first frame ---

void globalWorldCup::onFirstFrame() {
    getAllCountries();
    getScoreBoard();
    startRoutine("widgetSwitcher", widgetSwitcher());
    // The stored flag restores the screen of the last session. In the league the join and country
    // buttons are locked; outside it, leave and refresh are.
    if (settings().getInt("isInTheCup") == 1) {
        dim(joinToCupButton);
        fadeTo(currentMatchMenuWidget, 1, 0.5f);
        getAllData();
        log::debug("welcome again bro");
        lockEndlessToggle(true);
        dim(yourCountryButton);
    } else {
        dim(leaveToCupButton);
        dim(refreshButton);
        fadeTo(currentMatchMenuWidget, 0, 0.25f);
        lockEndlessToggle(false);
    }
}

// Looks and pressability change together here and in restore(), so a faded button cannot be
// pressed.
void globalWorldCup::dim(Ref<Object>& button) {
    if (!button) return;
    ui::fade(*button, 0.2f, 0.25f);
    ui::setPressable(*button, false);
}

void globalWorldCup::restore(Ref<Object>& button) {
    if (!button) return;
    ui::fade(*button, 1, 0.25f);
    ui::setPressable(*button, true);
}

// In the league the endless mode is off and its toggle locked.
void globalWorldCup::lockEndlessToggle(bool locked) {
    // Locking also switches the endless mode off, if the main script is found. Unlocking frees the
    // toggle but does not switch the mode back on.
    if (locked)
        if (Object* o = find("MainObj"))
            if (auto* m = o->get<MainScript>()) m->endlessModeOff();
    if (menuEndessToggleButton) ui::setPressable(*menuEndessToggleButton, !locked);
}

// --- the panel ---

void globalWorldCup::openWorldCupPanel() {
    worldCupOpenFlag = true;
    if (worldCupMainPanel) worldCupMainPanel->setActive(true);
    fadeTo(worldCupMainPanel, 1, 0.15f);
    // The country choice opens by itself only while this setting is 0, so one opening of the panel
    // uses it up.
    if (settings().getInt("firstTimeChoose") == 0) {
        chooseCountryPanelOpen();
        settings().setInt("firstTimeChoose", 1);
    }
}

void globalWorldCup::closeWorldCupPanel() {
    worldCupOpenFlag = false;
    fadeTo(chooseCountryPanel, 0, 0.2f);
    fadeTo(worldCupMainPanel, 0, 0.15f);
}

void globalWorldCup::chooseCountryPanelOpen() {
    if (chooseCountryPanel) chooseCountryPanel->setActive(true);
    // Before the countries have arrived the code list is empty and this does nothing; onCountries
    // then dresses the buttons itself, since the panel is already active.
    dressCountryButtons();
    fadeTo(chooseCountryPanel, 1, 0.2f);
}

void globalWorldCup::chooseCountryPanelClose() { fadeTo(chooseCountryPanel, 0, 0.2f); }

// Only stores the code; requests pick it up when they are next built. joinLeague stores it and
// fetches at once.
void globalWorldCup::chooseCountry(const std::string& code) {
    settings().setString("currentCountryIOC", code);
    log::debug("{}", code);
    fadeTo(chooseCountryPanel, 0, 0.2f);
}

// --- 3 to 5. joining, leaving, refreshing ---

void globalWorldCup::joinToCup() {
    Settings& s = settings();
    // A second press while already in the league changes nothing and sends no requests.
    if (s.getInt("isInTheCup") != 0) return;
    log::debug("u r in bro");
    getAllData();
    s.setInt("isInTheCup", 1);
    dim(joinToCupButton);
    restore(leaveToCupButton);
    restore(refreshButton);
    // The team is fixed while in the league, because the requests and the score read
    // currentCountryIOC anew each time.
    dim(yourCountryButton);
    fadeTo(currentMatchMenuWidget, 1, 0.5f);
    lockEndlessToggle(true);
}

void globalWorldCup::leaveToCup() {
    // With the flag at 0 matchPlayed sends no result, even if isTodayMatchAvailable is still 1.
    settings().setInt("isInTheCup", 0);
    show(yourStatusBar, "Choose Your Team !");
    dim(leaveToCupButton);
    restore(joinToCupButton);
    restore(yourCountryButton);
    fadeTo(currentMatchMenuWidget, 0, 0.25f);
    lockEndlessToggle(false);
}

void globalWorldCup::joinLeague(const std::string& countryIOC) {
    settings().setString("currentCountryIOC", countryIOC);
    getAllData();
}

// The refresh button reloads the lists: the table, and in the league also the
// country's fixture and today's match; then it rests for ten seconds.
void globalWorldCup::refreshAllLists() {
    // refreshClick is the real lock, the dimmed button its visible side. refreshFlagChanger waits
    // before it sets the flag back to true, so starting it ahead of the line that clears the flag
    // does no harm.
    if (!refreshClick) return;
    dim(refreshButton);
    startRoutine("refreshFlagChanger", refreshFlagChanger());
    refreshClick = false;
    getScoreBoard();
    // start_match is not asked for here, so a refresh keeps the current sessionID.
    if (settings().getInt("isInTheCup") == 1) {
        std::string team = urlEncode(settings().getString("currentCountryIOC"));
        if (Http* h = http()) {
            ask(Ask::Today, h->get(url("/export.php?now_playing&team=" + team)));
            ask(Ask::Fixture, h->get(url("/export.php?my_matches&team=" + team)));
        }
    }
}

Routine globalWorldCup::refreshFlagChanger() {
    co_await waitSeconds(kRefreshLock);
    if (refreshButton) {
        ui::fade(*refreshButton, 1, 0.25f);
        ui::setPressable(*refreshButton, true);
    }
    // Outside the check on the button, so the lock opens even when no button is set.
    refreshClick = true;
}

// Never ends: the two widgets trade places every five seconds, and the waits give the frame back
// in between. onFirstFrame starts it once.
Routine globalWorldCup::widgetSwitcher() {
    for (;;) {
        co_await waitSeconds(5);
        fadeTo(featuresWidget, 0, 0.3f);
        fadeTo(fullFixtureWidget, 1, 0.3f);
        co_await waitSeconds(5);
        fadeTo(featuresWidget, 1, 0.3f);
        fadeTo(fullFixtureWidget, 0, 0.3f);
    }
}

// --- requests ---

void globalWorldCup::getAllCountries() {
    if (Http* h = http()) ask(Ask::Countries, h->get(url("/export.php?countries")));
}

void globalWorldCup::getScoreBoard() {
    if (Http* h = http()) ask(Ask::League, h->get(url("/export.php?league")));
}

void globalWorldCup::getAllData() {
    Http* h = http();
    if (!h) return;
    // Encoded because the code is pasted into the query text of two URLs.
    std::string team = urlEncode(settings().getString("currentCountryIOC"));
    ask(Ask::StartMatch, h->get(url("/export.php?start_match")));
    ask(Ask::Today, h->get(url("/export.php?now_playing&team=" + team)));
    ask(Ask::Fixture, h->get(url("/export.php?my_matches&team=" + team)));
    ask(Ask::League, h->get(url("/export.php?league")));
}

// The computer's goals come first: cpuScore 2 and yourScore 3 are sent as "2-3". The sessionID is
// the one last stored by onStartMatch.
void globalWorldCup::sendScore(int cpuScore, int yourScore) {
    Http* h = http();
    if (!h) return;
    const Settings& s = settings();
    ask(Ask::Score, h->postForm(url("/import.php?send_score"),
                                {{"team", s.getString("currentCountryIOC")},
                                 {"score", std::to_string(cpuScore) + "-" + std::to_string(yourScore)},
                                 {"sess_id", s.getString("sessionID")}}));
}

void globalWorldCup::matchPlayed(int cpuGoals, int playerGoals) {
    Settings& s = settings();
    if (s.getInt("isInTheCup") != 1 || s.getInt("isTodayMatchAvailable") != 1) return;
    sendScore(cpuGoals, playerGoals);
    // Cleared without waiting for the reply, so a second call sends nothing. It opens again when
    // onToday reads a day flag of 0.
    s.setInt("isTodayMatchAvailable", 0);  // one result for today's match
}

void globalWorldCup::ask(Ask what, HttpHandle request) {
    // Indexed by the value of Ask, so the names have to stay in the order of that enum. They only
    // label the routine, for example "getScoreBoard#7"; the switch in answerRoutine picks the
    // handler.
    static constexpr const char* kNames[] = {"getAllCountries",   "getScoreBoard",   "getSessionID",
                                             "getMyTodayFixture", "getCurrentMatch", "sendedScoreStatus"};
    // Requests of one kind may overlap: each runs under its own name.
    static unsigned serial = 0;
    startRoutine(std::string(kNames[static_cast<int>(what)]) + "#" + std::to_string(++serial),
                 answerRoutine(what, std::move(request)));
}

// --- 2. answers ---

Routine globalWorldCup::answerRoutine(Ask what, HttpHandle request) {
    // The lambda holds its own copy of the handle, so the request can be asked on each check while
    // this routine is suspended.
    Wait done = waitUntil([request] { return request->done(); });
    co_await done;
    if (!request->error().empty()) {
        log::warning("a league request failed: {}", request->error());
        co_return;
    }
    auto answer = json::parse(request->body());
    if (!answer) {
        log::warning("a league answer is not JSON");
        co_return;
    }
    // The handlers raise MissingEntry partway through a short answer. What they stored before that
    // point stays, so a list may hold fewer entries than its full count.
    try {
        switch (what) {
            case Ask::Countries:
                onCountries(*answer);
                break;
            case Ask::League:
                onLeague(*answer);
                break;
            case Ask::StartMatch:
                onStartMatch(*answer);
                break;
            case Ask::Fixture:
                onFixture(*answer);
                break;
            case Ask::Today:
                onToday(*answer);
                break;
            case Ask::Score:
                log::debug("{}", textAt(*answer, 0));
                break;
        }
    } catch (const MissingEntry& e) {
        log::warning("a league answer ends early: {}", e.what());
    }
}

// Each entry is a pair of name and code. All pairs are read before a button is touched, so a short
// answer leaves the buttons as they were.
void globalWorldCup::onCountries(const json::Value& a) {
    countries.clear();
    countriesIOC.clear();
    for (size_t k = 0; k < kCountries; ++k) {
        countries.push_back(textAt(at(a, k), 0));
        countriesIOC.push_back(textAt(at(a, k), 1));
    }
    for (int g = 0; g < kGroups; ++g)
        for (int b = 0; b < kGroupSize; ++b) {
            Object* button = countryButtons[g][b].get();
            if (!button) continue;
            // Countries fill the grid group by group: with groups of four, g = 2 and b = 1 give
            // entry 9. kGroups times kGroupSize must not exceed kCountries, or this reads past the
            // list.
            const std::string& code = countriesIOC[g * kGroupSize + b];
            if (Object* label = button->child("CountryName")) ui::setText(*label, code);
            button->setName(code);
        }
    if (chooseCountryPanel && chooseCountryPanel->active()) dressCountryButtons();
}

void globalWorldCup::dressCountryButtons() {
    if (!flagOf) return;
    // The inverse of the index in onCountries: with groups of four, k = 9 gives group 9 / 4 = 2
    // and place 9 % 4 = 1. The bound on the list's size covers a list that is empty or was cut
    // short.
    for (size_t k = 0; k < countriesIOC.size() && k < kCountries; ++k)
        if (Object* button = countryButtons[k / kGroupSize][k % kGroupSize].get())
            if (Object* sprite = button->child("Sprite")) {
                ImagePtr flag = flagOf(countriesIOC[k]);
                // No image for a code leaves the sprite as it is.
                if (flag) ui::setSpriteImage(*sprite, flag);
            }
}

void globalWorldCup::onLeague(const json::Value& a) {
    // Lists and labels are emptied before the answer is read, so a short answer leaves the table
    // blank rather than showing old standings.
    scoreBoardCountryNames.clear();
    scoreBoardCountryScores.clear();
    Object* table = fullFixtureWidget ? fullFixtureWidget->descendant("Table") : nullptr;
    Object* points = fullFixtureWidget ? fullFixtureWidget->descendant("Points") : nullptr;
    show(top10List, "");
    if (table) ui::setText(*table, "");
    if (points) ui::setText(*points, "");
    for (size_t k = 0; k < kCountries; ++k) {
        scoreBoardCountryNames.push_back(textAt(at(a, k), 0));
        scoreBoardCountryScores.push_back(textAt(at(a, k), 1));
    }
    std::string top, names, pts;
    // The rank is the position in the answer; nothing is sorted here. Rank 1 is entry 0, and kTop
    // and kTableRows must not exceed kCountries.
    for (int r = 1; r <= kTop; ++r) top += std::to_string(r) + ". " + scoreBoardCountryNames[r - 1] + "\n";
    for (int r = 1; r <= kTableRows; ++r) {
        // The break goes before each row but the first, so names and points have the same number
        // of lines and stay level side by side, with no empty line at the end.
        if (r > 1) {
            names += "\n";
            pts += "\n";
        }
        names += std::to_string(r) + ". " + scoreBoardCountryNames[r - 1];
        pts += scoreBoardCountryScores[r - 1];
    }
    show(top10List, top);
    if (table) ui::setText(*table, names);
    if (points) ui::setText(*points, pts);
}

void globalWorldCup::onStartMatch(const json::Value& a) {
    std::string id = textAt(a, 0);
    log::debug("{}", id);
    settings().setString("sessionID", id);
}

void globalWorldCup::onFixture(const json::Value& a) {
    // Three parallel lists: after a full answer, index k means the same match in each. They are
    // only stored here; no label changes.
    todayFixtureMyOpponents.clear();
    todayFixtureMyTeam.clear();
    todayFixtureMyMatchTimes.clear();
    for (size_t k = 0; k < kFixture; ++k) {
        todayFixtureMyOpponents.push_back(textAt(at(a, k), 0));
        todayFixtureMyTeam.push_back(textAt(at(a, k), 1));
        todayFixtureMyMatchTimes.push_back(textAt(at(a, k), 2));
    }
}

void globalWorldCup::onToday(const json::Value& a) {
    // All four entries are read before anything is changed, so a short answer leaves the settings
    // and labels untouched.
    std::string opponent = textAt(a, 0), team = textAt(a, 1), time = textAt(a, 2);
    const json::Value& flag = at(a, 3);
    // A flag sent as the text "0" is refused here instead of being converted.
    if (!flag.is_number_integer()) throw MissingEntry("the day flag is not an integer");
    int day = flag.get<int>();
    if (day != 0 && day != 1) return;
    Settings& s = settings();
    std::string code = s.getString("currentCountryIOC");
    // 0 means a match can be played today, 1 that the next one is tomorrow; other values were
    // dropped above. For code "TUR", opponent "BRA" and time "20:00" the status bar reads "TUR Vs.
    // BRA" with "20:00" below it.
    if (day == 0) {
        currentMatchInfo = {opponent, team, time};
        s.setInt("isTodayMatchAvailable", 1);
        show(yourStatusBar, code + " Vs. " + opponent + "\n" + time);
    } else {
        currentMatchInfo = {"You're next match is tomorrow Vs. " + opponent, team,
                            "You have not more match today. Your next match is : " + time};
        s.setInt("isTodayMatchAvailable", 0);
        // The keys are the English texts: they read right without the texts' table too.
        if (yourStatusBar) ui::setKey(*yourStatusBar, "You're next match is tomorrow Vs. {}", opponent);
    }
    show(currentCountryName, code);
    show(opponentCountryName, opponent);
    if (day == 0)
        show(currentMatchTimeonMenu, currentMatchInfo[2]);
    else if (currentMatchTimeonMenu)
        ui::setKey(*currentMatchTimeonMenu, "You have not more match today. Your next match is : {}", time);
    showFlag(currentCountryFlag, code);
    // The opponent's text is used as the flag's code unchanged, so it must be in the form flagOf
    // expects.
    showFlag(opponentCountryFlag, opponent);
}

void globalWorldCup::showFlag(Ref<Object>& sprite, const std::string& code) {
    if (!sprite || !flagOf) return;
    if (ImagePtr flag = flagOf(code)) ui::setSpriteImage(*sprite, flag);
}

}  // namespace qb::soccer
