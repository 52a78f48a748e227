#pragma once
// The game's log. Errors are our own faults; warnings are bad outside data.
// Debug lines print only when verbose is on. Tests count errors.
#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>

namespace qb::log {

enum class Level { Debug, Info, Warning, Error };

void write(Level level, std::string_view text);
void setVerbose(bool on);
bool verbose();

// A sink sees every line; tests install one to catch errors they do not expect.
using Sink = std::function<void(Level, std::string_view)>;
void setSink(Sink sink);

int errorCount();
void resetErrorCount();

template <class... A>
void debug(fmt::format_string<A...> f, A&&... a) {
    if (verbose()) write(Level::Debug, fmt::format(f, std::forward<A>(a)...));
}
template <class... A>
void info(fmt::format_string<A...> f, A&&... a) {
    write(Level::Info, fmt::format(f, std::forward<A>(a)...));
}
template <class... A>
void warning(fmt::format_string<A...> f, A&&... a) {
    write(Level::Warning, fmt::format(f, std::forward<A>(a)...));
}
template <class... A>
void error(fmt::format_string<A...> f, A&&... a) {
    write(Level::Error, fmt::format(f, std::forward<A>(a)...));
}

}  // namespace qb::log
