#pragma once
// The party menu's own texts in English and Turkish.
namespace qb {
class Localization;
}

namespace qb::content {
void addMenuTexts(Localization& table);
}
