#pragma once

namespace qb {
class Localization;
}

namespace qb::content {
// The texts of the lobby windows and the online games' screen, in English and Turkish.
void addLobbyTexts(Localization& loc);
}  // namespace qb::content
