// The loading scene: a title and the progress text of the boot loader.
#include "menu/loading_scene.h"
#include "content/art/palette.h"
#include "content/scenes/menu/menu_parts.h"
#include "content/scenes/menu/menu_scene.h"
#include "platform/render/camera.h"
#include "platform/scene/scene.h"

namespace qb::content {

// The loader component receives the text object it is to update, so the label has to be created
// first. The label reads "% 0" until then. The backdrop is marked to cover the window, beyond the
// canvas's own proportions.
void buildLoadingScene(Scene& s) {
    s.create("Main Camera").add<Camera>();
    Object& ui = kit::canvas(s, "UI Root");
    kit::sprite(s, ui, "Backdrop", {}, {{0, 0}, {4000, 4000}}, art::kPanel).get<Widget>()->coversWindow =
        true;
    menu_scene::say(s, ui, "Title", "loading.title", 80, {{0, 60}, {700, 110}}, art::kGold);
    Object& text = kit::label(s, ui, "loadingText", "% 0", 44, {{0, -50}, {500, 60}});
    Object& loader = s.create("Loader");
    loader.add<menu::loadingScene>().loadingText = text;
}

}  // namespace qb::content
