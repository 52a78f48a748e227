#pragma once
// Power-ups: coloured pickups that appear over the pitch and change the game
// for a few seconds when the ball flies through one. Green helps the side that
// touched the ball last, red works against it, yellow resizes the ball.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/component.h"

namespace qb::soccer {

class MainScript;

// The fourteen kinds in declaration order of their templates.
enum class PowerUpKind {
    BallBigger,
    BallSmaller,
    JumpIncrease,
    JumpDecrease,
    OwnFreeze,
    OppFreeze,
    OwnGoalLower,
    OppGoalLower,
    OppGoalTaller,
    OwnGoalTaller,
    HeadOppIncrease,
    HeadOwnIncrease,
    HeadOppDecrease,
    HeadOwnDecrease
};
inline constexpr int kPowerUpKinds = 14;

struct PowerUpInfo {
    PowerUpKind kind;
    const char* name;    // the spawned object's name
    const char* colour;  // "yellow", "green" or "red"
    int index;           // the kind's index within its colour
    const char* says;    // the text key of what its icon tells
};
const std::array<PowerUpInfo, kPowerUpKinds>& powerUpTable();

class powerUps_ : public ComponentOf<powerUps_> {
public:
    std::array<Ref<Object>, kPowerUpKinds>
        templates;  // YELLOWpowerupballBiggerObj .. REDpowerupHeadOwnDecrease
    // Gives a template its looks the first time one of its kind is spawned (scene content).
    std::function<void(Object& powerUp, size_t kind)> dressTemplate;
    std::vector<Ref<Object>> currentPowerUpList;
    Vec3 SpawnLocation{0};
    Vec3 lastSpawnLocation{0};
    int randlastSpawnLocation = -1;
    int randYellow = 0, randRed = 0, randGreen = 0;
    int randYellowLast = -1, randRedLast = -1, randGreenLast = -1;
    Vec3 BallbigVector3{0.7f};
    Vec3 BallnormalVector3{0.46f};
    Vec3 BallsmallVector3{0.3f};
    float resetTimer = 0.01f;
    std::string lastHit;

    static constexpr float kStrikerJump = 7600, kKeeperJump = 8800, kStrikerJumpUp = 8800,
                           kKeeperJumpUp = 11500;

    void onFirstFrame() override;
    void startpowerUpSpawn();
    void stoppowerUpSpawn();
    void deleteCurrentPowerUps();
    void fullReset();
    void cancelHeadMeasures();
    void cancelBasketMeasures();
    void cancelPlayerJumpEffect();
    void cancelPlayerFreeze();
    void cancelBallMeasures();
    void ballBig();
    void ballSmall();
    void PlayerHeadIncrease(int team);
    void PlayerHeadDecrease(int team);
    void PlayerJumpIncrease(int team);
    void PlayerJumpDecrease(int team);
    void PlayerFreeze(int team);
    void PlayerBasketIncrease(int team);
    void PlayerBasketDecrease(int team);
    // The pickup: applies a power-up's effect by its colour and name; false
    // when the power-up is not a kind of its colour.
    bool take(const std::string& colour, const std::string& kindName);

    Routine powerUpGenerator();
    Routine powerUp_BallBigger();
    Routine powerUp_BallSmaller();
    Routine powerUp_PlayerHeadIncrease(int whichTeam);
    Routine powerUp_PlayerHeadDecrease(int whichTeam);
    Routine powerUp_PlayerJumpIncrease(int whichTeam);
    Routine powerUp_PlayerJumpDecrease(int whichTeam);
    Routine powerUp_PlayerFreeze(int whichTeam);
    Routine powerUp_BasketIncrease(int whichTeam);
    Routine powerUp_BasketDecrease(int whichTeam);

private:
    int drawAgain(int range, int last);
    // The team that an effect stops serving in its family is put back first.
    void restoreFamily(const char* a, const char* b);
    void setHeads(int team, float scale);
    void setJumps(int team, float striker, float keeper, bool halve);
    void setFreeze(int team, bool on);
    void setGoal(int team, int shape);
    void setBall(Vec3 scale);
    int headTeam_ = -1, jumpTeam_ = -1, freezeTeam_ = -1, goalTeam_ = -1;
    std::array<unsigned, kPowerUpKinds> dressedAt_{};  // the texts' version each badge was drawn in
};

class powerUps_Taken : public ComponentOf<powerUps_Taken> {
public:
    Ref<MainScript> m;
    Ref<powerUps_> u;
    std::string thisPowerUp;  // "yellow", "green" or "red"

    void onFirstFrame() override;
    void onTriggerEnter(Collider& other) override;
};

}  // namespace qb::soccer
