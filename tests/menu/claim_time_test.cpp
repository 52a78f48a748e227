/*
 * Checks the text form of claim times, the countdown text of the daily reward and the hand-over
 * from the loading scene to the next one.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "menu/loading_scene.h"
#include "menu/tovalune.h"
#include "platform/ui/label.h"
#include "support/engine_fixture.h"

namespace qb {
namespace {

TEST(ClaimTime, TextReadsBackToTheSameInstantAndRejectsOtherShapes) {
    // The text holds seven digits of a second, so a clock with finer ticks would not read back
    // equal; whole microseconds do.
    auto now = std::chrono::time_point_cast<std::chrono::microseconds>(menu::ClaimClock::now());
    std::string text = menu::claimTimeText(now);
    // 10 for the date, 1 for the T, 8 for the time, 8 for the point and its digits, 6 for the
    // offset.
    ASSERT_EQ(text.size(), 33u) << text;
    EXPECT_EQ(text[10], 'T');
    auto back = menu::parseClaimTime(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, now);
    EXPECT_EQ(menu::parseClaimTime("2024-03-01T18:04:05.1234567+03:00").value(),
              menu::parseClaimTime("2024-03-01T15:04:05.1234567+00:00").value());
    // The last text also has 33 characters, so checking the length is not enough to reject it.
    for (const char* bad :
         {"", "2024-03-01", "2024-13-01T18:04:05.1234567+03:00", "2024-03-01T18:04:05.1234567+0300x"})
        EXPECT_FALSE(menu::parseClaimTime(bad)) << bad;
}

TEST(ClaimTime, CountdownReadsHoursMinutesSecondsUntilItIsUp) {
    using namespace std::chrono_literals;
    // Hours run on past a day instead of wrapping to 02.
    EXPECT_EQ(menu::DailyRewardPanel::countdownText(26h + 2min + 3s), "26:02:03");
    EXPECT_EQ(menu::DailyRewardPanel::countdownText(0s), "");
}

// The loaded scene waits, held, until the progress display has seen 0.9.
TEST(BootLoader, HandsOverToBuildIndexOneOnlyAfterTheProgressShowsHeld) {
    testing::BareEngine b([](Scene& s) {
        Object& text = s.create("Text");
        text.add<Label>();
        s.create("Loader").add<menu::loadingScene>().loadingText = text;
    });
    b.registry.add("Next", 1, [](Scene& s) { s.create("NextThing"); });
    int heldFrames = 0;
    // The cap ends the loop if the loader never hands over, and the name check then fails.
    for (; heldFrames < 30 && b.scene().name() == "Test"; ++heldFrames) b.frames(1);
    EXPECT_EQ(b.scene().name(), "Next");
    // The first frame begins the load; the hand-over waits for the display's 0.02 s.
    EXPECT_GE(heldFrames, 2);
}

}  // namespace
}  // namespace qb
