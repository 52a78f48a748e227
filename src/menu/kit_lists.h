#pragma once
// The kits: forty per kit seat. Kit 0 is each colour's own; kits 1 to 39 look
// the same on every seat.
#include <array>
#include <string>
#include <vector>

#include "platform/render/image.h"

namespace qb {
class Settings;
}

namespace qb::menu {

inline constexpr int kKitCount = 40;
inline constexpr int kKitSeats = 4;

struct KitSeat {
    const char* worn;     // the worn key
    const char* browsed;  // the browsed key
    const char* word;     // the seat word of its lock keys
};
inline constexpr std::array<KitSeat, kKitSeats> kKitSeatKeys = {{
    {"sira_bluepivot", "sira_bluepivot2", "BluePivot"},
    {"sira_blueguard", "sira_blueguard2", "BlueGuard"},
    {"sira_redpivot", "sira_redpivot2", "RedPivot"},
    {"sira_redguard", "sira_redguard2", "RedGuard"},
}};

// "formalarLockStatus" + seat word + kit number.
std::string kitLockKey(int seat, int kit);

// The stored kit of a seat; a number outside the list reads as kit 0.
int wornKit(const Settings& s, int seat);

// The four kit lists: element 0 of the Red, Green and Yellow lists is the
// colour's own kit, every other element that of the Blue list.
struct KitLists {
    std::array<std::vector<ImagePtr>, kKitSeats> lists;  // Blue_formalar .. Yellow_formalar
    void rebuild(const ImagePtr& Red_forma1, const ImagePtr& Green_forma1, const ImagePtr& Yellow_forma1);
    const ImagePtr& kit(int seat, int k) const;
};

}  // namespace qb::menu
