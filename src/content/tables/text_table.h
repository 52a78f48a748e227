#pragma once
// A table of texts in English and Turkish, as the content's tables write them,
// and the language the player chose in an earlier run.
#include <span>

namespace qb {
class Engine;
class Localization;
}  // namespace qb

namespace qb::content {

struct TextRow {
    const char* key;
    const char* english;
    const char* turkish;
};

void addTexts(Localization& table, std::span<const TextRow> rows);
// Shows the stored "gameLanguage" from now on, before any label is drawn; English
// when none is stored or it names no language.
void useStoredLanguage(Engine& e);

}  // namespace qb::content
