/*
 * Feeds key, mouse and finger events to the input system and runs frames to apply them. A press or
 * release is reported for a single frame, while held lasts until the key goes up.
 */
#include <gtest/gtest.h>

#include "platform/input/input.h"
#include "support/engine_fixture.h"

namespace qb {
namespace {

TEST(Input, KeysCountForOneFrameAndPointersComeInCanvasUnits) {
    testing::BareEngine e;
    auto& in = e.engine->addSystem<Input>();
    e.engine->screen().pixelWidth = 2560;  // twice the canvas: two pixels a unit
    e.engine->screen().pixelHeight = 1440;

    in.keyDown("Keypad 0");
    in.keyDown("Keypad 0");  // a repeat is the same press
    // The expected (100, 50) follows from the centre at pixel (1280, 720): 200 pixels right is 100
    // units, and 100 pixels up is +50, since pixel y grows downwards and canvas y upwards.
    in.pointerDown(Input::kMousePointer, {1280 + 200, 720 - 100});
    EXPECT_FALSE(in.held("keypad 0"));  // nothing applies before the frame starts
    e.frames(1);
    // Key names match whatever their case.
    EXPECT_TRUE(in.pressed("KEYPAD 0"));
    EXPECT_EQ(in.keyEvents().size(), 1u);
    ASSERT_NE(in.pointer(0), nullptr);
    EXPECT_EQ(in.pointer(0)->position, Vec2(100, 50));
    EXPECT_TRUE(in.anyPressThisFrame());
    EXPECT_TRUE(in.touchSeen());

    e.frames(1);
    EXPECT_FALSE(in.pressed("Keypad 0"));
    EXPECT_TRUE(in.held("Keypad 0"));
    EXPECT_FALSE(in.anyPressThisFrame());
    in.keyUp("Keypad 0");
    in.pointerUp(0, {0, 0});
    e.frames(1);
    EXPECT_TRUE(in.released("Keypad 0"));
    EXPECT_TRUE(in.pointerReleasedThisFrame(0));
    EXPECT_TRUE(in.pointers().empty());
}

TEST(Input, FingersTakeTheSmallestFreePointerId) {
    testing::BareEngine e;
    auto& in = e.engine->addSystem<Input>();
    // Fingers start at 1 because 0 is the mouse pointer.
    int a = in.pointerForFinger(7001), b = in.pointerForFinger(7002);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);
    EXPECT_EQ(in.pointerForFinger(7001), 1);
    in.forgetFinger(7001);
    // Finger 7002 still holds 2, so the new finger gets the 1 that was just given back.
    EXPECT_EQ(in.pointerForFinger(7003), 1);
}

}  // namespace
}  // namespace qb
