/*
 * Splits a label's text into runs of one colour by following the colour codes in it. A stack holds
 * the colours in force, with the base colour at the bottom. Text gathers until a code is met and
 * is flushed in the top colour before that code changes the stack.
 */
#include "platform/ui/text_markup.h"

#include <optional>

namespace qb {

namespace {

constexpr size_t kRgbDigits = 6;
constexpr size_t kRgbaDigits = 8;

std::optional<unsigned> hexValue(std::string_view digits) {
    unsigned v = 0;
    for (char c : digits) {
        v <<= 4;
        if (c >= '0' && c <= '9')
            v |= static_cast<unsigned>(c - '0');
        else if (c >= 'a' && c <= 'f')
            v |= static_cast<unsigned>(c - 'a' + 10);
        else if (c >= 'A' && c <= 'F')
            v |= static_cast<unsigned>(c - 'A' + 10);
        else
            return std::nullopt;
    }
    return v;
}

// The colour a code at the start of `s` names, and its length; nothing for plain text.
struct Code {
    size_t length = 0;
    bool pop = false;
    Color color;
};

std::optional<Code> readCode(std::string_view s, Color base) {
    if (s.size() >= 3 && s.substr(0, 3) == "[-]") return Code{3, true, {}};
    for (size_t digits : {kRgbDigits, kRgbaDigits}) {
        // The closing bracket must stand right after the digits, so the two lengths cannot be
        // confused: index 7 for six digits, 9 for eight.
        if (s.size() < digits + 2 || s[digits + 1] != ']') continue;
        auto v = hexValue(s.substr(1, digits));
        if (!v) continue;
        if (digits == kRgbDigits) return Code{digits + 2, false, Color::hex(*v, base.a)};
        // The last two digits scale the base alpha instead of replacing it, so a faded label stays
        // faded: 80 on a base alpha of 0.5 gives 128 / 255 * 0.5, about 0.25.
        Color c = Color::hex(*v >> 8, static_cast<float>(*v & 0xFF) / 255.0f * base.a);
        return Code{digits + 2, false, c};
    }
    return std::nullopt;
}

}  // namespace

std::vector<TextRun> parseMarkup(std::string_view text, Color base) {
    std::vector<TextRun> runs;
    std::vector<Color> stack{base};
    std::string current;
    auto flush = [&] {
        if (current.empty()) return;
        // A code that is undone before any text leaves the colour as it was; "a[FF0000][-]b"
        // therefore gives one run, "ab".
        if (!runs.empty() && runs.back().color == stack.back())
            runs.back().text += current;
        else
            runs.push_back({current, stack.back()});
        current.clear();
    };
    for (size_t i = 0; i < text.size();) {
        if (text[i] == '[') {
            if (auto code = readCode(text.substr(i), base)) {
                flush();
                if (code->pop) {
                    // The base colour is never popped. A surplus "[-]" is still removed from the
                    // text but changes nothing.
                    if (stack.size() > 1) stack.pop_back();
                } else {
                    stack.push_back(code->color);
                }
                i += code->length;
                continue;
            }
        }
        current += text[i++];
    }
    flush();
    return runs;
}

std::string stripMarkup(std::string_view text) {
    std::string out;
    for (const TextRun& r : parseMarkup(text, Color())) out += r.text;
    return out;
}

}  // namespace qb
