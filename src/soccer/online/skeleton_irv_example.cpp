/*
 * Passes the states reported by the ConnectionChecker on the same object into netStatus and the
 * stored "netStatus_".
 */
#include "soccer/online/skeleton_irv_example.h"

#include "platform/http/connection_checker.h"
#include "platform/settings/settings.h"

namespace qb::soccer {

void SkeletonIRVExample::onFirstFrame() {
    // Cleared before listening, so a state stored by an earlier run is not taken as current.
    settings().setString("netStatus_", "");
    if (auto* checker = object().get<ConnectionChecker>())
        checker->onStateChanged([this](const std::string& s) { netStatusChanged(s); });
}

void SkeletonIRVExample::netStatusChanged(const std::string& status) {
    netStatus = status;
    settings().setString("netStatus_", status);
}

}  // namespace qb::soccer
