#pragma once
// The connection checker: probes the configured web service, and only it, once
// every few real seconds and reports each change of its state by name:
// "PendingVerification" before the first answer, "NetVerified" when the service
// answers as itself, "Mismatch" when something else answers, "Error" when it
// answers with a failure, "Offline" when it cannot be reached.
#include <functional>
#include <string>

#include "platform/core/component.h"
#include "platform/http/http.h"

namespace qb {

class ConnectionChecker : public ComponentOf<ConnectionChecker> {
public:
    static constexpr double kProbeSeconds = 2;
    static constexpr const char* kProbePath = "/games/Quarnball/export/ping";

    // The listener hears every change of state.
    void onStateChanged(std::function<void(const std::string&)> listener) { listener_ = std::move(listener); }
    const std::string& state() const { return state_; }

    void onFirstFrame() override;
    void onFrame() override;

private:
    void report(const std::string& s);
    std::function<void(const std::string&)> listener_;
    std::string state_;
    HttpHandle probe_;
    double nextProbe_ = 0;
};

}  // namespace qb
