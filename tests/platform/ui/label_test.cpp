/*
 * Tests how labels read colour codes, fit text to their box and draw it as a picture. The markup
 * cases call parseMarkup directly; the others put a Label on the canvas and read its measurements,
 * or run a frame and look at the image in the last quad of the draw list. That works because the
 * label is the only widget in those scenes.
 */
#include <gtest/gtest.h>

#include "platform/ui/text_markup.h"
#include "platform/ui/ui_fixture.h"

namespace qb {
namespace {

using testing::UiEngine;

const Color kWhite(1, 1, 1, 1);
const Color kYellow = Color::hex(0xFFFF00);

TEST(LabelMarkup, CodesSwitchAndRestoreColours) {
    struct Case {
        const char* text;
        std::vector<TextRun> runs;
    };
    // Colours behave as a stack over the base colour. In the fourth case green and then blue are
    // pushed, the first [-] goes back to green and the second to white. A pop with nothing pushed
    // does nothing. Eight digits add an alpha, so 80 gives 128 / 255. A code with a wrong digit, a
    // wrong length or no closing bracket stays in the text.
    const Case cases[] = {
        {"plain", {{"plain", kWhite}}},
        {"[FFff00]gold[-] left", {{"gold", kYellow}, {" left", kWhite}}},
        {"[FF000080]half", {{"half", Color::hex(0xFF0000, 128 / 255.0f)}}},
        {"[00FF00]a[0000FF]b[-]c[-]d",
         {{"a", Color::hex(0x00FF00)},
          {"b", Color::hex(0x0000FF)},
          {"c", Color::hex(0x00FF00)},
          {"d", kWhite}}},
        {"[-]more pops than pushes[-]", {{"more pops than pushes", kWhite}}},
        {"[GG0000]not a colour [12345]", {{"[GG0000]not a colour [12345]", kWhite}}},
        {"unclosed [FF00", {{"unclosed [FF00", kWhite}}},
    };
    for (const Case& c : cases) EXPECT_EQ(parseMarkup(c.text, kWhite), c.runs) << c.text;
}

TEST(LabelMarkup, PlainLabelsShowCodesAsText) {
    UiEngine ui;
    Object& o = ui.scene().create("Name", ui.canvas);
    auto& label = o.add<Label>();
    label.setText("[FF0000]Bob[-]");
    EXPECT_EQ(label.shownText(), "Bob");
    label.plain = true;
    EXPECT_EQ(label.shownText(), "[FF0000]Bob[-]");
    auto texts = ui.widgets->visibleTexts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "[FF0000]Bob[-]");
}

TEST(LabelLayout, LongTextShrinksToItsBoxAndShortTextKeepsItsSize) {
    UiEngine ui;
    Object& o = ui.scene().create("Title", ui.canvas);
    auto& label = o.add<Label>();
    label.size = {300, 60};
    label.fontSize = 40;
    label.setText("OK");
    EXPECT_FLOAT_EQ(label.fittedSize(), 40);
    label.setText("Push everyone else out of the ring");
    // Unshrunk, this text is over 400 wide at size 40, as the last check shows. To fit 300 it must
    // drop below 40 * 300 / 400 = 30.
    EXPECT_LT(label.fittedSize(), 30);
    EXPECT_LE(label.textSize().x, 300.5f);
    EXPECT_GT(label.textSize().x, 280);  // shrunk only as far as needed
    label.shrinkToFit = false;
    EXPECT_GT(label.textSize().x, 400);
}

TEST(LabelLayout, TextIsDrawnAtThePixelScaleItIsShownAt) {
    UiEngine ui;
    Object& o = ui.scene().create("Count", ui.canvas);
    auto& label = o.add<Label>();
    label.setText("1250");
    // Runs a frame first, so that the picture is made for the scale just set. It gives 0 when
    // nothing was drawn, which the ASSERT below catches before the ratios are compared.
    auto pictureWidth = [&] {
        ui.frames(1);
        const auto& quads = ui.widgets->drawList().quads;
        return quads.empty() || !quads.back().image ? 0 : quads.back().image->width;
    };
    int plain = pictureWidth();
    ASSERT_GT(plain, 0);
    o.setLocalScale(Vec3(3.35f));  // one of the absolute scales the game sets
    // Letter widths are rounded to whole pixels, so the ratio is held only to a tenth of the plain
    // width.
    EXPECT_NEAR(pictureWidth(), plain * 3.35, plain * 0.1);
    o.setLocalScale(Vec3(1));
    ui.engine->screen().pixelWidth = 2560;  // a window twice as large
    ui.engine->screen().pixelHeight = 1440;
    EXPECT_NEAR(pictureWidth(), plain * 2, plain * 0.1);
}

// Type hinted at a small pixel size runs wider than its size in units: the
// picture must still hold every letter inside its outline.
TEST(LabelLayout, NoLetterIsCutAtTheEdgesAtAnyPixelScale) {
    UiEngine ui;
    Object& o = ui.scene().create("Tip", ui.canvas);
    auto& label = o.add<Label>();
    label.size = {490, 76};
    label.fontSize = 27;
    label.outline = 2;
    label.setText("Tap to flip between floor and ceiling.\nDodge the blocks, stay ahead!");
    // The canvas is 720 units high, so these 16:9 windows run from 0.5 pixels a unit at 640 to
    // 1.25 at 1600.
    for (int width : {640, 960, 1280, 1600}) {
        SCOPED_TRACE(width);
        ui.engine->screen().pixelWidth = width;
        ui.engine->screen().pixelHeight = width * 9 / 16;
        ui.frames(1);
        const auto& quads = ui.widgets->drawList().quads;
        ASSERT_FALSE(quads.empty());
        const Image& img = *quads.back().image;
        // The dark outline may reach the edge; a cut letter shows its white fill there.
        int fillAtEdges = 0;
        // Looks at the first and last column of every row and counts pixels whose red byte is
        // above 128. The white fill is bright there and the dark outline is not.
        for (int y = 0; y < img.height; ++y)
            for (int x : {0, img.width - 1})
                fillAtEdges += img.pixels[(static_cast<size_t>(y) * img.width + x) * 4] > 128;
        EXPECT_EQ(fillAtEdges, 0);
    }
}

}  // namespace
}  // namespace qb
