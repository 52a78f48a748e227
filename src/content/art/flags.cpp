#include "content/art/flags.h"

#include <algorithm>
#include <map>
#include <string_view>

#include "content/art/palette.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/render/canvas.h"
#include "platform/render/png_file.h"

namespace qb::art {
namespace {

// The flag pictures of the Debian package iso-flags-png-320x240, by ISO code.
constexpr const char* kFlagFolder = "/usr/share/iso-flags-png-320x240/";

// The sporting codes of the tournament and league countries and the ISO codes
// of their flags. Nigeria goes by both of its codes.
struct Country {
    std::string_view ioc;
    std::string_view iso;
};
constexpr Country kCountries[] = {
    {"TUR", "tr"}, {"BRA", "br"},        {"ARG", "ar"}, {"GER", "de"}, {"FRA", "fr"}, {"ITA", "it"},
    {"ESP", "es"}, {"NED", "nl"},        {"BEL", "be"}, {"SWE", "se"}, {"DEN", "dk"}, {"SUI", "ch"},
    {"JPN", "jp"}, {"NGA", "ng"},        {"USA", "us"}, {"GRE", "gr"}, {"AUS", "au"}, {"AUT", "at"},
    {"CMR", "cm"}, {"CAN", "ca"},        {"CHI", "cl"}, {"CHN", "cn"}, {"COL", "co"}, {"CRC", "cr"},
    {"CRO", "hr"}, {"CZE", "cz"},        {"ECU", "ec"}, {"EGY", "eg"}, {"ENG", "gb"}, {"GHA", "gh"},
    {"IRI", "ir"}, {"CIV", "ci"},        {"MEX", "mx"}, {"MAR", "ma"}, {"NZL", "nz"}, {"NGR", "ng"},
    {"NOR", "no"}, {"PAR", "py"},        {"PER", "pe"}, {"POL", "pl"}, {"POR", "pt"}, {"QAT", "qa"},
    {"KSA", "sa"}, {"SCO", "_scotland"}, {"SEN", "sn"}, {"SRB", "rs"}, {"KOR", "kr"}, {"TUN", "tn"},
    {"URU", "uy"},
};

const Country* countryOf(std::string_view ioc) {
    auto it = std::find_if(std::begin(kCountries), std::end(kCountries),
                           [&](const Country& c) { return c.ioc == ioc; });
    return it == std::end(kCountries) ? nullptr : it;
}

// The cloth as the package draws it, or none when the package is missing.
ImagePtr clothOf(const Country* c) {
    if (!c) return nullptr;
    std::string path = std::string(kFlagFolder) + std::string(c->iso) + ".png";
    try {
        return loadPng(path);
    } catch (const std::exception& e) {
        log::warning("no flag picture: {}", e.what());
        return nullptr;
    }
}

struct FlagCache {
    std::map<std::string, ImagePtr> images;
};

}  // namespace

bool hasCountryFlag(const std::string& ioc) { return countryOf(ioc) != nullptr; }

ImagePtr countryFlag(const std::string& ioc, int width) {
    auto& slot = Engine::current().shared<FlagCache>().images[ioc + "/" + std::to_string(width)];
    if (slot) return slot;
    int height = width * 2 / 3;
    int border = std::max(2, width / 40);
    Canvas c(width, height);
    float w = static_cast<float>(width - 2 * border), h = static_cast<float>(height - 2 * border);
    float inset = static_cast<float>(border);
    if (ImagePtr cloth = clothOf(countryOf(ioc))) {
        c.drawImage(*cloth, inset, inset, w, h);
    } else {
        c.rect(inset, inset, w, h);
        c.fill(Color::hex(0x9AA3AE));
    }
    // A soft sheen across the cloth, and the house style's ink border.
    c.rect(inset, inset, w, h);
    c.fillLinear({inset, inset}, {inset + w, inset + h},
                 {{0, Color(1, 1, 1, 0.18f)}, {0.45f, Color(1, 1, 1, 0)}, {1, Color(0, 0, 0, 0.12f)}});
    c.rect(border / 2.0f, border / 2.0f, static_cast<float>(width - border),
           static_cast<float>(height - border));
    c.stroke(kInk, static_cast<float>(border));
    slot = c.makeImage();
    return slot;
}

}  // namespace qb::art
