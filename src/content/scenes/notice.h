#pragma once
// A short message over everything, gone after a few seconds.
#include <string>

namespace qb {
class Engine;
}

namespace qb::content {
void addNotice(Engine& engine, const std::string& text);
}
