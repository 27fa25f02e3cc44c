/*
 * Implements the buffer's bulk and multi-byte access around one position shared by reads and
 * writes. Reads call need first, so a read that is too long throws before the position moves.
 * Writes go through put, which overwrites at the position and grows the buffer only when the data
 * runs past its end. Floats and doubles travel as the bit patterns of integers of the same size,
 * so they follow the byte order too.
 */
#include "platform/ByteArray.h"

#include <cstring>

#include "platform/Encoding.h"

namespace rt {

void ByteArray::setLength(size_t n) {
    data_.resize(n);
    // Shrinking pulls the position back to the new end; growing adds zero bytes and leaves it
    // where it was.
    if (pos_ > n) pos_ = n;
}

uint64_t ByteArray::readUnsigned(size_t n) {
    need(n);
    const uint8_t* p = data_.data() + pos_;
    uint64_t v = 0;
    if (endian_ == Endian::Little) {
        // Starts at the last byte, the most significant one in little-endian order: the bytes 34
        // 12 give 0x12 and then 0x1234.
        for (size_t i = n; i-- > 0;) v = (v << 8) | p[i];
    } else {
        for (size_t i = 0; i < n; ++i) v = (v << 8) | p[i];
    }
    pos_ += n;
    return v;
}

void ByteArray::writeUnsigned(uint64_t v, size_t n) {
    uint8_t buf[8];
    for (size_t i = 0; i < n; ++i) {
        // The shift takes the lowest byte first and the index decides where it lands: 0x1234 in
        // two bytes becomes 34 12 in little-endian order and 12 34 in big-endian. The buffer
        // limits n to 8.
        size_t idx = endian_ == Endian::Little ? i : n - 1 - i;
        buf[idx] = static_cast<uint8_t>(v >> (8 * i));
    }
    put(buf, n);
}

void ByteArray::put(const uint8_t* p, size_t n) {
    // An empty write changes nothing, even when the position lies past the end.
    if (n == 0) return;
    if (pos_ + n > data_.size()) {
        // The source may lie inside this buffer (writeBytes of itself): growing would free it.
        const uint8_t* begin = data_.data();
        if (p >= begin && p < begin + data_.size()) {
            std::vector<uint8_t> copy(p, p + n);
            data_.resize(pos_ + n);
            std::memcpy(data_.data() + pos_, copy.data(), n);
            pos_ += n;
            return;
        }
        // The position may already be past the end, and the gap is then filled with zeros: writing
        // 2 bytes at position 10 of a 4-byte buffer gives length 12, with bytes 4 to 9 zero.
        data_.resize(pos_ + n);
    }
    // The source may overlap the target inside this same buffer, which memcpy does not allow.
    std::memmove(data_.data() + pos_, p, n);
    pos_ += n;
}

void ByteArray::throwEof() { throw EofError(); }

float ByteArray::readFloat() {
    uint32_t u = readUnsignedInt();
    float f;
    std::memcpy(&f, &u, 4);
    return f;
}

double ByteArray::readDouble() {
    uint64_t u = readUnsigned(8);
    double d;
    std::memcpy(&d, &u, 8);
    return d;
}

std::vector<uint8_t> ByteArray::readBytes(size_t n) {
    need(n);
    std::vector<uint8_t> out(data_.begin() + static_cast<std::ptrdiff_t>(pos_),
                             data_.begin() + static_cast<std::ptrdiff_t>(pos_ + n));
    pos_ += n;
    return out;
}

void ByteArray::readBytesInto(ByteArray& dst, size_t offset, size_t n) {
    need(n);
    // The target grows only when the range does not fit, and its own position is left alone.
    if (dst.data_.size() < offset + n) dst.data_.resize(offset + n);
    std::memcpy(dst.data_.data() + offset, data_.data() + pos_, n);
    pos_ += n;
}

std::string ByteArray::readUTFBytes(size_t n) {
    need(n);
    std::string s(reinterpret_cast<const char*>(data_.data() + pos_), n);
    pos_ += n;
    // A text stops at its first NUL byte, as the runtime's reader does.
    auto z = s.find('\0');
    // The position has already moved by the full n, so a padded field is consumed whole: the 4
    // bytes a, b, NUL, c return "ab" and advance by 4.
    if (z != std::string::npos) s.resize(z);
    return s;
}

std::string ByteArray::readMultiByte(size_t n, std::string_view charset) {
    need(n);
    std::string_view raw(reinterpret_cast<const char*>(data_.data() + pos_), n);
    pos_ += n;
    return encoding::toUtf8(raw, charset);
}

void ByteArray::writeByte(int v) {
    uint8_t b = static_cast<uint8_t>(v);
    put(&b, 1);
}
// The cast keeps the low 16 bits, so -1 is written as FF FF.
void ByteArray::writeShort(int v) { writeUnsigned(static_cast<uint16_t>(v), 2); }
void ByteArray::writeUnsignedInt(uint32_t v) { writeUnsigned(v, 4); }
void ByteArray::writeFloat(float v) {
    uint32_t u;
    std::memcpy(&u, &v, 4);
    writeUnsigned(u, 4);
}
void ByteArray::writeDouble(double v) {
    uint64_t u;
    std::memcpy(&u, &v, 8);
    writeUnsigned(u, 8);
}
void ByteArray::writeBytes(const uint8_t* p, size_t n) { put(p, n); }
void ByteArray::writeBytes(const ByteArray& src, size_t offset, size_t n) {
    if (offset >= src.length()) return;
    size_t avail = src.length() - offset;
    // A count of 0 means everything from the offset on, and a larger count is cut to what exists:
    // from 10 bytes at offset 4, both 0 and 20 write 6 bytes.
    if (n == 0 || n > avail) n = avail;
    put(src.data() + offset, n);
}
void ByteArray::writeUTFBytes(std::string_view s) {
    put(reinterpret_cast<const uint8_t*>(s.data()), s.size());
}
size_t ByteArray::writeMultiByte(std::string_view utf8, std::string_view charset) {
    std::string enc = encoding::fromUtf8(utf8, charset);
    put(reinterpret_cast<const uint8_t*>(enc.data()), enc.size());
    return enc.size();
}

}  // namespace rt
