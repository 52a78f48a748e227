/*
 * Counts, filters and routes log lines with state shared by the whole process: a line goes to the
 * installed sink, or to stderr when there is none.
 */
#include "platform/core/log.h"

#include <cstdio>

namespace qb::log {
namespace {
bool gVerbose = false;
int gErrors = 0;
Sink gSink;
}  // namespace

void write(Level level, std::string_view text) {
    // Counting comes before routing, so an installed sink cannot hide errors from errorCount.
    if (level == Level::Error) ++gErrors;
    if (level == Level::Debug && !gVerbose) return;
    if (gSink) {
        gSink(level, text);
        return;
    }
    static constexpr const char* kPrefix[] = {"debug", "info", "warning", "error"};
    std::fprintf(stderr, "[%s] %.*s\n", kPrefix[static_cast<int>(level)], static_cast<int>(text.size()),
                 text.data());
}

void setVerbose(bool on) { gVerbose = on; }
bool verbose() { return gVerbose; }
void setSink(Sink sink) { gSink = std::move(sink); }
int errorCount() { return gErrors; }
void resetErrorCount() { gErrors = 0; }

}  // namespace qb::log
