// The widget layer's quads: fitted into any window shape, blended, clipped, textured.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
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

// A stretch of a picture that holds one colour is drawn as a plain colour: it
// must look just as the picture does, tint and see-through included.
TEST(UiDrawing, AStretchOfOneColourLooksAsThePictureDoes) {
    // Eight by eight: the left half a see-through orange, the right half opaque blue.
    auto img = std::make_shared<Image>(8, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            const std::uint8_t orange[4] = {100, 50, 25, 128}, blue[4] = {30, 90, 200, 255};
            std::copy_n(x < 4 ? orange : blue, 4, img->row(y) + 4 * x);
        }
    DrawingEngine e(640, 360, {});
    Color tint(0.5f, 1, 0.8f, 0.9f);
    UiQuad back = flat({0, 0}, {1280, 720}, Color::hex(0x808080));
    UiQuad plain = flat({-300, 0}, {200, 400}, tint);  // the left quarter only: orange, ring and all
    plain.image = img;
    plain.uv = {0, 0, 0.25f, 1};
    UiQuad whole = flat({200, 0}, {800, 400}, tint);  // both halves: drawn with the texture
    whole.image = img;
    Image shot = drawQuads(e, {back, plain, whole});
    EXPECT_EQ(e.renderer->stats().drawCalls, 2);  // the grey and the plain quad share a batch
    Vec2 a = e.screen().toPixels({-300, 0}), b = e.screen().toPixels({200 - 400 + 100, 0});
    Rgb p = pixelAt(shot, int(a.x), int(a.y)), t = pixelAt(shot, int(b.x), int(b.y));
    EXPECT_NEAR(p.r, t.r, 1);
    EXPECT_NEAR(p.g, t.g, 1);
    EXPECT_NEAR(p.b, t.b, 1);
    EXPECT_NE(p.r, 0x80);  // the orange does show over the grey
}

TEST(UiDrawing, TheListIsEmptiedEachFrame) {
    DrawingEngine e(640, 360, {});
    e.renderer->uiDrawList().quads.push_back(flat({0, 0}, {1280, 720}, Color::hex(0xFFFFFF)));
    EXPECT_EQ(pixelAt(e.frames(1), 320, 180).r, 0);
}

// The world is left unshaded under widgets that hide it wholly, and only under those.
TEST(UiDrawing, OnlyWhollyOpaqueWidgetsHideTheWorldBehindThem) {
    auto picture = [](bool clearCorner, bool smooth) {
        auto img = std::make_shared<Image>(4, 4);
        std::fill(img->pixels.begin(), img->pixels.end(), std::uint8_t{255});
        if (clearCorner) std::fill(img->pixels.begin(), img->pixels.begin() + 4, std::uint8_t{0});
        img->smooth = smooth;
        return img;
    };
    struct Case {
        const char* name;
        ImagePtr image;
        float alpha;
        bool hides;
        bool clipped = false;  // to the canvas's left half
    };
    const Case cases[] = {
        {"opaque colour", nullptr, 1, true},
        {"opaque colour cut by a clip", nullptr, 1, true, true},
        {"half see-through colour", nullptr, 0.5f, false},
        {"opaque picture", picture(false, true), 1, true},
        {"picture with a clear corner", picture(true, false), 1, false},
        {"smooth picture with a clear corner", picture(true, true), 1, false},
    };
    const Rgb green{0x6E, 0xC8, 0x28};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DrawingEngine e(640, 360, [](Scene& s) {
            Object& cam = s.create("Camera");
            cam.setPosition({0, 0, -5});
            auto& camera = cam.add<Camera>();
            camera.clear = CameraClear::Color;
            camera.clearColor = Color::hex(0x000000);
            Material m;
            m.color = Color::hex(0x6EC828);
            m.lit = false;
            s.create("Card").add<MeshRenderer>(Mesh::quad({40, 40}), m);
        });
        UiQuad q = flat({0, 0}, {800, 400}, Color(1, 1, 1, c.alpha));
        q.image = c.image;
        if (c.clipped) q.clip = Vec4(-640, 360, 0, -360);
        // A quad drawn after the cover still shows over it.
        Image shot = drawQuads(e, {q, flat({-200, 0}, {60, 60}, Color::hex(0xF0503C))});
        EXPECT_EQ(pixelAt(shot, 220, 180).r, 0xF0);
        EXPECT_EQ(pixelAt(shot, 220, 180).g, 0x50);
        // The card, any cover, and a batch of quads for each texture and clip; a
        // picture of one colour throughout is drawn as that colour.
        bool oneColour = !c.image || std::all_of(c.image->pixels.begin(), c.image->pixels.end(),
                                                 [](std::uint8_t v) { return v == 255; });
        EXPECT_EQ(e.renderer->stats().drawCalls, 1 + (c.hides ? 1 : 0) + (!oneColour || c.clipped ? 2 : 1));
        // The corner texel's block: the top left eighth of the quad, 800x400 units at half scale.
        Rgb corner = pixelAt(shot, 320 - 200 + 25, 180 - 100 + 25), middle = pixelAt(shot, 320, 180);
        if (c.clipped) {
            EXPECT_EQ(pixelAt(shot, 300, 180).g, 255);
            EXPECT_EQ(pixelAt(shot, 340, 180).g, green.g);  // cut away: the world shows
        } else if (c.hides) {
            EXPECT_EQ(middle.g, 255);
        } else if (c.alpha < 1) {
            EXPECT_NEAR(middle.g, (255 + green.g) / 2, 2);
        } else {
            EXPECT_EQ(middle.g, 255);
            EXPECT_NEAR(corner.g, green.g, c.image->smooth ? 40 : 0);
        }
    }
}

}  // namespace
}  // namespace qb

