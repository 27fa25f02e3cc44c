#pragma once
// AMF3 encoder. Each call of write() encodes one value with fresh reference tables (strings,
// objects, traits), as every value of a save file stands on its own. A node met again within the
// value (a shared or self-referencing array or object) is written as a reference.
#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/amf3/Value.h"

namespace rt::amf3 {

class EncodeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Writer {
public:
    // The bytes of one value. Throws EncodeError for what AMF3 cannot hold (a text or count beyond
    // 2^28 - 1, nesting deeper than kMaxDepth).
    static std::vector<uint8_t> encode(const Value& v);

    // Appends one value to bytes().
    void write(const Value& v);
    const std::vector<uint8_t>& bytes() const { return out_; }
    std::vector<uint8_t> take() { return std::move(out_); }

    static constexpr int kMaxDepth = 256;

    // The variable-length 29-bit unsigned integer (1 to 4 bytes).
    static void writeU29(std::vector<uint8_t>& out, uint32_t v);

private:
    void value(const Value& v, int depth);
    void stringBody(const std::string& s);  // UTF-8-vr: inline or reference
    void u29(uint32_t v) { writeU29(out_, v); }
    void doubleBE(double d);
    // True (and the reference written) when `node` was written before.
    bool reference(const void* node);

    std::vector<uint8_t> out_;
    std::map<std::string, uint32_t> strings_;
    std::map<const void*, uint32_t> objects_;
    uint32_t objectCount_ = 0;
    std::map<std::string, uint32_t> traits_;
};

}  // namespace rt::amf3
