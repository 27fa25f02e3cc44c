#pragma once
// Byte lengths and the wire form of texts in message bodies.
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/ByteArray.h"

namespace utils {

class DataUtils {
public:
    // The largest text a u8 count can announce.
    static constexpr size_t MAX_TEXT_BYTES = 255;

    // Bytes `text` (UTF-8) takes in `charset` ("utf-8" or "gb2312"); 0 for the empty text.
    static int getStringSize(std::string_view text, std::string_view charset);
    // The text as it goes on the wire: cut at the last whole character within 255 UTF-8 bytes.
    static std::string_view wireText(std::string_view utf8);
    // Writes a u8 byte count and the UTF-8 bytes of wireText(text).
    static void writeText(rt::ByteArray& out, std::string_view text);
    // Reads a u8 byte count and that many UTF-8 bytes.
    static std::string readText(rt::ByteArray& in);
};

}  // namespace utils
