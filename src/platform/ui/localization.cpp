/*
 * Looks texts up by key in the current language and counts changes in a version number. Labels
 * compare that number with the one they last read, so a change to the table or language must raise
 * it or they keep showing old text.
 */
#include "platform/ui/localization.h"

#include "platform/core/engine.h"

namespace qb {

void Localization::add(std::string key, std::string english, std::string turkish) {
    // Adding a key again replaces both its texts.
    table_[std::move(key)] = {std::move(english), std::move(turkish)};
    ++version_;
}

bool Localization::has(std::string_view key) const { return table_.contains(std::string(key)); }

std::string Localization::text(std::string_view key) const {
    auto it = table_.find(std::string(key));
    // Showing the key itself tells a tester which text is missing.
    if (it == table_.end()) return std::string(key);
    const Texts& t = it->second;
    if (language_ == Language::Turkish && !t.turkish.empty()) return t.turkish;
    return t.english;
}

void Localization::setLanguage(Language language) {
    // Choosing the current language again leaves the version alone and spares labels a new lookup.
    if (language == language_) return;
    language_ = language;
    ++version_;
}

std::string_view Localization::nameOf(Language language) {
    return language == Language::Turkish ? "Turkish" : "English";
}

// Names must match exactly, case included; on failure `out` is left as it was.
bool Localization::parse(std::string_view name, Language& out) {
    if (name == "English")
        out = Language::English;
    else if (name == "Turkish")
        out = Language::Turkish;
    else
        return false;
    return true;
}

// Gives a plain string that does not follow later language changes. With no engine or no table,
// the key itself comes back.
std::string localized(std::string_view key) {
    Engine* e = Engine::currentOrNull();
    Localization* l = e ? e->findSystem<Localization>() : nullptr;
    return l ? l->text(key) : std::string(key);
}

std::string localized(std::string_view key, std::string_view value) {
    std::string text = localized(key);
    if (auto at = text.find("{}"); at != std::string::npos) text.replace(at, 2, value);
    return text;
}

}  // namespace qb
