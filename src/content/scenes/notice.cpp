/*
 * Puts a text on a dark strip near the bottom of the current scene, on a canvas of its own that is
 * timed to go after six seconds.
 */
#include "content/scenes/notice.h"

#include "content/art/palette.h"
#include "content/widgets/widget_kit.h"
#include "platform/core/engine.h"
#include "platform/ui/label.h"

namespace qb::content {

void addNotice(Engine& engine, const std::string& text) {
    // With no scene the notice is dropped, not kept for later.
    if (!engine.hasScene()) return;
    Scene& s = engine.scene();
    constexpr double kShownSeconds = 6;
    Object& ui = kit::canvas(s, "NoticeCanvas");
    Object& box =
        kit::sprite(s, ui, "Notice", {}, {{0, 120}, {1000, 120}, Anchor::Bottom}, art::kInk.withAlpha(0.92f));
    Object& line = kit::label(s, box, "NoticeText", text, 30, {{0, 0}, {940, 100}});
    line.get<Label>()->plain = true;
    s.destroy(ui, kShownSeconds);
}

}  // namespace qb::content
