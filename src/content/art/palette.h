#pragma once
// The house colours.
#include "platform/core/math.h"

namespace qb::art {

inline constexpr Color kInk = Color::hex(0x1B1F3B);
inline constexpr Color kPanel = Color::hex(0x3A3F8F);
inline constexpr Color kPaper = Color::hex(0xFFF6E0);
inline constexpr Color kGo = Color::hex(0x6EC828);
inline constexpr Color kOnline = Color::hex(0x38A8F0);
inline constexpr Color kGold = Color::hex(0xFFC531);
inline constexpr Color kStop = Color::hex(0xF0503C);

inline constexpr Color kSkin = Color::hex(0xF2C6A0);
inline constexpr Color kHair = Color::hex(0x4A3222);
inline constexpr Color kShoe = Color::hex(0x2B2B33);

// The seat colours as the figures and buttons wear them.
inline constexpr Color kSeatBlue = Color::hex(0x3E7AC2);
inline constexpr Color kSeatRed = Color::hex(0xD43823);
inline constexpr Color kSeatGreen = Color::hex(0x4FE21C);
inline constexpr Color kSeatYellow = Color::hex(0xF0F006);
inline constexpr Color kSeatColors[] = {kSeatBlue, kSeatRed, kSeatGreen, kSeatYellow};

}  // namespace qb::art
