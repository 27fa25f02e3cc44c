#pragma once
// The effect file format (".eff"): data only, little-endian.
//
//   offset  size  field
//   0       4     magic "VEFF"
//   4       2     version, 1
//   6       2     child count n (at most MAX_FRAMES)
//   8       ...   n children, each:
//                   1  kind: 0 = empty child, 1 = bitmap
//                   bitmap only:
//                   2  x (signed), 2  y (signed): the picture's top-left corner from the origin
//                   4  PNG length m (at most MAX_PNG_BYTES)
//                   m  PNG bytes
//   nothing may follow the last child.
//
// Stored files are scrambled in their head: of the first HEAD_LENGTH bytes (all of a shorter
// file), every other byte from the first is mapped on its own value; later bytes are as written.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/swf/EffectMovie.h"

namespace model::swf {

class EffectFile {
public:
    static constexpr uint16_t VERSION = 1;
    static constexpr size_t HEAD_LENGTH = 64;
    static constexpr int MAX_FRAMES = 4096;
    static constexpr uint32_t MAX_PNG_BYTES = 8u << 20;
    static constexpr int MAX_FRAME_SIDE = 2048;
    // Decoded pixels over all frames of one file (4 bytes each).
    static constexpr size_t MAX_TOTAL_PIXELS = size_t(32) << 20;

    // The stored form of the head byte `b`, and back.
    static uint8_t scrambleByte(uint8_t b);
    static uint8_t unscrambleByte(uint8_t s);
    // In place, on a copy the caller owns.
    static void scramble(std::vector<uint8_t>& bytes);
    static void unscramble(std::vector<uint8_t>& bytes);

    // Reads unscrambled bytes; none (with the reason in `error`) for anything malformed.
    static std::shared_ptr<EffectMovie> read(const std::vector<uint8_t>& bytes, std::string* error = nullptr);

    // What the packer writes: the children with their PNG bytes (empty PNG: an empty child).
    struct Frame {
        std::vector<uint8_t> png;
        int16_t x = 0;
        int16_t y = 0;
    };
    // Unscrambled file bytes; throws std::invalid_argument past the format's limits.
    static std::vector<uint8_t> write(const std::vector<Frame>& frames);
};

}  // namespace model::swf
