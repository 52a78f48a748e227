// The party frame's start-up: stored settings, seat layout and seat tuning.
#include <algorithm>

#include "partygames/game_controller.h"
#include "partygames/seat_controller.h"
#include "partygames/shooter_seat.h"
#include "partygames/sumo_controller.h"
#include "platform/core/engine.h"
#include "platform/scene/animator.h"
#include "platform/settings/settings.h"
#include "platform/ui/widget_access.h"
#include "platform/ui/widget_tweens.h"

namespace qb::party {
namespace {
// Sets a party game up from the stored settings. onCreate fills in the colours and the coin
// animation, and onFirstFrame then runs startInit, which reads the game type, map and player
// count, starts the countdown and lays out the seats. startInit2 lays them out again a second
// later, partly by other rules. applySeatSettings belongs to the first pass alone, because it
// multiplies scales and divides reload values in place and a second run would add to the first.
// Seats are numbered from 1, while the arrays behind them start at 0.
constexpr int kFrameRate = 60;
constexpr float kDimAlphaStart = 0.5f;
constexpr float kDimAlphaLater = 0.2f;
constexpr float kRunDimAlpha = 0.15f;
constexpr double kSecondLayoutSeconds = 1.0;

// Stored values are doubled before use, so a stored 0.5 gives exactly the force, speed and turn
// named here. The Low and High pairs are limits on the doubled value.
constexpr float kSumoForce = 50, kSumoTurn = 225;
constexpr float kSumoScaleLow = 0.35f, kSumoScaleHigh = 1.25f;
constexpr float kShooterSpeed = 13, kShooterTurn = 130;
constexpr float kTankScaleLow = 0.35f, kTankScaleHigh = 1.25f;
constexpr float kTankReloadLow = 0.25f, kTankReloadHigh = 1.35f;
constexpr float kCombatScaleLow = 1.25f, kCombatScaleHigh = 1.85f;
constexpr float kCombatReloadLow = 2.55f, kCombatReloadHigh = 4.45f;

float clampTo(float x, float lo, float hi) { return x <= lo ? lo : (x >= hi ? hi : x); }

// A seat's stored 0..1 value, read afresh for each value; a short array reads 0.5.
float seatValue(const Settings& s, std::string_view key, int seat) {
    std::vector<float> v = float_array::get(s, key);
    return seat - 1 < static_cast<int>(v.size()) ? v[seat - 1] : 0.5f;
}

// Three kinds of map setting serve the games. A type with no map, such as "Racing", gives null,
// and startInit then leaves gameMap alone.
const char* mapKeyOf(const std::string& gameType) {
    if (gameType == "Tanks") return "tankGameMap";
    if (gameType == "Combat") return "combatGameMap";
    if (gameType == "Run" || gameType == "PushCars" || gameType == "Sumos" || gameType == "Reflex")
        return "gameMap";
    return nullptr;
}
}  // namespace

void GameController::onCreate() {
    colorBlue = Color(62 / 255.0f, 122 / 255.0f, 194 / 255.0f);
    colorRed = Color(212 / 255.0f, 56 / 255.0f, 35 / 255.0f);
    colorGreen = Color(59 / 255.0f, 248 / 255.0f, 6 / 255.0f);
    colorYellow = Color(240 / 255.0f, 248 / 255.0f, 6 / 255.0f);
    coins_.family = menu::CoinFamily{0.25, 0.15, "UI Root"};
    coins_.coinTemplate = coinPrefab1;
    // The effect number travels with the coins from startCoins: 0 comes from the end of a game and
    // 3 from the video bonus. Any other number opens without a sound.
    coins_.openingSound = [this](int effect) {
        if (effect == 0) PlayGoldBigWin();
        if (effect == 3) PlayGoldBigWin_3x();
    };
}

void GameController::onFirstFrame() {
    time().targetFrameRate = kFrameRate;
    // Test mode writes into the settings themselves, and must do so before startInit reads them
    // back. It forces a reflex game for two.
    if (testMode) {
        settings().setString("gameType", "Reflex");
        settings().setInt("playerCount", 2);
    }
    time().timeScale = timeScale;
    startInit();
    startRoutine("startInit2", startInit2());
}

void GameController::startInit() {
    // The type is read first, since the map key and the branches below depend on it.
    gameType = settings().getString("gameType");
    if (const char* key = mapKeyOf(gameType)) gameMap = settings().getString(key);
    playerCount = settings().getInt("playerCount");
    // Started after gameType and playerCount have been read, because StartGame uses both.
    startRoutine("StartGame", StartGame());
    if (gameType == "Tanks" || gameType == "Combat") {
        (gameType == "Tanks" ? tankGameOver : combatGameOver) = false;
        if (gameType == "Combat") aimAll();
        seatLayout(true, 0);
        placeForMap();
        applySeatSettings();
    }
    if (gameType == "Sumos") {
        sumoGameOver = false;
        seatLayout(false, kDimAlphaStart);
        applySeatSettings();
    }
    if (gameType == "Run") {
        runGameOver = false;
        seatLayout(false, kRunDimAlpha);
    }
    if (gameType == "PushCars") seatLayout(false, kDimAlphaStart);
    if (gameType == "Reflex") {
        reflexGameOver = false;
        seatLayout(false, kDimAlphaStart);
        startRoutine("fishUpdate", fishUpdate());
    }
    if (gameType == "Racing") seatLayout(true, 0);
}

// The second layout hides what the first only dimmed in Run and push-cars, and lowers the dimmed
// buttons of Sumos and Reflex from 0.5 to 0.2. Places and seat tuning are not touched again.
Routine GameController::startInit2() {
    co_await waitSeconds(kSecondLayoutSeconds);
    if (gameType == "Tanks" || gameType == "Combat") {
        (gameType == "Tanks" ? tankGameOver : combatGameOver) = false;
        if (gameType == "Combat") aimAll();
        seatLayout(true, 0);
    } else if (gameType == "Sumos" || gameType == "Reflex") {
        (gameType == "Sumos" ? sumoGameOver : reflexGameOver) = false;
        seatLayout(false, kDimAlphaLater);
    } else if (gameType == "Run") {
        runGameOver = false;
        seatLayout(true, 0);
    } else if (gameType == "PushCars" || gameType == "Racing") {
        seatLayout(true, 0);
    }
}

// Rule H hides the bot seats' buttons; rule D dims them to `dimAlpha` and makes
// them unpressable. With two or three people the seats beyond are removed.
void GameController::seatLayout(bool hideBots, float dimAlpha) {
    // Each seat has two entries in a row, so seat k starts at 2 * (k - 1). With four people
    // neither branch below runs and the layout stays as it is.
    auto entry = [this](int i) { return SumoObjects[i].get(); };
    if (playerCount == 1) {
        // These are the first entries of seats 2, 3 and 4, the ones bots take when one person
        // plays.
        for (int i : {2, 4, 6}) {
            Object* button = entry(i);
            if (!button) continue;
            if (hideBots) {
                button->setActive(false);
            } else {
                ui::setHitArea(*button, false);
                ui::setTint(*button, Color(1, 1, 1, dimAlpha));
            }
        }
    } else if (playerCount == 2 || playerCount == 3) {
        // Two people start at entry 4, which clears both entries of seats 3 and 4; three people
        // start at 6 and clear those of seat 4.
        for (int i = playerCount * 2; i < 2 * kSeats; ++i)
            if (Object* o = entry(i)) o->setActive(false);
        // A seat nobody plays leaves the field, so that no idle figure stands in the way.
        for (int k = playerCount + 1; k <= kSeats; ++k)
            if (SeatController* sc = seat(k)) sc->object().setActive(false);
        // The cars are objects apart from the seats and have to go as well. With two people
        // entries 2 and 3 are switched off, the cars of seats 3 and 4.
        if (gameType == "PushCars")
            for (int k = playerCount; k < kSeats; ++k)
                if (Object* car = pushCarObjs[k].get()) car->setActive(false);
    }
}

void GameController::placeForMap() {
    // Only a single digit from 1 to 4 is accepted. With anything else, an empty text included, the
    // camera and the tanks stay where the scene has them.
    if (gameMap.size() != 1 || gameMap[0] < '1' || gameMap[0] > '4') return;
    int m = gameMap[0] - '0';
    if (Object* cam = MainCam.get()) cam->setPosition(mapCamPositions[m - 1]);
    // The positions lie in groups of four per map: on map 3 seat 2 takes entry 4 * 2 + 1 = 9.
    for (int k = 0; k < kSeats; ++k)
        if (Object* t = Tank_[k].get()) t->setPosition(mapObjectPositions[4 * (m - 1) + k]);
}

// The combat figures hold their guns up.
void GameController::aimAll() {
    for (auto& sc : seats)
        if (sc && sc->a) sc->a->setInt("WeaponType_int", 1);
}

// Tunes the seats of Tanks, Combat and Sumos; the other games keep the values they came with. The
// casts skip an empty seat or one of another type.
void GameController::applySeatSettings() {
    const Settings& st = settings();
    if (gameType == "Tanks" || gameType == "Combat") {
        bool tanks = gameType == "Tanks";
        std::string prefix = tanks ? "tank" : "combat";
        auto shooter = [this](int k) { return dynamic_cast<ShooterSeat*>(seat(k)); };
        // A stored 0.5 gives a speed of 13 and a stored 1 gives 26. No limit is applied to speed
        // or turning, unlike size and reload.
        for (int k = 1; k <= kSeats; ++k)
            if (ShooterSeat* sc = shooter(k))
                sc->TankForwardSpeed = 2 * seatValue(st, prefix + "ForwardSpeed", k) * kShooterSpeed;
        for (int k = 1; k <= kSeats; ++k)
            if (ShooterSeat* sc = shooter(k))
                sc->TankRotationSpeed =
                    Vec3(0, 2 * seatValue(st, prefix + "RotateSpeed", k) * kShooterTurn, 0);
        for (int k = 1; k <= kSeats; ++k)
            if (ShooterSeat* sc = shooter(k)) {
                // For tanks a stored 0.1 doubles to 0.2 and is raised to 0.35, while a stored 1
                // doubles to 2 and is cut to 1.25. Combat never goes below 1.25, so a stored 0.5
                // enlarges the figure.
                float v = 2 * seatValue(st, prefix + "Size", k);
                float f = tanks ? clampTo(v, kTankScaleLow, kTankScaleHigh)
                                : clampTo(v, kCombatScaleLow, kCombatScaleHigh);
                // The factor is applied to the scale the object already has, so its proportions
                // are kept.
                sc->object().setLocalScale(sc->object().localScale() * f);
            }
        for (int k = 1; k <= kSeats; ++k)
            if (ShooterSeat* sc = shooter(k)) {
                // The field is divided, so a higher stored value makes it smaller. For tanks 0.5
                // leaves it unchanged and 1 divides it by 1.35. The lower limit also keeps a
                // stored 0 from causing a division by zero.
                float v = 2 * seatValue(st, prefix + "ReloadTime", k);
                float d = tanks ? clampTo(v, kTankReloadLow, kTankReloadHigh)
                                : clampTo(v, kCombatReloadLow, kCombatReloadHigh);
                sc->tankAmmoReloadSpeed /= d;
            }
    }
    if (gameType == "Sumos") {
        for (int k = 1; k <= kSeats; ++k)
            if (auto* sumo = dynamic_cast<SumoController*>(seat(k)))
                sumo->SumoForwardSpeed = 2 * seatValue(st, "sumoForwardSpeed", k) * kSumoForce;
        // The turn is about the y axis alone: a stored 0.5 gives 225 and a stored 1 gives 450.
        for (int k = 1; k <= kSeats; ++k)
            if (auto* sumo = dynamic_cast<SumoController*>(seat(k)))
                sumo->SumoRotationSpeed = Vec3(0, 2 * seatValue(st, "sumoRotateSpeed", k) * kSumoTurn, 0);
        for (int k = 1; k <= kSeats; ++k)
            if (SeatController* sc = seat(k)) {
                float f = clampTo(2 * seatValue(st, "sumoSize", k), kSumoScaleLow, kSumoScaleHigh);
                sc->object().setLocalScale(sc->object().localScale() * f);
            }
    }
}

// --- helpers ---

SeatController* GameController::seat(int k) const { return seats[k - 1].get(); }

// Seat 4 falls to the default, and so would any number outside 1 to 4.
Color GameController::seatColor(int seat) const {
    switch (seat) {
        case 1:
            return colorBlue;
        case 2:
            return colorRed;
        case 3:
            return colorGreen;
        default:
            return colorYellow;
    }
}

// An empty seat counts as not alive, so the end checks can go through all four entries without
// testing for null.
std::array<bool, kSeats> GameController::aliveFlags() const {
    std::array<bool, kSeats> alive{};
    for (int k = 0; k < kSeats; ++k) alive[k] = seats[k] && seats[k]->alive();
    return alive;
}

// The stored value works as a mute: 0 leaves the effects on, and any other number silences them.
bool GameController::effectsOff() const { return settings().getInt("effectToggleStatus") != 0; }

}  // namespace qb::party
