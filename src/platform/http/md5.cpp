/*
 * Hashes bytes with OpenSSL's MD5 and spells the digest as hexadecimal; the device hash cuts a
 * window from two such digests laid end to end.
 */
#include "platform/http/md5.h"

#include <openssl/evp.h>

#include <algorithm>
#include <string>

namespace qb {

std::string md5Hex(std::string_view bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int n = 0;
    EVP_Digest(bytes.data(), bytes.size(), digest, &n, EVP_md5(), nullptr);
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    for (unsigned i = 0; i < n; ++i) {
        out += kHex[digest[i] >> 4];
        out += kHex[digest[i] & 15];
    }
    return out;
}

std::string deviceHash(std::string_view s, int window) {
    std::string reversed(s.rbegin(), s.rend());
    std::string both = md5Hex(s) + md5Hex(reversed);
    // The joined text has 64 characters, so a start of at most 32 leaves a full 32.
    int start = std::clamp(window, 0, 32);
    return both.substr(static_cast<size_t>(start), 32);
}

}  // namespace qb
