#pragma once
// The career missions: a ladder of 51 challenges, three to a page
// on 17 pages. Only the current one can be played or skipped; its judges watch
// the match every frame, and the first verdict ends it with a panel. A success
// pays the mission's gold and experience; a skip costs gold and pays nothing.
#include <array>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "soccer/career/mission_judges.h"

namespace qb::soccer {

class MainScript;
class goalScript;
class powerUps_;
class ballStart;

class Missions : public ComponentOf<Missions> {
public:
    Ref<MainScript> ms;
    Ref<goalScript> gs;
    Ref<powerUps_> pu;
    Ref<ballStart> bs;
    Color redColor{1, 0, 0, 1}, blueColor{0, 0, 1, 1}, greenColor{0, 1, 0, 1};
    int missionRange = kMissionPages;
    // The content, indexed by mission id - 1.
    std::vector<std::string> missionDescriptions;
    std::vector<int> missionGold;
    std::vector<float> missionXp;
    std::vector<int> missionSkipGold;
    std::vector<MissionRule> missionRules;
    // Texts, or keys of the texts' table, shown in the language of the moment.
    std::string missionNameFormat = "Mission{}";              // {} is the mission's number
    int explanationWrap = 24, panelWrap = 24, hintWrap = 56;  // letters a line

    // One slot of a page: left, middle, right.
    struct Slot {
        Ref<Object> mission;  // the slot's card (colour, scale)
        Ref<Object> kilit, lockText;
        Ref<Object> name, name2, explanation, goldText, xpText;
        Ref<Object> playButton, skipButton, complated, tick;
    };
    std::array<Slot, kMissionsPerPage> slots;
    Ref<Object> leftArrow, rightArrow, missionsConter;
    Ref<Object> missionSkipPanel, missionSkipText;
    std::string skipQuestionFormat = "Skip it for {} gold?";  // {} is the price
    Ref<Object> EndMissionPanelSuccessful, EndMissionPanelUnsuccessful;
    Ref<Object> missionSucHeader, endMissionSucMenuButton, endMissionSucMissionButton, goldXpTabSuc,
        misDescBGSuc, missionDescTextSuc, missionGoldTextSuc, missionXpTextSuc;
    Ref<Object> missionUnsucHeader, endMissionUnsucMenuButton, endMissionUnsucRematchButton, goldXpTabUnsuc,
        misDescBGUnsuc, missionDescTextUnsuc, missionGoldTextUnsuc, missionXpTextUnsuc;
    Ref<Object> missionsPanel;

    void onFirstFrame() override;
    void onFrame() override;

    void startInit();
    void MissionScreenUpdate();
    void MissionRightArrow();
    void MissionLeftArrow();
    void kilitGetir();
    void MissionStart();
    void missionStartScreenStart();
    void missionSkip();
    void missionSkipSkip();
    void missionCancel();
    void GorevBaslat(int gorevId);  // "görevi başlat": start the mission
    void goreviYenidenBaslat();     // "görevi yeniden başlat": restart it
    void gorevBitmedenCikildi();    // "görev bitmeden çıkıldı": left unfinished
    void gorevbasarili();           // mission success
    void gorevbasarisiz();          // mission failure

    // The match state the judges read now.
    JudgeState judgeState() const;
    // The mission whose judges run, 0 for none.
    int judgedMission() const { return judged_; }
    // The text shown for a mission id (an empty text past the table).
    std::string description(int id) const;
    static std::string completedKey(int id) { return "Mission_" + std::to_string(id) + "isCompleted"; }

private:
    Routine missionStartScreenStartNum();
    Routine judges(int id);
    Routine gorevBasariliNum(Ref<Object> panel);
    Routine gorevBasarisizNum(Ref<Object> panel);
    void stopJudges();
    void paySuccess(int id, bool flyIn);
    void drawSlot(Slot& slot, int id, int current);
    void setSlotColour(Slot& slot, Color c);
    void pulse(Slot& slot, bool on);
    int page() const;
    int judged_ = 0;
};

// The stored mark of a won mission whose reward is still to be paid.
inline constexpr const char* kMissionRewardPendingKey = "missionRewardPending";

// Finds the missions on "PluginDeposu".
Missions* missionsOf(const Component& c);

}  // namespace qb::soccer
