/*
 * Measures and draws blocks of coloured text with FreeType and cairo. Runs are first cut into
 * lines; measuring adds up their advances in units, and rendering starts from that size, measures
 * again in pixels and then paints. Painting goes in layers over the whole block: shadow, outline,
 * then letters. One small context is kept just for measuring, and its font size is set anew before
 * each use. When the font did not open, sizes count no glyph widths and pictures stay blank.
 */
#include "platform/ui/text_raster.h"

#include <cairo-ft.h>
#include <cairo.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>

#include "platform/core/log.h"
#include "platform/ui/cairo_pixels.h"

namespace qb {

namespace {

// Each line of the block is a list of runs.
using Line = std::vector<TextRun>;

// A run may span several lines and a line may hold several runs, so a newline ends the line but
// not the run's colour. Empty pieces are dropped while their lines still count: "a\n" gives two
// lines, the second empty, and no runs at all give one empty line.
std::vector<Line> splitLines(const std::vector<TextRun>& runs) {
    std::vector<Line> lines(1);
    for (const TextRun& r : runs) {
        size_t start = 0;
        while (true) {
            size_t nl = r.text.find('\n', start);
            std::string piece =
                r.text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
            if (!piece.empty()) lines.back().push_back({piece, r.color});
            if (nl == std::string::npos) break;
            lines.emplace_back();
            start = nl + 1;
        }
    }
    return lines;
}

// The font's own line spacing is taller than the chunky look wants.
constexpr float kLineHeight = 1.0f;
// With type 100 pixels high the first baseline lies 78 below the top of the line, leaving 22 for
// descenders.
constexpr float kAscentShare = 0.78f;  // of the line, above the baseline

}  // namespace

struct TextRaster::Impl {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    cairo_font_face_t* cairoFace = nullptr;
    cairo_surface_t* scratch = nullptr;
    cairo_t* measureCr = nullptr;

    // Released in the reverse order of creation, since each object is built on the one before: the
    // context on its surface, the cairo face on the FreeType face, and that on the library.
    ~Impl() {
        if (measureCr) cairo_destroy(measureCr);
        if (scratch) cairo_surface_destroy(scratch);
        if (cairoFace) cairo_font_face_destroy(cairoFace);
        if (face) FT_Done_Face(face);
        if (library) FT_Done_FreeType(library);
    }

