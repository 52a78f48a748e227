#pragma once
// This device's own addresses on its local networks, as others there reach it.
#include <string>
#include <vector>

namespace qb::net {
// IPv4 addresses of the interfaces that are up, loopback left out.
std::vector<std::string> localAddresses();
}  // namespace qb::net
