#pragma once
// Text encodings: UTF-8 and the Chinese GB2312 family (read and written as GB18030, its superset).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace rt::encoding {

// Converts bytes in `charset` ("utf-8", "gb2312", "gbk", "gb18030") to UTF-8. Undecodable
// sequences become U+FFFD; the conversion never fails.
std::string toUtf8(std::string_view bytes, std::string_view charset);
// Converts UTF-8 text to `charset`; characters the charset lacks are dropped.
std::string fromUtf8(std::string_view utf8, std::string_view charset);
// Number of bytes `utf8` takes in `charset`.
size_t byteCount(std::string_view utf8, std::string_view charset);
// The longest prefix of `utf8` that is at most `maxBytes` long and ends on a whole character.
std::string_view truncateUtf8(std::string_view utf8, size_t maxBytes);
// True when `s` is well-formed UTF-8.
bool isValidUtf8(std::string_view s);
// Appends the UTF-8 bytes of one code point.
void appendUtf8(std::string& out, uint32_t codePoint);
// Drops a leading UTF-8 byte-order mark.
std::string_view stripBom(std::string_view s);

}  // namespace rt::encoding
