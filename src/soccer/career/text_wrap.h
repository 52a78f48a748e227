#pragma once
// Breaks a text into lines of at most a number of letters, at spaces, for the
// labels of the career's cards, which show a line break but do not wrap.
#include <string>

namespace qb::soccer {

std::string wrapWords(const std::string& text, int lettersPerLine);

}  // namespace qb::soccer
