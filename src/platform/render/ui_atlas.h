#pragma once
// Small widget pictures (labels, icons, panel pieces) packed into a few large
// textures, so that a screen of them is a few draws instead of one for each
// change of picture: a software rasteriser pays dearly for every draw.
//
// Only pictures drawn at no less than half their size come here: their own
// level filtered alone shows them smoothly, so the atlas needs no mip levels,
// and at full size or more they look exactly as with textures of their own. A
// one-texel rim copied from each picture's edge keeps filtering from reaching
// its neighbours.
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/image.h"

namespace qb {

class UiAtlas {
public:
    struct Place {
        unsigned texture = 0;
        Vec4 uv{0, 0, 1, 1};  // the picture's rect of the page: u0, v0, u1, v1
    };

    // Where the picture lies in a page, uploaded if it is new or changed; null
    // if it is too large for a page's shelves, not smooth, or the pages are full.
    const Place* place(const ImagePtr& image);
    // Before a frame's pictures are placed: full pages are emptied here, never
    // under pictures that the frame has placed already.
    void beginFrame();
    void release();  // with the context current

private:
    struct Shelf {
        int y = 0, height = 0, x = 0;  // x: where the next picture goes
    };
    struct Page {
        unsigned texture = 0;
        std::vector<Shelf> shelves;
        int height = 0;  // taken by the shelves, from the top
    };
    struct Entry {
        std::weak_ptr<Image> image;
        unsigned version = 0;
        int page = 0, x = 0, y = 0, w = 0, h = 0;  // the rim included
        Place place;
    };
    bool allot(int w, int h, Entry& e);
    void upload(const Image& image, const Entry& e);

    std::vector<Page> pages_;
    bool full_ = false;
    std::unordered_map<const Image*, Entry> entries_;
};

}  // namespace qb
