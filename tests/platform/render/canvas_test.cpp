// Vector drawing into images: shapes, gradients, text with the game's fonts.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "platform/render/canvas.h"
#include "platform/render/png_file.h"
#include "support/temp_folder.h"

namespace qb {
namespace {

// Draws shapes, gradients, text and images on a Canvas, turns it into an Image and checks single
// pixels or the number of inked ones. A canvas keeps a current path: a shape or textPath sets it,
// and fill or stroke paints it. Passing true keeps the path for the next paint call, so the order
// of those calls decides what ends up on top. The fonts are read from fixed system paths, which
// must exist for the text tests.
constexpr const char* kBlack = "/usr/share/fonts/opentype/league-spartan/LeagueSpartan-Black.otf";
constexpr const char* kIcons =
    "/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf";

// Rows follow each other without padding, four bytes to a pixel. Nothing checks the range, so x
// and y must lie inside the image.
const std::uint8_t* px(const Image& img, int x, int y) {
    return img.pixels.data() + (static_cast<size_t>(y) * img.width + x) * 4;
}

// Starts at byte 3, the alpha of the first pixel, and steps by four. Faintly covered edge pixels
// count as well.
int inkedPixels(const Image& img) {
    int n = 0;
    for (size_t i = 3; i < img.pixels.size(); i += 4) n += img.pixels[i] > 0;
    return n;
}

TEST(Canvas, ShapesFillAndStrokeInRgbaOrder) {
    Canvas c(100, 60);
    c.roundedRect(10, 10, 80, 40, 12);
    // The flag keeps the path, so the stroke below runs round the same rectangle.
    c.fill(Color::hex(0x3A3F8F), true);
    c.stroke(Color::hex(0x1B1F3B), 4);
    c.circle({50, 30}, 8);
    c.fill(Color::hex(0xF0503C, 0.5f));
    Image img = c.toImage();
    const std::uint8_t* panel = px(img, 25, 30);
    EXPECT_EQ(panel[0], 0x3A);
    EXPECT_EQ(panel[1], 0x3F);
    EXPECT_EQ(panel[2], 0x8F);
    EXPECT_EQ(panel[3], 255);
    // The stroke is 4 wide and centred on x = 10, so it covers 8 to 12.
    EXPECT_EQ(px(img, 10, 30)[2], 0x3B);  // on the outline
    // The corner's arc is centred on (22, 22). This pixel's middle is about 14.8 away, past the 12
    // of the radius plus 2 of half the stroke.
    EXPECT_EQ(px(img, 11, 11)[3], 0);     // the rounded corner is cut away
    EXPECT_EQ(px(img, 2, 2)[3], 0);
    const std::uint8_t* half = px(img, 50, 30);  // stop over the panel at half alpha
    EXPECT_NEAR(half[0], (0xF0 + 0x3A) / 2, 2);
}

TEST(Canvas, LinearGradientsRunBetweenTheirStops) {
    Canvas c(64, 8);
    c.rect(0, 0, 64, 8);
    c.fillLinear({0, 0}, {64, 0}, {{0, Color::hex(0x000000)}, {1, Color::hex(0xFFFFFF)}});
    Image img = c.toImage();
    EXPECT_LT(px(img, 2, 4)[0], 20);
    EXPECT_NEAR(px(img, 32, 4)[0], 128, 6);
    EXPECT_GT(px(img, 61, 4)[0], 235);
}

TEST(Canvas, TextDrawsInkAndMeasuresWiderForLongerText) {
    FontPtr font = Font::load(kBlack);
    Canvas c(400, 100);
    c.setFont(font, 48);
    float one = c.measure("S").width, two = c.measure("SU").width, all = c.measure("SUMOS").width;
    EXPECT_GT(one, 10);
    EXPECT_GT(two, one);
    EXPECT_GT(all, two);
    EXPECT_GT(c.measure("SUMOS").ascent, 20);
    c.text("SUMOS", {10, 70}, Color::hex(0xFFC531));
    Image img = c.toImage();
    int ink = inkedPixels(img);
    EXPECT_GT(ink, 1000);
    // Ink stays within the measured advance.
    for (int y = 0; y < img.height; ++y)
        for (int x = static_cast<int>(10 + all + 4); x < img.width; ++x) ASSERT_EQ(px(img, x, y)[3], 0);

    // Outlined text: the path strokes wider than the plain fill.
    Canvas outlined(400, 100);
    outlined.setFont(font, 48);
    outlined.textPath("SUMOS", {10, 70});
    // The stroke adds 4 pixels outside the letters. The path is kept so that the fill can then
    // cover the stroke's inner half.
    outlined.stroke(Color::hex(0x1B1F3B), 8, true);
    outlined.fill(Color::hex(0xFFC531));
    EXPECT_GT(inkedPixels(outlined.toImage()), ink * 5 / 4);
}

TEST(Canvas, IconGlyphsDrawFromTheIconFont) {
    Canvas c(64, 64);
    c.setFont(Font::load(kIcons), 48);
    c.text("\xEE\xA2\x8A", {8, 56}, Color::hex(0xFFFFFF));  // U+E88A, the home icon
    EXPECT_GT(inkedPixels(c.toImage()), 200);
}

TEST(Canvas, MissingFontsAreReportedByName) {
    try {
        Font::load("/nonexistent/font.otf");
        FAIL() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("/nonexistent/font.otf"), std::string::npos);
    }
}

TEST(Canvas, ImagesDrawScaledAndRoundTripThroughPng) {
    Canvas src(2, 1);
    src.rect(0, 0, 1, 1);
    src.fill(Color::hex(0x6EC828));
    src.rect(1, 0, 1, 1);
    src.fill(Color::hex(0x38A8F0, 0.5f));
    Image small = src.toImage();
    // Without smoothing each source pixel becomes a flat block of 10 by 10, so x = 4 and x = 15
    // read unmixed colours.
    small.smooth = false;

    Canvas big(20, 10);
    big.drawImage(small, 0, 0, 20, 10);
    Image img = big.toImage();
    EXPECT_EQ(px(img, 4, 5)[1], 0xC8);
    // Half of 255 is 127.5, which rounds up to 128.
    EXPECT_EQ(px(img, 15, 5)[3], 128);

    testing::TempFolder folder;
    auto path = folder.path / "roundtrip.png";
    savePng(img, path.string());
    ImagePtr back = loadPng(path.string());
    ASSERT_EQ(back->width, 20);
    ASSERT_EQ(back->height, 10);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(px(*back, 4, 5)[i], px(img, 4, 5)[i]);
        // The half transparent pixel may shift by one step of rounding on its way through the
        // file; the opaque one may not.
        EXPECT_NEAR(px(*back, 15, 5)[i], px(img, 15, 5)[i], 1);
    }
}

}  // namespace
}  // namespace qb
