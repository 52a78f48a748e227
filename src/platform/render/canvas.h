#pragma once
// Vector drawing into an image, for sprites, kit textures and glyphs. Pixels,
// origin at the top left, y down. Paths are built, then filled or stroked;
// filling or stroking ends the path unless `keepPath` is set.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/image.h"

namespace qb {

// A font file, loaded once and shared by canvases.
class Font {
public:
    // Throws std::runtime_error naming the file when it cannot be loaded.
    static std::shared_ptr<Font> load(const std::string& path);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    struct Face;
    Face& face() const { return *face_; }

private:
    Font() = default;
    std::unique_ptr<Face> face_;
};
using FontPtr = std::shared_ptr<Font>;

struct TextMetrics {
    float width = 0;    // advance of the whole text
    float ascent = 0;   // of the font at this size, above the baseline
    float descent = 0;  // below it, positive
    float inkLeft = 0, inkTop = 0, inkWidth = 0, inkHeight = 0;  // the box of the drawn glyphs, from the pen
};

struct GradientStop {
    float offset = 0;  // 0..1 along the gradient
    Color color;
};

class Canvas {
public:
    Canvas(int width, int height);  // transparent
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    void clear(Color color = {0, 0, 0, 0});

    // --- transforms, kept by save/restore ---
    void save();
    void restore();
    void translate(Vec2 by);
    void scale(Vec2 by);
    void rotate(float degrees);

    // --- paths ---
    void moveTo(Vec2 p);
    void lineTo(Vec2 p);
    void curveTo(Vec2 control1, Vec2 control2, Vec2 end);
    void closePath();
    void rect(float x, float y, float w, float h);
    void roundedRect(float x, float y, float w, float h, float radius);
    void circle(Vec2 centre, float radius);
    void arc(Vec2 centre, float radius, float fromDegrees, float toDegrees);
    // Adds the outlines of text, its pen starting on the baseline at `at`.
    void textPath(std::string_view utf8, Vec2 at);
    void newPath();

    void fill(Color color, bool keepPath = false);
    void fillLinear(Vec2 from, Vec2 to, const std::vector<GradientStop>& stops, bool keepPath = false);
    void stroke(Color color, float width, bool keepPath = false);

    // --- text ---
    void setFont(const FontPtr& font, float pixelSize);
    TextMetrics measure(std::string_view utf8) const;
    // Draws text with its pen on the baseline at `at`.
    void text(std::string_view utf8, Vec2 at, Color color);

    // Draws an image into the rect at (x, y) of size w x h.
    void drawImage(const Image& image, float x, float y, float w, float h, float alpha = 1);

    // The picture so far, premultiplied RGBA.
    Image toImage() const;
    ImagePtr makeImage() const { return std::make_shared<Image>(toImage()); }

private:
    struct State;
    std::unique_ptr<State> state_;
    int width_ = 0, height_ = 0;
};

}  // namespace qb
