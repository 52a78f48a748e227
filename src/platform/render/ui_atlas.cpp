#include "platform/render/ui_atlas.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstdint>

namespace qb {
namespace {

constexpr int kPageSize = 1024;
constexpr int kMostPages = 4;  // when all are full, they are emptied and filled afresh
constexpr int kWidest = 512;   // rim included: wider pictures keep their own textures
constexpr int kTallest = 256;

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
    const float inv = 1.0f / kPageSize;
    e.place.texture = pages_[e.page].texture;
    e.place.uv = {(e.x + 1) * inv, (e.y + 1) * inv, (e.x + e.w - 1) * inv, (e.y + e.h - 1) * inv};
    upload(*image, e);
    return &(entries_[image.get()] = e).place;
}

void UiAtlas::beginFrame() {
    if (!full_) return;
    // Every page is full, mostly of pictures shown once: start again.
    full_ = false;
    entries_.clear();
    for (Page& p : pages_) p.shelfY = p.shelfHeight = p.x = 0;
}

// Shelves: a picture goes at the end of the open shelf of the first page it
// fits; a picture taller than the shelf opens a new one below.
bool UiAtlas::allot(int w, int h, Entry& e) {
    for (size_t i = 0;; ++i) {
        if (i == pages_.size()) {
            if (pages_.size() == kMostPages) return false;
            Page p;
            glGenTextures(1, &p.texture);
            glBindTexture(GL_TEXTURE_2D, p.texture);
            glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, kPageSize, kPageSize);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
            pages_.push_back(p);
        }
        Page& p = pages_[i];
        if (p.x + w > kPageSize || h > p.shelfHeight) {
            // Close the shelf when the picture does not fit on it.
            int below = p.shelfY + p.shelfHeight;
            if (below + h > kPageSize) continue;
            if (p.x > 0 || p.shelfHeight > 0) p.shelfY = below;
            p.x = 0;
            p.shelfHeight = h;
        }
        e.page = static_cast<int>(i);
        e.x = p.x;
        e.y = p.shelfY;
        e.w = w;
        e.h = h;
        p.x += w;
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
