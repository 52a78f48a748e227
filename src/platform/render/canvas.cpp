/*
 * Draws vector shapes, text and images with cairo into an ARGB32 surface and copies the result out
 * as an Image. The drawing calls share one cairo context in State, so path, transform, font and
 * source carry over from one call to the next: path calls add outlines, then fill, fillLinear or
 * stroke paints them. Fonts are opened by FreeType and handed to cairo, whose reference count
 * decides when the FreeType objects are freed. Pixels change layout in drawImage and toImage,
 * between R, G, B, A bytes and cairo's native words.
 */
#include "platform/render/canvas.h"

#include <cairo-ft.h>
#include <cairo.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstring>
#include <stdexcept>
#include <string>

#include <fmt/format.h>

namespace qb {

// A FreeType library and face of its own per font: nothing is shared between
// engines, and cairo keeps the face alive for as long as it caches glyphs.
struct Font::Face {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    cairo_font_face_t* cairo = nullptr;
};

namespace {

// Cairo tells pieces of user data apart by the address of their key, so the contents are left
// unset.
cairo_user_data_key_t kFaceKey;

// Runs when cairo destroys the font face. The FreeType face goes first: closing the library frees
// its faces too, and FT_Done_Face would then touch freed memory.
void releaseFreeType(void* data) {
    auto* f = static_cast<Font::Face*>(data);
    FT_Done_Face(f->face);
    FT_Done_FreeType(f->library);
    delete f;
}

}  // namespace

std::shared_ptr<Font> Font::load(const std::string& path) {
    auto owned = std::make_unique<Face>();
    if (FT_Init_FreeType(&owned->library) != 0) throw std::runtime_error("cannot start FreeType");
    if (FT_New_Face(owned->library, path.c_str(), 0, &owned->face) != 0) {
        FT_Done_FreeType(owned->library);
        throw std::runtime_error(fmt::format("cannot load the font {}", path));
    }
    // The cairo face holds the FreeType one; a second Face record, owned by
    // cairo, frees it when cairo lets go.
    auto* held = new Face{owned->library, owned->face, nullptr};
    owned->cairo = cairo_ft_font_face_create_for_ft_face(owned->face, 0);
    if (cairo_font_face_set_user_data(owned->cairo, &kFaceKey, held, releaseFreeType) !=
        CAIRO_STATUS_SUCCESS) {
        // Cairo has not taken the record when this call fails, so it is released by hand, after
        // the cairo face that still points at its FreeType face.
        cairo_font_face_destroy(owned->cairo);
        releaseFreeType(held);
        throw std::runtime_error(fmt::format("cannot use the font {}", path));
    }
    std::shared_ptr<Font> font(new Font());
    font->face_ = std::move(owned);
    return font;
}

// Gives up one reference only. A context that still has the face set keeps it alive, and
// releaseFreeType runs when the last reference goes.
Font::~Font() {
    if (face_ && face_->cairo) cairo_font_face_destroy(face_->cairo);
}

struct Canvas::State {
    cairo_surface_t* surface = nullptr;
    cairo_t* cr = nullptr;
    FontPtr font;  // keeps the face alive while set
};

namespace {

void setColor(cairo_t* cr, Color c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

}  // namespace

Canvas::Canvas(int width, int height) : state_(std::make_unique<State>()), width_(width), height_(height) {
    state_->surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    state_->cr = cairo_create(state_->surface);
    // Cairo reports failure through a status, not a null pointer, and a context made on a failed
    // surface takes over its error, so one check covers both calls.
    if (cairo_status(state_->cr) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error(fmt::format("cannot make a {}x{} canvas", width, height));
}

Canvas::~Canvas() {
    cairo_destroy(state_->cr);
    cairo_surface_destroy(state_->surface);
}

void Canvas::clear(Color color) {
    cairo_t* cr = state_->cr;
    cairo_save(cr);
    cairo_identity_matrix(cr);
    // SOURCE replaces pixels, alpha included; under the default OVER, painting a transparent
    // colour would change nothing. The save and restore around it bring back the caller's
    // transform and operator.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    setColor(cr, color);
    cairo_paint(cr);
    cairo_restore(cr);
}

// Calls must pair up: a restore without its save puts the context into an error state, and later
// drawing does nothing. The path is not part of what is saved.
void Canvas::save() { cairo_save(state_->cr); }
void Canvas::restore() { cairo_restore(state_->cr); }
// The latest transform applies to points first: translate by 10, then scale by 2, puts x 3 at 16.
// Points already in the path stay where they are.
void Canvas::translate(Vec2 by) { cairo_translate(state_->cr, by.x, by.y); }
void Canvas::scale(Vec2 by) { cairo_scale(state_->cr, by.x, by.y); }
void Canvas::rotate(float degrees) { cairo_rotate(state_->cr, degrees * kDegToRad); }

void Canvas::moveTo(Vec2 p) { cairo_move_to(state_->cr, p.x, p.y); }
void Canvas::lineTo(Vec2 p) { cairo_line_to(state_->cr, p.x, p.y); }
void Canvas::curveTo(Vec2 c1, Vec2 c2, Vec2 e) {
    cairo_curve_to(state_->cr, c1.x, c1.y, c2.x, c2.y, e.x, e.y);
}
void Canvas::closePath() { cairo_close_path(state_->cr); }
void Canvas::newPath() { cairo_new_path(state_->cr); }
void Canvas::rect(float x, float y, float w, float h) { cairo_rectangle(state_->cr, x, y, w, h); }

void Canvas::roundedRect(float x, float y, float w, float h, float radius) {
    cairo_t* cr = state_->cr;
    // Held to half the shorter side so that the corners cannot overlap: a 40x10 rect with radius 8
    // gets 5. A negative radius becomes 0, which gives square corners.
    float r = std::max(0.0f, std::min({radius, w * 0.5f, h * 0.5f}));
    constexpr double kQuarter = kPi / 2;
    // Drops the current point; otherwise cairo would draw a line from it to the first arc.
    cairo_new_sub_path(cr);
    // Clockwise from the top right corner. Cairo links each arc to the end of the one before, and
    // those links are the straight sides.
    cairo_arc(cr, x + w - r, y + r, r, -kQuarter, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, kQuarter);
    cairo_arc(cr, x + r, y + h - r, r, kQuarter, 2 * kQuarter);
    cairo_arc(cr, x + r, y + r, r, 2 * kQuarter, 3 * kQuarter);
    cairo_close_path(cr);
}

void Canvas::circle(Vec2 centre, float radius) {
    cairo_new_sub_path(state_->cr);
    cairo_arc(state_->cr, centre.x, centre.y, radius, 0, 2 * kPi);
    cairo_close_path(state_->cr);
}

// Continues the current subpath, so a line joins an existing current point to the start of the
// arc. An end below the start is raised by full turns: 350 to 10 sweeps 20 degrees.
void Canvas::arc(Vec2 centre, float radius, float fromDegrees, float toDegrees) {
    cairo_arc(state_->cr, centre.x, centre.y, radius, fromDegrees * kDegToRad, toDegrees * kDegToRad);
}

void Canvas::fill(Color color, bool keepPath) {
    setColor(state_->cr, color);
    keepPath ? cairo_fill_preserve(state_->cr) : cairo_fill(state_->cr);
}

void Canvas::fillLinear(Vec2 from, Vec2 to, const std::vector<GradientStop>& stops, bool keepPath) {
    cairo_pattern_t* p = cairo_pattern_create_linear(from.x, from.y, to.x, to.y);
    for (const GradientStop& s : stops)
        cairo_pattern_add_color_stop_rgba(p, s.offset, s.color.r, s.color.g, s.color.b, s.color.a);
    // The context takes its own reference, so the pattern can be dropped after filling. The end
    // points are read under the transform in force here.
    cairo_set_source(state_->cr, p);
    keepPath ? cairo_fill_preserve(state_->cr) : cairo_fill(state_->cr);
    cairo_pattern_destroy(p);
}

void Canvas::stroke(Color color, float width, bool keepPath) {
    cairo_t* cr = state_->cr;
    setColor(cr, color);
    // The width is scaled by the transform in force when stroking: 3 under a scale of 2 covers 6
    // pixels.
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    keepPath ? cairo_stroke_preserve(cr) : cairo_stroke(cr);
}

void Canvas::setFont(const FontPtr& font, float pixelSize) {
    state_->font = font;
    // A null font puts cairo's default face back.
    cairo_set_font_face(state_->cr, font ? font->face().cairo : nullptr);
    cairo_set_font_size(state_->cr, pixelSize);
}

TextMetrics Canvas::measure(std::string_view utf8) const {
    // A string_view need not end in a zero byte, which cairo's text calls require, hence the copy.
    std::string s(utf8);
    cairo_text_extents_t t;
    cairo_font_extents_t f;
    cairo_text_extents(state_->cr, s.c_str(), &t);
    cairo_font_extents(state_->cr, &f);
    return {static_cast<float>(t.x_advance), static_cast<float>(f.ascent),    static_cast<float>(f.descent),
            static_cast<float>(t.x_bearing), static_cast<float>(t.y_bearing), static_cast<float>(t.width),
            static_cast<float>(t.height)};
}

void Canvas::text(std::string_view utf8, Vec2 at, Color color) {
    std::string s(utf8);
    setColor(state_->cr, color);
    cairo_move_to(state_->cr, at.x, at.y);
    cairo_show_text(state_->cr, s.c_str());
    // Showing text leaves the current point after the last glyph, where a following lineTo would
    // start. This clears it, along with any path being built before the call.
    cairo_new_path(state_->cr);
}

void Canvas::textPath(std::string_view utf8, Vec2 at) {
    std::string s(utf8);
    cairo_move_to(state_->cr, at.x, at.y);
    cairo_text_path(state_->cr, s.c_str());
}

void Canvas::drawImage(const Image& image, float x, float y, float w, float h, float alpha) {
    if (image.width <= 0 || image.height <= 0) return;
    cairo_surface_t* src = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, image.width, image.height);
    cairo_surface_flush(src);
    unsigned char* data = cairo_image_surface_get_data(src);
    int stride = cairo_image_surface_get_stride(src);
    for (int row = 0; row < image.height; ++row) {
        const std::uint8_t* in = image.pixels.data() + static_cast<size_t>(row) * image.width * 4;
        auto* out = reinterpret_cast<std::uint32_t*>(data + static_cast<ptrdiff_t>(row) * stride);
        // Both sides are premultiplied, so bytes only change places: 10, 20, 30, 255 becomes
        // 0xFF0A141E.
        for (int i = 0; i < image.width; ++i, in += 4)
            out[i] = static_cast<std::uint32_t>(in[3]) << 24 | static_cast<std::uint32_t>(in[0]) << 16 |
                     static_cast<std::uint32_t>(in[1]) << 8 | in[2];
    }
    // Cairo must be told that its pixels were written directly.
    cairo_surface_mark_dirty(src);
    cairo_t* cr = state_->cr;
    cairo_save(cr);
    cairo_translate(cr, x, y);
    // Must precede setting the source, which is fixed to the transform of that moment. A 64 pixel
    // wide image drawn 32 wide is scaled by 0.5.
    cairo_scale(cr, w / image.width, h / image.height);
    cairo_set_source_surface(cr, src, 0, 0);
    // The filter belongs to the pattern that the line above has just created, so it cannot be set
    // earlier.
    cairo_pattern_set_filter(cairo_get_source(cr), image.smooth ? CAIRO_FILTER_GOOD : CAIRO_FILTER_NEAREST);
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
    cairo_surface_destroy(src);
}

Image Canvas::toImage() const {
    // Completes pending drawing before the pixels are read directly.
    cairo_surface_flush(state_->surface);
    Image image(width_, height_);
    const unsigned char* data = cairo_image_surface_get_data(state_->surface);
    int stride = cairo_image_surface_get_stride(state_->surface);
    for (int row = 0; row < height_; ++row) {
        // Cairo keeps premultiplied ARGB in native 32-bit words.
        const auto* in = reinterpret_cast<const std::uint32_t*>(data + static_cast<ptrdiff_t>(row) * stride);
        std::uint8_t* out = image.row(row);
        for (int i = 0; i < width_; ++i, out += 4) {
            std::uint32_t p = in[i];
            // Undoes the packing in drawImage: 0x80402010 gives 64, 32, 16, 128.
            out[0] = (p >> 16) & 0xFF;
            out[1] = (p >> 8) & 0xFF;
            out[2] = p & 0xFF;
            out[3] = p >> 24;
        }
    }
    return image;
}

}  // namespace qb
