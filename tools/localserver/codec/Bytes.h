#pragma once
// The local servers' own little-endian codec, written from the layout tables: a writer of bodies,
// a bounds-checked reader (a short body reads as zeros and marks the reader not ok) and the packet
// head of each mode (login: u8 command, s8 result, u32 size; game: u8, s8, u16 size).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace localserver::codec {

class Writer {
public:
    Writer& u8(uint32_t v);
    Writer& u16(uint32_t v);
    Writer& u32(uint32_t v);
    // A u8 byte count and the UTF-8 bytes, cut at the last whole character within 255 bytes.
    Writer& text(std::string_view utf8);
    const std::vector<uint8_t>& bytes() const { return bytes_; }

private:
    std::vector<uint8_t> bytes_;
};

class Reader {
public:
    Reader(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    uint32_t u8() { return take(1); }
    uint32_t u16() { return take(2); }
    uint32_t u32() { return take(4); }
    std::string text();
    // False once a read ran past the body.
    bool ok() const { return ok_; }
    size_t left() const { return size_ - pos_; }

private:
    uint32_t take(size_t n);
    const uint8_t* data_;
    size_t size_;
    size_t pos_ = 0;
    bool ok_ = true;
};

// The whole packet: head (size = head + body) and body.
std::vector<uint8_t> packet(bool loginMode, int command, const std::vector<uint8_t>& body, int result = 0);
// The UTF-8 text cut at the last whole character within `limit` bytes.
std::string_view cutUtf8(std::string_view text, size_t limit);

}  // namespace localserver::codec
