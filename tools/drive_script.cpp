#include "drive_script.h"

namespace qb::drive {

bool splitLine(const std::string& text, Step& out) {
    out.words.clear();
    out.quoted.clear();
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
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
    std::string line;
    int n = 0;
    while (std::getline(in, line)) {
        ++n;
        Step s;
        s.line = n;
        if (!splitLine(line, s)) {
            error = "line " + std::to_string(n) + ": a quote is not closed";
            return {};
        }
        if (!s.words.empty()) steps.push_back(std::move(s));
    }
    return steps;
}

}  // namespace qb::drive
