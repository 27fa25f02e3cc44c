/*
 * Builds and parses little-endian bodies: wider writes reduce to u8, and a failed read latches the
 * reader at its end.
 */
#include "codec/Bytes.h"

namespace localserver::codec {

Writer& Writer::u8(uint32_t v) {
    bytes_.push_back(static_cast<uint8_t>(v));
    return *this;
}
// Low byte first: u16(0x1234) appends 0x34, then 0x12.
Writer& Writer::u16(uint32_t v) { return u8(v).u8(v >> 8); }
Writer& Writer::u32(uint32_t v) { return u16(v).u16(v >> 16); }

Writer& Writer::text(std::string_view utf8) {
    const std::string_view cut = cutUtf8(utf8, 255);
    u8(static_cast<uint32_t>(cut.size()));
    bytes_.insert(bytes_.end(), cut.begin(), cut.end());
    return *this;
}

std::string_view cutUtf8(std::string_view text, size_t limit) {
    if (text.size() <= limit) return text;
    // With limit 255 and a three-byte character starting at 254, text[255] is a continuation byte,
    // so the cut moves back to 254.
    size_t end = limit;
    // Step back over continuation bytes to the start of the character that does not fit.
    while (end > 0 && (static_cast<uint8_t>(text[end]) & 0xC0) == 0x80) --end;
    return text.substr(0, end);
}

uint32_t Reader::take(size_t n) {
    // Comparing with the bytes left avoids an overflowing pos_ + n. After a failure later reads
    // give 0, so a handler can check ok() once, after its last read.
    if (!ok_ || size_ - pos_ < n) {
        ok_ = false;
        pos_ = size_;
        return 0;
    }
    uint32_t v = 0;
    for (size_t i = 0; i < n; ++i) v |= uint32_t{data_[pos_ + i]} << (8 * i);
    pos_ += n;
    return v;
}

std::string Reader::text() {
    const size_t n = u8();
    if (!ok_ || left() < n) {
        ok_ = false;
        pos_ = size_;
        return {};
    }
    std::string s(reinterpret_cast<const char*>(data_ + pos_), n);
    pos_ += n;
    return s;
}

std::vector<uint8_t> packet(bool loginMode, int command, const std::vector<uint8_t>& body, int result) {
    Writer w;
    // The size includes the head: a 10-byte body gives 14 in game mode and 16 in login mode.
    const size_t total = (loginMode ? 6 : 4) + body.size();
    w.u8(static_cast<uint32_t>(command)).u8(static_cast<uint32_t>(result));
    if (loginMode) w.u32(static_cast<uint32_t>(total));
    else w.u16(static_cast<uint32_t>(total));
    std::vector<uint8_t> out = w.bytes();
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

}  // namespace localserver::codec