    void useFont(cairo_t* cr, float pixelSize) const {
        cairo_set_font_face(cr, cairoFace);
        cairo_set_font_size(cr, pixelSize);
    }
    // The advance is how far the pen moves, not the width of the ink, so spaces at the end of a
    // run count and the next run starts in the right place.
    float advance(cairo_t* cr, const std::string& text) const {
        cairo_text_extents_t ext;
        cairo_text_extents(cr, text.c_str(), &ext);
        return static_cast<float>(ext.x_advance);
    }
    float lineWidth(cairo_t* cr, const Line& line) const {
        float w = 0;
        for (const TextRun& r : line) w += advance(cr, r.text);
        return w;
    }
};

TextRaster::TextRaster(const std::string& fontFile) : impl_(std::make_unique<Impl>()) {
    if (FT_Init_FreeType(&impl_->library) != 0 ||
        FT_New_Face(impl_->library, fontFile.c_str(), 0, &impl_->face) != 0) {
        log::warning("font {} could not be opened; labels draw nothing", fontFile);
        // A null face is what usable() tests. No cairo object exists after this return, so
        // measuring and drawing must ask usable() first.
        impl_->face = nullptr;
        return;
    }
    impl_->cairoFace = cairo_ft_font_face_create_for_ft_face(impl_->face, 0);
    // Cairo needs a surface behind a context even when it only measures; one pixel is enough.
    impl_->scratch = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
    impl_->measureCr = cairo_create(impl_->scratch);
}

TextRaster::~TextRaster() = default;

bool TextRaster::usable() const { return impl_->face != nullptr; }

Vec2 TextRaster::measure(const std::vector<TextRun>& runs, const TextLook& look) {
    auto lines = splitLines(runs);
    float width = 0;
    if (usable()) {
        impl_->useFont(impl_->measureCr, look.size);
        for (const Line& l : lines) width = std::max(width, impl_->lineWidth(impl_->measureCr, l));
    }
    // The outline adds to both sides, the shadow only to the side it falls on. Two lines of size
    // 36 with an outline of 3 and a shadow offset of (0, -3) are 72 + 6 + 3 = 81 units high.
    float pad = 2 * look.outline;
    Vec2 shadow = look.shadow ? glm::abs(look.shadowOffset) : Vec2(0);
    return {width + pad + shadow.x,
            look.size * kLineHeight * static_cast<float>(lines.size()) + pad + shadow.y};
}

namespace {

void setColor(cairo_t* cr, Color c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

}  // namespace

ImagePtr TextRaster::render(const std::vector<TextRun>& runs, const TextLook& look, float pixelsPerUnit) {
    Vec2 units = measure(runs, look);
    if (!usable()) {
        // A blank picture of the measured size, at least one pixel each way.
        return std::make_shared<Image>(std::max(1, static_cast<int>(std::ceil(units.x * pixelsPerUnit))),
                                       std::max(1, static_cast<int>(std::ceil(units.y * pixelsPerUnit))));
    }
    float px = look.size * pixelsPerUnit;
    auto lines = splitLines(runs);
    // One side's outline in pixels, unlike the `pad` in measure(), which counts both sides.
    float pad = look.outline * pixelsPerUnit;
    Vec2 shadowPx = look.shadow ? look.shadowOffset * pixelsPerUnit : Vec2(0);
    // Type at a small pixel size runs wider than its size in units says; the picture
    // takes the wider of the two, so that no line loses its first or last letter.
    impl_->useFont(impl_->measureCr, px);
    float widest = 0;
    for (const Line& l : lines) widest = std::max(widest, impl_->lineWidth(impl_->measureCr, l));
    // Taking outline and shadow off the scaled size leaves the width of the text alone, which is
    // what alignment works with.
    float blockWidth = std::max((units.x * pixelsPerUnit) - 2 * pad - std::abs(shadowPx.x), widest);
    int w = std::max(1, static_cast<int>(std::ceil(blockWidth + 2 * pad + std::abs(shadowPx.x))));
    int h = std::max(1, static_cast<int>(std::ceil(units.y * pixelsPerUnit)));
    auto img = std::make_shared<Image>(w, h);

    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(surface);
    impl_->useFont(cr, px);
    // The block sits where the shadow leaves room: a shadow below and right pushes it up and left.
    float originX = pad + std::max(0.0f, -shadowPx.x);
    float originY = pad + std::max(0.0f, shadowPx.y);
    float lineH = px * kLineHeight;

    // Lays each run's glyphs down as a path at its place and lets `draw` paint it. The context
    // must already have the font at `px`, as line widths are measured on it. Each run starts with
    // a new path, so one that `draw` left behind is not painted twice.
    auto forEachRun = [&](cairo_t* c, auto&& draw) {
        for (size_t i = 0; i < lines.size(); ++i) {
            float lw = impl_->lineWidth(c, lines[i]);
            // In a block 200 wide, a line of 120 has 80 to spare: centred it starts 40 in,
            // right-aligned 80 in.
            float slack = blockWidth - lw;
            float x = originX + (look.align == TextAlign::Left     ? 0
                                 : look.align == TextAlign::Center ? slack / 2
                                                                   : slack);
            float y = originY + lineH * static_cast<float>(i) + lineH * kAscentShare;
            for (const TextRun& r : lines[i]) {
                cairo_new_path(c);
                cairo_move_to(c, x, y);
                cairo_text_path(c, r.text.c_str());
                draw(r);
                x += impl_->advance(c, r.text);
            }
        }
    };
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // Half of the stroke falls inside the glyph and is later covered by the letter, so twice the
    // outline is needed for `pad` pixels to show outside.
    cairo_set_line_width(cr, 2 * pad);
    // One mask holds a single coverage for all runs, so it cannot fade each shadow and outline by
    // its own run's alpha. Translucent runs take the slower way below.
    bool opaqueRuns = std::all_of(runs.begin(), runs.end(), [](const TextRun& r) { return r.color.a >= 1; });
    if (look.shadow && pad > 0 && opaqueRuns) {
        // The shadow is the outlined type's own shape: stroked once into a mask,
        // then laid in the shadow's colour where it falls and in the outline's
        // under the letters. Stroking is what type costs the most.
        // The mask reaches past the picture by the shadow's offset, so that the
        // shape where the picture cuts it still falls into it as a shadow.
        int ox = static_cast<int>(std::ceil(std::abs(shadowPx.x))),
            oy = static_cast<int>(std::ceil(std::abs(shadowPx.y)));
        cairo_surface_t* shape = cairo_image_surface_create(CAIRO_FORMAT_A8, w + 2 * ox, h + 2 * oy);
        cairo_t* m = cairo_create(shape);
        // Moves the drawing in by the mask's margin; the offsets given to cairo_mask_surface take
        // the margin off again.
        cairo_translate(m, ox, oy);
        impl_->useFont(m, px);
        cairo_set_line_join(m, CAIRO_LINE_JOIN_ROUND);
        cairo_set_line_width(m, 2 * pad);
        forEachRun(m, [&](const TextRun&) {
            cairo_stroke_preserve(m);
            cairo_fill(m);
        });
        cairo_destroy(m);
        setColor(cr, look.shadowColor);
        // The offset counts y upwards and cairo downwards, hence the minus. For an offset of (4,
        // -6) pixels the margins are 4 and 6: the shadow's mask goes at (0, 0) and the outline's
        // at (-4, -6), which puts the shadow 4 right and 6 down.
        cairo_mask_surface(cr, shape, shadowPx.x - ox, -shadowPx.y - oy);
        setColor(cr, look.outlineColor);
        cairo_mask_surface(cr, shape, -ox, -oy);
        cairo_surface_destroy(shape);
    } else {
        if (look.shadow) {
            cairo_save(cr);
            cairo_translate(cr, shadowPx.x, -shadowPx.y);
            forEachRun(cr, [&](const TextRun& r) {
                // A run's own alpha fades its shadow too, so a half transparent word does not cast
                // a full one.
                setColor(cr, look.shadowColor.withAlpha(look.shadowColor.a * r.color.a));
                if (pad > 0) cairo_stroke_preserve(cr);
                cairo_fill(cr);
            });
            // Undoes the shift, so that outline and letters land at their own place.
            cairo_restore(cr);
        }
        if (pad > 0)
            forEachRun(cr, [&](const TextRun& r) {
                setColor(cr, look.outlineColor.withAlpha(look.outlineColor.a * r.color.a));
                cairo_stroke(cr);
            });
    }
    // Letters go on after every outline; painted run by run, the outline of one run could cover
    // the last letter of the run before.
    forEachRun(cr, [&](const TextRun& r) {
        setColor(cr, r.color);
        cairo_fill(cr);
    });
    // The pixels are read straight from the surface's memory, so pending drawing has to be
    // finished first and the surface kept until the copy is done.
    cairo_surface_flush(surface);
    copyArgbPixels(cairo_image_surface_get_data(surface), cairo_image_surface_get_stride(surface), *img);
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    return img;
}

}  // namespace qb
