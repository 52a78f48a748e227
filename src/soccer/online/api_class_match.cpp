// The server-matched match: room counts, entering a room, the candidates and
// the opponent roll, the result posted at the end, and the rematch request
// that is always declined.
#include "menu/effect_controller.h"
#include "menu/gold_animation.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/settings/settings.h"
#include "platform/ui/widget_access.h"
#include "soccer/career/kit_screen.h"
#include "soccer/career/main_menu_script.h"
#include "soccer/match/main_script.h"
#include "soccer/match/soccer_names.h"
#include "soccer/online/api_class.h"

namespace qb::soccer {
namespace {

// The texts are padded with spaces to one length, so only the dots change from step to step.
constexpr std::array<const char*, 4> kSearching{"SEARCHING A PLAYER.  ", "SEARCHING A PLAYER.. ",
                                                "SEARCHING A PLAYER...", "SEARCHING A PLAYER   "};
// The same text four times: startSearchLoop takes four, so a text that stands still can go through
// the same loop as the moving ones.
constexpr std::array<const char*, 4> kFound{"PLAYER FOUND!", "PLAYER FOUND!", "PLAYER FOUND!",
                                            "PLAYER FOUND!"};
constexpr std::array<const char*, 4> kStarting{"MATCH STARTING.  ", "MATCH STARTING.. ", "MATCH STARTING...",
                                               "MATCH STARTING   "};

// Null when either the panel or its script is missing; startGameApi tests for it before use.
MainMenuScript* menuOf(const Component& c) {
    Object* o = c.find("MainMenuButtonsPanel");
    return o ? o->get<MainMenuScript>() : nullptr;
}

}  // namespace

// The gold taken once candidates are found. An unknown room costs 0.
int ApiClass_::roomFee(int room) { return room == 1 ? 100 : room == 2 ? 300 : room == 3 ? 1000 : 0; }
// The gold a player must own to be let in, checked by enterRoom. In room 2 it is above the fee:
// 320 gold is refused although the fee is 300, and a player with 350 has 50 left after the charge.
int ApiClass_::roomEntryGold(int room) { return room == 1 ? 100 : room == 2 ? 350 : room == 3 ? 1000 : 0; }

// --- 1. room counts ---

void ApiClass_::getHourlyOnlineCount() {
    // One request for each room, with the room number at the end of the handler's name, so the
    // answers can come in any order and still reach the right label.
    const Settings& s = settings();
    for (int room = 1; room <= 3; ++room)
        send("getOnlineCount",
             {{"room_id", std::to_string(room)},
              {"phone_id", s.getString("phone_id")},
              {"hash", s.getString("currentHash")}},
             "getHourlyOnlineCountNum_" + std::to_string(room));
}

// The same member is read as text for the label and as a number for the room's counter, which
// getOpponentUsers later uses to limit the candidates. A failed status or a negative count changes
// neither, so the last good values stay.
Routine ApiClass_::roomCount(json::Value a, int room) {
    auto count = json::decimal(a, "online_count");
    auto text = json::text(a, "online_count");
    if (json::integer(a, "status") == 1 && count && *count >= 0) {
        log::debug("Room Online Root {} sayısı başarılı şekilde geldi.", room);
        Ref<Object>& label = room == 1 ? ONLINECOUNT_1 : room == 2 ? ONLINECOUNT_2 : ONLINECOUNT_3;
        // The key is the English text, so that it reads right without the texts' table too.
        if (label) ui::setKey(*label, "{} Online", *text);
        (room == 1 ? ONLINECOUNT_1int : room == 2 ? ONLINECOUNT_2int : ONLINECOUNT_3int) = *count;
    } else {
        log::info("Room Online Root sayıları gelirken olustu. Error = {}",
                  json::text(a, "code").value_or(""));
    }
    co_await endOfFrame();
}

// --- 2. entering a room ---

void ApiClass_::enterRoom(int room) {
    MainScript* m = main();
    Settings& s = settings();
    // mpRoomEnterSpamFlag is true while the rooms are open, and isMultiplayer_ is 0 while no
    // online match is being set up or played. Together they keep a second press from starting a
    // second search.
    if (!verified() || !m || !m->mpRoomEnterSpamFlag || s.getInt("isMultiplayer_") != 0) return;
    // Only a check: no gold moves here. The fee is taken in getOpponentUsers once there is
    // somebody to play.
    if (s.getInt("currentGold_") < roomEntryGold(room)) {
        m->insuffGoldOpen();
        return;
    }
    // getOpponentUsers reads the room back from this setting to find its online count and its fee,
    // so it has to be stored before the answer can arrive.
    s.setString("lastJoinedRoomId", std::to_string(room));
    send("getUsers2",
         {{"user_id", s.getString("myUserID")},
          {"score_limit", std::to_string(kScoreLimit)},
          {"hash", s.getString("currentHash")}},
         "getOpponentUsers");
    // Shut until the search ends without a match: getOpponentUsers reopens it on an error or when
    // nobody is found, and abandonSearch does so when the start is refused.
    m->mpRoomEnterSpamFlag = false;
}

// Shows the search at once, before any candidates are known. The answer goes to getOpponentUsers
// as well, which draws the side again and restarts the label loop under the same name.
void ApiClass_::sideDestiny() {
    Settings& s = settings();
    s.setInt("currentSide", random().range(0, 2));
    startSearchLoop("searchingPlayerText", kSearching);
    send("getUsers", {{"hash", s.getString("currentHash")}}, "getOpponentUsers");
    for (auto& d : dummiesForMP)
        if (d) d->setActive(true);
}

// Writes to two labels by name and looks them up on each step, so a label that is missing at one
// step is passed over. It has no end of its own and runs until its routine name is stopped.
Routine ApiClass_::searchLabelLoop(std::string, std::array<const char*, 4> texts) {
    for (;;) {
        for (const char* t : texts) {
            setNamed("searchingPlayer_mp", t);
            setNamed("searchingPlayer_mpS", t);
            co_await waitSeconds(0.65);
        }
    }
}

void ApiClass_::startSearchLoop(const char* name, std::array<const char*, 4> texts) {
    stopRoutine(name);
    startRoutine(name, searchLabelLoop(name, texts));
}

// --- 3. the candidates ---

Routine ApiClass_::getOpponentUsers(json::Value a) {
    log::debug("mac baslatilmaya calısılıyor");
    MainScript* m = main();
    auto users = a.find("users");
    // The test against end() has to stand before is_array(), which looks at the element itself.
    if (json::integer(a, "status") != 1 || users == a.end() || !users->is_array()) {
        log::info("rakip oyuncu datalari gelirken sorun oldu");
        // Nothing was charged; the rooms open again.
        if (m) {
            m->mpRoomEnterSpamFlag = true;
            m->serverErrorOccurredFirstIn();
        }
        co_await endOfFrame();
        co_return;
    }
    Settings& s = settings();
    log::debug("rakip oyuncu datalari geldi. Count = {}", users->size());
    // Only well-formed rows count as candidates.
    std::vector<std::array<std::string, 3>> rows;
    // Each candidate is an array with id, name and score in that order. A row that is too short or
    // has an unreadable member is passed over without ending the search.
    for (const auto& u : *users) {
        if (!u.is_array() || u.size() < 3) continue;
        auto id = json::text(u[0]), name = json::text(u[1]), score = json::text(u[2]);
        if (!id || !name || !score) continue;
        rows.push_back({*id, shownName(*name), shownName(*score)});
        // opponentId, opponentName and opponentScores are filled by the same index as rows, so
        // stopping at kCandidateSlots bounds those writes too.
        if (static_cast<int>(rows.size()) == kCandidateSlots) break;
    }
    // Text that is not a number gives 0, which skips the room's count; oppCount then keeps its
    // earlier value until the clamp below fits it to the rows at hand.
    int room = json::decimal(s.getString("lastJoinedRoomId")).value_or(0);
    if (room >= 1 && room <= 3) {
        // The number of candidates follows the room's online count. With 8 online and 15 rows it
        // is 8; with 60 online the count is first replaced by a random one of at least 20 and then
        // cut to the 15 rows.
        int n = room == 1 ? ONLINECOUNT_1int : room == 2 ? ONLINECOUNT_2int : ONLINECOUNT_3int;
        if (n > 20) n = random().range(20, 25);
        oppCount = std::min(n, static_cast<int>(rows.size()));
    }
    // Whatever path led here, oppCount now lies between 0 and the number of usable rows, so the
    // copy loop stays inside rows.
    oppCount = std::clamp(oppCount, 0, static_cast<int>(rows.size()));
    if (oppCount == 0) {
        // Nobody to play: nothing is charged and the rooms unlock again.
        log::info("no opponent is online in this room");
        if (m) {
            m->mpRoomEnterSpamFlag = true;
            m->noOpponentOpen();
        }
        co_await endOfFrame();
        co_return;
    }
    for (int i = 0; i < oppCount; ++i) {
        opponentId[i] = rows[i][0];
        opponentName[i] = rows[i][1];
        opponentScores[i] = rows[i][2];
    }
    // The opponent is settled here, before the roll on screen. startGameApi only plays through the
    // candidates and then stops at this one.
    selectedOpponentHomeArrayId = random().range(0, oppCount);
    if (KitScreen* k = kits()) k->foundOppForms(oppCount);
    // startGameApi reads this back as the length of the roll.
    s.setInt("WhichOppFound_", oppCount);
    // Must follow the draw of the opponent, because the startGame request carries the chosen
    // candidate's id.
    startRoutine("multiMatchStarting", multiMatchStarting(oppCount));
    if (auto* fx = menu::effectController::find(engine())) fx->coin_spending();
    if (m) {
        m->openRoomsButtonOutMulti();
        m->openStartMatchButtonIn();
    }
    // Taken only after the exits for an error and for an empty room, so neither of them has gold
    // to return.
    charge(roomFee(room));
    s.setInt("isMultiplayer_", 1);
    // Drawn before showOwnSide, dressOwnSide and the background tint, all of which read it: 0 puts
    // the player on the red side.
    s.setInt("currentSide", random().range(0, 2));
    startSearchLoop("searchingPlayerText", kSearching);
    for (auto& d : dummiesForMP)
        if (d) d->setActive(true);
    showOwnSide();
    dressOwnSide(false);
    if (Object* bg = find("startingMultiplayerMatchBackground_"))
        ui::setTint(*bg, s.getInt("currentSide") == 0 ? Color(0.8901961f, 0.21960784f, 0.21960784f, 1)
                                                      : Color(0.20392157f, 0.6431373f, 0.7882353f, 1));
    co_await endOfFrame();
}

// Takes the gold and remembers it in feeHeld until the match really starts. With 500 gold in room
// 2, 200 are left and 300 are held; abandonSearch would bring the player back to 500.
void ApiClass_::charge(int gold) {
    Settings& s = settings();
    s.setInt("currentGold_", s.getInt("currentGold_") - gold);
    feeHeld += gold;
    showGold();
}

// The gold may be shown in several places, so each GoldAnimation found in the scene is refreshed.
void ApiClass_::showGold() {
    for (auto* g : object().scene().findComponents<menu::GoldAnimation>()) g->GoldTextRegularUpdate();
}

// Writes the player's name and score into the labels of his own colour. showOpponent fills the
// labels of the other colour, so both must see the same currentSide.
void ApiClass_::showOwnSide() {
    const Settings& s = settings();
    bool red = s.getInt("currentSide") == 0;
    std::string nick = shownName(s.getString("myUserNickName")),
                score = shownName(s.getString("myCurrentMultiplayerScore"));
    setNamed(red ? "RedNickSearchingPlayer_mp" : "BlueNickSearchingPlayer_mp", nick);
    setNamed(red ? "RedNickSearchingPlayer_mpS" : "BlueNickSearchingPlayer_mpS", nick);
    setNamed(red ? "RedRank_mp" : "BlueRank_mp", score);
    setNamed(red ? "RedRank_mpS" : "BlueRank_mpS", score);
    setNamed(red ? "playerinfo_Red" : "playerinfo_Blue", nick);
}

// The index must be below oppCount, since those are the slots filled from the current answer.
void ApiClass_::showOpponent(int i) {
    bool red = settings().getInt("currentSide") == 0;
    setNamed(red ? "BlueNickSearchingPlayer_mp" : "RedNickSearchingPlayer_mp", opponentName[i]);
    setNamed(red ? "BlueNickSearchingPlayer_mpS" : "RedNickSearchingPlayer_mpS", opponentName[i]);
    setNamed(red ? "BlueRank_mp" : "RedRank_mp", opponentScores[i]);
    setNamed(red ? "BlueRank_mpS" : "RedRank_mpS", opponentScores[i]);
    setNamed(red ? "playerinfo_Blue" : "playerinfo_Red", opponentName[i]);
}

// The count passed in is not used. The body has no wait, and co_return is what makes it a
// coroutine that startRoutine can take.
Routine ApiClass_::multiMatchStarting(int) {
    const Settings& s = settings();
    send("startGame",
         {{"user_id", s.getString("myUserID")},
          {"other_user", opponentId[selectedOpponentHomeArrayId]},
          {"phone_id", s.getString("phone_id")},
          {"hash", s.getString("currentHash")}},
         "startGameApi");
    co_return;
}

// Clears the names and scores of both sides and puts all four figures into kit 1 of the blue list.
// It wipes the own side as well, so startGameApi calls showOwnSide and dressOwnSide after it.
void ApiClass_::resetAllData() {
    // Escape is off from here through the roll; abandonSearch turns it on again when a search is
    // given up.
    if (MainScript* m = main()) m->escCanClickable = false;
    for (const char* n :
         {"RedNickSearchingPlayer_mp", "RedNickSearchingPlayer_mpS", "RedRank_mp", "RedRank_mpS",
          "BlueNickSearchingPlayer_mp", "BlueNickSearchingPlayer_mpS", "BlueRank_mp", "BlueRank_mpS"})
        setNamed(n, "");
    for (const char* f :
         {"mpRedPlayer1Dummy", "mpRedPlayer2Dummy", "mpBluePlayer1Dummy", "mpBluePlayer2Dummy"})
        dress(find(f), true, 1);
    // Brings back the rematch button, which the rematch routines leave half transparent and
    // without a hit area after a match.
    if (RematchRequestButton) {
        ui::setHitArea(*RematchRequestButton, true);
        ui::setTint(*RematchRequestButton, Color(1, 1, 1, 1));
    }
}

// --- dressing ---

KitScreen* ApiClass_::kits() {
    // Looked up on first need and then kept. While MainObj or its KitScreen is missing the result
    // is null, and the next call tries again.
    if (!c)
        if (Object* o = find("MainObj")) c = o->get<KitScreen>();
    return c.get();
}

void ApiClass_::dress(Object* figure, bool blueList, int kit) {
    KitScreen* k = kits();
    if (!k || !figure) return;
    // formalar is called like a function below, so it is tested first; while it is unset the
    // figure keeps what it wears.
    if (!k->formalar) return;
    // A kit number out of range, such as -1 or kKitCount itself, falls back to kit 0 rather than
    // reaching outside the list.
    if (kit < 0 || kit >= menu::kKitCount) kit = 0;
    KitScreen::wear(figure, k->formalar(blueList ? 0 : 1, kit));
}

// A candidate without an entry in the list gets kit 0, so a list shorter than the number of
// candidates still dresses the figure.
int ApiClass_::candidateKit(const std::vector<int>& forms, int i) const {
    return i >= 0 && i < static_cast<int>(forms.size()) ? forms[i] : 0;
}

// The own side wears the first team's worn kits from the red list; while the
// candidates come the keeper's kit is on the second figure, during the roll
// the striker's.
void ApiClass_::dressOwnSide(bool roll) {
    const Settings& s = settings();
    bool red = s.getInt("currentSide") == 0;
    int pivot = s.getInt("sira_bluepivot"), guard = s.getInt("sira_blueguard");
    dress(find(red ? "mpRedPlayer2Dummy" : "mpBluePlayer2Dummy"), false, roll ? pivot : guard);
    dress(find(red ? "mpRedPlayer1Dummy" : "mpBluePlayer1Dummy"), false, roll ? guard : pivot);
}

void ApiClass_::dressOpponent(int i, bool final) {
    KitScreen* k = kits();
    if (!k) return;
    bool red = settings().getInt("currentSide") == 0;
    // During the roll the candidates wear the blue list whichever side they stand on. The final
    // one wears the list of his side: blue when the player is red, red when the player is blue.
    bool blueList = red || !final;
    dress(find(red ? "mpBluePlayer1Dummy" : "mpRedPlayer1Dummy"), blueList,
          candidateKit(k->oppFoundedForms1, i));
    dress(find(red ? "mpBluePlayer2Dummy" : "mpRedPlayer2Dummy"), blueList,
          candidateKit(k->oppFoundedForms2, i));
}

// At the match start: the player's team in his worn kits, the opponent's in
// the chosen candidate's, on the pitch and on the end screen's figures.
void ApiClass_::dressMatch() {
    KitScreen* k = kits();
    if (!k) return;
    const Settings& s = settings();
    bool red = s.getInt("currentSide") == 0;
    int pivot = s.getInt("sira_bluepivot"), guard = s.getInt("sira_blueguard");
    // Uses the index drawn in getOpponentUsers, so the kits on the pitch are those of the
    // candidate the roll stopped at.
    int opp1 = candidateKit(k->oppFoundedForms1, selectedOpponentHomeArrayId),
        opp2 = candidateKit(k->oppFoundedForms2, selectedOpponentHomeArrayId);
    // On the pitch the list goes with the colour of the figure, in both branches: red figures wear
    // the red list, blue ones the blue list. What changes is whose kit numbers go to which pair.
    if (red) {
        dress(find("RedPlayer1"), false, pivot);
        dress(find("RedPlayer2"), false, guard);
        dress(find("BluePlayer1"), true, opp1);
        dress(find("BluePlayer2"), true, opp2);
        dress(endDummyRed1.get(), false, pivot);
        dress(endDummyRed2.get(), false, guard);
        dress(endDummyBlue1.get(), true, opp1);
        dress(endDummyBlue2.get(), true, opp2);
    } else {
        dress(find("RedPlayer1"), false, opp1);
        dress(find("RedPlayer2"), false, opp2);
        dress(find("BluePlayer1"), true, pivot);
        dress(find("BluePlayer2"), true, guard);
        dress(endDummyBlue1.get(), false, pivot);
        dress(endDummyBlue2.get(), false, guard);
        dress(endDummyRed1.get(), true, opp1);
        dress(endDummyRed2.get(), true, opp2);
    }
}

// --- 4. the opponent roll ---

Routine ApiClass_::startGameApi(json::Value a) {
    if (json::integer(a, "status") != 1) {
        log::info("oyun baslarken sorun olustu + Error = {}", json::text(a, "code").value_or(""));
        // The fee was already taken when the candidates came in, so a refused start has to give it
        // back before the error is shown.
        abandonSearch();
        if (MainScript* m = main()) m->serverErrorOccurredFirstIn();
        co_return;
    }
    log::debug("Oyun baslatilmak için hazır. Rakip random şekilde seçilmeye çalışılıyor.");
    resetAllData();
    showOwnSide();
    dressOwnSide(true);
    // WhichOppFound_ is a stored setting, so it is held to oppCount and the roll stays within the
    // slots that are filled.
    int n = std::min(settings().getInt("WhichOppFound_"), oppCount);
    auto* fx = menu::effectController::find(engine());
    // The roll shows the candidates in their order, one every 0.2 seconds, so 15 of them take 3
    // seconds.
    for (int i = 0; i < n; ++i) {
        co_await waitSeconds(0.2);
        showOpponent(i);
        dressOpponent(i, false);
        if (fx) fx->playMultiClick();
    }
    co_await waitSeconds(0.25);
    if (fx) fx->playMultiClick();
    showOwnSide();
    dressOwnSide(true);
    // Replaces the last candidate of the roll, who need not be the chosen one, with the opponent
    // whose id went out in startGame.
    showOpponent(selectedOpponentHomeArrayId);
    dressOpponent(selectedOpponentHomeArrayId, true);
    // Both loops write to the same two labels under different routine names, so the searching one
    // must be stopped by hand or the texts would alternate.
    stopRoutine("searchingPlayerText");
    startSearchLoop("playerFoundText", kFound);
    log::debug("player found: {}", opponentName[selectedOpponentHomeArrayId]);
    co_await waitSeconds(random().range(3.0f, 6.0f));
    stopRoutine("playerFoundText");
    // Written once, after the loop has been stopped, so the text stands still from here.
    setNamed("searchingPlayer_mp", kStarting[0]);
    setNamed("searchingPlayer_mpS", kStarting[0]);
    log::debug("Oyun baslatildi!! Rakip id = {}", opponentId[selectedOpponentHomeArrayId]);
    for (auto& d : dummiesForMP)
        if (d) d->setActive(false);
    // After this line abandonSearch would have nothing to pay back.
    feeHeld = 0;  // the match starts: the fee is spent
    if (MainScript* m = main()) m->openStartMatchButtonOut();
    if (MainMenuScript* menu = menuOf(*this)) {
        menu->onePlayergo();
        menu->arrowActivatorTrig(settings().getInt("currentSide") == 1 ? 1 : 0);
    }
    dressMatch();
    log::debug("{}--{}", settings().getInt("sira_bluepivot"), settings().getInt("sira_blueguard"));
    co_await endOfFrame();
}

// Takes back what getOpponentUsers did: label loops, fee, the multiplayer mark and the figures. It
// then unlocks the rooms and escape and returns to the multiplayer menu.
void ApiClass_::abandonSearch() {
    Settings& s = settings();
    stopRoutine("searchingPlayerText");
    stopRoutine("playerFoundText");
    if (feeHeld > 0) s.setInt("currentGold_", s.getInt("currentGold_") + feeHeld);
    // Set to zero right after the refund, so a second call does not pay the same fee twice.
    feeHeld = 0;
    showGold();
    s.setInt("isMultiplayer_", 0);
    for (auto& d : dummiesForMP)
        if (d) d->setActive(false);
    if (MainScript* m = main()) {
        m->openStartMatchButtonOut();
        m->mpRoomEnterSpamFlag = true;
        m->escCanClickable = true;
        m->MuliplayerMenuIn();
    }
}

// --- 6. the result ---

void ApiClass_::endGameFunction(int isnormal) {
    // Here 0 stands for a match played to its end, which sends the real score. Any other value
    // sends 0 to 5 against the player.
    const Settings& s = settings();
    int side = s.getInt("currentSide");
    MainScript* m = main();
    // Without a side of 0 or 1 the score could not be assigned to a player, so nothing is sent.
    if ((side != 0 && side != 1) || !m) return;
    int own = 0, other = 5;
    if (isnormal == 0) {
        own = side == 0 ? m->redTeamScore : m->blueTeamScore;
        other = side == 0 ? m->blueTeamScore : m->redTeamScore;
    }
    // Both lists put the player first and the opponent second, so "42,77" with "3,5" means that
    // user 42 scored 3. Changing the order in one list means changing the other.
    send("gameData",
         {{"user_ids", s.getString("myUserID") + "," + opponentId[selectedOpponentHomeArrayId]},
          {"baskets", std::to_string(own) + "," + std::to_string(other)},
          {"phone_id", s.getString("phone_id")},
          {"hash", s.getString("currentHash")}},
         "endGameApi");
}

Routine ApiClass_::endGameApi(json::Value a) {
    if (json::integer(a, "status") == 1) {
        log::debug("oyun basarili sekilde bitti");
        // Reached only when the server has accepted the result; on a refusal just the error code
        // is logged.
        stopnetworkControl();
    } else {
        log::info("oyun biterken sorun olustu. Error = {}", json::text(a, "code").value_or(""));
    }
    co_await endOfFrame();
}

// --- 7. the rematch request ---

void ApiClass_::MultiRematchRequestIncoming() {
    startRoutine("MultiRematchRequestIncomingNum", MultiRematchRequestIncomingNum());
}

// Plays out on the device alone, without a request to the server. The counter starts at 10 and
// drops once a second for a random number of steps: with 4 steps it stops at 6, and the refusal
// appears.
Routine ApiClass_::MultiRematchRequestIncomingNum() {
    int steps = random().range(3, 10);
    int c = 10;
    if (RematchRequestLabel) RematchRequestLabel->setActive(true);
    if (RematchRequestCounter) RematchRequestCounter->setActive(true);
    // The way back is hidden while the counter runs and returns together with the refusal.
    if (RematchRequestBackButton) RematchRequestBackButton->setActive(false);
    if (RematchResultLabel) RematchResultLabel->setActive(false);
    if (RematchRequestLabel) ui::setText(*RematchRequestLabel, "Your rematch request pending.");
    if (RematchRequestCounter) ui::setText(*RematchRequestCounter, "10.");
    if (RematchRequestButton) {
        ui::setHitArea(*RematchRequestButton, true);
        ui::setTint(*RematchRequestButton, Color(1, 1, 1, 1));
    }
    for (int i = 0; i < steps; ++i) {
        co_await waitSeconds(1);
        --c;
        if (RematchRequestCounter) ui::setText(*RematchRequestCounter, std::to_string(c) + ".");
    }
    if (RematchRequestLabel) RematchRequestLabel->setActive(false);
    if (RematchRequestCounter) RematchRequestCounter->setActive(false);
    if (RematchResultLabel) {
        RematchResultLabel->setActive(true);
        ui::setText(*RematchResultLabel, "The opponent has declined your rematch request.");
    }
    if (RematchRequestBackButton) RematchRequestBackButton->setActive(true);
    // A half transparent button without a hit area cannot be pressed again; resetAllData restores
    // it when the next match is set up.
    if (RematchRequestButton) {
        ui::setHitArea(*RematchRequestButton, false);
        ui::setTint(*RematchRequestButton, Color(1, 1, 1, 0.5f));
    }
}

// Closes the rematch menu, disables the request button in the same way as a refusal does and
// brings the end screen's figures back.
void ApiClass_::RematchRequestCanceledButton() {
    MainScript* m = main();
    if (m) m->RematchRequestMenuOut();
    if (RematchRequestButton) {
        ui::setHitArea(*RematchRequestButton, false);
        ui::setTint(*RematchRequestButton, Color(1, 1, 1, 0.5f));
    }
    if (m)
        for (auto& d : m->dummiesForMPEnd)
            if (d) d->setActive(true);
}

}  // namespace qb::soccer
