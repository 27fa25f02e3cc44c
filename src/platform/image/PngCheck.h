#pragma once
// A look at a PNG's structure before it is decoded: the signature, the IHDR chunk with its size,
// every chunk inside the bytes given, at least one IDAT and a closing IEND. Pictures come from
// data files and patches; the decoder does not notice a chunk that runs past the end and can
// spin on it for a long time, so every decode checks this first.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace rt {

struct PngHeader {
    uint32_t width = 0;
    uint32_t height = 0;
};

// The picture's declared size, or none (with a reason in `error`) when the bytes are no sound PNG.
std::optional<PngHeader> checkPng(const uint8_t* data, size_t size, std::string* error = nullptr);

}  // namespace rt
