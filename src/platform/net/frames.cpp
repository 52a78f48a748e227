/*
 * Turns a byte stream into payloads and back: frame() writes the length prefix that
 * FrameReader::next strips again.
 */
#include "platform/net/frames.h"

namespace qb::net {

bool FrameReader::next(std::string& payload) {
    if (broken_) return false;
    if (buffer_.size() - read_ < 4) return false;
    auto byte = [&](std::size_t k) {
        return static_cast<std::uint32_t>(static_cast<unsigned char>(buffer_[read_ + k]));
    };
    std::uint32_t length = byte(0) | byte(1) << 8 | byte(2) << 16 | byte(3) << 24;
    if (length > max_) {
        broken_ = true;
        return false;
    }
    // An incomplete payload consumes nothing, so the next call reads the same header again.
    if (buffer_.size() - read_ < 4 + length) return false;
    payload.assign(buffer_, read_ + 4, length);
    read_ += 4 + length;
    // Keep the buffer from growing without end on a long stream.
    if (read_ > 64 * 1024 || read_ == buffer_.size()) {
        buffer_.erase(0, read_);
        read_ = 0;
    }
    return true;
}

std::string frame(std::string_view payload) {
    std::string out;
    out.reserve(payload.size() + 4);
    auto n = static_cast<std::uint32_t>(payload.size());
    // Lowest byte first: a 300-byte payload (0x012C) gets the prefix 2C 01 00 00.
    for (int k = 0; k < 4; ++k) out.push_back(static_cast<char>((n >> (8 * k)) & 0xFF));
    out.append(payload);
    return out;
}

}  // namespace qb::net
