/*
 * Pins the byte layout of effect files, the scrambling laid over their head, and the refusal of
 * malformed ones. Expected bytes are put together by hand with cat() and le32(), so a mistake
 * shared by EffectFile::write and EffectFile::read would still show. A stored file is scrambled,
 * so its bytes go through readFile(), then unscramble(), then read(); read() on the stored bytes
 * fails. Two tests work on files on disk: one runs the effpack tool and reads back its output, the
 * other walks the sample effects named in effects.txt.
 */
#include "model/swf/EffectFile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "support/EffectFixtures.h"

using model::swf::EffectFile;
using testsupport::patternImage;

namespace {

std::vector<uint8_t> le32(uint32_t v) { return {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)}; }
std::vector<uint8_t> cat(std::vector<std::vector<uint8_t>> parts) {
    std::vector<uint8_t> r;
    for (auto& p : parts) r.insert(r.end(), p.begin(), p.end());
    return r;
}
// A file that cannot be opened gives an empty vector, not an error; read() then refuses it, as the
// "empty" case below shows.
std::vector<uint8_t> readFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(EffectFileTest, LayoutMatchesTheTableByteForByte) {
    const rt::RgbaImage img = patternImage(3, 2, 7);
    const std::vector<uint8_t> png = img.encodePng();
    ASSERT_FALSE(png.empty());
    // "VEFF", version 1, two children: an empty one, then a bitmap at (-3, 5).
    const std::vector<uint8_t> expected =
        cat({{'V', 'E', 'F', 'F', 0x01, 0x00, 0x02, 0x00, 0x00, 0x01, 0xFD, 0xFF, 0x05, 0x00}, le32(uint32_t(png.size())), png});
    // Frame{} has no picture and takes one byte, the kind 0. A bitmap takes kind 1, x and y as
    // signed 16-bit values, the PNG length in 32 bits and the PNG itself; -3 is stored as FD FF.
    EXPECT_EQ(EffectFile::write({EffectFile::Frame{}, EffectFile::Frame{png, -3, 5}}), expected);

    auto movie = EffectFile::read(expected);
    ASSERT_TRUE(movie);
    ASSERT_EQ(movie->numChildren(), 2);
    EXPECT_FALSE(movie->children[0].isBitmap());
    ASSERT_TRUE(movie->children[1].isBitmap());
    EXPECT_EQ(movie->children[1].x, -3);
    EXPECT_EQ(movie->children[1].y, 5);
    EXPECT_EQ(*movie->children[1].bitmap, img);
}

TEST(EffectFileTest, HeadScramblingTouchesEveryOtherByteOfTheHeadOnly) {
    // Stored value = (b rotated left by 3) xor 0x6D, worked out by hand.
    const std::vector<std::pair<uint8_t, uint8_t>> table = {{0x00, 0x6D}, {0x01, 0x65}, {0x56, 0xDF}, {0x80, 0x69}, {0xFF, 0x92}};
    // For 0x56, rotating 01010110 left by 3 gives 10110010 (0xB2), and xor 0x6D makes that 0xDF.
    for (auto [plain, stored] : table) {
        EXPECT_EQ(EffectFile::scrambleByte(plain), stored) << int(plain);
        EXPECT_EQ(EffectFile::unscrambleByte(stored), plain) << int(stored);
    }
    // The full round trip shows that no two plain bytes share a stored value, so scrambling loses
    // nothing.
    for (int b = 0; b < 256; ++b) EXPECT_EQ(EffectFile::unscrambleByte(EffectFile::scrambleByte(uint8_t(b))), b);

    // Seventy bytes reach past the 64-byte head: the 32 even positions below 64 change, while the
    // odd ones and bytes 64 to 69 stay.
    std::vector<uint8_t> bytes(70, 0x01);
    EffectFile::scramble(bytes);
    for (size_t i = 0; i < bytes.size(); ++i)
        EXPECT_EQ(bytes[i], (i < 64 && i % 2 == 0) ? 0x65 : 0x01) << "byte " << i;
    std::vector<uint8_t> shortFile(5, 0x00);
    EffectFile::scramble(shortFile);
    EXPECT_EQ(shortFile, (std::vector<uint8_t>{0x6D, 0x00, 0x6D, 0x00, 0x6D}));
}

TEST(EffectFileTest, FileWrittenByThePackerReadsBackFrameExact) {
    const std::filesystem::path packer = std::filesystem::path(VELMARCH_BINARY_DIR) / "effpack";
    if (!std::filesystem::exists(packer)) GTEST_SKIP() << "effpack not built";
    const auto dir = std::filesystem::path(VELMARCH_BINARY_DIR) / "test-effpack";
    std::filesystem::create_directories(dir);
    const std::vector<rt::RgbaImage> frames = {patternImage(5, 4, 1), patternImage(1, 1, 2), patternImage(9, 3, 3)};
    std::ostringstream cmd;
    cmd << packer << " " << (dir / "out.eff");
    const int offsets[3][2] = {{-2, -2}, {0, 0}, {40, -7}};
    for (size_t i = 0; i < frames.size(); ++i) {
        auto png = frames[i].encodePng();
        auto file = dir / (std::to_string(i) + ".png");
        // The temporary stream closes at the end of this statement, so the picture is complete on
        // disk before the packer starts.
        std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
        cmd << " " << file.string() << "@" << offsets[i][0] << "," << offsets[i][1];
        if (i == 0) cmd << " -";  // an empty child between the first two pictures
    }
    ASSERT_EQ(std::system(cmd.str().c_str()), 0) << cmd.str();

    std::vector<uint8_t> stored = readFile(dir / "out.eff");
    // Byte 0 is 'V' (0x56), stored as 0xDF, so the magic does not match until unscramble() has
    // run.
    EXPECT_FALSE(EffectFile::read(stored)) << "stored scrambled";
    EffectFile::unscramble(stored);
    auto movie = EffectFile::read(stored);
    ASSERT_TRUE(movie);
    ASSERT_EQ(movie->numChildren(), 4);
    EXPECT_FALSE(movie->children[1].isBitmap());
    // The "-" argument became child 1, which shifts the later pictures: frame 1 is child 2 and
    // frame 2 is child 3.
    for (auto [child, frame] : {std::pair{0, 0}, std::pair{2, 1}, std::pair{3, 2}}) {
        SCOPED_TRACE(child);
        ASSERT_TRUE(movie->children[child].isBitmap());
        EXPECT_EQ(*movie->children[child].bitmap, frames[frame]);
        EXPECT_EQ(movie->children[child].x, offsets[frame][0]);
        EXPECT_EQ(movie->children[child].y, offsets[frame][1]);
    }
    std::filesystem::remove_all(dir);
}

