// effpack: builds an effect file from PNG frames.
//
//   effpack [--plain] OUT.eff FRAME...
//
// FRAME is "picture.png" (placed at 0,0), "picture.png@X,Y" (top-left corner at X,Y from the
// origin) or "-" (an empty child). The file is written with its head scrambled unless --plain.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "model/swf/EffectFile.h"
#include "platform/image/RgbaImage.h"

using model::swf::EffectFile;

namespace {
int usage() {
    std::cerr << "usage: effpack [--plain] OUT.eff FRAME...   (FRAME: file.png[@x,y] or -)\n";
    return 2;
}

// The first number must stop right at the comma and the second at the end of the string, so "3;4"
// and "3,4px" are refused. Both values are range-checked as long before they are narrowed, and x
// and y stay untouched on failure: "-12,40" gives -12 and 40, while "40000,0" returns false.
bool parseOffset(const std::string& s, int16_t& x, int16_t& y) {
    size_t comma = s.find(',');
    if (comma == std::string::npos) return false;
    char* end = nullptr;
    long vx = std::strtol(s.c_str(), &end, 10);
    if (end != s.c_str() + comma) return false;
    long vy = std::strtol(s.c_str() + comma + 1, &end, 10);
    if (*end != '\0' || vx < -32768 || vx > 32767 || vy < -32768 || vy > 32767) return false;
    x = int16_t(vx);
    y = int16_t(vy);
    return true;
}
}  // namespace

int main(int argc, char** argv) {
    int i = 1;
    bool plain = false;
    if (i < argc && std::string(argv[i]) == "--plain") {
        plain = true;
        ++i;
    }
    if (argc - i < 2) return usage();
    const std::string outPath = argv[i++];
    std::vector<EffectFile::Frame> frames;
    for (; i < argc; ++i) {
        std::string arg = argv[i];
        EffectFile::Frame f;
        // For "-" the default frame is pushed as it is, with no PNG bytes, so the child keeps its
        // place in the order.
        if (arg != "-") {
            std::string file = arg;
            if (size_t at = arg.rfind('@'); at != std::string::npos) {
                file = arg.substr(0, at);
                if (!parseOffset(arg.substr(at + 1), f.x, f.y)) {
                    std::cerr << "effpack: bad offset in " << arg << "\n";
                    return 1;
                }
            }
            std::ifstream in(file, std::ios::binary);
            if (!in) {
                std::cerr << "effpack: cannot read " << file << "\n";
                return 1;
            }
            f.png.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
            std::string why;
            // Decoding is a check against the format's own limits. The pixels are dropped and the
            // PNG bytes go into the frame as they were read.
            if (!rt::RgbaImage::decodePng(f.png, {EffectFile::MAX_FRAME_SIDE, EffectFile::MAX_TOTAL_PIXELS}, &why)) {
                std::cerr << "effpack: " << file << ": " << why << "\n";
                return 1;
            }
        }
        frames.push_back(std::move(f));
    }
    std::vector<uint8_t> bytes;
    try {
        bytes = EffectFile::write(frames);
    } catch (const std::exception& e) {
        std::cerr << "effpack: " << e.what() << "\n";
        return 1;
    }
    std::string why;
    // The check runs before scrambling and before the output is opened, so a failure here leaves
    // an existing file at that path alone.
    if (!EffectFile::read(bytes, &why)) {
        std::cerr << "effpack: the written file does not read back: " << why << "\n";
        return 1;
    }
    if (!plain) EffectFile::scramble(bytes);
    std::ofstream out(outPath, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    if (!out) {
        std::cerr << "effpack: cannot write " << outPath << "\n";
        return 1;
    }
    return 0;
}
