#pragma once
// PNG files of bitmaps (through SDL2_image). Errors are returned, never thrown.
#include <memory>
#include <string>

#include "platform/display/BitmapData.h"

namespace rt::png {

// Writes RGBA; false (and a message in `error`) when the file cannot be written.
bool write(const BitmapData& bmp, const std::string& path, std::string* error = nullptr);
// Reads a PNG file (or memory) into a transparent bitmap; null when it is missing or malformed.
std::shared_ptr<BitmapData> read(const std::string& path, std::string* error = nullptr);
std::shared_ptr<BitmapData> decode(const void* data, size_t size, std::string* error = nullptr);

}  // namespace rt::png
