#pragma once
// A sprite: a picture (or a flat colour when it has none), tinted, optionally
// cut in nine so that its corners keep their size, and optionally filled only
// in part, across, up or round like a clock hand.
#include "platform/ui/style.h"
#include "platform/ui/widget.h"

namespace qb {

enum class FillKind { Whole, Horizontal, Vertical, Radial };

class Sprite : public WidgetOf<Sprite> {
public:
    ImagePtr image;
    Vec4 border{0};           // pixels kept whole at the left, bottom, right and top
    float unitsPerPixel = 1;  // canvas units one border pixel spans
    FillKind fill = FillKind::Whole;
    float fillAmount = 1;  // 0..1; a radial fill runs clockwise from the top

    void setArt(const style::SlicedArt& art);
    void emit(DrawContext& ctx) override;

private:
    void emitSliced(DrawContext& ctx, const Box& b, Color c) const;
    ImagePtr radialImage();
    ImagePtr radialCache_;
    const Image* radialSource_ = nullptr;
    unsigned radialVersion_ = 0;
    int radialStep_ = -1;
    unsigned radialBuilds_ = 0;
};

// Shows a camera's offscreen picture, stretched over the widget's box.
class TargetView : public WidgetOf<TargetView> {
public:
    std::shared_ptr<RenderTarget> target;
    void emit(DrawContext& ctx) override;
};

// Nine quads for a box whose corners keep `border` (left, bottom, right, top) in units.
void emitNineSlice(const DrawContext& ctx, const Box& b, Color c, const ImagePtr& image, Vec4 borderPixels,
                   float unitsPerPixel);

}  // namespace qb
