#pragma once
// A plain picture: width x height pixels of 8-bit R, G, B, A (straight alpha), rows top to bottom.
// PNG bytes from outside are decoded only after their header passed the size caps.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace rt {

class RgbaImage {
public:
    RgbaImage() = default;
    // A picture of the given size, every pixel `rgba` (0xRRGGBBAA).
    RgbaImage(int width, int height, uint32_t rgba = 0);

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ == 0 || height_ == 0; }
    const std::vector<uint8_t>& pixels() const { return pixels_; }
    std::vector<uint8_t>& pixels() { return pixels_; }
    // 0xRRGGBBAA; 0 outside the picture.
    uint32_t getPixel(int x, int y) const;
    void setPixel(int x, int y, uint32_t rgba);
    // A copy drawn flipped left to right.
    RgbaImage flippedHorizontally() const;
    bool operator==(const RgbaImage& o) const = default;

    struct Limits {
        int maxSide = 4096;
        size_t maxPixels = size_t(4096) * 4096;
    };
    // Decodes PNG bytes; none (with the reason in `error`) when they are not a PNG, are damaged or
    // declare a picture beyond `limits`.
    static std::optional<RgbaImage> decodePng(const uint8_t* data, size_t size, const Limits& limits,
                                              std::string* error = nullptr);
    static std::optional<RgbaImage> decodePng(const std::vector<uint8_t>& bytes, const Limits& limits,
                                              std::string* error = nullptr) {
        return decodePng(bytes.data(), bytes.size(), limits, error);
    }
    // The picture as PNG bytes (empty on failure).
    std::vector<uint8_t> encodePng() const;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<uint8_t> pixels_;
};

}  // namespace rt
