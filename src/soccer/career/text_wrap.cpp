/*
 * Splits a text at whitespace and joins the words again with single spaces, starting a new line
 * when the next word would pass the limit.
 */
#include "soccer/career/text_wrap.h"

#include <sstream>
#include <vector>

namespace qb::soccer {
namespace {
// Letters, not bytes: Turkish letters take two bytes in UTF-8.
int letters(const std::string& s) {
    // Counts each byte except UTF-8 continuation bytes (binary 10xxxxxx).
    int n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}
}  // namespace

std::string wrapWords(const std::string& text, int lettersPerLine) {
    std::string out, line;
    std::istringstream words(text);
    std::string word;
    while (words >> word) {
        // With a limit of 5, "ab cde" needs 2 + 1 + 3 = 6 and breaks. A word longer than the limit
        // stays whole on its own line.
        if (!line.empty() && letters(line) + 1 + letters(word) > lettersPerLine) {
            out += (out.empty() ? "" : "\n") + line;
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
    }
    if (!line.empty()) out += (out.empty() ? "" : "\n") + line;
    return out;
}

}  // namespace qb::soccer
