#pragma once

namespace qb {
class Localization;
}

namespace qb::content {
// The texts of the soccer match and its menu screens, the banners, the
// power-up badges and the reward-bag prizes, in English and Turkish.
void addSoccerTexts(Localization& loc);
}  // namespace qb::content
