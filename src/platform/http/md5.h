#pragma once
// MD5 digests as lower-case hexadecimal text, and the device hash made from them.
#include <string>
#include <string_view>

namespace qb {

// 32 lower-case hexadecimal characters, two per digest byte in digest order.
std::string md5Hex(std::string_view bytes);
// The digest of `s` joined to the digest of `s` reversed; the 32 characters of
// that from `window` on (0 to 32; both sides of the service use the same).
std::string deviceHash(std::string_view s, int window);

}  // namespace qb
