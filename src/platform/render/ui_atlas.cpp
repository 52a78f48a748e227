#include "platform/render/ui_atlas.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstdint>

namespace qb {
namespace {

// A screen's small pictures fill about half a page: each is 2 MiB of memory.
constexpr int kPageWidth = 1024, kPageHeight = 512;
constexpr int kMostPages = 4;  // when all are full, they are emptied and filled afresh
constexpr int kWidest = 258;   // rim included: larger pictures keep their own textures
constexpr int kTallest = 130;

}  // namespace

const UiAtlas::Place* UiAtlas::place(const ImagePtr& image) {
    if (!image->smooth || image->width + 2 > kWidest || image->height + 2 > kTallest) return nullptr;
    auto it = entries_.find(image.get());
    // A new picture may take the address of one that is gone.
    if (it != entries_.end() && it->second.image.lock() == image) {
        Entry& e = it->second;
        if (e.version == image->version) return &e.place;
        if (e.w == image->width + 2 && e.h == image->height + 2) {
            e.version = image->version;
            upload(*image, e);
            return &e.place;
        }
    }
    Entry e;
    if (!allot(image->width + 2, image->height + 2, e)) {
        full_ = true;
        return nullptr;
    }
    e.image = image;
    e.version = image->version;
    const float u = 1.0f / kPageWidth, v = 1.0f / kPageHeight;
    e.place.texture = pages_[e.page].texture;
    e.place.uv = {(e.x + 1) * u, (e.y + 1) * v, (e.x + e.w - 1) * u, (e.y + e.h - 1) * v};
    upload(*image, e);
    return &(entries_[image.get()] = e).place;
}

void UiAtlas::beginFrame() {
    if (!full_) return;
    // Every page is full, mostly of pictures shown once: start again.
    full_ = false;
    entries_.clear();
    for (Page& p : pages_) {
        p.shelves.clear();
        p.height = 0;
    }
}

// Shelves: a picture goes on the first shelf of a page that is tall enough for
// it without wasting more than a third of its height, and has room left; else
// on a new shelf under the others, its height rounded up for pictures to come.
bool UiAtlas::allot(int w, int h, Entry& e) {
    constexpr int kShelfStep = 8;
    for (size_t i = 0;; ++i) {
        if (i == pages_.size()) {
            if (pages_.size() == kMostPages) return false;
            Page p;
            glGenTextures(1, &p.texture);
            glBindTexture(GL_TEXTURE_2D, p.texture);
            glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, kPageWidth, kPageHeight);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
            pages_.push_back(p);
        }
        Page& p = pages_[i];
        Shelf* shelf = nullptr;
        for (Shelf& s : p.shelves)
            if (s.height >= h && 3 * (s.height - h) <= s.height && s.x + w <= kPageWidth) {
                shelf = &s;
                break;
            }
        if (!shelf) {
            int height = (h + kShelfStep - 1) / kShelfStep * kShelfStep;
            if (p.height + height > kPageHeight) continue;
            p.shelves.push_back({p.height, height, 0});
            p.height += height;
            shelf = &p.shelves.back();
        }
        e.page = static_cast<int>(i);
        e.x = shelf->x;
        e.y = shelf->y;
        e.w = w;
        e.h = h;
        shelf->x += w;
        return true;
    }
}

void UiAtlas::upload(const Image& image, const Entry& e) {
    // The picture with its edge texels repeated once round it.
    std::vector<std::uint8_t> rimmed(static_cast<size_t>(e.w) * e.h * 4);
    for (int y = 0; y < e.h; ++y) {
        int sy = std::clamp(y - 1, 0, image.height - 1);
        const std::uint8_t* src = image.pixels.data() + static_cast<size_t>(sy) * image.width * 4;
        std::uint8_t* dst = rimmed.data() + static_cast<size_t>(y) * e.w * 4;
        std::copy(src, src + static_cast<size_t>(image.width) * 4, dst + 4);
        std::copy(src, src + 4, dst);
        std::copy(src + (image.width - 1) * 4, src + image.width * 4, dst + (e.w - 1) * 4);
    }
    glBindTexture(GL_TEXTURE_2D, pages_[e.page].texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexSubImage2D(GL_TEXTURE_2D, 0, e.x, e.y, e.w, e.h, GL_RGBA, GL_UNSIGNED_BYTE, rimmed.data());
}

void UiAtlas::release() {
    for (Page& p : pages_) glDeleteTextures(1, &p.texture);
    pages_.clear();
    entries_.clear();
}

}  // namespace qb
