#pragma once
// The game as the host sees it: its scenes and the settings the host provides.
#include <string>
#include <vector>

namespace qb {
class SceneRegistry;
class Settings;
class Engine;
}  // namespace qb

namespace qb::content {

inline constexpr const char* kMenuScene = "Menu Scene";

void registerScenes(SceneRegistry& registry);
// The scene a run opens with.
std::string firstScene(const SceneRegistry& registry);
// Before a scene other than the menu is opened by name: the first-run defaults
// that are missing and, for a party game, its game type.
void prepareScene(Engine& engine, const std::string& scene, bool testMarket);
// Addresses and ids that are settings of the build; empty ones are left alone.
void applyHostSettings(Settings& settings, const std::string& privacyPage, const std::string& storePage,
                       const std::string& advertProductId);
void setDebugKeys(Engine& engine, bool on);
// A fresh game started from the menu gets test gold.
void setTestMarket(Engine& engine, bool on);
// A line the player must read (a damaged or unwritable save).
void showNotice(Engine& engine, const std::string& text);
// The scenes the benchmark measures.
std::vector<std::string> benchScenes();

}  // namespace qb::content
