// The way into online play: the connecting panel, the device's announcement,
// registration or the login screen, own statistics, the season, the leaver's
// penalty and both leaderboards.
#include <cmath>
#include <utility>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/settings/settings.h"
#include "platform/ui/input_field.h"
#include "platform/ui/style.h"
#include "platform/ui/widget_access.h"
#include "platform/ui/widget_tweens.h"
#include "soccer/match/main_script.h"
#include "soccer/online/api_class.h"

namespace qb::soccer {
namespace {

// Seconds each text of labelLoop stays up. Four texts make one cycle, so a full round takes 4 *
// 0.65 = 2.6 seconds.
constexpr double kLabelStep = 0.65;

// A label that is not bound is passed over, so callers can list their labels without testing each
// one.
void show(Ref<Object>& o, const std::string& text) {
    if (o) ui::setText(*o, text);
}
// A word and a value: the key is the English text, so that it reads right without
// the texts' table too, and the word follows the language.
void show(Ref<Object>& o, const std::string& key, const std::string& value) {
    if (o) ui::setKey(*o, key, value);
}
// Looks the object up under the component by name at the moment of the call; when it is not found,
// the fade is skipped and the caller goes on.
void fadeObject(Component& c, const char* name, float alpha, float seconds) {
    if (Object* o = c.find(name)) ui::fade(*o, alpha, seconds);
}

}  // namespace

// Both kinds of field answer alike: an InputField left empty gives the prompt text, which is also
// what a plain label holds after connectServerCheck has reset it. The result is empty when no
// field is bound, or when a plain label has no text.
std::string ApiClass_::nicknameText() const {
    if (!nicknameField) return {};
    if (auto* f = nicknameField->get<InputField>()) return f->text().empty() ? "Enter a Nickname" : f->text();
    return ui::textOf(*nicknameField);
}

void ApiClass_::setNamed(const char* objectName, const std::string& text) {
    if (Object* o = find(objectName)) ui::setText(*o, text);
}

// Runs until stopRoutine is called with the name it was started under. The texts come by value
// because a coroutine outlives the call that starts it: a reference to the caller's braced list
// would dangle after the first wait. The first parameter is unused.
Routine ApiClass_::labelLoop(std::string, Ref<Object> label, std::array<const char*, 4> texts) {
    for (;;) {
        for (const char* t : texts) {
            if (label) ui::setText(*label, t);
            co_await waitSeconds(kLabelStep);
        }
    }
}

void ApiClass_::startLabelLoop(const char* name, Ref<Object> label, std::array<const char*, 4> texts) {
    // Stopping the name first keeps a second start from leaving two loops that write to the same
    // label in turn.
    stopRoutine(name);
    startRoutine(name, labelLoop(name, std::move(label), texts));
}

// --- 1. the online entry ---

void ApiClass_::startFake() {
    MainScript* m = main();
    // Turned away before any panel, flag or setting changes, so this exit has nothing to undo.
    if (!verified()) {
        if (m) m->firstconnectionErrorFirstIn();
        return;
    }
    Settings& s = settings();
    if (m) {
        // Escape stays off during the entry. It comes back in loginScreenChangeDone, in
        // successRegisterEnd or in leaveOnlineEntry, so a new way out of the entry has to set it
        // as well.
        m->escCanClickable = false;
        m->soccerMenuShown(false);
    }
    if (OnlineRootPanel) OnlineRootPanel->setActive(true);
    if (ConnectingToserverPanel) ConnectingToserverPanel->setActive(true);
    fadeObject(*this, "ConnectingToserver", 1, 0.1f);
    if (connectServerLabel) ui::setAlpha(*connectServerLabel, 1);
    if (connecttedServerLabel) ui::setAlpha(*connecttedServerLabel, 0);
    startLabelLoop("connectLabelChanger", connectServerLabel,
                   {"CONNECTING TO SERVER.  ", "CONNECTING TO SERVER.. ", "CONNECTING TO SERVER...",
                    "CONNECTING TO SERVER   "});
    // firstTimeOpen is 0 until the device has been announced once. The request reads phone_id and
    // currentHash from the settings as it is built, which is why makeDeviceIdentity comes before
    // it.
    if (s.getInt("firstTimeOpen") == 0) {
        doesRegisterRequired = true;
        makeDeviceIdentity();
        send("openGame", {{"phone_id", s.getString("phone_id")}, {"hash", s.getString("currentHash")}},
             "firstRegistrationForRegister");
        // Set as soon as the request is sent, whatever the answer. A device that was announced but
        // never registered takes the other branch next time and still reaches the register screen,
        // because connectServerCheck also looks for an empty myUserID.
        s.setInt("firstTimeOpen", 1);
    } else if (s.getInt("firstTimeOpen") == 1) {
        doesRegisterRequired = false;
        // A registered player is announced by the joined id that userNickNameRegistration stored,
        // for example "42_abc" for user 42 on device "abc". Anyone else is announced by the bare
        // phone_id.
        std::string id =
            s.getInt("alreadyRegisteredAsUser") == 1 ? s.getString("myRUserID") : s.getString("phone_id");
        send("openGame", {{"phone_id", id}, {"hash", s.getString("currentHash")}},
             "firstRegistrationForRegister");
    }
}

// Undoes what startFake and the later steps put up: the soccer menu returns, the label routines
// end, the online panels go dark and escape works again. It can be called from any step, as each
// panel is tested before use.
void ApiClass_::leaveOnlineEntry() {
    if (MainScript* m = main()) m->soccerMenuShown(true);
    stopRoutine("connectLabelChanger");
    // These two are stopped along with the label loop because they are a chain:
    // connectedLabelChanger starts connectServerCheck when it ends, and that one would open the
    // register or login screen after the player has left.
    stopRoutine("connectedLabelChanger");
    stopRoutine("connectServerCheck");
    for (Ref<Object>* p :
         {&ConnectingToserverPanel, &RegisterScreenPanel, &LoggingScreenPanel, &OnlineRootPanel})
        if (*p) (*p)->setActive(false);
    if (MainScript* m = main()) {
        m->escCanClickable = true;
        m->firstRegistertoMultiplayer = false;
        if (m->firstRegisterScreenPanel) m->firstRegisterScreenPanel->setActive(false);
    }
}

// --- 2. the entry's answer ---

Routine ApiClass_::firstRegistrationForRegister(json::Value a) {
    // An answer without a status lands in the else branch too, since an empty optional never
    // equals 1.
    if (json::integer(a, "status") == 1) {
        log::debug("Server oyun açma isteği onaylandi.");
        // The label sequence runs on its own while the data requests go out, so the board and the
        // statistics can arrive while the connecting panel is still up.
        startRoutine("connectedLabelChanger", connectedLabelChanger());
        if (settings().getInt("alreadyRegisteredAsUser") == 1)
            updateLastInfoStatus();
        else
            log::debug("Üyelik açılması gerekli.");
    } else {
        log::info("giris yaparken sorun oldu.");
        if (MainScript* m = main()) m->serverErrorOccurredFirstIn();
    }
    co_await endOfFrame();
}

// Swaps the connecting label for the connected one and then hands over to connectServerCheck. The
// waits add up to 1.5 + 0.1 + 1.2 + 0.05 = 2.85 seconds, so the panel stays readable however fast
// the server answers.
Routine ApiClass_::connectedLabelChanger() {
    co_await waitSeconds(1.5);
    // The loop ends before its label fades, so the text does not change while it disappears.
    stopRoutine("connectLabelChanger");
    if (connectServerLabel) ui::fade(*connectServerLabel, 0, 0.15f);
    // Shorter than the 0.15 second fade before it, so the two labels cross over for about 0.05
    // seconds rather than leaving a gap.
    co_await waitSeconds(0.1);
    if (connecttedServerLabel) ui::fade(*connecttedServerLabel, 1, 0.15f);
    co_await waitSeconds(1.2);
    fadeObject(*this, "ConnectingToserver", 0, 0.3f);
    co_await waitSeconds(0.05);
    startRoutine("connectServerCheck", connectServerCheck());
}

// --- 3. register or log in ---

Routine ApiClass_::connectServerCheck() {
    co_await waitSeconds(0.2);
    MainScript* m = main();
    // Two reasons lead to the register screen: this is the device's first entry, or no user id has
    // been stored yet. A player with a stored id on a later entry goes to the login screen.
    if (doesRegisterRequired || settings().getString("myUserID").empty()) {
        if (ConnectingToserverPanel) ConnectingToserverPanel->setActive(true);
        if (m && m->firstRegisterScreenPanel) m->firstRegisterScreenPanel->setActive(true);
        // Tells MainScript that registration is open. The flag is cleared when the name is
        // accepted or when the entry is left.
        if (m) m->firstRegistertoMultiplayer = true;
        fadeObject(*this, "RegisterScreen", 1, 0.3f);
        show(validLabel, "CHECKING.");
        if (Object* st = find("statusregLabel_")) {
            // The card is paper: the prompt is in ink rather than white.
            ui::tintTo(*st, style::kInk, 0.1f);
            ui::setText(*st, "PLease Enter a Username For Register.");
        }
        // An InputField is emptied, while a plain label gets the prompt as its text; nicknameText
        // reads both back the same way.
        if (nicknameField) {
            if (auto* f = nicknameField->get<InputField>())
                f->setText("");
            else
                ui::setText(*nicknameField, "Enter a Nickname");
        }
    } else {
        if (LoggingScreenPanel) LoggingScreenPanel->setActive(true);
        fadeObject(*this, "LoggingScreen", 1, 0.15f);
        Object* l = find("ldslds");
        // When the label is not found an empty Ref goes in: labelLoop then keeps time without
        // writing anything, and stopRoutine still has a routine of that name to end.
        startLabelLoop("loginScreenChange", l ? Ref<Object>(*l) : Ref<Object>(),
                       {"LOGGING IN.  ", "LOGGING IN.. ", "LOGGING IN...", "LOGGING IN   "});
        startRoutine("loginScreenChangeDone", loginScreenChangeDone());
    }
}

Routine ApiClass_::loginScreenChangeDone() {
    co_await waitSeconds(3.2);
    stopRoutine("loginScreenChange");
    setNamed("ldslds", " SUCCEDD!   ");
    co_await waitSeconds(0.65);
    setNamed("ldslds", " SUCCEDD!   ");
    co_await waitSeconds(0.65);
    fadeObject(*this, "LoggingScreen", 0, 0.15f);
    log::debug("login done");
    MainScript* m = main();
    if (m) m->escCanClickable = true;
    // verified() is asked again because seconds have passed since startFake asked it. If it no
    // longer holds, the player goes back to the soccer menu instead of the multiplayer one.
    if (verified() && m) m->MuliplayerMenuIn();
    if (!verified()) leaveOnlineEntry();
}

// --- 4. registration ---

void ApiClass_::regButtonEnabled() {
    if (okButtonRed) okButtonRed->setActive(false);
    if (okButtonGreen) okButtonGreen->setActive(true);
}
void ApiClass_::regButtonDisabled() {
    if (okButtonGreen) okButtonGreen->setActive(false);
    if (okButtonRed) okButtonRed->setActive(true);
}

// Two locks guard the button. spamFlag reopens by itself after 0.75 seconds; permissionFlag
// reopens when the try has failed or run out of time. Both must be open, so a press during a
// running try does nothing, and after a successful registration permissionFlag stays shut.
void ApiClass_::tryRegisterUsername() {
    if (!spamFlag || !permissionFlag) return;
    spamFlag = permissionFlag = false;
    startRoutine("spamFlagChange", spamFlagChange());
    startRoutine("validUserNameTest", validUserNameTest());
}

Routine ApiClass_::spamFlagChange() {
    co_await waitSeconds(0.75);
    spamFlag = true;
}

// Sends the chosen name after a random pause of 2 to 5 seconds and then stays on as the timeout of
// the try. userNickNameRegistration stops it when an answer arrives, so the lines after the long
// wait run when none came.
Routine ApiClass_::validUserNameTest() {
    if (validBar) ui::fade(*validBar, 1, 0.15f);
    startLabelLoop("checkingnum", validLabel, {"CHECKING.  ", "CHECKING.. ", "CHECKING...", "CHECKING   "});
    co_await waitSeconds(random().range(2.0f, 5.0f));
    send("saveName", {{"username", nicknameText()}, {"hash", settings().getString("currentHash")}},
         "userNickNameRegistration");
    co_await waitSeconds(0.15);
    if (validBar) ui::fade(*validBar, 0, 0.15f);
    // With no answer after every try, the button is freed again.
    co_await waitSeconds(kRequestTimeout * kTries + 1);
    // A stored user id means the registration went through, so no error is shown and the button
    // stays locked.
    if (!settings().getString("myUserID").empty()) co_return;
    permissionFlag = true;
    stopRoutine("checkingnum");
    show(validLabel, "ERROR");
}

Routine ApiClass_::userNickNameRegistration(json::Value a) {
    auto id = json::text(a, "user_id");
    // Status 1 is not enough: without a user_id that holds text the answer is treated as a
    // refusal, because everything stored below is built on that id.
    if (json::integer(a, "status") == 1 && id && !id->empty()) {
        // Ends the timeout first; left running, it could later free the button and write ERROR
        // over the success text.
        stopRoutine("validUserNameTest");
        Settings& s = settings();
        if (MainScript* m = main()) m->firstRegistertoMultiplayer = false;
        log::debug("kayit onaylandi ve id = {}", *id);
        s.setString("myUserID", *id);
        // The two ids are joined by an underscore, so "42" on device "abc" becomes "42_abc".
        // myUserID keeps the plain form for the user_id member of later requests, and startFake
        // sends the joined form.
        s.setString("myRUserID", *id + "_" + s.getString("phone_id"));
        s.setString("myUserNickName", nicknameText());
        startRoutine("successRegisterEnd", successRegisterEnd());
        show(validLabel, "SUCCEEDED!");
        s.setInt("alreadyRegisteredAsUser", 1);
        if (Object* st = find("statusregLabel_")) {
            ui::setText(*st, "           Registration Succeeded!           ");
            ui::tintTo(*st, Color(0, 1, 0, 1), 0.1f);
        }
        // Comes before the send, which reads currentHash from the settings. The game is then
        // opened a second time, now under the registered id, and firstRegistrationForLogin takes
        // the answer.
        renewDeviceHash();
        send("openGame", {{"phone_id", s.getString("myRUserID")}, {"hash", s.getString("currentHash")}},
             "firstRegistrationForLogin");
        // There is no wait between the SUCCEEDED! text and this stop, so the checking loop gets no
        // turn to write over it.
        stopRoutine("checkingnum");
    } else {
        log::info("kayıt olurken sorun oldu");
        registrationRefused();
    }
    co_await endOfFrame();
}

// The name was not taken: the player may try again.
void ApiClass_::registrationRefused() {
    stopRoutine("validUserNameTest");
    show(validLabel, "ERROR");
    if (Object* st = find("statusregLabel_")) {
        ui::tintTo(*st, Color(1, 0, 0, 1), 0.1f);
        ui::setText(*st, "An error occurred. Please try again.");
    }
    // Only permissionFlag needs reopening here, since spamFlagChange gives spamFlag back on its
    // own clock.
    permissionFlag = true;
}

// Leaves the success text up for a second, then moves on to the multiplayer menu. Without a
// verified state or a MainScript the player is taken out of the online entry instead.
Routine ApiClass_::successRegisterEnd() {
    co_await waitSeconds(1);
    fadeObject(*this, "RegisterScreen", 0, 0.15f);
    MainScript* m = main();
    if (m) {
        m->escCanClickable = true;
        if (m->firstRegisterScreenPanel) m->firstRegisterScreenPanel->setActive(false);
    }
    if (verified() && m)
        m->MuliplayerMenuIn();
    else
        leaveOnlineEntry();
}

// Differs from firstRegistrationForRegister in that it starts no label sequence: after a
// registration, successRegisterEnd already takes care of the change of screen.
Routine ApiClass_::firstRegistrationForLogin(json::Value a) {
    if (json::integer(a, "status") == 1) {
        log::debug("Server oyun açma isteği onaylandi.");
        updateLastInfoStatus();
    } else {
        log::info("giris yaparken sorun oldu.");
        if (MainScript* m = main()) m->serverErrorOccurredFirstIn();
    }
    co_await endOfFrame();
}

// Two independent requests whose answers may come in either order. The board answer fills the
// small leaderboard and lastPage; getMyInfo fills the own statistics and goes on to the season or
// the penalty.
void ApiClass_::updateLastInfoStatus() {
    const Settings& s = settings();
    send("getBoard",
         {{"user_id", s.getString("myUserID")}, {"page", "1"}, {"hash", s.getString("currentHash")}},
         "leaderBoard");
    send("getMyInfo", userQuery(), "getMyInfo");
}

// --- 5. own statistics ---

void ApiClass_::fillStatistics(const json::Value& a) {
    auto win = json::text(a, "win"), loss = json::text(a, "loss"), score = json::text(a, "score"),
         position = json::text(a, "position");
    auto scoreN = json::decimal(a, "score"), positionN = json::decimal(a, "position");
    // All members are checked before the first label is touched, so an incomplete answer leaves
    // the old figures in place as a whole. Score and position are needed twice: as text for the
    // labels and as numbers for the fields.
    if (!win || !loss || !score || !position || !scoreN || !positionN) {
        log::warning("the statistics answer lacks a member");
        return;
    }
    Settings& s = settings();
    show(myNick, shownName(s.getString("myUserNickName")));
    // The bracketed code colours the value and [-] ends the colour, so with 7 wins the word stays
    // plain and the 7 is yellow.
    show(myWinCount, "WIN: {}", "[ffcc00]" + *win + "[-]");
    show(myLossCount, "LOSS: {}", "[ffcc00]" + *loss + "[-]");
    show(myinfoPoint, "POINT: {}", "[ffcc00]" + *score + "[-]");
    // Kept in the settings as text because showOwnSide reads it from there as the player's score
    // in the match search.
    s.setString("myCurrentMultiplayerScore", *score);
    myCurrentlyScore = *scoreN;
    show(myinfoRanking, "RANK: {}", "[ffcc00]" + *position + "[-]");
    // LeaderBoardFullStart works out the page to open from this rank.
    myCurrentlyRank = *positionN;
}

Routine ApiClass_::getMyInfo(json::Value a) {
    if (json::integer(a, "status") == 1) {
        log::debug("getMyInfo geldi");
        auto userStatus = json::integer(a, "user_status");
        // 0 is a clean login and 1 marks a player who left a match. With 1 the statistics are not
        // filled here, because they are asked for again once the penalty is accepted. Any other
        // value, or none, does nothing.
        if (userStatus == 0) {
            log::debug("sorun yok. Success login");
            fillStatistics(a);
            send("getSeasonInfo", userQuery(), "getSeasonInfo");
        } else if (userStatus == 1) {
            log::info("daha once macdan kacmis. -25 penalty");
            send("penalty", userQuery(), "givePenaltyForLeavers");
            send("getSeasonInfo", userQuery(), "getSeasonInfo");
        }
    }
    co_await endOfFrame();
}

// Takes the statistics after a penalty. It does not look at user_status, so it cannot set off
// another penalty the way getMyInfo could.
Routine ApiClass_::getMyInfo_2(json::Value a) {
    if (json::integer(a, "status") == 1) fillStatistics(a);
    co_await endOfFrame();
}

// --- 6. the leaver's penalty ---

Routine ApiClass_::givePenaltyForLeavers(json::Value a) {
    if (json::integer(a, "status") == 1) {
        log::info("ceza başarıyla verildi.");
        startRoutine("sendNextFrame", sendNextFrame());
    } else {
        log::info("ceza verilirken sorun oluştu.");
    }
    co_await endOfFrame();
}

// One frame after the penalty's answer, statistics and board are both asked for again, so the
// labels show the figures after the deduction. The _2 handlers fill the same labels without
// starting further requests.
Routine ApiClass_::sendNextFrame() {
    co_await nextFrame();
    const Settings& s = settings();
    send("getMyInfo", userQuery(), "getMyInfo_2");
    send("getBoard",
         {{"user_id", s.getString("myUserID")}, {"page", "1"}, {"hash", s.getString("currentHash")}},
         "leaderBoard_2");
}

// --- 7. the season ---

Routine ApiClass_::getSeasonInfo(json::Value a) {
    auto season = json::text(a, "season");
    auto days = json::integer(a, "days_left");
    if (json::integer(a, "status") == 1 && season && days) {
        show(whichSeason, "SEASON {}", "[ffcc00]" + *season + "[-]");
        // One is added for display: days_left 4 shows 5, and 0 still shows 1, so the last day does
        // not read as zero.
        show(howManyDaysLeft, "[ffcc00]" + std::to_string(*days + 1) + "[-]");
    }
    co_await endOfFrame();
}

// --- 8. the small leaderboard ---

void ApiClass_::fillSmallBoard(const json::Value& a) {
    auto pages = json::decimal(a, "page_count");
    auto users = a.find("users");
    if (!pages || users == a.end() || !users->is_array()) {
        log::warning("the leaderboard answer lacks a member");
        return;
    }
    // Runs over the rows of the panel, not of the answer, so a shorter answer also clears names
    // left from an earlier one. A user without a name or score gets an empty text instead of
    // ending the fill.
    for (int i = 0; i < kSmallBoardRows; ++i) {
        std::string name, score;
        if (i < static_cast<int>(users->size())) {
            name = shownName(json::text((*users)[i], "username").value_or(""));
            score = shownName(json::text((*users)[i], "score").value_or(""));
        }
        // Rows beyond the answer stay blank.
        show(nick_[i], name);
        show(puan_[i], score);
    }
    // The paged leaderboard stops at this value, so its Next button depends on a small board
    // answer having come in.
    lastPage = *pages;
}

Routine ApiClass_::leaderBoard(json::Value a) {
    if (json::integer(a, "status") == 1) {
        log::debug("leaderboard geldi");
        fillSmallBoard(a);
    } else {
        log::info("leaderboard gelirken fail oldu.");
    }
    co_await endOfFrame();
}

Routine ApiClass_::leaderBoard_2(json::Value a) {
    if (json::integer(a, "status") == 1) fillSmallBoard(a);
    co_await endOfFrame();
}

// --- 9. the paged leaderboard ---

void ApiClass_::LeaderBoardFullStart() {
    // An own position not known yet opens page 1.
    currentPage = myCurrentlyRank > 0 ? (myCurrentlyRank + kPageRows - 1) / kPageRows : 1;
    // The page above is the rank divided by the rows of a page, rounded up. With ten rows, rank 10
    // gives 19 / 10 = 1 and rank 11 gives 20 / 10 = 2.
    const Settings& s = settings();
    send("getBoard",
         {{"user_id", s.getString("myUserID")},
          {"page", std::to_string(currentPage)},
          {"hash", s.getString("currentHash")}},
         "FullleaderBoard");
}

void ApiClass_::LeaderBoardFullStartNext() {
    if (currentPage == lastPage) return;
    // The page moves before the answer is there, and FullleaderBoard takes both its title and its
    // row numbers from currentPage, not from the answer.
    ++currentPage;
    const Settings& s = settings();
    send("getBoard",
         {{"user_id", s.getString("myUserID")},
          {"page", std::to_string(currentPage)},
          {"hash", s.getString("currentHash")}},
         "FullleaderBoard");
}

void ApiClass_::LeaderBoardFullStartPrev() {
    // Page 1 is the lowest; nothing is sent from there.
    if (currentPage <= 1) return;
    --currentPage;
    const Settings& s = settings();
    send("getBoard",
         {{"user_id", s.getString("myUserID")},
          {"page", std::to_string(currentPage)},
          {"hash", s.getString("currentHash")}},
         "FullleaderBoard");
}

Routine ApiClass_::FullleaderBoard(json::Value a) {
    auto users = a.find("users");
    // A refused or malformed answer returns before any label is touched, so the rows already on
    // screen stay.
    if (json::integer(a, "status") != 1 || users == a.end() || !users->is_array()) {
        log::info("fullboard gelirken fail oldu.");
        co_await endOfFrame();
        co_return;
    }
    log::debug("Full Leaderboard geldi");
    show(LPage, "PAGE {}", "[FBC000FF]" + std::to_string(currentPage) + ".[-]");
    // Placeholders go into all rows first, so a row switched on later does not start with a name
    // from another page.
    for (int i = 0; i < kPageRows; ++i) {
        show(Lobjs[i], "[ff0000]" + std::to_string(i) + ".[-]");
        show(LNobjs[i], "Loading...");
        show(LSobjs[i], "0");
        show(LWobjs[i], "0");
        show(LLobjs[i], "0");
    }
    // The smaller of both counts: extra users in the answer are dropped, and rows without a user
    // are hidden by the loop below.
    int n = std::min(static_cast<int>(users->size()), kPageRows);
    for (int i = 0; i < kPageRows; ++i)
        for (Ref<Object>* r : {&Lobjs[i], &LNobjs[i], &LSobjs[i], &LWobjs[i], &LLobjs[i]})
            if (*r) (*r)->setActive(i < n);
    for (int i = 0; i < n; ++i) {
        const json::Value& u = (*users)[i];
        // The player's place across all pages. With ten rows a page, page 3 starts at 30 - 9 + 0 =
        // 21 and ends at 30. The 9 belongs to that page size and has to change with kPageRows.
        int p = currentPage * kPageRows - 9 + i;
        bool me = json::integer(u, "is_me") == 1;
        // The colour tags are added after shownName, so that function gets the server's text alone
        // and the tags stay whole.
        auto mark = [me](const std::string& v) {
            std::string shown = shownName(v);
            return me ? "[00ff00]" + shown + "[-]" : shown;
        };
        // Other rows in ink, readable on the card; the player's own row stays green.
        show(Lobjs[i], (me ? "[00ff00]" : "[1b1f3b]") + std::to_string(p) + ".[-]");
        show(LNobjs[i], mark(json::text(u, "username").value_or("")));
        show(LSobjs[i], mark(json::text(u, "score").value_or("")));
        show(LWobjs[i], mark(json::text(u, "win").value_or("")));
        show(LLobjs[i], mark(json::text(u, "loss").value_or("")));
    }
    co_await endOfFrame();
}

}  // namespace qb::soccer
