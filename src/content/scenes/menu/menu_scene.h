#pragma once
// The party menu scene ("Menu Scene", build index 0) and the loading scene that
// opens build index 1.
namespace qb {
class Scene;
}

namespace qb::content {
void buildMenuScene(Scene& s);
void buildLoadingScene(Scene& s);
}  // namespace qb::content
