#pragma once
// The flags of the tournament countries, from the packaged flag pictures,
// with a thin ink border in the house style.
#include <string>

#include "platform/render/image.h"

namespace qb::art {

// The flag of an IOC country code; a plain grey cloth for a code it does not know.
ImagePtr countryFlag(const std::string& ioc, int width = 150);
// Whether `countryFlag` knows the code.
bool hasCountryFlag(const std::string& ioc);

}  // namespace qb::art