namespace qb {
namespace {

// Small pictures are packed together into one texture: a row of them is one
// draw, and each still shows its own texels right up to its edges.
TEST(UiDrawing, SmallPicturesShareADrawAndKeepTheirOwnEdges) {
    const std::uint8_t colours[][4] = {{240, 80, 60, 255},  {56, 168, 240, 255}, {110, 200, 40, 255},
                                       {255, 197, 49, 255}, {58, 63, 143, 255},  {27, 31, 59, 255}};
    std::vector<ImagePtr> pictures;
    std::vector<UiQuad> quads;
    for (int i = 0; i < 6; ++i) {
        // The left half its own colour, the right half white.
        auto img = std::make_shared<Image>(8, 8);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) {
                const std::uint8_t white[4] = {255, 255, 255, 255};
                std::copy_n(x < 4 ? colours[i] : white, 4, img->row(y) + 4 * x);
            }
        pictures.push_back(img);
        // Drawn four times its size (640x360 is half the canvas): 32x32 pixels.
        UiQuad q = flat({-500.0f + i * 200, 0}, {64, 64}, Color());
        q.image = img;
        quads.push_back(q);
    }
    DrawingEngine e(640, 360, {});
    auto pixelOf = [&](const Image& shot, int i, float dx, float dy) {
        Vec2 p = e.screen().toPixels({-500.0f + i * 200 + dx, dy});
        return pixelAt(shot, int(p.x), int(p.y));
    };
    Image shot = drawQuads(e, quads);
    EXPECT_EQ(e.renderer->stats().drawCalls, 1);
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        // A pixel inside each corner of the picture: no neighbour's colour bleeds in.
        for (float dy : {-31.0f, 31.0f}) {
            Rgb left = pixelOf(shot, i, -31, dy), right = pixelOf(shot, i, 31, dy);
            EXPECT_EQ(left.r, colours[i][0]);
            EXPECT_EQ(left.g, colours[i][1]);
            EXPECT_EQ(left.b, colours[i][2]);
            EXPECT_EQ(right.r, 255);
            EXPECT_EQ(right.b, 255);
        }
    }
    // A picture that changes is sent again, in its place.
    std::fill(pictures[2]->pixels.begin(), pictures[2]->pixels.end(), std::uint8_t{0});
    for (int y = 0; y < 8; ++y) pictures[2]->row(y)[3] = 255;
    ++pictures[2]->version;
    shot = e.frames(1);
    EXPECT_EQ(pixelOf(shot, 2, -20, 0).g, 0);
    EXPECT_EQ(pixelOf(shot, 3, -20, 0).g, 197);
}

}  // namespace
}  // namespace qb
