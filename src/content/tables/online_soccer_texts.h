#pragma once

namespace qb {
class Localization;
}

namespace qb::content {
// The texts of online soccer, its league and its advert, in English and Turkish.
// Their keys are the English texts themselves, as the screens set them.
void addOnlineSoccerTexts(Localization& loc);
}  // namespace qb::content
