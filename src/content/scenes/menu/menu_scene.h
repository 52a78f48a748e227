#pragma once
// The party menu scene ("Menu Scene", build index 0) and the loading scene that
// opens build index 1.
namespace qb {
class Scene;
}

namespace qb::content {
// What the host's options tell the menu, kept on the engine for the builder.
struct MenuStartValues {
    bool testMarket = false;  // a fresh game starts with test gold
};

void buildMenuScene(Scene& s);
void buildLoadingScene(Scene& s);
}  // namespace qb::content
