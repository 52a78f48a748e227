#pragma once
// The web client of the soccer scene, on "Online Root": every exchange with the
// web service (requests, tries, answers), the device identity, the online
// entry, registration, statistics and leaderboards, the rooms and the
// server-matched match, and the network watchdog.
#include <array>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/http/http.h"
#include "platform/http/json_answer.h"

namespace qb::soccer {

class MainScript;
class KitScreen;

class ApiClass_ : public ComponentOf<ApiClass_> {
public:
    static constexpr int kCandidateSlots = 50;
    static constexpr int kSmallBoardRows = 7;
    static constexpr int kPageRows = 10;
    static constexpr double kRequestTimeout = 30;
    static constexpr int kTries = 3;
    static constexpr int kScoreLimit = 200;
    static constexpr const char* kImportPath = "/games/Quarnball/import/";

    int oppCount = 0;
    int selectedOpponentHomeArrayId = 0;
    std::vector<std::string> opponentName = std::vector<std::string>(kCandidateSlots),
                             opponentId = std::vector<std::string>(kCandidateSlots),
                             opponentScores = std::vector<std::string>(kCandidateSlots);
    Ref<Object> okButtonRed, okButtonGreen, connectServerLabel, connecttedServerLabel, nicknameField,
        validBar, validLabel, whichSeason, howManyDaysLeft, myNick, myWinCount, myLossCount, myinfoPoint,
        myinfoRanking, LPage;
    std::array<Ref<Object>, kPageRows> Lobjs, LNobjs, LSobjs, LWobjs, LLobjs;
    Ref<Object> OnlineRootPanel, ConnectingToserverPanel, RegisterScreenPanel, LoggingScreenPanel;
    Ref<Object> ONLINECOUNT_1, ONLINECOUNT_2, ONLINECOUNT_3;
    int ONLINECOUNT_1int = 0, ONLINECOUNT_2int = 0, ONLINECOUNT_3int = 0;
    int lastPage = 0, myCurrentlyRank = 0, myCurrentlyScore = 0, currentPage = 0;
    Ref<Object> netProblemDetectedLabel, netProblemDetectedCounter, netProblemResultLabel,
        netProblemDetectedBackButton;
    bool spamFlag = true, permissionFlag = true;
    bool doesRegisterRequired = false;
    std::array<Ref<Object>, kSmallBoardRows> nick_, puan_;
    Ref<Object> RematchRequestLabel, RematchRequestCounter, RematchResultLabel, RematchRequestBackButton,
        RematchRequestButton;
    std::vector<Ref<Object>> dummiesForMP;
    Ref<Object> endDummyBlue1, endDummyBlue2, endDummyRed1, endDummyRed2;
    // The soccer scene's kits, from "MainObj".
    Ref<KitScreen> c;
    // The fee taken for the match now being found, given back when it never starts.
    int feeHeld = 0;

    // The answer routines, by the names that requests carry.
    using AnswerRoutine = Routine (ApiClass_::*)(json::Value);

    void onFrame() override;

    // --- transport and identity ---
    // The URL of an operation: base, path, operation, then "&key=value" pairs.
    static std::string requestUrl(const std::string& base, const std::string& operation,
                                  const std::vector<std::pair<std::string, std::string>>& query);
    void send(const std::string& operation, const std::vector<std::pair<std::string, std::string>>& query,
              const std::string& answerRoutine);
    Routine getRequest(std::string url, double timer, bool failed, std::string my_func, int sayac);
    static std::string ComputeHash(const std::string& s);
    static constexpr size_t kShownNameBytes = 64;
    static std::string shownName(std::string_view name);
    std::string deviceHashOf(const std::string& s) const;
    void makeDeviceIdentity();
    void renewDeviceHash();
    bool verified() const;

