// effdraw: draws simple sample frames for an effect: a ring that grows frame by frame in a colour
// of the effect's own name, with one dot per frame number along the top edge.
//
//   effdraw OUTDIR NAME FRAMES WIDTH HEIGHT
//
// Writes OUTDIR/000.png, OUTDIR/001.png, ...
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "platform/image/RgbaImage.h"

namespace {
uint32_t colourOf(const std::string& name) {
    uint32_t h = 2166136261u;
    for (unsigned char c : name) h = (h ^ c) * 16777619u;
    // Keep each channel bright enough to be seen on dark and light backgrounds.
    uint32_t r = 64 + (h & 0xBF), g = 64 + ((h >> 8) & 0xBF), b = 64 + ((h >> 16) & 0xBF);
    return (r << 24) | (g << 16) | (b << 8);
}
}  // namespace

int main(int argc, char** argv) {
    if (argc != 6) {
        std::cerr << "usage: effdraw OUTDIR NAME FRAMES WIDTH HEIGHT\n";
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    const std::string name = argv[2];
    const int frames = std::atoi(argv[3]), w = std::atoi(argv[4]), h = std::atoi(argv[5]);
    if (frames < 1 || frames > 999 || w < 4 || h < 4 || w > 512 || h > 512) {
        std::cerr << "effdraw: frames 1-999, sizes 4-512\n";
        return 2;
    }
    std::filesystem::create_directories(dir);
    const uint32_t rgb = colourOf(name);
    const double cx = (w - 1) / 2.0, cy = (h - 1) / 2.0;
    const double maxR = std::min(w, h) / 2.0 - 1;
    for (int f = 0; f < frames; ++f) {
        rt::RgbaImage img(w, h);
        const double r = 2 + (maxR - 2) * (frames == 1 ? 1.0 : double(f) / (frames - 1));
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                double d = std::hypot(x - cx, y - cy);
                if (std::fabs(d - r) < 1.5) img.setPixel(x, y, rgb | 0xFF);
                else if (d < r) img.setPixel(x, y, rgb | 0x50);
            }
        for (int k = 0; k <= f && 2 * k < w; ++k) img.setPixel(2 * k, 0, 0xFFFFFFFF);
        char file[16];
        std::snprintf(file, sizeof file, "%03d.png", f);
        auto png = img.encodePng();
        std::ofstream out(dir / file, std::ios::binary);
        out.write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
        if (png.empty() || !out) {
            std::cerr << "effdraw: cannot write " << (dir / file) << "\n";
            return 1;
        }
    }
    return 0;
}
