#pragma once
// The coin fly-in: how gold reaches the balance. A quarter of a second after the
// call the amount is credited, then coins fly one by one along curved paths to
// the gold label. Every holder (the party menu, the party frame, the soccer
// scene) runs this one sequence with its own family values.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/component.h"

namespace qb::menu {

struct CoinFamily {
    double leadWait = 0.25;      // seconds of game time before the sound and the credit
    double coinInterval = 0.15;  // seconds between two coins
    std::string coinParent = "UI Root";
    std::string balanceKey = "currentGold_";
};

class CoinFlyIn {
public:
    static constexpr double kFlightSeconds = 1.0;
    static constexpr float kEndShiftX = 82;
    static constexpr int kPathShapes = 8;

    CoinFamily family;
    Ref<Object> coinTemplate;
    // Plays the opening sound of an effect type (the holder decides which).
    std::function<void(int effectType)> openingSound;

    // The first routine: sound, credit, coins. A run cut off before its credit
    // (a scene change, a quit) credits when it ends, once.
    Routine run(Component* holder, int coin, Vec3 end, int coinCount, int effectType, bool credit);

    // Takes the coins still in the air off the screen.
    void clearFlying();

    // Adds to a stored balance without overflowing it.
    static void credit(Settings& settings, const std::string& key, long long amount);

private:
    void launchCoin(Component& holder, Vec3 end);
    std::vector<Ref<Object>> flying_;
};

}  // namespace qb::menu
