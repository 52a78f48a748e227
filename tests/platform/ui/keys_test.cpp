#include <gtest/gtest.h>

#include "platform/ui/input_field.h"
#include "platform/ui/ui_fixture.h"

namespace qb {
namespace {

using testing::ButtonLog;
using testing::UiEngine;

TEST(WidgetKeys, SeatKeysPressTheirButtonsAndShowUntilATouch) {
    UiEngine ui;
    ButtonLog q, p;
    Button& seatQ = ui.button("SeatQ", {-500, 250}, {120, 120});
    seatQ.key = "Q";
    q.watch(seatQ);
    Button& seatP = ui.button("SeatP", {500, 250}, {120, 120});
    seatP.key = "P";
    p.watch(seatP);

    ui.input->keyDown("q");  // names match whatever their case
    ui.frames(1);
    EXPECT_TRUE(seatQ.held());
    EXPECT_FALSE(seatP.held());
    ui.input->keyUp("Q");
    ui.frames(1);
    EXPECT_EQ(q.clicks, 1);
    EXPECT_EQ(p.presses, 0);

    // Until a touch is seen, each button with a key also draws a cap showing it. The count is
    // taken first, so that the two buttons' caps can be subtracted below.
    size_t withCaps = ui.widgets->drawList().quads.size();
    ui.tap({0, 0});  // a touch on nothing still counts as a touch seen
    EXPECT_TRUE(ui.input->touchSeen());
    EXPECT_EQ(ui.widgets->drawList().quads.size(), withCaps - 2);
}

TEST(WidgetKeys, SpacePressesTheOnlyPlayersButton) {
    UiEngine ui;
    ButtonLog one;
    Button& seat = ui.button("Seat1", {-500, 250});
    seat.key = "Q";
    one.watch(seat);
    Button& bot = ui.button("Seat2", {500, 250});
    bot.key = "P";

    // Two seats with keys: Space cannot tell whose it is.
    ui.input->keyDown("Space");
    ui.frames(1);
    // The press still counts for the input as a whole, although no button takes it.
    EXPECT_TRUE(ui.input->anyPressThisFrame());
    ui.input->keyUp("Space");
    ui.frames(1);
    EXPECT_EQ(one.presses, 0);

    // The bot's button switched off (collider off, dimmed) leaves one player.
    bot.widget()->collider = false;
    ui.input->keyDown("Space");
    ui.frames(1);
    EXPECT_TRUE(seat.held());
    ui.input->keyUp("Space");
    ui.frames(1);
    // One click in total: the first Space left nothing behind.
    EXPECT_EQ(one.clicks, 1);
}

TEST(WidgetKeys, AFocusedFieldTakesEveryKeyButTheBackKey) {
    UiEngine ui;
    ButtonLog q;
    Button& seat = ui.button("SeatQ", {-500, 250});
    seat.key = "Q";
    q.watch(seat);
    Object& o = ui.scene().create("NameField", ui.canvas);
    auto& field = o.add<InputField>();
    field.maxLength = 5;
    int submits = 0;
    field.onSubmit([&] { ++submits; });

    ASSERT_EQ(ui.widgets->pointAt("NameField", Widgets::PointerAction::Tap), "");
    ui.frames(1);
    ASSERT_TRUE(field.focused());
    ui.input->keyDown("Q");
    // Only the first five characters fit. They take six bytes, so a limit counted in bytes would
    // stop at Qüze.
    ui.input->typeText("Qüzeyhan");  // more than five characters, two bytes in one of them
    ui.input->keyDown("Escape");
    ui.frames(1);
    EXPECT_FALSE(seat.held());
    EXPECT_FALSE(ui.input->pressed("Q"));
    EXPECT_TRUE(ui.input->backPressed());
    EXPECT_EQ(field.text(), "Qüzey");
    EXPECT_EQ(field.textLabel->text(), "Qüzey");

    ui.input->keyUp("Q");
    ui.input->keyDown("Backspace");
    ui.frames(1);
    EXPECT_EQ(field.text(), "Qüze");
    // Return submits and also gives up the focus, which is why the next Q reaches the seat again.
    ui.input->keyDown("Return");
    ui.frames(1);
    EXPECT_FALSE(field.focused());
    EXPECT_EQ(submits, 1);
    ui.input->keyDown("Q");
    ui.frames(1);
    EXPECT_TRUE(seat.held());

    // Markup typed by a player is shown as it is.
    field.maxLength = 0;
    // With maxLength at 0 there is no limit of five, and all nine characters come through.
    field.setText("[FF0000]x");
    EXPECT_EQ(ui.widgets->visibleTexts().back().text, "[FF0000]x");
}

TEST(WidgetKeys, LosingTheWindowsFocusReleasesEverything) {
    UiEngine ui;
    ButtonLog a, b;
    Button& byFinger = ui.button("A", {-300, 0});
    Button& byKey = ui.button("B", {300, 0});
    byKey.key = "M";
    a.watch(byFinger);
    b.watch(byKey);
    ui.down(1, {-300, 0});
    ui.input->keyDown("M");
    ui.frames(1);
    ASSERT_TRUE(byFinger.held() && byKey.held());
    // No finger or key is lifted here, so the one release each button hears can come only from
    // this call.
    ui.input->focusLost();
    ui.frames(1);
    EXPECT_FALSE(byFinger.held());
    EXPECT_FALSE(byKey.held());
    EXPECT_EQ(a.releases, 1);
    EXPECT_EQ(b.releases, 1);
    EXPECT_FALSE(ui.input->held("M"));
    EXPECT_TRUE(ui.input->pointers().empty());
}

}  // namespace
}  // namespace qb
