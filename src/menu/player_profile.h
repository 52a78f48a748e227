#pragma once
// The local player's name, experience and options, cached for the whole run and
// kept in the settings store. One cache per engine stands in for the class-wide
// values of a phone build.
#include <string>

namespace qb {
class Engine;
}

namespace qb::menu {

class PlayerProfile {
public:
    static constexpr int expPerLevel = 50'000;
    static constexpr int kMaxExp = 3'450'000;
    static constexpr int kAbilityPoints = 12;
    static constexpr int kLevelsPerTitle = 5;

    static std::string playerName();
    static void setPlayerName(const std::string& value);
    static int experience();
    static void setExperience(int value);
    static bool hints();
    static void setHints(bool on);
    static bool allow3G();
    static void setAllow3G(bool on);
    static bool allowedToAccessInternet();
    static bool powerSavingMode();
    static void setPowerSavingMode(bool on);
    static int maxExp() { return kMaxExp; }
    static int abilityPoints() { return kAbilityPoints; }
    static int level() { return experience() / expPerLevel; }
    static float progressToNextLevel() { return GetProgressToNextLevel(experience()); }

    static int GetLevelByExp(int exp);
    static float GetProgressToNextLevel(int exp);
    static std::string GetTitle(int lvl);
    static std::string GetTitleByExp(int exp) { return GetTitle(GetLevelByExp(exp) - 1); }

    // The cached values; reset with the engine.
    struct Cache {
        std::string mName;
        int mHints = 0;
        int mWifi = -1;
        int mExp = -1;
        int mPowerSaving = 0;
        std::string playerRandomUserName;
    };
    static Cache& cache();
};

}  // namespace qb::menu
