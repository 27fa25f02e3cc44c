/*
 * Measures texts in a given charset and moves them to and from their length-prefixed wire form.
 */
#include "utils/DataUtils.h"

#include "platform/Encoding.h"

namespace utils {

int DataUtils::getStringSize(std::string_view text, std::string_view charset) {
    if (text.empty()) return 0;
    rt::ByteArray scratch;
    return static_cast<int>(scratch.writeMultiByte(text, charset));
}

std::string_view DataUtils::wireText(std::string_view utf8) {
    return rt::encoding::truncateUtf8(utf8, MAX_TEXT_BYTES);
}

void DataUtils::writeText(rt::ByteArray& out, std::string_view text) {
    // The count must come from the cut text: 300 ASCII letters go out as count 255 and 255 bytes.
    const std::string_view t = wireText(text);
    out.writeByte(static_cast<int>(t.size()));
    out.writeUTFBytes(t);
}

std::string DataUtils::readText(rt::ByteArray& in) {
    const size_t n = in.readUnsignedByte();
    return in.readUTFBytes(n);
}

}  // namespace utils
