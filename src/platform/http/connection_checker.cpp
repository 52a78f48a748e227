/*
 * Runs a small state machine that turns the outcome of repeated web probes into a named state. At
 * most one probe is under way: onFrame judges a finished one, drops it, and may start the next in
 * the same frame. Every change goes through report, which passes over repeats, so the listener
 * hears transitions only.
 */
#include "platform/http/connection_checker.h"

#include "platform/core/engine.h"
#include "platform/http/json_answer.h"

namespace qb {

void ConnectionChecker::onFirstFrame() { report("PendingVerification"); }

void ConnectionChecker::report(const std::string& s) {
    if (s == state_) return;
    state_ = s;
    if (listener_) listener_(s);
}

void ConnectionChecker::onFrame() {
    Http* http = engine().findSystem<Http>();
    if (!http) return;
    if (probe_ && probe_->done()) {
        // Status 0 means no HTTP response came at all, as opposed to a failure the server itself
        // answered with.
        if (!probe_->error().empty() && probe_->status() == 0) {
            report("Offline");
        } else if (!probe_->error().empty()) {
            report("Error");
        } else {
            auto answer = json::parse(probe_->body());
            bool ours = answer && json::text(*answer, "service").value_or("") == "Quarnball";
            report(ours ? "NetVerified" : "Mismatch");
        }
        probe_.reset();
    }
    if (probe_ || time().realTime < nextProbe_) return;
    // Set before the address check, so an empty address is also looked at again only every two
    // seconds.
    nextProbe_ = time().realTime + kProbeSeconds;
    if (http->serviceAddress.empty()) {
        report("Offline");
        return;
    }
    probe_ = http->get(http->serviceAddress + kProbePath);
}

}  // namespace qb
