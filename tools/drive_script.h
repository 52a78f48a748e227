#pragma once
// The steps of a drive script: one per line, words split at blanks, with
// double quotes around words that hold blanks. "#" starts a comment. The lines
// between "repeat N" and "end" run N times.
#include <istream>
#include <string>
#include <vector>

namespace qb::drive {

struct Step {
    int line = 0;
    std::vector<std::string> words;  // words[0] is the step's name
    std::vector<bool> quoted;        // whether each word was in quotes
};

// Splits one line; returns false when a quote is not closed.
bool splitLine(const std::string& text, Step& out);
std::vector<Step> readScript(std::istream& in, std::string& error);

}  // namespace qb::drive
