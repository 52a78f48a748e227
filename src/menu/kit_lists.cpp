/*
 * Forms the lock keys, reads worn kits and fills the other seats' lists from the first one,
 * falling back to kit 0 for numbers out of range.
 */
#include "menu/kit_lists.h"

#include "platform/settings/settings.h"

namespace qb::menu {

std::string kitLockKey(int seat, int kit) {
    // Seat 2 and kit 7 give "formalarLockStatusRedPivot7".
    return std::string("formalarLockStatus") + kKitSeatKeys[seat].word + std::to_string(kit);
}

int wornKit(const Settings& s, int seat) {
    int k = s.getInt(kKitSeatKeys[seat].worn);
    return k >= 0 && k < kKitCount ? k : 0;
}

void KitLists::rebuild(const ImagePtr& Red_forma1, const ImagePtr& Green_forma1,
                       const ImagePtr& Yellow_forma1) {
    const auto& blue = lists[0];
    const ImagePtr* own[] = {&Red_forma1, &Green_forma1, &Yellow_forma1};
    for (int seat = 1; seat < kKitSeats; ++seat) {
        auto& list = lists[seat];
        list.resize(blue.size());
        // The colours' own kits start at seat 1, hence the shift; an empty blue list leaves
        // nothing to replace.
        if (!list.empty()) list[0] = *own[seat - 1];
        for (size_t i = 1; i < list.size(); ++i) list[i] = blue[i];
    }
}

const ImagePtr& KitLists::kit(int seat, int k) const {
    // Static, so the returned reference stays valid after the call.
    static const ImagePtr none;
    const auto& list = lists[seat];
    if (k < 0 || k >= static_cast<int>(list.size())) return list.empty() ? none : list[0];
    return list[k];
}

}  // namespace qb::menu
