#pragma once
// A growable byte buffer with a read/write position, little-endian by default.
// Reading past the end throws rt::EofError; nothing ever reads out of bounds.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

class EofError : public std::runtime_error {
public:
    EofError() : std::runtime_error("end of byte array") {}
};

enum class Endian { Little, Big };

class ByteArray {
public:
    ByteArray() = default;
    explicit ByteArray(std::vector<uint8_t> bytes) : data_(std::move(bytes)) {}
    ByteArray(const uint8_t* p, size_t n) : data_(p, p + n) {}

    size_t length() const { return data_.size(); }
    void setLength(size_t n);
    size_t position() const { return pos_; }
    void setPosition(size_t p) { pos_ = p; }
    size_t bytesAvailable() const { return pos_ < data_.size() ? data_.size() - pos_ : 0; }
    Endian endian() const { return endian_; }
    void setEndian(Endian e) { endian_ = e; }
    void clear() { data_.clear(); pos_ = 0; }

    const std::vector<uint8_t>& bytes() const { return data_; }
    std::vector<uint8_t>& bytes() { return data_; }
    const uint8_t* data() const { return data_.data(); }

    // The fixed-width readers are inline: message and table decoding call them in tight loops.
    uint8_t readUnsignedByte() {
        need(1);
        return data_[pos_++];
    }
    int8_t readByte() { return static_cast<int8_t>(readUnsignedByte()); }
    bool readBoolean() { return readUnsignedByte() != 0; }
    uint16_t readUnsignedShort() {
        need(2);
        const uint8_t* p = data_.data() + pos_;
        pos_ += 2;
        return endian_ == Endian::Little ? static_cast<uint16_t>(p[0] | (p[1] << 8))
                                         : static_cast<uint16_t>((p[0] << 8) | p[1]);
    }
    int16_t readShort() { return static_cast<int16_t>(readUnsignedShort()); }
    uint32_t readUnsignedInt() {
        need(4);
        const uint8_t* p = data_.data() + pos_;
        pos_ += 4;
        if (endian_ == Endian::Little)
            return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
                   (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
        return (static_cast<uint32_t>(p[0]) << 24) | (static_cast<uint32_t>(p[1]) << 16) |
               (static_cast<uint32_t>(p[2]) << 8) | static_cast<uint32_t>(p[3]);
    }
    int32_t readInt() { return static_cast<int32_t>(readUnsignedInt()); }
    float readFloat();
    double readDouble();
    // Raw bytes: `n` bytes from the position (throws EofError when fewer remain).
    std::vector<uint8_t> readBytes(size_t n);
    void readBytesInto(ByteArray& dst, size_t offset, size_t n);
    std::string readUTFBytes(size_t n);
    // Text of `n` bytes in the given character set ("utf-8", "gb2312"), returned as UTF-8.
    std::string readMultiByte(size_t n, std::string_view charset);

    void writeByte(int v);
    void writeBoolean(bool v) { writeByte(v ? 1 : 0); }
    void writeShort(int v);
    void writeUnsignedInt(uint32_t v);
    void writeInt(int32_t v) { writeUnsignedInt(static_cast<uint32_t>(v)); }
    void writeFloat(float v);
    void writeDouble(double v);
    void writeBytes(const uint8_t* p, size_t n);
    void writeBytes(const std::vector<uint8_t>& v) { writeBytes(v.data(), v.size()); }
    void writeBytes(const ByteArray& src, size_t offset = 0, size_t n = 0);
    void writeUTFBytes(std::string_view utf8);
    // Writes UTF-8 text converted to `charset`; returns the number of bytes written.
    size_t writeMultiByte(std::string_view utf8, std::string_view charset);

private:
    void need(size_t n) const {
        if (n > bytesAvailable()) throwEof();
    }
    [[noreturn]] static void throwEof();
    void put(const uint8_t* p, size_t n);
    uint64_t readUnsigned(size_t n);
    void writeUnsigned(uint64_t v, size_t n);

    std::vector<uint8_t> data_;
    size_t pos_ = 0;
    Endian endian_ = Endian::Little;
};

}  // namespace rt
