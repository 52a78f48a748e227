#pragma once
// Localization: a table of keys to English and Turkish texts and the language
// shown now. Labels bound to a key show the new language's text at once.
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/core/system.h"

namespace qb {

enum class Language { English, Turkish };

class Localization : public System {
public:
    explicit Localization(Engine& e) : System(e) {}

    void add(std::string key, std::string english, std::string turkish);
    bool has(std::string_view key) const;
    // The key's text in the current language; the English one when that is empty,
    // and the key itself when the table lacks it.
    std::string text(std::string_view key) const;

    Language language() const { return language_; }
    void setLanguage(Language language);
    // Changes whenever a label's text may have changed.
    unsigned version() const { return version_; }

    static std::string_view nameOf(Language language);
    static bool parse(std::string_view name, Language& out);

private:
    struct Texts {
        std::string english;
        std::string turkish;
    };
    std::unordered_map<std::string, Texts> table_;
    Language language_ = Language::English;
    unsigned version_ = 1;
};

// The key's text in the current language of the engine running its frame.
std::string localized(std::string_view key);
// The same with `value` in the place of the text's "{}".
std::string localized(std::string_view key, std::string_view value);

}  // namespace qb
