#pragma once
// The daily-reward tracker: one for the whole run, kept across scene loads. It
// keeps its own clock on game time, works out which day of the reward cycle can
// be claimed, stores the claims, and opens the party menu's daily panel when a
// day is claimable.
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/component.h"

namespace qb::menu {

using ClaimClock = std::chrono::system_clock;

// The claim-time text: local time as "2024-03-01T18:04:05.1234567+03:00".
std::string claimTimeText(ClaimClock::time_point t);
std::optional<ClaimClock::time_point> parseClaimTime(const std::string& text);

// An event raised with a day of the cycle. Each listener gets a token, so a
// panel that goes with its scene can leave the run-long tracker again.
class DayEvent {
public:
    int add(std::function<void(int)> listener);
    void remove(int token);
    void raise(int day);
    size_t size() const { return listeners_.size(); }

private:
    std::vector<std::pair<int, std::function<void(int)>>> listeners_;
    int next_ = 1;
};

class Tovalune : public ComponentOf<Tovalune> {
public:
    std::vector<int> rewards;
    ClaimClock::time_point timer{};
    ClaimClock::time_point lastRewardTime{};
    int availableReward = 0;
    int lastReward = 0;
    DayEvent onClaimPrize, onPrizeAlreadyClaimed;
    float t = 0;
    bool isInitialized = false;
    // Where the clock is set from: the device's clock.
    std::function<ClaimClock::time_point()> deviceClock = [] { return ClaimClock::now(); };

    // The one tracker of this engine's run: the first found, or a fresh hidden one.
    static Tovalune& instance(Engine& engine);

    void onCreate() override;
    void onFrame() override;
    void Initialize();
    void CheckRewards();
    void ClaimPrize(int day);
    void Reset();
    int rewardOf(int day) const;
};

// The panel's interface on the daily canvas: lists the days, counts down to the
// next claim, and claims the available day through the tracker.
class DailyRewardPanel : public ComponentOf<DailyRewardPanel> {
public:
    struct Tile {
        Ref<Object> root, dayLabel, amountLabel;
    };
    std::vector<Tile> tiles;
    Ref<Object> claimButton, countdownLabel, rewardPanel, rewardLabel;
    Color tileColor, availableColor, claimedColor;

    void onFirstFrame() override;
    void onFrame() override;
    void onDestroy() override;
    void claim();
    void rebuild();
    // A remaining time as hours:minutes:seconds, or "" once it is up.
    static std::string countdownText(ClaimClock::duration remaining);

private:
    Tovalune* tracker();
    int claimToken_ = 0;
};

}  // namespace qb::menu
