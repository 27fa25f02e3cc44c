/*
 * Walks a PNG's chunk list without decoding any pixels; each refusal goes through refuse, which
 * stores the reason and returns none.
 */
#include "platform/image/PngCheck.h"

#include <cstring>

namespace rt {
namespace {
const uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};

uint32_t be32(const uint8_t* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

std::optional<PngHeader> refuse(std::string* error, const char* why) {
    if (error) *error = why;
    return std::nullopt;
}
}  // namespace

std::optional<PngHeader> checkPng(const uint8_t* data, size_t size, std::string* error) {
    // Signature, then IHDR: length 13, "IHDR", width, height (big-endian), five more bytes, CRC.
    if (!data || size < 33 || std::memcmp(data, kSignature, 8) != 0) return refuse(error, "not a PNG");
    if (be32(data + 8) != 13 || std::memcmp(data + 12, "IHDR", 4) != 0) return refuse(error, "no PNG header");
    PngHeader header{be32(data + 16), be32(data + 20)};
    size_t pos = 8;
    bool sawData = false;
    // A chunk takes 12 bytes besides its data: length, type and CRC. This condition also keeps
    // size - pos - 12 below from wrapping. CRC values are not compared.
    while (pos + 12 <= size) {
        const uint32_t length = be32(data + pos);
        if (length > size - pos - 12) return refuse(error, "damaged PNG");
        const uint8_t* type = data + pos + 4;
        pos += 12 + size_t(length);
        if (std::memcmp(type, "IDAT", 4) == 0) sawData = true;
        // The walk ends at the first IEND, so bytes after it are ignored; without an earlier IDAT
        // the picture is refused.
        if (std::memcmp(type, "IEND", 4) == 0) {
            if (!sawData) break;
            return header;
        }
    }
    return refuse(error, "damaged PNG");
}

}  // namespace rt
