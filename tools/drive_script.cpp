/*
 * Turns script text into a flat list of steps: readScript takes a line at a time, splitLine cuts
 * it into words, and a repeat block is unrolled when its end is met, so whoever runs the steps
 * needs no loops. Each step keeps the number of its source line for messages.
 */
#include "drive_script.h"

#include <cstdlib>

namespace qb::drive {

bool splitLine(const std::string& text, Step& out) {
    out.words.clear();
    out.quoted.clear();
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
        // A # counts only where a word would begin: a#b stays one word.
        if (i >= text.size() || text[i] == '#') break;
        std::string word;
        bool quoted = text[i] == '"';
        if (quoted) {
            size_t end = text.find('"', i + 1);
            if (end == std::string::npos) return false;
            word = text.substr(i + 1, end - i - 1);
            i = end + 1;
        } else {
            size_t end = text.find_first_of(" \t", i);
            if (end == std::string::npos) end = text.size();
            word = text.substr(i, end - i);
            i = end;
        }
        out.words.push_back(word);
        out.quoted.push_back(quoted);
    }
    return true;
}

std::vector<Step> readScript(std::istream& in, std::string& error) {
    std::vector<Step> steps;
    struct Open {
        size_t first;  // the first step of the block
        int times;
        int line;
    };
    std::vector<Open> blocks;
    std::string line;
    int n = 0;
    auto bad = [&](int at, const std::string& why) {
        error = "line " + std::to_string(at) + ": " + why;
        return std::vector<Step>{};
    };
    while (std::getline(in, line)) {
        ++n;
        Step s;
        s.line = n;
        if (!splitLine(line, s)) return bad(n, "a quote is not closed");
        if (s.words.empty()) continue;
        if (s.words[0] == "repeat") {
            int times = 0;
            // atoi gives 0 for a word that is no number, so that is rejected along with 0 and
            // negatives.
            if (s.words.size() != 2 || (times = std::atoi(s.words[1].c_str())) < 1)
                return bad(n, "say how many times to repeat");
            blocks.push_back({steps.size(), times, n});
        } else if (s.words[0] == "end") {
            if (blocks.empty()) return bad(n, "end without repeat");
            Open b = blocks.back();
            blocks.pop_back();
            // Copies the body first, since a vector's own range may not be inserted into itself.
            // The steps already hold one pass, so the loop adds times - 1 more. Inner blocks are
            // unrolled before outer ones: repeat 2 around a and repeat 3 of b gives a b b b a b b
            // b.
            std::vector<Step> body(steps.begin() + static_cast<std::ptrdiff_t>(b.first), steps.end());
            for (int k = 1; k < b.times; ++k) steps.insert(steps.end(), body.begin(), body.end());
        } else {
            steps.push_back(std::move(s));
        }
    }
    if (!blocks.empty()) return bad(blocks.back().line, "repeat without end");
    return steps;
}

}  // namespace qb::drive
