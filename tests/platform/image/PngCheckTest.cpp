#include "platform/image/PngCheck.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/image/RgbaImage.h"
#include "platform/render/Png.h"

namespace {

std::vector<uint8_t> smallPng() {
    rt::RgbaImage img(3, 2);
    img.setPixel(1, 1, 0xFF0000FFu);
    return img.encodePng();
}

// Offset of the chunk of `type` in a well-formed PNG.
size_t chunkAt(const std::vector<uint8_t>& png, const char* type) {
    size_t pos = 8;
    while (pos + 12 <= png.size()) {
        uint32_t len = (uint32_t(png[pos]) << 24) | (uint32_t(png[pos + 1]) << 16) | (uint32_t(png[pos + 2]) << 8) | png[pos + 3];
        if (std::equal(type, type + 4, png.begin() + long(pos) + 4)) return pos;
        pos += 12 + len;
    }
    return std::string::npos;
}

TEST(PngCheck, AcceptsASoundPictureAndReadsItsSize) {
    auto png = smallPng();
    auto h = rt::checkPng(png.data(), png.size());
    ASSERT_TRUE(h);
    EXPECT_EQ(h->width, 3u);
    EXPECT_EQ(h->height, 2u);
}

TEST(PngCheck, RefusesBrokenStructureBeforeAnyDecoding) {
    const auto good = smallPng();
    const size_t idat = chunkAt(good, "IDAT"), iend = chunkAt(good, "IEND");
    ASSERT_NE(idat, std::string::npos);
    ASSERT_NE(iend, std::string::npos);
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    std::vector<Case> cases;
    {
        auto b = good;  // the data chunk claims one byte more than the file holds
        b[idat + 3] = uint8_t(b[idat + 3] + (b.size() - idat));
        cases.push_back({"chunk past the end", b});
    }
    cases.push_back({"no IEND", std::vector<uint8_t>(good.begin(), good.begin() + long(iend))});
    {
        auto b = good;  // rename the data chunk
        b[idat + 4] = 'i';
        b[idat + 5] = 'd';
        cases.push_back({"no IDAT", b});
    }
    {
        auto b = good;
        b[1] = 'Q';
        cases.push_back({"signature", b});
    }
    cases.push_back({"too short", std::vector<uint8_t>(good.begin(), good.begin() + 20)});
    for (const Case& c : cases) {
        std::string why;
        EXPECT_FALSE(rt::checkPng(c.bytes.data(), c.bytes.size(), &why)) << c.what;
        EXPECT_FALSE(why.empty()) << c.what;
        // Every decoder of the runtime refuses the same bytes.
        EXPECT_FALSE(rt::RgbaImage::decodePng(c.bytes, rt::RgbaImage::Limits{})) << c.what;
        EXPECT_EQ(rt::png::decode(c.bytes.data(), c.bytes.size()), nullptr) << c.what;
    }
}

}  // namespace
