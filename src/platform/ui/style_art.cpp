/*
 * Paints the default control art with cairo, once per makeArt call, and hands it back as plain
 * images. Each shape is a small paint function run by a helper that owns the cairo surface and
 * context, so the functions only add paths and colours. Later fills cover earlier ones, which is
 * how lips and outlines come about. Shapes meant for stretching also get a border wide enough to
 * hold their rounded corners.
 */
#include <cairo.h>

#include <cmath>

#include "platform/ui/cairo_pixels.h"
#include "platform/ui/style.h"

namespace qb::style {

namespace {

// Art is drawn at twice the canvas units, so one pixel spans half a unit.
constexpr float kUnitsPerPixel = 0.5f;
constexpr double kOutlinePx = 10;    // five units of ink
constexpr double kLipPx = 10;        // the darker band under a raised shape
constexpr double kLipShade = 0.72;   // of the body's brightness
constexpr double kGlossShade = 1.0;  // the body, before a tint
constexpr double kBodyShade = 0.9;

// Cairo's y runs down, so the arcs go clockwise from the top right corner. Each arc is joined to
// the end of the one before by a straight line, which draws the sides. The new sub-path stops a
// line being drawn from an earlier point. The radius should not exceed half the shorter side.
void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void ink(cairo_t* cr) { cairo_set_source_rgb(cr, kInk.r, kInk.g, kInk.b); }
void grey(cairo_t* cr, double v) { cairo_set_source_rgb(cr, v, v, v); }

ImagePtr toImage(cairo_surface_t* s) {
    // Cairo may still hold pending drawing; the flush puts it into the pixel memory read below.
    cairo_surface_flush(s);
    int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    auto img = std::make_shared<Image>(w, h);
    copyArgbPixels(cairo_image_surface_get_data(s), cairo_image_surface_get_stride(s), *img);
    return img;
}

// Runs `paint` on a fresh, transparent surface, passing the size as doubles for the path
// arithmetic. The pixels are copied out before the surface is destroyed, so the image does not
// depend on it.
template <class F>
ImagePtr drawn(int w, int h, F&& paint) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(s);
    paint(cr, static_cast<double>(w), static_cast<double>(h));
    cairo_destroy(cr);
    ImagePtr img = toImage(s);
    cairo_surface_destroy(s);
    return img;
}

// A raised shape: ink outline, a darker lip below, a lighter top half.
void raised(cairo_t* cr, double w, double h, double r) {
    // A stroke lies half on each side of its path. Insetting the path by half the line width puts
    // the ink's outer edge on the picture's edge instead of cutting it off.
    double o = kOutlinePx / 2;
    roundedRect(cr, o, o, w - 2 * o, h - 2 * o, r);
    grey(cr, kLipShade);
    cairo_fill(cr);
    // The body ends 10 pixels above the first shape, leaving that much of the darker grey below
    // it. The ink then covers the lower 5: in a 96 pixel picture the lip shows from 81 to 86.
    roundedRect(cr, o, o, w - 2 * o, h - 2 * o - kLipPx, r);
    grey(cr, kBodyShade);
    cairo_fill(cr);
    roundedRect(cr, kOutlinePx, kOutlinePx, w - 2 * kOutlinePx, (h - 2 * kOutlinePx - kLipPx) * 0.5, r - o);
    grey(cr, kGlossShade);
    cairo_fill(cr);
    // The outline goes on last, so that no fill eats into it.
    roundedRect(cr, o, o, w - 2 * o, h - 2 * o, r);
    ink(cr);
    cairo_set_line_width(cr, kOutlinePx);
    cairo_stroke(cr);
}

SlicedArt sliced(ImagePtr img, float borderPx) { return {std::move(img), Vec4(borderPx), kUnitsPerPixel}; }

}  // namespace

Art makeArt() {
    constexpr int kSlice = 96;
    constexpr double kCorner = 28;
    Art art;
    // The corner's curve ends 5 + 28 = 33 pixels in, so a border of 40 holds it whole and the
    // middle 16 pixels stretch. At half a unit per pixel the corners are 20 units wide.
    art.button = sliced(
        drawn(kSlice, kSlice, [&](cairo_t* cr, double w, double h) { raised(cr, w, h, kCorner); }), 40);
    art.panel = sliced(drawn(kSlice, kSlice,
                             [&](cairo_t* cr, double w, double h) {
                                 double o = kOutlinePx / 2;
                                 roundedRect(cr, o, o, w - 2 * o, h - 2 * o, kCorner);
                                 grey(cr, 1);
                                 // Keeps the path after filling, so the stroke follows the same
                                 // shape.
                                 cairo_fill_preserve(cr);
                                 ink(cr);
                                 cairo_set_line_width(cr, kOutlinePx);
                                 cairo_stroke(cr);
                             }),
                       40);
    constexpr int kPill = 48;
    // The radius is half the height, so the picture is a full circle. A border of 23 leaves 2 of
    // its 48 pixels in the middle to stretch into the straight part.
    art.pill = sliced(drawn(kPill, kPill,
                            [&](cairo_t* cr, double w, double h) {
                                roundedRect(cr, 0, 0, w, h, h / 2);
                                grey(cr, 1);
                                cairo_fill(cr);
                            }),
                      kPill / 2.0f - 1);
    // Both entries share one image, so painting into it would change both.
    art.flatPill = art.pill;
    constexpr int kDisc = 128;
    art.disc = drawn(kDisc, kDisc, [&](cairo_t* cr, double w, double h) {
        double o = kOutlinePx / 2;
        cairo_arc(cr, w / 2, h / 2, w / 2 - o, 0, 2 * M_PI);
        grey(cr, kLipShade);
        cairo_fill(cr);
        // The lighter circle is 5 pixels higher and 5 smaller than the dark one. Their tops meet
        // at 5, while their bottoms lie at 113 and 123, which leaves a crescent as the lip.
        cairo_arc(cr, w / 2, h / 2 - kLipPx / 2, w / 2 - o - kLipPx / 2, 0, 2 * M_PI);
        grey(cr, kGlossShade);
        cairo_fill(cr);
        cairo_arc(cr, w / 2, h / 2, w / 2 - o, 0, 2 * M_PI);
        ink(cr);
        cairo_set_line_width(cr, kOutlinePx);
        cairo_stroke(cr);
    });
    constexpr int kKnob = 64;
    art.knob = drawn(kKnob, kKnob, [&](cairo_t* cr, double w, double h) {
        // Here the inset is the whole line width of 7.5, so the ink ends 28.25 pixels from the
        // centre and a clear margin of 3.75 stays around the knob.
        double o = kOutlinePx * 0.75;
        cairo_arc(cr, w / 2, h / 2, w / 2 - o, 0, 2 * M_PI);
        grey(cr, 1);
        cairo_fill_preserve(cr);
        ink(cr);
        cairo_set_line_width(cr, o);
        cairo_stroke(cr);
    });
    constexpr int kArrow = 32;
    art.caret = drawn(kArrow, kArrow, [&](cairo_t* cr, double w, double h) {
        // An open stroke pointing down. The ends sit far enough in for the round caps: 4.8 pixels
        // from the side, against half a line width of 2.88.
        cairo_move_to(cr, w * 0.15, h * 0.3);
        cairo_line_to(cr, w * 0.5, h * 0.72);
        cairo_line_to(cr, w * 0.85, h * 0.3);
        cairo_set_line_width(cr, w * 0.18);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        grey(cr, 1);
        cairo_stroke(cr);
    });
    return art;
}

}  // namespace qb::style
