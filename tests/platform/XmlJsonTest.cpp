/*
 * Feeds the two text parsers good and bad input and checks the result object each returns. A
 * successful parse gives ok() with a readable tree or value. The rejected inputs give an error
 * text and an empty root or a discarded value. The second argument of parse caps the input size in
 * bytes, and the limit cases pass a tiny one. Every test stands alone, with no shared fixture.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/Json.h"
#include "platform/Xml.h"

namespace {

TEST(Xml, AnUpdateReplyIsReadable) {
    // The text starts with a UTF-8 byte order mark, which must be skipped, and the log holds raw
    // UTF-8 next to an escaped ampersand that must come back as a plain one.
    const std::string reply =
        "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
        "<update><version num=\"20150301\"><fileList>config/config.cfg|Velmarch.so</fileList>"
        "<log>\xE4\xBF\xAE\xE5\xA4\x8D &amp; more</log></version></update>";
    rt::XmlResult r = rt::Xml::parse(rt::ByteArray(std::vector<uint8_t>(reply.begin(), reply.end())));
    ASSERT_TRUE(r.ok()) << r.error;
    pugi::xml_node v = r.root().child("version");
    EXPECT_STREQ(v.attribute("num").value(), "20150301");
    EXPECT_STREQ(v.child("fileList").text().get(), "config/config.cfg|Velmarch.so");
    EXPECT_STREQ(v.child("log").text().get(), "\xE4\xBF\xAE\xE5\xA4\x8D & more");
}

TEST(Xml, BadInputIsAnErrorWithAReadableText) {
    struct Case {
        const char* name;
        std::string text;
        size_t cap;
        const char* errorPart;
    };
    // In the "over cap" row the text "<a/>" has 4 bytes against a cap of 3, so a well-formed
    // document is still refused for its length.
    const Case cases[] = {
        {"unclosed", "<a><b></a>", rt::Xml::DEFAULT_MAX_BYTES, "offset"},
        {"empty", "", rt::Xml::DEFAULT_MAX_BYTES, "No document element"},
        {"text only", "just words", rt::Xml::DEFAULT_MAX_BYTES, "No document element"},
        {"html error page", "<html><body>502</body>", rt::Xml::DEFAULT_MAX_BYTES, "XML parse error"},
        {"over cap", "<a/>", 3, "too large"},
        {"binary", std::string("\x00\xFF\xFE<", 4), rt::Xml::DEFAULT_MAX_BYTES, "XML"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        rt::XmlResult r = rt::Xml::parse(c.text, c.cap);
        EXPECT_FALSE(r.ok());
        EXPECT_FALSE(r.root());
        EXPECT_NE(r.error.find(c.errorPart), std::string::npos) << r.error;
    }
}

TEST(Xml, EntitiesOfADoctypeAreNotExpanded) {
    const std::string text =
        "<!DOCTYPE r [<!ENTITY x SYSTEM \"file:///etc/passwd\">]><r>&x;</r>";
    rt::XmlResult r = rt::Xml::parse(text);
    ASSERT_TRUE(r.ok()) << r.error;
    // The reference stays as literal text: nothing is looked up in the DOCTYPE and no file is
    // opened.
    EXPECT_STREQ(r.root().text().get(), "&x;");
}

TEST(Json, ValuesAreReadable) {
    rt::JsonResult r = rt::Json::parse(R"({"code":0,"data":{"token":"t","list":[1,2.5,"\u4e2d"]}})");
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(r.value["code"], 0);
    EXPECT_EQ(r.value["data"]["list"][2], "\xE4\xB8\xAD");
}

TEST(Json, BadInputIsAnErrorWithAReadableText) {
    struct Case {
        const char* name;
        std::string text;
        size_t cap;
        const char* errorPart;
    };
    const Case cases[] = {
        {"truncated", R"({"a":)", rt::Json::DEFAULT_MAX_BYTES, "parse error"},
        {"trailing garbage", "{} x", rt::Json::DEFAULT_MAX_BYTES, "parse error"},
        {"empty", "", rt::Json::DEFAULT_MAX_BYTES, "parse error"},
        {"invalid utf-8 in a string", "[\"\xFF\"]", rt::Json::DEFAULT_MAX_BYTES, "parse error"},
        {"unbalanced nesting", std::string(100000, '['), rt::Json::DEFAULT_MAX_BYTES, "parse error"},
        {"over cap", "[1,2,3]", 4, "too large"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        rt::JsonResult r = rt::Json::parse(c.text, c.cap);
        EXPECT_FALSE(r.ok());
        EXPECT_TRUE(r.value.is_discarded());
        EXPECT_NE(r.error.find(c.errorPart), std::string::npos) << r.error;
    }
}

TEST(Json, DeepButBalancedNestingParsesAndFreesWithoutOverflow) {
    // Each level holds just one child, so 100000 levels would exhaust the stack if parsing or
    // destroying recursed once per level.
    const size_t depth = 100000;
    std::string text(depth, '[');
    text.append(depth, ']');
    rt::JsonResult r = rt::Json::parse(text);
    EXPECT_TRUE(r.ok()) << r.error;
}

}  // namespace
