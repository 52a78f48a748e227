#pragma once
// A launcher on a wall: when the ball "Top" hits it while it is ready, it
// throws the ball up and away from its wall and reloads for a second, its
// lamp ("New Sprite") red meanwhile.
#include "platform/core/component.h"
#include "platform/physics2d/contact2d.h"

namespace qb::proto {

class shooterShoot : public ComponentOf<shooterShoot>, public Contact2DListener {
public:
    static constexpr const char* kBall = "Top";
    static constexpr const char* kLeftLauncher = "shooterLeft";  // the one that pushes to the right
    static constexpr const char* kLamp = "New Sprite";
    static constexpr Vec2 kPush{260, 350};
    static constexpr int kHitSounds = 4;
    static constexpr double kReloadSeconds = 1;

    Color greenColor{1, 1, 1, 1};
    Color redColor{1, 0, 0, 1};
    bool canShoot = false;

    void onFirstFrame() override;
    void onContactBegin2D(const Contact2D& c) override;

private:
    void showLamp(Color c);
    Routine reload();
};

}  // namespace qb::proto
