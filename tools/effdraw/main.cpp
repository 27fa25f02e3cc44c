// effdraw: draws simple sample frames for an effect: a ring that grows frame by frame in a colour
// of the effect's own name, with one dot per frame number along the top edge. With the style
// "figure" every frame is a standing figure instead (head, shoulders, a robe widening to the feet)
// in a colour of its own, for files whose frames are pictures of different people.
//
//   effdraw OUTDIR NAME FRAMES WIDTH HEIGHT [ring|figure]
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
// A clear colour of its own for each frame: hues a golden angle apart, fairly light and saturated.
uint32_t figureColour(int frame) {
    const double hue = std::fmod(frame * 0.618034, 1.0) * 6, s = 0.5, v = 0.85;
    const int sector = static_cast<int>(hue) % 6;
    const double part = hue - std::floor(hue);
    const double p = v * (1 - s), q = v * (1 - s * part), t = v * (1 - s * (1 - part));
    const double rgb[6][3] = {{v, t, p}, {q, v, p}, {p, v, t}, {p, q, v}, {t, p, v}, {v, p, q}};
    auto byte = [](double c) { return static_cast<uint32_t>(std::lround(c * 255)); };
    return (byte(rgb[sector][0]) << 24) | (byte(rgb[sector][1]) << 16) | (byte(rgb[sector][2]) << 8);
}

// A standing figure filling the frame's height: a round head, a robe from the shoulders widening to
// the feet, a darker outline. Inside means within the head's circle or the robe's trapezoid.
void drawFigure(rt::RgbaImage& img, uint32_t rgb) {
    const int w = img.width(), h = img.height();
    const double cx = (w - 1) / 2.0;
    const double headY = h * 0.17, headR = std::min(w * 0.13, h * 0.1);
    const double top = headY + headR * 0.9, bottom = h * 0.96;
    const double shoulder = w * 0.27, hem = w * 0.36;
    auto inside = [&](double x, double y) {
        if (std::hypot(x - cx, y - headY) <= headR) return true;
        if (y < top || y > bottom) return false;
        const double t = (y - top) / (bottom - top);
        // Rounded shoulders: the half width grows fast over the first tenth of the robe.
        const double half = t < 0.1 ? shoulder * std::sqrt(t / 0.1) : shoulder + (hem - shoulder) * (t - 0.1) / 0.9;
        return std::fabs(x - cx) <= half;
    };
    const uint32_t r = rgb >> 24, g = (rgb >> 16) & 0xFF, b = (rgb >> 8) & 0xFF;
    const uint32_t dark = ((r / 2) << 24) | ((g / 2) << 16) | ((b / 2) << 8) | 0xFF;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (!inside(x, y)) continue;
            const bool edge = !inside(x - 2, y) || !inside(x + 2, y) || !inside(x, y - 2) || !inside(x, y + 2);
            img.setPixel(x, y, edge ? dark : (rgb | 0xFF));
        }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 6 && argc != 7) {
        std::cerr << "usage: effdraw OUTDIR NAME FRAMES WIDTH HEIGHT [ring|figure]\n";
        return 2;
    }
    const std::string style = argc == 7 ? argv[6] : "ring";
    if (style != "ring" && style != "figure") {
        std::cerr << "effdraw: the style is ring or figure\n";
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
        if (style == "figure") {
            drawFigure(img, figureColour(f));
        } else {
            const double r = 2 + (maxR - 2) * (frames == 1 ? 1.0 : double(f) / (frames - 1));
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    double d = std::hypot(x - cx, y - cy);
                    if (std::fabs(d - r) < 1.5) img.setPixel(x, y, rgb | 0xFF);
                    else if (d < r) img.setPixel(x, y, rgb | 0x50);
                }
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
