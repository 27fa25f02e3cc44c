/*
 * Checks which characters a restrict pattern lets through, one at a time with allows() and over
 * whole strings with filter(). Patterns hold single characters, ranges, a caret that switches to
 * excluding, and backslash escapes.
 */
#include "platform/text/TextRestrict.h"

#include <gtest/gtest.h>

namespace {

TEST(TextRestrict, PatternsAcceptAndRefuse) {
    struct Case {
        std::optional<std::string> pattern;
        std::u32string accepted, refused;
    } cases[] = {
        {std::nullopt, U"aZ9中 -", U""},
        {std::string(""), U"", U"a9 "},
        {std::string("0-9"), U"059", U"a-/:"},
        {std::string("a-zA-Z0-9_"), U"aZ0_", U"-中 "},
        {std::string("^0-9"), U"a中 ", U"05"},
        {std::string("A-Z^Q"), U"AZP", U"Qa"},
        {std::string("\\-\\^\\\\"), U"-^\\", U"a"},
        {std::string("z-a"), U"m", U"A"},  // a reversed range still names a..z
        {std::string("一-龥"), U"中文", U"a"},
    };
    for (auto& c : cases) {
        rt::TextRestrict r(c.pattern);
        for (char32_t ch : c.accepted) EXPECT_TRUE(r.allows(ch)) << (c.pattern ? *c.pattern : "null") << " " << (uint32_t)ch;
        for (char32_t ch : c.refused) EXPECT_FALSE(r.allows(ch)) << (c.pattern ? *c.pattern : "null") << " " << (uint32_t)ch;
    }
}

TEST(TextRestrict, FilterDropsRefusedCharacters) {
    EXPECT_EQ(rt::TextRestrict(std::string("0-9")).filter(U"a1b2-3"), U"123");
    // Patterns that stop in the middle of a caret, range or escape only have to be survived. What
    // they accept is not fixed here.
    EXPECT_NO_THROW(rt::TextRestrict(std::string("^")).filter(U"x"));
    EXPECT_NO_THROW(rt::TextRestrict(std::string("a-")).filter(U"a-"));
    EXPECT_NO_THROW(rt::TextRestrict(std::string("\\")).filter(U"\\"));
}

}  // namespace
