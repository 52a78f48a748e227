/*
 * Serves settings from memory and records what differs from the backend. A change goes into
 * values_ at once and is noted in changed_ or erased_, where a key is in at most one of the two.
 * commit() hands both over with the wipe flag and forgets them only on success. The float array
 * functions sit on top and use the ordinary text calls.
 */
#include "platform/settings/settings.h"

#include <cstring>

#include "platform/core/log.h"

namespace qb {

Settings::Settings() = default;
Settings::Settings(std::unique_ptr<SettingsBackend> backend) : backend_(std::move(backend)) {
    if (backend_) values_ = backend_->load();
}
Settings::~Settings() = default;

std::optional<SettingValue> Settings::value(std::string_view key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

bool Settings::hasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

int Settings::getInt(std::string_view key, int fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (auto* v = std::get_if<int>(&it->second)) return *v;
    return fallback;
}

float Settings::getFloat(std::string_view key, float fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (auto* v = std::get_if<float>(&it->second)) return *v;
    return fallback;
}

std::string Settings::getString(std::string_view key, std::string_view fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::string(fallback);
    if (auto* v = std::get_if<std::string>(&it->second)) return *v;
    return std::string(fallback);
}

void Settings::set(std::string_view key, SettingValue v) {
    std::string k(key);
    // Copied here because the last line moves from v.
    values_[k] = v;
    // A new value cancels a pending removal of the same key.
    erased_.erase(k);
    changed_[k] = std::move(v);
}
void Settings::setInt(std::string_view key, int v) { set(key, v); }
void Settings::setFloat(std::string_view key, float v) { set(key, v); }
void Settings::setString(std::string_view key, std::string_view v) { set(key, std::string(v)); }

void Settings::deleteKey(std::string_view key) {
    std::string k(key);
    values_.erase(k);
    changed_.erase(k);
    // Noted even when the key is not in memory, so the call still leaves something to commit.
    erased_.insert(k);
}

void Settings::deleteAll() {
    values_.clear();
    // The wipe covers what was pending. Keys set afterwards enter changed_ again and outlive it,
    // because the backend wipes first.
    changed_.clear();
    erased_.clear();
    wipe_ = true;
}

bool Settings::commit() {
    if (!hasPendingChanges()) return true;
    // With no backend the changes are only forgotten; the values stay readable in memory.
    if (!backend_) {
        changed_.clear();
        erased_.clear();
        wipe_ = false;
        return true;
    }
    if (!backend_->commit(changed_, erased_, wipe_)) {
        // The count rises at each failure but the listener hears only the first in a row. Three
        // failures and then a success give one call with true, one with false, and a count back at
        // 0.
        if (failedCommits_++ == 0 && troubleListener_) troubleListener_(true);
        return false;
    }
    if (failedCommits_ > 0 && troubleListener_) troubleListener_(false);
    failedCommits_ = 0;
    changed_.clear();
    erased_.clear();
    wipe_ = false;
    return true;
}

std::vector<std::string> Settings::keys() const {
    std::vector<std::string> out;
    for (auto& [k, v] : values_) out.push_back(k);
    return out;
}

namespace float_array {
namespace {
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr unsigned char kFloatType = 0;  // the array type code of a float array

int decodeChar(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}
}  // namespace

// An empty array is the type byte alone and gives "AA==". The array {1.0f} is the bytes 00 00 00
// 80 3F and gives "AAAAgD8=".
std::string encode(const std::vector<float>& values) {
    std::string bytes;
    bytes.push_back(static_cast<char>(kFloatType));
    for (float f : values) {
        std::uint32_t u;
        std::memcpy(&u, &f, 4);
        // Shifting puts the low byte first whatever the byte order of the machine.
        for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<char>((u >> (8 * i)) & 0xFF));
    }
    std::string out;
    for (size_t i = 0; i < bytes.size(); i += 3) {
        std::uint32_t n = static_cast<unsigned char>(bytes[i]) << 16;
        if (i + 1 < bytes.size()) n |= static_cast<unsigned char>(bytes[i + 1]) << 8;
        if (i + 2 < bytes.size()) n |= static_cast<unsigned char>(bytes[i + 2]);
        out.push_back(kAlphabet[(n >> 18) & 63]);
        out.push_back(kAlphabet[(n >> 12) & 63]);
        // A last group of one or two bytes is filled up with '=' to four characters.
        out.push_back(i + 1 < bytes.size() ? kAlphabet[(n >> 6) & 63] : '=');
        out.push_back(i + 2 < bytes.size() ? kAlphabet[n & 63] : '=');
    }
    return out;
}

namespace {
// The raw bytes of a Base64 text; empty when it holds a character outside the alphabet.
std::string rawBytes(std::string_view text) {
    std::string bytes;
    std::uint32_t acc = 0;
    int bits = 0;
    for (char c : text) {
        if (c == '=') break;
        int v = decodeChar(c);
        if (v < 0) return {};
        // Older bits fall off the top of acc unused: at most six wait for the next character, and
        // the rest have already been written out.
        acc = (acc << 6) | static_cast<std::uint32_t>(v);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            bytes.push_back(static_cast<char>((acc >> bits) & 0xFF));
        }
    }
    return bytes;
}
}  // namespace

std::optional<std::vector<float>> decode(std::string_view text) {
    std::string bytes = rawBytes(text);
    // One type byte and then whole floats: 1, 5 or 9 bytes pass, 4 or 6 do not. One byte alone is
    // an empty array, which is not the same as a failed decode.
    if (bytes.empty() || (bytes.size() - 1) % 4 != 0) return std::nullopt;
    if (static_cast<unsigned char>(bytes[0]) != kFloatType) return std::nullopt;
    std::vector<float> out;
    for (size_t i = 1; i + 3 < bytes.size(); i += 4) {
        std::uint32_t u = 0;
        for (int k = 0; k < 4; ++k)
            u |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i + k])) << (8 * k);
        float f;
        std::memcpy(&f, &u, 4);
        out.push_back(f);
    }
    return out;
}

std::vector<float> get(const Settings& settings, std::string_view key) {
    std::string text = settings.getString(key);
    // A missing key and a key of another type both end here, without a warning.
    if (text.empty()) return {};
    auto v = decode(text);
    if (v) return *v;
    // A stored text is outside data: a bad one is a warning, not our error.
    std::string bytes = rawBytes(text);
    // Decoded again only to choose the message: a fitting length with another type byte is some
    // other array, anything else is corrupt.
    if (!bytes.empty() && static_cast<unsigned char>(bytes[0]) != kFloatType && (bytes.size() - 1) % 4 == 0)
        log::warning("{} is not a Float array", key);
    else
        log::warning("Corrupt preference file for {}", key);
    return {};
}

void set(Settings& settings, std::string_view key, const std::vector<float>& values) {
    settings.setString(key, encode(values));
}

}  // namespace float_array
}  // namespace qb
