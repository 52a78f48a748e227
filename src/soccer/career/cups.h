#pragma once
// The cups: thirty trophies on a podium, three at a time on ten
// pages. Each is won once when its career counter reaches its value; a won cup
// wears its own texture, and its reward is claimed once from its zoomed view.
// The polls of the cups not yet won run from the scene's first frame on,
// whether the screen is open or not.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/render/image.h"

namespace qb::soccer {

class MainScript;

class Cups : public ComponentOf<Cups> {
public:
    static constexpr int kCups = 30;
    static constexpr int kPerPage = 3;

    Ref<MainScript> ms;
    // While true, cups 12, 18, 24 and 30 cannot be won.
    bool debugCupLock = true;
    Ref<Object> uicam;     // the camera that sees the podium
    Ref<Object> cupsView;  // the widget that shows its picture
    std::vector<std::string> cupsExplanation, cupsExplanationHeader;
    std::vector<int> cupsGold, cupsXp;
    std::string wonPrefix = "Congratulations Win This Cup : ";
    int explanationWrap = 40;  // letters a line
    Ref<Object> cupsInformationGuncel, cupsExplanationHeaderText, cupsExplanationText;
    Ref<Object> nextbutton, prevbutton, cupsConter;
    int cupRange = 10;
    std::array<Ref<Object>, kCups> kupalarDizisi;
    // The cups' looks, drawn when first shown: n-1 won cup n; 30 every cup not won (scene content).
    std::function<ImagePtr(int)> textureOf;
    std::array<Vec3, kCups> cupsStartPositions{}, cupsStartRotations{}, cupsScale{};
    std::array<Vec3, kCups> cupsEndPositions{}, cupsEndScale{};
    Ref<Object> Podium_Big;
    Ref<Object> cupsGoldd, cupsXpp, cupsGoldText, cupsXpText;
    Ref<Object> goldbarCups, goldbar_righttop;
    Ref<Object> claimReward, claimReward2;

    static const char* const kCupNames[kCups];
    static std::string completedKey(int n) { return "Cups_" + std::to_string(n) + "isCompleted"; }
    static std::string reclaimedKey(int n) { return "Cups_" + std::to_string(n) + "isReclaimed"; }

    // Gives the podium and the cups their meshes the first time the screen opens (scene content).
    std::function<void()> dressStage;

    void onFirstFrame() override;

    // The podium stands in the world, and its camera draws, only while the screen is open.
    void showStage(bool on);
    void cupsScreenUpdate();
    void sayfayaGoreAktifPasif();  // "sayfaya göre aktif pasif": shown by page
    void nextPageMode();
    void prevPageMode();
    // Selects the cup under a point of the canvas, as a tap there would.
    void tapAt(Vec2 canvasPoint);
    void cupsOneGel(int id);   // "öne gel": come to the front
    void cupsGeriGit(int id);  // "geri git": go back
    void claimRewardClick();
    void cupsbasarili(int n);  // cup n won
    void cupsAnimation();

    // Whether cup n's counter has reached its value now.
    bool cupReached(int n) const;
    int page() const;

private:
    Routine polls();
    Routine cupsAnimationNum();
    void startPolls();
    void select(int n);
    std::array<bool, kCups> polled_{};
    bool stageDressed_ = false;
};

// Finds the cups on "PluginDeposu".
Cups* cupsOf(const Component& c);

}  // namespace qb::soccer
