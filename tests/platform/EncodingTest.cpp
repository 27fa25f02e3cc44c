/*
 * Pins down the byte-level results of the text helpers: cutting, validating, decoding, counting
 * and removing a leading mark. Input and expected output are spelled as hex escapes, so the
 * comparisons don't depend on the compiler's source charset. The cutting and decoding tests also
 * pass their results to isValidUtf8, which has its own test against hand-picked bad sequences.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/Encoding.h"

namespace {

namespace enc = rt::encoding;

TEST(Encoding, TruncateUtf8CutsOnlyAtCharacterBoundaries) {
    const std::string s = "a\xE4\xB8\xAD\xE6\x96\x87";  // a中文: 1 + 3 + 3 bytes
    struct Case {
        size_t max;
        size_t kept;
    };
    // With max 3, the two bytes left after "a" can't hold a three-byte character, so 1 byte is
    // kept; max 4 fits it exactly. A max past the end, 99, keeps all 7.
    for (const Case& c : {Case{0, 0}, Case{1, 1}, Case{2, 1}, Case{3, 1}, Case{4, 4}, Case{6, 4}, Case{7, 7}, Case{99, 7}}) {
        SCOPED_TRACE(c.max);
        std::string_view t = enc::truncateUtf8(s, c.max);
        EXPECT_EQ(t.size(), c.kept);
        EXPECT_TRUE(enc::isValidUtf8(t));
    }
}

TEST(Encoding, InvalidUtf8IsReplacedWhenDecoded) {
    struct Case {
        const char* name;
        std::string in;
        std::string out;
    };
    const std::string fffd = "\xEF\xBF\xBD";
    const Case cases[] = {
        {"stray continuation", "a\x80z", "a" + fffd + "z"},
        {"truncated at end", "ab\xE4\xB8", "ab" + fffd + fffd},
        {"invalid lead", "\xFFok", fffd + "ok"},
        {"valid passes", "\xE4\xB8\xAD", "\xE4\xB8\xAD"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string got = enc::toUtf8(c.in, "utf-8");
        EXPECT_EQ(got, c.out);
        EXPECT_TRUE(enc::isValidUtf8(got));
    }
}

TEST(Encoding, IsValidUtf8RejectsOverlongsAndSurrogates) {
    EXPECT_TRUE(enc::isValidUtf8("plain"));
    EXPECT_TRUE(enc::isValidUtf8("\xF0\x9F\x98\x80"));
    EXPECT_FALSE(enc::isValidUtf8("\xC0\xAF"));          // overlong "/"
    EXPECT_FALSE(enc::isValidUtf8("\xED\xA0\x80"));      // surrogate
    EXPECT_FALSE(enc::isValidUtf8("\xF4\x90\x80\x80"));  // past U+10FFFF
}

TEST(Encoding, Gb2312TextIsDecodedAndCounted) {
    EXPECT_EQ(enc::toUtf8("\xD6\xD0\xCE\xC4", "gb2312"), "\xE4\xB8\xAD\xE6\x96\x87");
    // The charset name is matched without regard to case.
    EXPECT_EQ(enc::toUtf8("\xD6\xD0\xCE\xC4", "GB2312"), "\xE4\xB8\xAD\xE6\x96\x87");
    // The input is UTF-8 and the count is its size in the named charset: 1 + 2 in gb2312, 1 + 3 in
    // utf-8.
    EXPECT_EQ(enc::byteCount("a\xE4\xB8\xAD", "gb2312"), 3u);
    EXPECT_EQ(enc::byteCount("a\xE4\xB8\xAD", "utf-8"), 4u);
    // A lone lead byte at the end is replaced, never read past.
    EXPECT_EQ(enc::toUtf8("a\xD6", "gb2312"), "a\xEF\xBF\xBD");
}

TEST(Encoding, StripBomDropsOnlyALeadingMark) {
    EXPECT_EQ(enc::stripBom("\xEF\xBB\xBFx"), "x");
    EXPECT_EQ(enc::stripBom("x\xEF\xBB\xBF"), "x\xEF\xBB\xBF");
    // Two of the mark's three bytes are ordinary data and stay.
    EXPECT_EQ(enc::stripBom("\xEF\xBB"), "\xEF\xBB");
}

}  // namespace
