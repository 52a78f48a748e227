#pragma once
// Sizes a group to the whole window, so that what it holds in its corners sits in
// the window's corners in windows of any shape, as the top bar's pieces do.
#include "platform/core/component.h"
#include "platform/core/engine.h"
#include "platform/ui/widget.h"

namespace qb::kit {

class FillsWindow : public ComponentOf<FillsWindow> {
public:
    void onCreate() override { fit(); }
    void onFrame() override { fit(); }

private:
    void fit() {
        if (auto* w = object().get<Widget>()) w->size = 2.0f * engine().screen().halfExtent();
    }
};

}  // namespace qb::kit
