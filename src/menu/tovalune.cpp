/*
 * Turns two stored settings, the last claimed day and the time of that claim, into the day that
 * can be claimed now, and drives the panel that shows it. CheckRewards reads both settings afresh
 * and sets availableReward and lastReward, which the panel's rebuild then paints. A claim runs the
 * other way: the panel calls ClaimPrize, which raises the event, writes the settings and calls
 * CheckRewards again. After a change to the settings, CheckRewards and then rebuild must run, or
 * the tiles show old state.
 */
#include "menu/tovalune.h"

#include <cstdio>
#include <ctime>

#include "menu/menu_controller.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/settings/settings.h"
#include "platform/ui/localization.h"
#include "platform/ui/widget.h"
#include "platform/ui/widget_access.h"

namespace qb::menu {
namespace {

using namespace std::chrono;
// The countdown's length. It has to agree with CheckRewards, which counts a new day from 24 full
// hours after the claim.
constexpr auto kDay = hours(24);
constexpr long long kTicksPerSecond = 10'000'000;  // seven digits of fractions

// Filled by instance() or by the tracker's own onCreate, whichever runs first.
struct TrackerSlot {
    Ref<Tovalune> tracker;
};

// Null when there is no "Scene" object or it has no menu, so callers test the result.
MenuController* menuOf(Engine& e) {
    Object* scene = e.find("Scene");
    return scene ? scene->get<MenuController>() : nullptr;
}

}  // namespace

std::string claimTimeText(ClaimClock::time_point tp) {
    std::time_t secs = ClaimClock::to_time_t(tp);
    // Rounds down to the whole second at or before tp, so that the fraction below cannot be
    // negative.
    if (ClaimClock::from_time_t(secs) > tp) --secs;
    // Counts units of 100 ns, which fill exactly seven digits: 0.5 s gives 5000000.
    long long ticks = duration_cast<nanoseconds>(tp - ClaimClock::from_time_t(secs)).count() / 100;
    std::tm local{};
    localtime_r(&secs, &local);
    int offset = static_cast<int>(local.tm_gmtoff / 60);
    char sign = offset < 0 ? '-' : '+';
    // The sign is printed on its own, so the division and remainder work on a positive number:
    // -210 minutes becomes '-', 210 and then 03:30.
    offset = offset < 0 ? -offset : offset;
    char buf[128];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d.%07lld%c%02d:%02d", local.tm_year + 1900,
                  local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec, ticks, sign,
                  offset / 60, offset % 60);
    return buf;
}

std::optional<ClaimClock::time_point> parseClaimTime(const std::string& text) {
    int y, mo, d, h, mi, s, oh, om, used = 0;
    char frac[8] = {};
    char sign = 0;
    // The fixed layout is exactly 33 characters long, so another length fails before any scanning.
    if (text.size() != 33) return std::nullopt;
    // Ten fields must convert; %n is not counted among them. It reports how far the scan got,
    // which shows that the last field was reached and nothing follows it.
    if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d.%7[0-9]%c%2d:%2d%n", &y, &mo, &d, &h, &mi, &s,
                    frac, &sign, &oh, &om, &used) != 10 ||
        used != static_cast<int>(text.size()) || (sign != '+' && sign != '-'))
        return std::nullopt;
    if (mo < 1 || mo > 12 || d < 1 || d > 31 || h > 23 || mi > 59 || s > 60 || oh > 14 || om > 59)
        return std::nullopt;
    std::tm t{};
    t.tm_year = y - 1900;
    t.tm_mon = mo - 1;
    t.tm_mday = d;
    t.tm_hour = h;
    t.tm_min = mi;
    t.tm_sec = s;
    long long offsetSeconds = (oh * 3600LL + om * 60LL) * (sign == '-' ? -1 : 1);
    // timegm reads the fields as UTC, so the offset is taken off again: 18:04:05+03:00 becomes
    // 15:04:05 UTC.
    std::time_t utc = timegm(&t) - offsetSeconds;
    return ClaimClock::from_time_t(utc) +
           duration_cast<ClaimClock::duration>(nanoseconds(std::stoll(frac) * 100));
}

// Tokens start at 1 and are not reused, which leaves 0 free for the panel to mean "not listening".
int DayEvent::add(std::function<void(int)> listener) {
    listeners_.emplace_back(next_, std::move(listener));
    return next_++;
}

// An unknown token removes nothing.
void DayEvent::remove(int token) {
    std::erase_if(listeners_, [token](const auto& l) { return l.first == token; });
}

