#pragma once
// The party games' own texts in English and Turkish: tips, countdown, marks,
// banners, and the pause and end panels.
namespace qb {
class Localization;
}

namespace qb::content {
void addPartyTexts(Localization& table);
}
