/*
 * Feeds rows of texts to the localization table and restores the chosen language from the
 * settings.
 */
#include "content/tables/text_table.h"

#include "platform/core/engine.h"
#include "platform/settings/settings.h"
#include "platform/ui/localization.h"

namespace qb::content {

void addTexts(Localization& table, std::span<const TextRow> rows) {
    for (const TextRow& t : rows) table.add(t.key, t.english, t.turkish);
}

void useStoredLanguage(Engine& e) {
    Language l = Language::English;
    // Without a name that parses, the table keeps its current language.
    if (Localization::parse(e.settings().getString("gameLanguage"), l))
        e.system<Localization>().setLanguage(l);
}

}  // namespace qb::content
