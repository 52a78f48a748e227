/*
 * Runs a knockout cup of two matches for the player, with its progress kept in the settings so
 * that it can be resumed. entry takes the fee, pickCountry draws three opponents, and
 * FixturStarting rebuilds the bracket from the stored results each time it opens. The start
 * buttons mark which match is played; handleResult stores its outcome before it shows the bracket
 * again with the fitting buttons. A claim pays the prize, and successendTournament then clears the
 * run so that a new one can be entered.
 */
#include "soccer/career/tournaments.h"

#include "menu/advert_wrappers.h"
#include "menu/effect_controller.h"
#include "menu/gold_animation.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/scene/scene.h"
#include "platform/settings/settings.h"
#include "platform/ui/widget_access.h"
#include "platform/ui/widget_tweens.h"
#include "soccer/career/main_menu_script.h"
#include "soccer/match/main_script.h"
#include "soccer/match/soccer_names.h"

namespace qb::soccer {
namespace {
constexpr float kScreenFade = 0.1f;
constexpr float kPanelFade = 0.3f;
constexpr double kClaimLockSeconds = 3;
constexpr float kDimmed = 0.3f;
// The bracket's flag places (local to each flag row's slot).
constexpr float kStartY = 1, kRiseY = 36, kSemiY = 60, kChampionY = 100;
// The two flags of a pair move towards each other: rows 0 and 2 go right, rows 1 and 3 go left.
constexpr float kAdvanceLeftX = -29.5f, kAdvanceRightX = 28;
// Indexed by flag row: how far each row must move sideways, from its own slot, for the final step.
constexpr float kWinX[4] = {127, 70, -70, -128};
// Stopped whenever the fixture closes or is built again, so that a delayed step of an earlier
// opening does not move a flag or show a button.
const char* const kFixtureRoutines[] = {"flagMove", "startButtonLater"};

// The keys that one tournament writes and its reset clears.
const char* const kRunKeys[] = {"is_in_tournament",
                                "isThisTournamentMatch",
                                "turnuvaReadymatch1Start",
                                "turnuvaReadymatch2Start",
                                "tournamentMatchStatus",
                                "whichTournament",
                                "sagAltKazanan",
                                "CountrySelected",
                                "currentCountry_id",
                                "oppCountry_id1",
                                "oppCountry_id2",
                                "oppCountry_id3",
                                "tournament_firstMatch_Status",
                                "tournament_secondMatch_Status",
                                kTournamentPrizePaidKey};

// Waits out a panel's fade before switching it off. The reference is tested after the wait, when
// the object may be gone.
Routine deactivateLater(Ref<Object> o, double seconds) {
    co_await waitSeconds(seconds);
    if (o) o->setActive(false);
}
}  // namespace

void Tournaments::onFirstFrame() {
    if (!m) m = mainScriptOf(*this);
    tournamentCheck();
}

// --- small helpers ---

void Tournaments::show(const Ref<Object>& o, bool on) {
    if (o) o->setActive(on);
}

void Tournaments::fadeLevelBar(float alpha, float seconds) {
    if (Object* bar = find("levelPanel")) ui::fade(*bar, alpha, seconds);
}

// The flag goes up even when the panel is missing, so the flag alone does not prove that something
// is on screen.
void Tournaments::openPanel(const Ref<Object>& panel, bool& flag, float seconds) {
    flag = true;
    if (!panel) return;
    panel->setActive(true);
    ui::fade(*panel, 1, seconds);
}

// The flag drops at once, while the panel stays active until its fade has ended.
void Tournaments::closePanel(const Ref<Object>& panel, bool& flag, float seconds) {
    flag = false;
    if (!panel) return;
    ui::fade(*panel, 0, seconds);
    startRoutine("panelDeaktif", deactivateLater(panel, seconds));
}

Routine Tournaments::showLater(Ref<Object> o, double seconds) {
    co_await waitSeconds(seconds);
    if (o) o->setActive(true);
}

// The caller names the routine so that it can be stopped by that name before the object appears.
void Tournaments::showAfter(const char* routine, Ref<Object> o, double seconds) {
    startRoutine(routine, showLater(std::move(o), seconds));
}

void Tournaments::hideButtons() {
    show(fiksturStartbuttonMatch1, false);
    show(fiksturStartbuttonMatch2, false);
    show(getRewardButton, false);
}

void Tournaments::hideAfterMatchButtons() {
    for (const Ref<Object>* b : {&startSecondMatchAfterFirstWininTournament, &backMenuButtonAfterWin,
                                 &getRewardAfterFirstLoseinTournament, &getRewardAfterSecondWininTournament,
                                 &getRewardAfterSecondLoseinTournament})
        show(*b, false);
}

// Pass null for an amount that is only shown. With a target, the amount is kept even if the label
// is missing, so the payment does not depend on the label.
void Tournaments::setPrize(const Ref<Object>& label, int amount, int* into) {
    if (label) ui::setText(*label, std::to_string(amount));
    if (into) *into = amount;
}

// --- the tournament screen ---

void Tournaments::tournamentCheck() {
    Settings& s = settings();
    int running = s.getInt("is_in_tournament"), which = s.getInt("whichTournament");
    // With no tournament running, every cup can be pressed, whatever number was stored last.
    if (running == 0) {
        for (auto& marker : inProgressTournament) show(marker, false);
        for (auto& cup : cups)
            if (cup) {
                ui::setHitArea(*cup, true);
                ui::setAlpha(*cup, 1);
            }
        return;
    }
    // The number is used as an index below; one outside the range leaves the screen as it is.
    if (which < 1 || which > kCount) return;
    // The last marker is on during any tournament, the others only for their own. For tournament
    // 2, markers 1 and 3 show, and cup 1 alone stays bright and pressable.
    for (int i = 0; i < 4; ++i) show(inProgressTournament[i], i == which - 1 || i == 3);
    for (int i = 0; i < kCount; ++i)
        if (cups[i]) {
            bool on = i == which - 1;
            ui::setHitArea(*cups[i], on);
            ui::setAlpha(*cups[i], on ? 1 : kDimmed);
        }
}

void Tournaments::playerTournamentMode() {
    fadeLevelBar(0, kScreenFade);
    if (tournamentPanel) {
        tournamentPanel->setActive(true);
        ui::fade(*tournamentPanel, 1, kScreenFade);
    }
    if (m) m->tournamentOpenFlag = true;
    tournamentCheck();
}

void Tournaments::closeTournamentModeScreen() {
    if (tournamentPanel) {
        startRoutine("panelDeaktif", deactivateLater(tournamentPanel, kScreenFade));
        ui::fade(*tournamentPanel, 0, kScreenFade);
    }
    if (m) m->tournamentOpenFlag = false;
    fadeLevelBar(1, kScreenFade);
}

// n counts from 1. The checks go in order: the gate, then a running tournament, then the gold, so
// a locked cup shows its gate panel without looking at the gold.
void Tournaments::entry(int n) {
    if (!m || n < 1 || n > kCount) return;
    Settings& s = settings();
    const TournamentInfo& t = info[n - 1];
    // An empty key means the cup has no gate; otherwise the stored value must be exactly 1.
    if (!t.gateKey.empty() && s.getInt(t.gateKey) != 1) {
        log::debug("{}", n == 2 ? "amateur tamamla" : "senior tamamla");
        n == 2 ? amateurNeedOpen() : seniorNeedOpen();
        return;
    }
    int running = s.getInt("is_in_tournament");
    if (running == 0) {
        int gold = s.getInt("currentGold_");
        // Gold equal to the fee is enough: 500 gold pays a fee of 500 and leaves 0.
        if (gold < t.fee) {
            m->insuffGoldOpen();
            return;
        }
        if (auto* fx = menu::effectController::find(engine())) fx->coin_spending();
        closeTournamentModeScreen();
        chooseCountryOpen();
        // The fee is taken and the run marked in one go with no wait between, and later entries
        // find the run marked and take no second fee.
        s.setInt("currentGold_", gold - t.fee);
        for (auto* g : object().scene().findComponents<menu::GoldAnimation>()) g->GoldTextRegularUpdate();
        s.setInt("is_in_tournament", 1);
        s.setInt("whichTournament", n);
        // A new tournament starts unpaid; with a mark left at 1 its claim would give no gold.
        s.setInt(kTournamentPrizePaidKey, 0);
        tournamentCheck();
        return;
    }
    if (running != 1) return;
    // A run whose country was never picked goes back to the country screen; otherwise the stored
    // bracket opens again.
    if (s.getInt("CountrySelected") == 1) {
        log::debug("sonradan girdin fikstur acildi");
        closeTournamentModeScreen();
        if (n == 1) fadeLevelBar(0, kPanelFade);
        FixturStarting();
    } else {
        closeTournamentModeScreen();
        chooseCountryOpen();
    }
}

// --- the country screen ---

void Tournaments::chooseCountryOpen() {
    // The flags are made the first time the screen shows them.
    if (countrypickPanel && flagOf)
        for (const std::string& code : countriesIOC)
            if (Object* flag = countrypickPanel->descendant(code)) ui::setSpriteImage(*flag, flagOf(code));
    fadeLevelBar(0, kPanelFade);
    // The open flag lives in the main script, so without it the panel does not open at all.
    if (m) openPanel(countrypickPanel, m->inSelectCountryOpenFlag);
}

void Tournaments::chooseCountryClose() {
    if (m) closePanel(countrypickPanel, m->inSelectCountryOpenFlag);
}

// The button's object name is the country code, so it must match an entry of countriesIOC for the
// id to be found.
void Tournaments::pickCountry(Object& button) {
    Settings& s = settings();
    const std::string& code = button.name();
    s.setString("currentCountry", code);
    s.setInt("CountrySelected", 1);
    chooseCountryClose();
    log::debug("ilk girdin fikstur acildi");
    for (int i = 0; i < static_cast<int>(countriesIOC.size()); ++i)
        if (countriesIOC[i] == code) s.setInt("currentCountry_id", i);
    int me = s.getInt("currentCountry_id");
    Random& r = random();
    // Each draw is repeated until it differs from the player and from the earlier draws. The loops
    // need at least four countries in the drawn range to be sure of ending.
    int id1 = r.range(0, kDrawnCountries);
    while (id1 == me) id1 = r.range(0, kDrawnCountries);
    int id2 = r.range(0, kDrawnCountries);
    while (id2 == me || id2 == id1) id2 = r.range(0, kDrawnCountries);
    int id3 = r.range(0, kDrawnCountries);
    while (id3 == me || id3 == id1 || id3 == id2) id3 = r.range(0, kDrawnCountries);
    // Stored once for the whole run, so every later opening shows the same opponents.
    s.setInt("oppCountry_id1", id1);
    s.setInt("oppCountry_id2", id2);
    s.setInt("oppCountry_id3", id3);
    FixturStarting();
}

// --- the fixture ---

void Tournaments::FixturOpen() {
    // An earlier match end may have hidden the back button, so each opening brings it back.
    if (fiksturbackButton) {
        ui::setHitArea(*fiksturbackButton, true);
        ui::setAlpha(*fiksturbackButton, 1);
    }
    // Every button starts hidden; the callers then show those that fit the state, which is why
    // they must do so after this call.
    hideButtons();
    hideAfterMatchButtons();
    if (m) openPanel(fixturPanel, m->inFixtureOpenFlag);
}

void Tournaments::FixturClose() {
    // Stopped before the buttons are hidden, or a pending routine could show one again on a closed
    // fixture.
    for (const char* r : kFixtureRoutines) stopRoutine(r);
    show(getRewardButton, false);
    show(fiksturStartbuttonMatch1, false);
    show(fiksturStartbuttonMatch2, false);
    if (m) closePanel(fixturPanel, m->inFixtureOpenFlag);
    fadeLevelBar(1, kPanelFade);
}

void Tournaments::fixturBack() {
    FixturClose();
    playerTournamentMode();
}

void Tournaments::fiksturbackbuttonOpen() {
    if (!fiksturbackButton) return;
    ui::setHitArea(*fiksturbackButton, true);
    ui::setAlpha(*fiksturbackButton, 1);
}

void Tournaments::fiksturbackbuttonClose() {
    if (!fiksturbackButton) return;
    ui::setHitArea(*fiksturbackButton, false);
    ui::setAlpha(*fiksturbackButton, 0);
}

// All flag moves share this one name, the one that kFixtureRoutines lists for stopping.
void Tournaments::startFlag(Routine r) { startRoutine("flagMove", std::move(r)); }

Routine Tournaments::flagRise(Ref<Object> row) {
    co_await waitSeconds(0.5);
    if (row) ui::slide(*row, {0, kRiseY, 0}, 0.5f);
    co_await waitSeconds(0.5);
}

// The way to a semi-final win: up at 0.5 seconds, sideways at 2, up again from 3.5 to 4. The waits
// include the length of each slide, so one move ends before the next begins.
Routine Tournaments::flagAdvance(Ref<Object> row, float x) {
    co_await waitSeconds(0.5);
    if (row) ui::slide(*row, {0, kRiseY, 0}, 0.5f);
    co_await waitSeconds(1.5);
    if (row) ui::slide(*row, {x, kRiseY, 0}, 1);
    co_await waitSeconds(0.5);
    co_await waitSeconds(1);
    if (row) ui::slide(*row, {x, kSemiY, 0}, 0.5f);
    co_await waitSeconds(1.5);
}

// Runs beside flagAdvance on the same row. The first wait of 4.5 seconds lets that routine's last
// slide end at 4; then the flag goes sideways, rises at 6, and the claim button appears at 7.
Routine Tournaments::flagWin(Ref<Object> row, float x) {
    co_await waitSeconds(4.5);
    if (row) ui::slide(*row, {x, kSemiY, 0}, 1);
    co_await waitSeconds(1.5);
    if (row) ui::slide(*row, {x, kChampionY, 0}, 0.5f);
    co_await waitSeconds(1);
    show(getRewardButton, true);
}

// A stored 1 means row 3 won the other semi-final; any other value means row 2.
int Tournaments::otherWinnerRow() const { return settings().getInt("sagAltKazanan") == 1 ? 3 : 2; }

void Tournaments::advanceOtherSemiFinal() {
    int row = otherWinnerRow();
    startFlag(flagAdvance(cflag_rows[row], row == 3 ? kAdvanceLeftX : kAdvanceRightX));
}

void Tournaments::FixturStarting() {
    // Moves of the last opening must end before the flags are put back, or they would pull them
    // away again.
    for (const char* r : kFixtureRoutines) stopRoutine(r);
    FixturOpen();
    Settings& s = settings();
    int which = s.getInt("whichTournament");
    // Without a valid tournament number the flags are still drawn, but prizes, title and cup
    // colour are left as they were.
    const TournamentInfo* t = which >= 1 && which <= kCount ? &info[which - 1] : nullptr;
    if (t) {
        setPrize(champLabel, t->champion, nullptr);
        setPrize(runnerupLabel, t->runnerUp, nullptr);
        if (fixCupSprite) ui::setTint(*fixCupSprite, t->cupColour);
        if (fixtureTitle && which - 1 < static_cast<int>(tournamentNames.size()))
            ui::setKey(*fixtureTitle, tournamentNames[which - 1]);
    }
    // Puts the flags back on their start places almost at once, so that the moves below play from
    // the beginning on each opening.
    for (auto& row : cflag_rows)
        if (row) ui::slide(*row, {0, kStartY, 0}, 0.01f);
    auto flag = [&](const std::string& code) { return flagOf ? flagOf(code) : ImagePtr{}; };
    // An id outside the list gives an empty code instead of reading past the end.
    auto codeAt = [&](int id) -> std::string {
        return id >= 0 && id < static_cast<int>(countriesIOC.size()) ? countriesIOC[id] : std::string();
    };
    // Row 0 is the player and row 1 the first opponent; rows 2 and 3 are the other semi-final.
    if (cflag_rows[0]) ui::setSpriteImage(*cflag_rows[0], flag(s.getString("currentCountry")));
    for (int k = 1; k <= 3; ++k)
        if (cflag_rows[k])
            ui::setSpriteImage(*cflag_rows[k], flag(codeAt(s.getInt("oppCountry_id" + std::to_string(k)))));
    int status = s.getInt("tournamentMatchStatus");
    int first = s.getInt("tournament_firstMatch_Status"), second = s.getInt("tournament_secondMatch_Status");
    // Cleared first, so that a state without a prize cannot pay the amount of an earlier opening.
    fixturePrize_ = 0;
    // From here the stored status picks the scene: 0 before the first match, 1 after it, 2 after
    // the second, with the stored result telling a win from a loss.
    if (status == 0) {
        startFlag(flagRise(cflag_rows[0]));
        startFlag(flagRise(cflag_rows[1]));
        showAfter("startButtonLater", fiksturStartbuttonMatch1, 1);
    } else if (status == 1 && first == 1) {
        startFlag(flagAdvance(cflag_rows[0], kAdvanceRightX));
        advanceOtherSemiFinal();
        showAfter("startButtonLater", fiksturStartbuttonMatch2, 2.5);
    } else if (status == 1 && first == 0) {
        if (t) {
            setPrize(getRewardText_afterEndTournamentFirstLoss, t->fixtureFirstLoss, nullptr);
            setPrize(getRewardText, t->fixtureFirstLoss, &fixturePrize_);
        }
        // After a first loss the opponent in row 1 moves on in the player's place.
        startFlag(flagAdvance(cflag_rows[1], kAdvanceLeftX));
        advanceOtherSemiFinal();
        // The final without the player, at even odds, drawn anew at every opening.
        int winner = random().range(0, 2) == 0 ? 1 : otherWinnerRow();
        // Row 1 slides by 70 to the middle; row 2 by -70 or row 3 by -128, as each starts from its
        // own slot.
        startFlag(flagWin(cflag_rows[winner], kWinX[winner]));
    } else if (status == 2 && second == 1) {
        // Marked as soon as the won final is shown, before any claim, so leaving without claiming
        // does not lose it.
        s.setInt(which == 1 ? "tournament_1completed_1time" : "tournament_2completed_1time", 1);
        if (t) {
            setPrize(getRewardText_afterEndTournament, t->fixtureWin, nullptr);
            setPrize(getRewardText, t->fixtureWin, &fixturePrize_);
        }
        startFlag(flagAdvance(cflag_rows[0], kAdvanceRightX));
        advanceOtherSemiFinal();
        startFlag(flagWin(cflag_rows[0], kWinX[0]));
    } else if (status == 2 && second == 0) {
        if (t) {
            setPrize(getRewardText_afterEndTournamentSecLoss, t->fixtureSecondLoss, nullptr);
            setPrize(getRewardText, t->fixtureSecondLoss, &fixturePrize_);
        }
        startFlag(flagAdvance(cflag_rows[0], kAdvanceRightX));
        advanceOtherSemiFinal();
        // The final was lost, so its winner is whoever won the other semi-final.
        int winner = otherWinnerRow();
        startFlag(flagWin(cflag_rows[winner], kWinX[winner]));
    }
}

void Tournaments::fiksturstartmatch1() {
    Settings& s = settings();
    s.setInt("isThisTournamentMatch", 1);
    s.setInt("turnuvaReadymatch1Start", 1);
    s.setInt("turnuvaReadymatch2Start", 0);
    // The other semi-final is decided here, when the first match starts, and stored. The second
    // match does not draw it again, so the finalist stays the same.
    s.setInt("sagAltKazanan", random().range(0, 2));
    FixturClose();
    if (m && m->mms) m->mms->onePlayerStart();
}

void Tournaments::fiksturstartmatch2() {
    Settings& s = settings();
    s.setInt("isThisTournamentMatch", 1);
    s.setInt("turnuvaReadymatch1Start", 0);
    s.setInt("turnuvaReadymatch2Start", 1);
    FixturClose();
    if (m && m->mms) m->mms->onePlayerStart();
}

// --- the match end ---

void Tournaments::redWinsTournament_InFunction() { handleResult(true); }
void Tournaments::blueWinsTournament_InFunction() { handleResult(false); }

// The parameter is true when red wins, which counts as the player's win. The result must be stored
// before FixturStarting, which picks its scene from it.
void Tournaments::handleResult(bool won) {
    hideButtons();
    Settings& s = settings();
    bool inTournament = s.getInt("isThisTournamentMatch") == 1;
    int status = s.getInt("tournamentMatchStatus");
    int which = s.getInt("whichTournament");
    if (inTournament) {
        // The status tells which match has just ended: 1 for the first, 2 for the second.
        if (status == 1) {
            s.setInt("tournament_firstMatch_Status", won ? 1 : 0);
            log::debug("{}", won ? "ilk mac win" : "ilk macdan gg");
        } else if (status == 2 && (!won || s.getInt("tournament_firstMatch_Status") == 1)) {
            s.setInt("tournament_secondMatch_Status", won ? 1 : 0);
            log::debug("{}", won ? "ikinci mac win" : "ikinci mac gg");
        }
    }
    tournamentCheck();
    if (which >= 1 && which <= kCount) {
        FixturStarting();
        // Must follow FixturStarting, which turns the back button on. After a match the player
        // goes on through the buttons shown below.
        fiksturbackbuttonClose();
        // Both results fill the after-match prize labels.
        const TournamentInfo& t = info[which - 1];
        setPrize(afterrewCount1, t.afterFirstLoss, &afterPrizes_[0]);
        setPrize(afterrewCount2, t.afterSecondWin, &afterPrizes_[1]);
        setPrize(afterrewCount3, t.afterSecondLoss, &afterPrizes_[2]);
    }
    // Shown only now, because opening the fixture hides all after-match buttons. A won first match
    // offers the next one or the menu; the other three outcomes offer their own claim.
    if (inTournament) {
        if (won && status == 1) {
            show(startSecondMatchAfterFirstWininTournament, true);
            show(backMenuButtonAfterWin, true);
        } else if (won && status == 2) {
            show(getRewardAfterSecondWininTournament, true);
        } else if (!won && status == 1) {
            show(getRewardAfterFirstLoseinTournament, true);
        } else if (!won && status == 2) {
            show(getRewardAfterSecondLoseinTournament, true);
        }
    }
    show(fiksturStartbuttonMatch1, false);
    show(fiksturStartbuttonMatch2, false);
    // The fixture's own claim waits for the final's animation; it stays under
    // the after-match claim, which pays first.
}

// --- after-match buttons ---

void Tournaments::leaveMatchToMenu() {
    // Nothing happens without the main script, not even the menu's fade, so the menu does not
    // appear over a match that was not closed.
    if (!m) return;
    if (m->ingamePanel) m->closeLater(*m->ingamePanel);
    if (Object* menu = find(kMainMenuPanel)) ui::fade(*menu, 1, 0.55f);
    m->returnMenu_inGameWidgetsOutFunction();
    m->hideAllLayouts();
    m->resetAllVariablesForQuit();
}

void Tournaments::backMenuafterWinGameButtonFunc() {
    leaveMatchToMenu();
    FixturClose();
}

Routine Tournaments::nextMatchLater() {
    // The first match is left and its variables reset before the second one starts, so the new
    // match does not begin on the old one's state.
    co_await waitSeconds(0.15);
    fiksturstartmatch2();
}

void Tournaments::startSecondMatchAfterFirstWin() {
    backMenuafterWinGameButtonFunc();
    startRoutine("nextMatchLater", nextMatchLater());
}

// --- claims ---

Routine Tournaments::claimLock() {
    // Drops at the first press, so further presses are ignored until the wait is over.
    if (m) m->canClaimGold = false;
    co_await waitSeconds(kClaimLockSeconds);
    if (m) m->canClaimGold = true;
}

// Pays the claim's own prize once per tournament: the stored mark outlives a
// restart between the claim and the reset, which clears it.
void Tournaments::claim(int amount, bool afterMatch) {
    if (!m || !m->canClaimGold) return;
    startRoutine("claimLock", claimLock());
    Settings& s = settings();
    if (s.getInt(kTournamentPrizePaidKey) == 0) {
        // Set before the gold is given: a break between the two steps cannot lead to a second
        // payment.
        s.setInt(kTournamentPrizePaidKey, 1);
        // Read now, because the reset that follows the claim clears both values.
        bool wonFinal =
            s.getInt("tournamentMatchStatus") == 2 && s.getInt("tournament_secondMatch_Status") == 1;
        if (wonFinal) {
            s.setInt("blueTeamTournamentCounter", s.getInt("blueTeamTournamentCounter") + 1);
            if (afterMatch) s.setInt("redTeamTournamentCounter", s.getInt("redTeamTournamentCounter") + 1);
        }
        if (amount > 0) {
            // Start and end of the flying coins; a missing marker falls back to the origin and the
            // gold is still given.
            Vec3 from = m->goldBarAnimsBaslangic[0] ? m->goldBarAnimsBaslangic[0]->position() : Vec3(0);
            Vec3 to = m->goldBarAnimsBitis[0] ? m->goldBarAnimsBitis[0]->position() : Vec3(0);
            m->GoldVer(amount, from, to, MainScript::kWinCoins);
        }
        log::debug("turnuva odulu {}", amount);
    }
    // This runs even if the prize was already paid, so a tournament whose claim was cut short
    // before its reset can still be ended.
    if (afterMatch)
        startRoutine("afterMatchClaim", afterMatchClaim());
    else
        startRoutine("successendTournament", successendTournament());
}

// The reset starts after 1 second and waits 1 more itself, so the run is cleared at about 2
// seconds, when this routine goes on to the menu.
Routine Tournaments::afterMatchClaim() {
    co_await waitSeconds(1);
    startRoutine("successendTournament", successendTournament());
    co_await waitSeconds(1);
    settings().setInt("isThisTournamentMatch", 0);
    if (Object* depot = find(kPluginDeposu))
        if (auto* ads = depot->get<menu::adsManager>()) ads->showIntAd();
    if (Object* menu = find(kMainMenuPanel)) ui::fade(*menu, 1, 0.55f);
    if (m) {
        m->hideAllLayouts();
        m->resetAllVariablesForQuit();
    }
}

void Tournaments::getRewardClaimTournament() {
    // After a match the fixture's claim leads back to the menu as the after-match claims do.
    claim(fixturePrize_, m && m->_1player);
}
// These three pay the amounts that handleResult put into afterPrizes_: first loss, second win,
// second loss.
void Tournaments::getRewardAfterFirstLose() { claim(afterPrizes_[0], true); }
void Tournaments::getRewardAfterSecondWin() { claim(afterPrizes_[1], true); }
void Tournaments::getRewardAfterSecondLose() { claim(afterPrizes_[2], true); }

// Ends the run. The first wait leaves the claimed prize on screen for a second before everything
// is cleared.
Routine Tournaments::successendTournament() {
    co_await waitSeconds(1);
    hideButtons();
    hideAfterMatchButtons();
    Settings& s = settings();
    // This also clears the paid mark, so the claim's lock must still be on at this point.
    for (const char* k : kRunKeys) s.setInt(k, 0);
    s.setString("currentCountry", "");
    for (auto& marker : inProgressTournament) show(marker, false);
    // Called after the keys are cleared, so it finds no running tournament and makes all cups
    // pressable again.
    tournamentCheck();
    for (const char* r : kFixtureRoutines) stopRoutine(r);
    if (m) closePanel(fixturPanel, m->inFixtureOpenFlag);
    fadeLevelBar(1, kPanelFade);
}

// --- leaving a tournament match ---

void Tournaments::tournamentSureQuitOpen() {
    if (!m) return;
    // Called with true on opening and with false on closing; keep the two calls paired.
    m->pauseWordsBehind(true);
    openPanel(tournamentSurePanel, m->tournamentSureQuitFlag);
}

void Tournaments::tournamentSureQuitClose() {
    if (!m) return;
    closePanel(tournamentSurePanel, m->tournamentSureQuitFlag);
    m->pauseWordsBehind(false);
}

// Leaves the match without clearing the keys of the run here, unlike a claim, which ends the
// tournament.
void Tournaments::tournamentSureQuitCloseLEAVEGAME() {
    tournamentSureQuitClose();
    fadeLevelBar(1, kPanelFade);
    // The advert is asked for before the match is torn down and the menu faded in.
    if (Object* depot = find(kPluginDeposu))
        if (auto* ads = depot->get<menu::adsManager>()) ads->showIntAd();
    leaveMatchToMenu();
}

// --- the gates ---

void Tournaments::amateurNeedOpen() {
    // The gate panels keep their open flags in the main script, each its own, so closing must use
    // the same flag as opening.
    if (m) openPanel(needAmateurPanel, m->inNeedCompleteAmateur);
}
void Tournaments::amateurNeedClose() {
    if (m) closePanel(needAmateurPanel, m->inNeedCompleteAmateur);
}
void Tournaments::seniorNeedOpen() {
    if (m) openPanel(needSeniorPanel, m->inNeedCompleteSenior);
}
void Tournaments::seniorNeedClose() {
    if (m) closePanel(needSeniorPanel, m->inNeedCompleteSenior);
}

// Gives null when the main object or its component is absent, so callers must test the result.
Tournaments* tournamentsOf(const Component& c) {
    Object* o = c.find(kMainObj);
    return o ? o->get<Tournaments>() : nullptr;
}

}  // namespace qb::soccer
