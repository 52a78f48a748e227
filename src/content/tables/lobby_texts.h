#pragma once

namespace qb {
class Localization;
}

namespace qb::content {
// The texts of the lobby windows, in English and Turkish.
void addLobbyTexts(Localization& loc);
}  // namespace qb::content
