/*
 * Turns sprites and camera pictures into quads on the draw list. A whole sprite is cut in nine
 * when it has a picture and a border; a horizontal or vertical fill crops one quad and its texture
 * range alike and ignores the border. A radial fill draws a copy of the picture with pixels
 * cleared, kept between draws until the step, the source or the source's version changes.
 */
#include "platform/ui/sprite.h"

#include <algorithm>
#include <cmath>

namespace qb {

namespace {
constexpr int kRadialSteps = 256;  // distinct radial fills drawn for one picture
}

void Sprite::setArt(const style::SlicedArt& art) {
    image = art.image;
    border = art.border;
    unitsPerPixel = art.unitsPerPixel;
}

void emitNineSlice(const DrawContext& ctx, const Box& b, Color c, const ImagePtr& image, Vec4 borderPx,
                   float unitsPerPixel) {
    // With no picture or no border there are no corners to preserve, so one stretched quad does.
    if (!image || borderPx == Vec4(0)) {
        ctx.quad(b, c, image);
        return;
    }
    Vec2 size = b.size();
    Vec4 units = borderPx * unitsPerPixel;
    // Corners shrink together when the box is smaller than both of them.
    float fitX = std::min(1.0f, size.x / std::max(1e-6f, units.x + units.z));
    float fitY = std::min(1.0f, size.y / std::max(1e-6f, units.y + units.w));
    // A 40 pixel border at 0.5 units per pixel makes corners of 20 units. In a box 30 wide fitX is
    // 30 / 40 = 0.75, so both shrink to 15 and meet with no middle between them.
    float xs[4] = {b.min.x, b.min.x + units.x * fitX, b.max.x - units.z * fitX, b.max.x};
    float ys[4] = {b.min.y, b.min.y + units.y * fitY, b.max.y - units.w * fitY, b.max.y};
    float w = static_cast<float>(image->width), h = static_cast<float>(image->height);
    float us[4] = {0, borderPx.x / w, 1 - borderPx.z / w, 1};
    // v runs down the picture while y runs up the canvas.
    float vs[4] = {1, 1 - borderPx.y / h, borderPx.w / h, 0};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            Box cell{{xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}};
            // The texture range is left, top, right, bottom, so the cell's upper edge, vs[j + 1],
            // comes before its lower one.
            ctx.quad(cell, c, image, {us[i], vs[j + 1], us[i + 1], vs[j]});
        }
}

void Sprite::emitSliced(DrawContext& ctx, const Box& b, Color c) const {
    emitNineSlice(ctx, b, c, image, border, unitsPerPixel);
}

void Sprite::emit(DrawContext& ctx) {
    Box b = box();
    float amount = clamp01(fillAmount);
    switch (fill) {
        case FillKind::Whole:
            emitSliced(ctx, b, color);
            break;
        case FillKind::Horizontal: {
            Box part{b.min, {b.min.x + b.size().x * amount, b.max.y}};
            // The texture range shrinks with the quad, so the picture is revealed and not
            // squeezed.
            ctx.quad(part, color, image, {0, 0, amount, 1});
            break;
        }
        case FillKind::Vertical: {
            Box part{b.min, {b.max.x, b.min.y + b.size().y * amount}};
            ctx.quad(part, color, image, {0, 1 - amount, 1, 1});
            break;
        }
        case FillKind::Radial:
            ctx.quad(b, color, radialImage());
            break;
    }
}

// The picture with everything past the hand cleared; a flat sprite fills a square.
ImagePtr Sprite::radialImage() {
    // Rounding to steps lets small changes of fillAmount reuse the cached copy; an amount of 0.5
    // is step 128.
    int step = static_cast<int>(std::lround(clamp01(fillAmount) * kRadialSteps));
    const Image* src = image.get();
    unsigned version = src ? src->version : 0;
    if (radialCache_ && step == radialStep_ && src == radialSource_ && version == radialVersion_)
        return radialCache_;
    constexpr int kFlatSize = 128;
    Image out = src ? *src : Image(kFlatSize, kFlatSize);
    if (!src) std::fill(out.pixels.begin(), out.pixels.end(), std::uint8_t{255});
    float limit = static_cast<float>(step) / kRadialSteps * 2 * kPi;
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) {
            float dx = (static_cast<float>(x) + 0.5f) - out.width * 0.5f;
            float dy = out.height * 0.5f - (static_cast<float>(y) + 0.5f);
            // Passing dx first puts zero at the top and makes angles grow to the right. The left
            // half comes out negative and is lifted by a full turn below. At step 64 the limit is
            // a quarter turn, so only the upper right quarter stays.
            float angle = std::atan2(dx, dy);  // clockwise from the top
            if (angle < 0) angle += 2 * kPi;
            if (angle > limit) std::fill_n(out.row(y) + 4 * x, 4, std::uint8_t{0});
        }
    out.version = ++radialBuilds_;  // a fresh picture each time, never one a renderer has seen
    radialCache_ = std::make_shared<Image>(std::move(out));
    radialStep_ = step;
    radialSource_ = src;
    radialVersion_ = version;
    return radialCache_;
}

void TargetView::emit(DrawContext& ctx) {
    if (!target) return;
    Box b = box();
    UiQuad q;
    q.target = target;
    // Scales a unit square centred on the origin to the box, then moves it to the box's centre.
    glm::mat3 place(1);
    place[0][0] = b.size().x;
    place[1][1] = b.size().y;
    place[2] = glm::vec3(b.center(), 1);
    q.transform = ctx.transform * place;
    q.color = color.withAlpha(color.a * ctx.alpha);
    q.clip = ctx.clip;
    if (q.color.a > kTransparentAlpha) ctx.list.quads.push_back(q);
}

}  // namespace qb