    // --- entry, registration, statistics, leaderboards ---
    void startFake();
    void tryRegisterUsername();
    void updateLastInfoStatus();
    void LeaderBoardFullStart();
    void LeaderBoardFullStartNext();
    void LeaderBoardFullStartPrev();
    void regButtonEnabled();
    void regButtonDisabled();
    // Leaves a connecting panel that got no answer: back to the soccer menu.
    void leaveOnlineEntry();

    Routine firstRegistrationForRegister(json::Value a);
    Routine firstRegistrationForLogin(json::Value a);
    Routine userNickNameRegistration(json::Value a);
    Routine getMyInfo(json::Value a);
    Routine getMyInfo_2(json::Value a);
    Routine givePenaltyForLeavers(json::Value a);
    Routine getSeasonInfo(json::Value a);
    Routine leaderBoard(json::Value a);
    Routine leaderBoard_2(json::Value a);
    Routine FullleaderBoard(json::Value a);

    // --- rooms and the server-matched match ---
    void getHourlyOnlineCount();
    void mpRoom_1() { enterRoom(1); }
    void mpRoom_2() { enterRoom(2); }
    void mpRoom_3() { enterRoom(3); }
    void sideDestiny();
    Routine multiMatchStarting(int WhichOppFound);
    void resetAllData();
    void endGameFunction(int isnormal);
    void MultiRematchRequestIncoming();
    void RematchRequestCanceledButton();
    // Leaves a search that cannot go on: the fee back, the menu restored.
    void abandonSearch();
    void requestGaveUp(const std::string& my_func);

    Routine getHourlyOnlineCountNum_1(json::Value a) { return roomCount(std::move(a), 1); }
    Routine getHourlyOnlineCountNum_2(json::Value a) { return roomCount(std::move(a), 2); }
    Routine getHourlyOnlineCountNum_3(json::Value a) { return roomCount(std::move(a), 3); }
    Routine getOpponentUsers(json::Value a);
    Routine startGameApi(json::Value a);
    Routine endGameApi(json::Value a);

    // --- the network watchdog ---
    void startnetworkControl();
    void stopnetworkControl();
    Routine networkControl();
    void netproblemDetected(float lastTimeScale, bool isMine);
    Routine netProblemDetectedNumMine(float lastTimeScale);
    // The network-problem panel's back button: out of the match, time running again.
    void netProblemBackButton();

    static int roomFee(int room);
    static int roomEntryGold(int room);

private:
    Routine roomCount(json::Value a, int room);
    Routine labelLoop(std::string routineName, Ref<Object> label, std::array<const char*, 4> texts);
    Routine searchLabelLoop(std::string routineName, std::array<const char*, 4> texts);
    Routine connectedLabelChanger();
    Routine connectServerCheck();
    Routine loginScreenChangeDone();
    Routine spamFlagChange();
    Routine validUserNameTest();
    Routine successRegisterEnd();
    Routine sendNextFrame();
    Routine MultiRematchRequestIncomingNum();
    void startLabelLoop(const char* name, Ref<Object> label, std::array<const char*, 4> texts);
    void startSearchLoop(const char* name, std::array<const char*, 4> texts);
    void enterRoom(int room);
    void fillStatistics(const json::Value& a);
    void registrationRefused();
    void fillSmallBoard(const json::Value& a);
    void showOwnSide();
    void showOpponent(int i);
    // The figures' kits at each step of a search and at the match start.
    void dressOwnSide(bool roll);
    void dressOpponent(int i, bool final);
    void dressMatch();
    void dress(Object* figure, bool blueList, int kit);
    int candidateKit(const std::vector<int>& forms, int i) const;
    KitScreen* kits();
    void setNamed(const char* objectName, const std::string& text);
    void charge(int gold);
    void showGold();
    MainScript* main() const;
    std::string nicknameText() const;
    std::vector<std::pair<std::string, std::string>> userQuery() const;
};

// The scene's one client.
ApiClass_* apiOf(const Component& c);

}  // namespace qb::soccer
