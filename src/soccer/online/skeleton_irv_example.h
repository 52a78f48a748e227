#pragma once
// The connectivity component: keeps the connection checker's last state in the
// stored "netStatus_", which every online action consults.
#include <string>

#include "platform/core/component.h"

namespace qb::soccer {

class SkeletonIRVExample : public ComponentOf<SkeletonIRVExample> {
public:
    std::string netStatus;
    void onFirstFrame() override;
    void netStatusChanged(const std::string& status);
};

}  // namespace qb::soccer