TEST(EffectFileTest, MalformedFilesAreRefused) {
    const std::vector<uint8_t> png = patternImage(2, 2, 9).encodePng();
    const std::vector<uint8_t> head = {'V', 'E', 'F', 'F', 1, 0};
    std::vector<uint8_t> damaged = png;
    // The signature and the IHDR chunk fill the first 33 bytes and IEND the last 12. Flipping what
    // lies between leaves a good start and end around spoiled picture data, so the header alone
    // cannot give the damage away.
    for (size_t i = 33; i < damaged.size() - 12; ++i) damaged[i] ^= 0x5A;
    // A PNG signature and header declaring 5000 x 1 pixels, nothing after.
    std::vector<uint8_t> huge = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R',
                                 0, 0, 0x13, 0x88, 0, 0, 0, 1, 8, 6, 0, 0, 0, 0, 0, 0, 0};
    const rt::RgbaImage wide(EffectFile::MAX_FRAME_SIDE + 1, 1, 0xFF0000FF);
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    // The count above the cap is 0x1001 = 4097 with 4097 empty children behind it, so there are
    // bytes enough and the cap has to refuse it. The count of 3 has two children behind it.
    const std::vector<Case> cases = {
        {"empty", {}},
        {"bad magic", {'V', 'E', 'F', 'X', 1, 0, 0, 0}},
        {"version 2", {'V', 'E', 'F', 'F', 2, 0, 0, 0}},
        {"count past the bytes left", cat({head, {3, 0}, {0, 0}})},
        {"count above the cap", cat({head, {0x01, 0x10}, std::vector<uint8_t>(4097, 0)})},
        {"unknown kind", cat({head, {1, 0}, {2}})},
        {"offsets cut short", cat({head, {1, 0}, {1, 0, 0, 0}})},
        {"picture length past the end", cat({head, {1, 0}, {1, 0, 0, 0, 0}, le32(uint32_t(png.size() + 1)), png})},
        {"picture length above the cap", cat({head, {1, 0}, {1, 0, 0, 0, 0}, le32(EffectFile::MAX_PNG_BYTES + 1)})},
        {"bytes after the last frame", cat({head, {1, 0}, {0}, {0}})},
        {"not a PNG", cat({head, {1, 0}, {1, 0, 0, 0, 0}, le32(4), {1, 2, 3, 4}})},
        {"damaged PNG", cat({head, {1, 0}, {1, 0, 0, 0, 0}, le32(uint32_t(damaged.size())), damaged})},
        {"PNG larger than a frame may be", cat({head, {1, 0}, {1, 0, 0, 0, 0}, le32(uint32_t(huge.size())), huge})},
        {"decoded picture wider than a frame may be",
         EffectFile::write({EffectFile::Frame{wide.encodePng(), 0, 0}})},
    };
    for (const Case& c : cases) {
        std::string why;
        EXPECT_FALSE(EffectFile::read(c.bytes, &why)) << c.what;
        EXPECT_FALSE(why.empty()) << c.what;
    }
    // The same head with an undamaged frame reads, so the refusals above come from the damage and
    // not from the shared bytes.
    EXPECT_TRUE(EffectFile::read(cat({head, {1, 0}, {1, 0, 0, 0, 0}, le32(uint32_t(png.size())), png})));
}

TEST(EffectFileTest, EverySampleEffectReadsBackWithItsFrames) {
    const std::filesystem::path assets = VELMARCH_ASSETS;
    std::ifstream list(std::filesystem::path(VELMARCH_SOURCE_DIR) / "assets-src" / "effect" / "effects.txt");
    ASSERT_TRUE(list);
    std::string line;
    int files = 0;
    while (std::getline(list, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream row(line);
        std::string name;
        int frames = 0, w = 0, h = 0;
        row >> name >> frames >> w >> h;
        SCOPED_TRACE(name);
        std::vector<uint8_t> bytes = readFile(assets / "effect" / (name + ".eff"));
        EffectFile::unscramble(bytes);
        auto movie = EffectFile::read(bytes);
        ASSERT_TRUE(movie);
        ASSERT_EQ(movie->numChildren(), frames);
        EXPECT_EQ(movie->children[0].bitmap->width(), w);
        // Integer division rounds toward zero: a picture 5 wide sits at x = -2.
        EXPECT_EQ(movie->children[0].x, -(w / 2));
        ++files;
    }
    // Without a lower bound an emptied list would pass with nothing checked.
    EXPECT_GE(files, 120);
}

}  // namespace
