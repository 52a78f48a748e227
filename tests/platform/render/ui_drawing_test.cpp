// The widget layer's quads: fitted into any window shape, blended, clipped, textured.
#include <gtest/gtest.h>

#include "platform/render/render_fixture.h"

namespace qb {
namespace {

using testing::DrawingEngine;
using testing::pixelAt;
using testing::Rgb;
using testing::UiFiller;

UiQuad flat(Vec2 centre, Vec2 size, Color color) {
    UiQuad q;
    q.transform = glm::mat3(size.x, 0, 0, 0, size.y, 0, centre.x, centre.y, 1);
    q.color = color;
    return q;
}

Image drawQuads(DrawingEngine& e, std::vector<UiQuad> quads) {
    e.scene().create("Ui").add<UiFiller>().quads = std::move(quads);
    return e.frames(1);
}

TEST(UiDrawing, TheCanvasFitsWholeAndCentredInAnyWindowShape) {
    struct Case {
        const char* name;
        int width, height;
        int left, top, right, bottom;  // the canvas's first and last pixels
    };
    const Case cases[] = {
        {"16:9", 640, 360, 0, 0, 639, 359},
        {"4:3", 640, 480, 0, 60, 639, 419},
        {"21:9", 840, 360, 100, 0, 739, 359},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DrawingEngine e(c.width, c.height, {});
        Image shot = drawQuads(e, {flat({0, 0}, {1280, 720}, Color::hex(0xFFFFFF))});
        ASSERT_EQ(e.screen().pixelWidth, c.width);
        ASSERT_EQ(e.screen().pixelHeight, c.height);
        int midX = c.width / 2, midY = c.height / 2;
        EXPECT_EQ(pixelAt(shot, c.left, midY).r, 255);
        EXPECT_EQ(pixelAt(shot, c.right, midY).r, 255);
        EXPECT_EQ(pixelAt(shot, midX, c.top).r, 255);
        EXPECT_EQ(pixelAt(shot, midX, c.bottom).r, 255);
        if (c.left > 0) {
            EXPECT_EQ(pixelAt(shot, c.left - 1, midY).r, 0);
        }
        if (c.right < c.width - 1) {
            EXPECT_EQ(pixelAt(shot, c.right + 1, midY).r, 0);
        }
        if (c.top > 0) {
            EXPECT_EQ(pixelAt(shot, midX, c.top - 1).r, 0);
        }
        if (c.bottom < c.height - 1) {
            EXPECT_EQ(pixelAt(shot, midX, c.bottom + 1).r, 0);
        }
    }
}

TEST(UiDrawing, QuadsBlendBackToFrontWithTheirAlpha) {
    DrawingEngine e(640, 360, {});
    Image shot = drawQuads(e, {flat({0, 0}, {400, 400}, Color::hex(0xFFFFFF)),
                               flat({0, 0}, {200, 200}, Color::hex(0xF0503C, 0.5f)),
                               flat({300, 0}, {100, 100}, Color::hex(0x38A8F0, 0))});
    Rgb mixed = pixelAt(shot, 320, 180);
    EXPECT_NEAR(mixed.r, (0xF0 + 255) / 2, 2);
    EXPECT_NEAR(mixed.g, (0x50 + 255) / 2, 2);
    EXPECT_NEAR(mixed.b, (0x3C + 255) / 2, 2);
    EXPECT_EQ(pixelAt(shot, 320 + 150, 180).r, 0);  // the transparent quad leaves the black behind it
}

TEST(UiDrawing, ClipRectsCutQuads) {
    DrawingEngine e(640, 360, {});
    UiQuad q = flat({0, 0}, {600, 600}, Color::hex(0x6EC828));
    q.clip = Vec4(-100, -50, 100, 50);
    Image shot = drawQuads(e, {q});
    EXPECT_EQ(pixelAt(shot, 320, 180).g, 0xC8);
    EXPECT_EQ(pixelAt(shot, 320 + 40, 180 + 20).g, 0xC8);  // canvas (80, -40): inside
    EXPECT_EQ(pixelAt(shot, 320 + 60, 180).g, 0);          // canvas (120, 0): outside
    EXPECT_EQ(pixelAt(shot, 320, 180 - 30).g, 0);          // canvas (0, 60): outside
}

TEST(UiDrawing, ImagesShowTopRowUpAndUvsPickParts) {
    // Two by two: red, green over blue, gold.
    auto img = std::make_shared<Image>(2, 2);
    img->smooth = false;
    const std::uint8_t texels[16] = {240, 80,  60,  255, 110, 200, 40, 255,
                                     56,  168, 240, 255, 255, 197, 49, 255};
    std::copy(texels, texels + 16, img->pixels.begin());
    DrawingEngine e(640, 360, {});
    UiQuad whole = flat({-200, 0}, {200, 200}, Color());
    whole.image = img;
    UiQuad corner = flat({200, 0}, {200, 200}, Color());
    corner.image = img;
    corner.uv = {0.5f, 0.5f, 1, 1};  // the bottom right texel only
    Image shot = drawQuads(e, {whole, corner});
    Vec2 topLeft = e.screen().toPixels({-250, 50}), bottomRight = e.screen().toPixels({-150, -50});
    EXPECT_EQ(pixelAt(shot, int(topLeft.x), int(topLeft.y)).r, 240);
    EXPECT_EQ(pixelAt(shot, int(bottomRight.x), int(bottomRight.y)).g, 197);
    Vec2 inCorner = e.screen().toPixels({250, 50});
    EXPECT_EQ(pixelAt(shot, int(inCorner.x), int(inCorner.y)).g, 197);

    // A changed image is sent again.
    img->pixels[0] = 10;
    ++img->version;
    shot = drawQuads(e, {whole});
    EXPECT_EQ(pixelAt(shot, int(topLeft.x), int(topLeft.y)).r, 10);
}

TEST(UiDrawing, TheListIsEmptiedEachFrame) {
    DrawingEngine e(640, 360, {});
    e.renderer->uiDrawList().quads.push_back(flat({0, 0}, {1280, 720}, Color::hex(0xFFFFFF)));
    EXPECT_EQ(pixelAt(e.frames(1), 320, 180).r, 0);
}

}  // namespace
}  // namespace qb