// A listener removed during the call still gets this day, and one added during it waits for the
// next raise.
void DayEvent::raise(int day) {
    // A copy: a listener may remove itself or add another while it runs.
    auto now = listeners_;
    for (auto& l : now) l.second(day);
}

// Looks in the slot, then the current scene, then the persistent scene, and creates a tracker only
// when all three have none. A tracker made here starts with an empty rewards list, so rewardOf
// gives 0 until someone fills it.
Tovalune& Tovalune::instance(Engine& engine) {
    auto& slot = engine.shared<TrackerSlot>();
    if (slot.tracker) return *slot.tracker;
    if (engine.hasScene())
        if (auto* found = engine.scene().findComponent<Tovalune>()) {
            slot.tracker = found;
            return *found;
        }
    if (auto* kept = engine.persistent().findComponent<Tovalune>()) {
        slot.tracker = kept;
        return *kept;
    }
    Object& o = engine.persistent().create("Tovalune");
    auto& fresh = o.add<Tovalune>();
    slot.tracker = fresh;
    return fresh;
}

void Tovalune::onCreate() {
    auto& slot = engine().shared<TrackerSlot>();
    // A second tracker, such as one that comes with a reloaded scene, removes its whole object and
    // leaves the slot to the first.
    if (slot.tracker && slot.tracker.get() != this) {
        object().scene().destroy(object());
        return;
    }
    slot.tracker = this;
    if (&object().scene() != &engine().persistent()) engine().keepAcrossLoads(*object().root());
}

// Moves timer on in one-second steps, so the countdown and the day count follow frame time after
// Initialize has read the device clock.
void Tovalune::onFrame() {
    t += time().deltaTime;
    if (t >= 1) {
        timer += seconds(1);
        t = 0;
    }
}

void Tovalune::Initialize() {
    timer = deviceClock();
    isInitialized = true;
}

// Days count from 1: with rewards {50, 100}, day 2 gives 100, while days 0 and 3 give 0.
int Tovalune::rewardOf(int day) const {
    return day >= 1 && day <= static_cast<int>(rewards.size()) ? rewards[day - 1] : 0;
}

// Only reads the settings. When it sets lastReward to 0, the stored value stays until the next
// claim overwrites it, and the next call starts from the stored value again.
void Tovalune::CheckRewards() {
    if (!isInitialized) Initialize();
    Settings& st = settings();
    std::string text = st.getString("LastRewardTime");
    lastReward = st.getInt("LastReward");
    int n = static_cast<int>(rewards.size());
    MenuController* menu = menuOf(engine());
    auto open = [&] {
        if (!menu) return;
        menu->dailyRewardOpenFlag = true;
        menu->dailyRewPanelOpen();
    };
    // A claim time that does not parse counts as never claimed.
    std::optional<ClaimClock::time_point> last = text.empty() ? std::nullopt : parseClaimTime(text);
    if (!last) {
        if (!text.empty()) log::warning("a stored daily claim time does not read: {}", text);
        availableReward = 1;
        lastReward = 0;
        open();
        return;
    }
    lastRewardTime = *last;
    // The distance is taken without a sign, then cut to whole days: 23 hours give 0, 47 hours give
    // 1, 48 hours give 2.
    auto diff = timer > lastRewardTime ? timer - lastRewardTime : lastRewardTime - timer;
    long long days = duration_cast<hours>(diff).count() / 24;
    // A day beyond the list restarts the cycle.
    if (lastReward > n || lastReward < 0) lastReward = n;
    if (days == 0) {
        availableReward = 0;
    } else if (days == 1 && lastReward == n) {
        // The whole list has been claimed, so the cycle begins again: with 7 rewards and day 7
        // claimed yesterday, day 1 is next.
        availableReward = 1;
        lastReward = 0;
    } else if (days == 1) {
        availableReward = lastReward + 1;
        open();
        log::debug("Player can claim prize {}", availableReward);
    } else {
        // Two or more days without a claim break the streak, whatever day it had reached.
        availableReward = 1;
        lastReward = 0;
        open();
        log::debug("Prize reset ");
    }
}

