#include <gtest/gtest.h>

#include "platform/ui/ui_fixture.h"

namespace qb {
namespace {

using testing::ButtonLog;
using testing::UiEngine;

TEST(WidgetPointers, TransparentPanelsLetPressesThroughAndOpenOnesBlock) {
    UiEngine ui;
    ButtonLog log;
    log.watch(ui.button("Play", {0, 0}));
    Object& shade = ui.panel("Shade", {1280, 720}, 0);  // left active at alpha 0, as the game does

    ui.tap({0, 0});
    EXPECT_EQ(log.clicks, 1);
    EXPECT_EQ(ui.widgets->pointAt("Play", Widgets::PointerAction::Tap), "");
    ui.frames(1);
    EXPECT_EQ(log.clicks, 2);

    shade.get<Widget>()->alpha = 1;
    ui.tap({0, 0});
    EXPECT_EQ(log.clicks, 2);
    EXPECT_EQ(ui.widgets->pointAt("Play", Widgets::PointerAction::Tap), "Play is covered by Shade");
    EXPECT_TRUE(ui.widgets->pressable().empty());

    // Alpha multiplies down the tree: a button under a faded parent is transparent too.
    shade.get<Widget>()->alpha = 0;
    Object& faded = ui.panel("Faded", {10, 10}, 0.0f);
    ButtonLog inner;
    inner.watch(ui.button("Inner", {300, 0}, {200, 100}, &faded));
    ui.tap({300, 0});
    EXPECT_EQ(inner.clicks, 0);
    auto names = ui.widgets->pressable();
    ASSERT_EQ(names.size(), 1u);
    EXPECT_EQ(names[0].name, "Play");
    EXPECT_FLOAT_EQ(names[0].box.min.x, -100);
    EXPECT_NE(ui.widgets->pointAt("Inner", Widgets::PointerAction::Tap), "");
}

TEST(WidgetPointers, ReleaseReachesThePressedButtonAfterTheFingerMovesOff) {
    UiEngine ui;
    ButtonLog a, b;
    a.watch(ui.button("A", {-300, 0}));
    b.watch(ui.button("B", {300, 0}));
    ui.down(1, {-300, 0});
    ui.frames(1);
    ui.move(1, {300, 0});
    ui.frames(1);
    EXPECT_TRUE(ui.scene().find("A")->get<Button>()->held());
    ui.up(1, {300, 0});
    ui.frames(1);
    EXPECT_EQ(a.presses, 1);
    EXPECT_EQ(a.releases, 1);
    EXPECT_EQ(a.clicks, 0);  // a click needs the release over the same button
    EXPECT_EQ(b.presses + b.releases + b.clicks, 0);
}

TEST(WidgetPointers, EachFingerHoldsItsOwnButton) {
    UiEngine ui;
    ButtonLog a, b;
    Button& left = ui.button("A", {-300, 0});
    Button& right = ui.button("B", {300, 0});
    a.watch(left);
    b.watch(right);
    ui.down(1, {-300, 0});
    ui.down(2, {300, 0});
    ui.frames(1);
    EXPECT_TRUE(left.held());
    EXPECT_TRUE(right.held());
    ui.up(1, {-300, 0});
    ui.frames(1);
    EXPECT_FALSE(left.held());
    EXPECT_TRUE(right.held());
    EXPECT_EQ(a.clicks, 1);
    EXPECT_EQ(b.releases, 0);
    // Both fingers on one button press it once and release it with the last.
    ui.down(3, {300, 10});
    ui.frames(1);
    ui.up(2, {300, 0});
    ui.frames(1);
    EXPECT_TRUE(right.held());
    ui.up(3, {300, 10});
    ui.frames(1);
    EXPECT_EQ(b.presses, 1);
    EXPECT_EQ(b.releases, 1);
}

TEST(WidgetPointers, CornersFollowTheWindowAndNothingParkedOutsideTheCanvasShows) {
    UiEngine ui;
    ui.engine->screen().pixelWidth = 2520;  // 21:9, so the window is wider than the canvas
    ui.engine->screen().pixelHeight = 1080;
    Button& corner = ui.button("Settings", {60, -60}, {80, 80});
    corner.widget()->anchor = Anchor::TopLeft;
    ui.button("Parked", {800, 0}, {100, 100});

    auto shown = ui.widgets->pressable();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].name, "Settings");
    EXPECT_NEAR(shown[0].box.center().x, -840 + 60, 1e-3);
    EXPECT_NEAR(shown[0].box.center().y, 360 - 60, 1e-3);
    for (const UiQuad& q : ui.widgets->drawList().quads) {
        ASSERT_TRUE(q.clip);
        EXPECT_LE(q.clip->z, 840.01f);
    }
    // The parked button's quads carry the canvas clip, which leaves all of it out.
    bool parkedClipped = false;
    for (const UiQuad& q : ui.widgets->drawList().quads)
        if (q.transform[2].x > 700) parkedClipped = q.clip->z < q.transform[2].x - 50;
    EXPECT_TRUE(parkedClipped);
}

}  // namespace
}  // namespace qb
