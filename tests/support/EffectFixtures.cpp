/*
 * Makes pictures with predictable pixels and packs them into effect files.
 */
#include "support/EffectFixtures.h"

namespace testsupport {

rt::RgbaImage patternImage(int w, int h, uint8_t seed) {
    rt::RgbaImage img(w, h);
    // Pixel (2, 1) with seed 3 is 0x231003FF; column 0 ends in 0x80 instead. Positions stay
    // distinct for sides up to 16.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.setPixel(x, y, (uint32_t(x * 16 + seed) << 24) | (uint32_t(y * 16) << 16) | (uint32_t(seed) << 8) |
                                   uint32_t(x == 0 ? 0x80 : 0xFF));
    return img;
}

std::vector<uint8_t> effectBytes(const std::vector<const rt::RgbaImage*>& frames) {
    std::vector<model::swf::EffectFile::Frame> out;
    int16_t i = 0;
    for (const rt::RgbaImage* f : frames) {
        model::swf::EffectFile::Frame fr;
        // A null entry keeps its empty png but still counts: the third frame sits at (-2, 4)
        // either way.
        if (f) fr.png = f->encodePng();
        fr.x = int16_t(-i);
        fr.y = int16_t(2 * i);
        out.push_back(std::move(fr));
        ++i;
    }
    return model::swf::EffectFile::write(out);
}

}  // namespace testsupport
