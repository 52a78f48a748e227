#pragma once
// Length-limited frames on a byte stream: four bytes of little-endian length,
// then the payload.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace qb::net {

// Collects bytes and hands out whole payloads. Once it has seen a length over
// the limit it stays broken: the stream cannot be trusted after that.
class FrameReader {
public:
    explicit FrameReader(std::size_t maxPayload) : max_(maxPayload) {}
    void feed(const char* data, std::size_t n) { buffer_.append(data, n); }
    // The next payload, if one is complete. Sets broken() on an oversized length.
    bool next(std::string& payload);
    bool broken() const { return broken_; }
    std::size_t buffered() const { return buffer_.size() - read_; }

private:
    std::string buffer_;
    std::size_t read_ = 0;
    std::size_t max_;
    bool broken_ = false;
};

std::string frame(std::string_view payload);

}  // namespace qb::net
