/*
 * Treats each quad as a unit square that its transform carries into canvas space. composite finds
 * the pixels the square may touch, maps each pixel centre back into the square, and blends one
 * texel or the plain tint over what out already holds. The picture is not cleared first, so its
 * contents act as the background.
 */
#pragma once
// A tiny software compositor for tests: draws a widget draw list into a picture
// the way the renderer would, nearest-sampled, premultiplied, back to front.
#include <algorithm>
#include <cmath>

#include "platform/core/screen.h"
#include "platform/render/draw_list.h"

namespace qb::testing {

inline void composite(const UiDrawList& list, const Screen& screen, Image& out) {
    for (const UiQuad& q : list.quads) {
        glm::mat3 inv = glm::inverse(q.transform);
        Vec2 corners[4] = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
        Vec2 lo(1e9f), hi(-1e9f);
        // Takes all four corners, since a turned or flipped quad can have its extremes at any of
        // them.
        for (Vec2 c : corners) {
            Vec2 px = screen.toPixels(Vec2(q.transform * glm::vec3(c, 1)));
            lo = glm::min(lo, px);
            hi = glm::max(hi, px);
        }
        // Rounded outwards and cut to the picture, with x1 and y1 exclusive. A quad wholly outside
        // gives an empty range.
        int x0 = std::max(0, static_cast<int>(std::floor(lo.x))),
            x1 = std::min(out.width, static_cast<int>(std::ceil(hi.x)));
        int y0 = std::max(0, static_cast<int>(std::floor(lo.y))),
            y1 = std::min(out.height, static_cast<int>(std::ceil(hi.y)));
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                Vec2 canvas = screen.toCanvas({x + 0.5f, y + 0.5f});
                // The clip is in canvas units: x and y hold the lower bounds, z and w the upper
                // ones.
                if (q.clip && (canvas.x < q.clip->x || canvas.y < q.clip->y || canvas.x > q.clip->z ||
                               canvas.y > q.clip->w))
                    continue;
                Vec2 u = Vec2(inv * glm::vec3(canvas, 1));
                // Drops pixels inside the bounding box but outside a turned quad.
                if (u.x < -0.5f || u.x > 0.5f || u.y < -0.5f || u.y > 0.5f) continue;
                float r = q.color.r, g = q.color.g, b = q.color.b, a = q.color.a;
                if (q.image && q.image->width > 0) {
                    float tu = glm::mix(q.uv.x, q.uv.z, u.x + 0.5f);
                    float tv = glm::mix(q.uv.w, q.uv.y, u.y + 0.5f);  // v0 sits at the top
                    // At the far edge tu can be 1, which for an image 8 wide gives column 8; the
                    // clamp brings it back to 7.
                    int ix = std::clamp(static_cast<int>(tu * q.image->width), 0, q.image->width - 1);
                    int iy = std::clamp(static_cast<int>(tv * q.image->height), 0, q.image->height - 1);
                    const std::uint8_t* p = q.image->row(iy) + 4 * ix;
                    // Premultiplied texel times the tint, whose own colour is not premultiplied.
                    r *= p[0] / 255.0f * a;
                    g *= p[1] / 255.0f * a;
                    b *= p[2] / 255.0f * a;
                    // Must come last, because the three colours above need the tint's alpha before
                    // the texel's is multiplied in.
                    a *= p[3] / 255.0f;
                } else {
                    r *= a;
                    g *= a;
                    b *= a;
                }
                std::uint8_t* d = out.row(y) + 4 * x;
                float keep = 1 - a;
                // Source over destination: half-transparent white on black gives 0.5 * 255 + 0 *
                // 0.5, stored as 127.
                d[0] = static_cast<std::uint8_t>(std::min(255.0f, r * 255 + d[0] * keep));
                d[1] = static_cast<std::uint8_t>(std::min(255.0f, g * 255 + d[1] * keep));
                d[2] = static_cast<std::uint8_t>(std::min(255.0f, b * 255 + d[2] * keep));
                d[3] = static_cast<std::uint8_t>(std::min(255.0f, a * 255 + d[3] * keep));
            }
    }
}

}  // namespace qb::testing