void Tovalune::ClaimPrize(int day) {
    // availableReward is 0 when nothing can be claimed, and the panel passes it on as it is, so
    // day 0 has to be kept out here.
    if (day == availableReward && day >= 1) {
        onClaimPrize.raise(day);
        int amount = rewardOf(day);
        if (MenuController* menu = menuOf(engine())) {
            // Stops a run still going from an earlier claim, so that two do not overlap.
            menu->stopRoutine("claimclaim");
            menu->startRoutine("claimclaim", menu->claimclaim(amount));
        }
        log::debug("Reward [{}] Claimed!", amount);
        settings().setInt("LastReward", availableReward);
        // Stores the tracker's own clock, the same one CheckRewards later measures against.
        settings().setString("LastRewardTime", claimTimeText(timer));
    } else if (day >= 1 && lastReward >= day) {
        onPrizeAlreadyClaimed.raise(day);
        log::debug("Reward already claimed. Try again tomorrow");
    } else {
        log::debug("Cannot Claim this reward! Can only claim reward #{}", availableReward);
    }
    // Reads back what was just stored: no day has passed, so availableReward becomes 0 and a
    // second claim of the same day lands in the already-claimed branch.
    CheckRewards();
}

// The fields in memory keep their values until the next CheckRewards.
void Tovalune::Reset() {
    settings().deleteKey("LastReward");
    settings().deleteKey("LastRewardTime");
}

// --- the panel's interface ---

Tovalune* DailyRewardPanel::tracker() { return &Tovalune::instance(engine()); }

void DailyRewardPanel::onFirstFrame() {
    Tovalune* t = tracker();
    t->CheckRewards();
    // The listener holds a Ref and tests it, as the tracker can outlive this panel.
    Ref<DailyRewardPanel> self(this);
    claimToken_ = t->onClaimPrize.add([self](int day) {
        if (!self) return;
        if (self->rewardPanel) self->rewardPanel->setActive(true);
        if (self->rewardLabel)
            ui::setText(
                *self->rewardLabel,
                localized("daily.got", std::to_string(Tovalune::instance(self->engine()).rewardOf(day))));
    });
    rebuild();
}

void DailyRewardPanel::onDestroy() {
    if (claimToken_ == 0) return;
    // Goes through the slot and not tracker(), which would create a new tracker if none were left.
    auto& slot = engine().shared<TrackerSlot>();
    if (slot.tracker) slot.tracker->onClaimPrize.remove(claimToken_);
}

void DailyRewardPanel::claim() {
    Tovalune* t = tracker();
    t->ClaimPrize(t->availableReward);
    rebuild();
}

void DailyRewardPanel::rebuild() {
    Tovalune* t = tracker();
    bool anyAvailable = false;
    for (size_t i = 0; i < tiles.size(); ++i) {
        int day = static_cast<int>(i) + 1;
        Tile& tile = tiles[i];
        if (tile.dayLabel) ui::setText(*tile.dayLabel, localized("daily.day", std::to_string(day)));
        if (tile.amountLabel) ui::setText(*tile.amountLabel, std::to_string(t->rewardOf(day)));
        bool available = day == t->availableReward;
        // With lastReward 3 and availableReward 4, tiles 1 to 3 get the claimed colour and tile 4
        // the available one.
        bool claimed = day <= t->lastReward;
        anyAvailable = anyAvailable || available;
        if (tile.root)
            ui::setTint(*tile.root, claimed ? claimedColor : available ? availableColor : tileColor);
    }
    if (claimButton) claimButton->setActive(anyAvailable);
    if (countdownLabel) countdownLabel->setActive(!anyAvailable);
}

std::string DailyRewardPanel::countdownText(ClaimClock::duration remaining) {
    long long s = duration_cast<seconds>(remaining).count();
    // Tests the exact duration and not the whole seconds, so half a second left still reads
    // "00:00:00" and only a finished wait gives "".
    if (remaining <= ClaimClock::duration::zero()) return "";
    char buf[64];
    // Hours are not wrapped: 3725 s gives "01:02:05" and a full day "24:00:00".
    std::snprintf(buf, sizeof buf, "%02lld:%02lld:%02lld", s / 3600, s / 60 % 60, s % 60);
    return buf;
}

void DailyRewardPanel::onFrame() {
    // rebuild shows this label only while no tile can be claimed, so its active state also
    // switches the countdown on and off.
    if (!countdownLabel || !countdownLabel->active()) return;
    Tovalune* t = tracker();
    std::string left = countdownText(t->lastRewardTime + kDay - t->timer);
    if (left.empty()) {
        t->CheckRewards();
        rebuild();
        return;
    }
    ui::setText(*countdownLabel, localized("daily.return", left));
}

}  // namespace qb::menu
