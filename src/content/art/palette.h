#pragma once
// The house colours.
#include "platform/core/math.h"
#include "platform/ui/style.h"

namespace qb::art {

using style::kGo;
using style::kGold;
using style::kInk;
using style::kOnline;
using style::kPanel;
using style::kPaper;
using style::kStop;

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
