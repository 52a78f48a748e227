/*
 * Builds a sample menu, draws it into a picture with the software compositor and checks colours at
 * chosen canvas points. SampleScreen fills the scene through the text and button helpers and runs
 * one frame, after which the draw list can be composited. The same picture can be saved as a PNG
 * for a person to look at.
 */
#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/ui/slider.h"
#include "platform/ui/ui_compositor.h"
#include "platform/ui/ui_fixture.h"

namespace qb {
namespace {

using testing::UiEngine;

// Puts a label on a new child of parent. The box is 20 narrower than the parent's widget, so a 300
// wide button leaves 280 for its caption; a parent without a widget gives 600. The label is
// returned so that a caller can go on to set its outline or move its object.
Label& text(UiEngine& ui, Object& parent, const char* s, float size, Color c = Color(1, 1, 1, 1)) {
    Object& o = ui.scene().create(std::string("Text ") + s, &parent);
    auto& l = o.add<Label>();
    l.setText(s);
    l.fontSize = size;
    l.color = c;
    l.size = {parent.get<Widget>() ? parent.get<Widget>()->size.x - 20 : 600, size * 1.3f};
    return l;
}

// Dresses the fixture's button in the shared button art. The caption is 0.45 of the height, so 45
// on a button 100 high, and sits 4 units above the middle. A null caption leaves the button bare.
Button& button(UiEngine& ui, const char* name, Vec2 at, Vec2 size, Color c, const char* caption) {
    Button& b = ui.button(name, at, size);
    auto* s = b.object().get<Sprite>();
    s->setArt(ui.widgets->art().button);
    s->color = c;
    if (caption) text(ui, b.object(), caption, size.y * 0.45f).object().setLocalPosition({0, 4, 0});
    return b;
}

// A menu screen in the house style, drawn through the real draw list.
struct SampleScreen {
    // Widgets made later draw over earlier ones, so the sky has to come first. The frame at the
    // end lets the widgets settle before anyone reads the draw list.
    explicit SampleScreen(UiEngine& ui) {
        Object& sky = ui.add("Sky", {0, 0}, {1280, 720});
        sky.get<Sprite>()->color = Color::hex(0x4AA3EA);
        Object& title = ui.scene().create("Title", ui.canvas);
        title.setLocalPosition({0, 270, 0});
        text(ui, title, "SUMOS", 110, style::kGold).outline = 7;
        Object& sub = ui.scene().create("Subtitle", ui.canvas);
        sub.setLocalPosition({0, 190, 0});
        text(ui, sub, "Push everyone else out of the [FFC531]ring[-]", 34);
        button(ui, "onlineButton", {-330, -150}, {240, 80}, style::kOnline, "ONLINE");
        button(ui, "playButton", {0, -150}, {300, 100}, style::kGo, "PLAY");
        button(ui, "soccerButton", {330, -150}, {240, 80}, style::kStop, "SOCCER");
        Button& seat = ui.button("seatQ", {90, -90}, {130, 130});
        // Positions now count from the corner: on a 1280 by 720 canvas (90, -90) lands at (-550,
        // 270).
        seat.widget()->anchor = Anchor::TopLeft;
        auto* disc = seat.object().get<Sprite>();
        disc->image = ui.widgets->art().disc;
        disc->color = style::kGo;
        seat.key = "Q";
        Button& gear = button(ui, "settingsButton", {-60, -60}, {90, 90}, style::kPanel, nullptr);
        gear.widget()->anchor = Anchor::TopRight;
        Object& panel = ui.add("tankPanel", {0, -300}, {560, 150});
        panel.get<Sprite>()->setArt(ui.widgets->art().panel);
        panel.get<Sprite>()->color = style::kPaper;
        Object& so = ui.scene().create("tankSpeedBar", &panel);
        so.setLocalPosition({-40, 30, 0});
        auto& slider = so.add<Slider>();
        slider.setValue(0.45f, true);
        slider.fillColor = style::kStop;
        Object& bo = ui.scene().create("goldBar", &panel);
        bo.setLocalPosition({-40, -30, 0});
        bo.add<ProgressBar>().value = 0.7f;
        ui.frames(1);
    }
};

TEST(WidgetLook, ButtonsAndTextDrawInTheHouseStyle) {
    UiEngine ui;
    SampleScreen screen(ui);
    const Screen& s = ui.engine->screen();
    Image picture(s.pixelWidth, s.pixelHeight);
    testing::composite(ui.widgets->drawList(), s, picture);

    // Reads the picture at a canvas point. The bytes are premultiplied and alpha is ignored, which
    // gives the true colour only where the picture is opaque, as it is over the sky.
    auto at = [&](Vec2 canvas) {
        Vec2 p = s.toPixels(canvas);
        const std::uint8_t* px = picture.row(static_cast<int>(p.y)) + 4 * static_cast<int>(p.x);
        return Color(px[0] / 255.0f, px[1] / 255.0f, px[2] / 255.0f);
    };
    // Adds up the differences of the three channels, so 0.25 is the allowance for all of them
    // together.
    auto near = [](Color a, Color b) {
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 0.25f;
    };
    // The play button spans -150 to 150 across and -200 to -100 down. This point is 15 units in
    // from its left edge, and the rim point below only 2.
    EXPECT_TRUE(near(at({-135, -140}), style::kGo));  // the play button's body, left of its text
    Color rim = at({-148, -150});                     // its thick outline, ink darkened by the tint
    EXPECT_LT(rim.r + rim.g + rim.b, 0.5f);
    // The title's box ends at 270 + 143 / 2 = 341.5, so 350 is clear of it.
    EXPECT_TRUE(near(at({0, 350}), Color::hex(0x4AA3EA)));  // the sky between things
    // The subtitle's white letters, with their ink outline round them.
    int white = 0, ink = 0;
    // One sample per canvas unit along a line through the subtitle, 500 in all. Edge pixels of
    // mixed colour count for neither side.
    for (float x = -250; x < 250; x += 1) {
        Color c = at({x, 188});
        white += near(c, Color(1, 1, 1));
        ink += near(c, style::kInk);
    }
    EXPECT_GT(white, 40);
    EXPECT_GT(ink, 40);

    // Only writes a file when the variable names one; the checks above do not depend on it.
    if (const char* file = std::getenv("QB_UI_SHOT")) {
        cairo_surface_t* out = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, picture.width, picture.height);
        auto* dst = cairo_image_surface_get_data(out);
        int stride = cairo_image_surface_get_stride(out);
        for (int y = 0; y < picture.height; ++y)
            for (int x = 0; x < picture.width; ++x) {
                const std::uint8_t* p = picture.row(y) + 4 * x;
                // Cairo's ARGB32 is a 32-bit word in native byte order with alpha on top, so the
                // RGBA bytes are shifted into place, not copied. Both sides are premultiplied.
                // Rows are stepped by Cairo's stride, which may be wider than the pixels.
                auto* word = reinterpret_cast<std::uint32_t*>(dst + y * stride) + x;
                *word = (std::uint32_t{p[3]} << 24) | (std::uint32_t{p[0]} << 16) |
                        (std::uint32_t{p[1]} << 8) | p[2];
            }
        // Cairo must be told that its memory was written directly before it uses the surface
        // again.
        cairo_surface_mark_dirty(out);
        cairo_surface_write_to_png(out, file);
        cairo_surface_destroy(out);
    }
}

}  // namespace
}  // namespace qb
