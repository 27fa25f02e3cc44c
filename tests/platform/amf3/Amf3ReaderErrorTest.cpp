// Malformed and hostile input: every case is an error result, never a crash or a huge allocation.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/amf3/Reader.h"

using namespace rt::amf3;
using Bytes = std::vector<uint8_t>;

namespace {

// One row of the table below. `error` needs to be only a fragment, because the test looks for it
// inside the whole message.
struct BadInput {
    const char* name;
    Bytes bytes;
    const char* error;  // part of the expected message
};
// GoogleTest finds this overload by argument lookup and prints the case name on failure instead of
// the raw bytes of the struct.
void PrintTo(const BadInput& b, std::ostream* os) { *os << b.name; }

// Each level adds an array marker, a header of 0x03 (one dense element: 1 << 1 | 1) and the empty
// key that ends the named part; the next level is that one element. The last 0x01 is a null, so
// nested(2) is 09 03 01 09 03 01 01.
Bytes nested(int levels) {
    Bytes b;
    for (int i = 0; i < levels; ++i) b.insert(b.end(), {0x09, 0x03, 0x01});
    b.push_back(0x01);
    return b;
}

// The low bit of a length or count header tells inline data from a reference. 0x0B is 5 << 1 | 1,
// a string that promises five bytes, while 0x02 is a reference to entry 1. BF FF FF FF decodes to
// 0x0FFFFFFF, a count of 134217727 with hardly any bytes behind it. In an object header the sealed
// count starts at bit 4, so BF FF FF F3 claims 16777215 members.
std::vector<BadInput> badInputs() {
    // In the vector reference row the outer array is entry 0 and the empty inner array entry 1, so
    // 10 02 points at an entry that exists but is no vector.
    return {
        {"empty input", {}, "no AMF3 value"},
        {"string without length", {0x06}, "ends early"},
        {"string shorter than its length", {0x06, 0x0B, 'h'}, "ends early"},
        {"unfinished U29", {0x04, 0x81, 0x80}, "ends early"},
        {"double cut short", {0x05, 0x40, 0x0C}, "ends early"},
        {"string reference outside the table", {0x06, 0x02}, "string reference out of range"},
        {"object reference outside the table", {0x0A, 0x00}, "object reference out of range"},
        {"array reference outside the table", {0x09, 0x04}, "object reference out of range"},
        {"traits reference outside the table", {0x0A, 0x05}, "traits reference out of range"},
        {"dense count past the bytes left", {0x09, 0xBF, 0xFF, 0xFF, 0xFF, 0x01}, "count larger than the data left"},
        {"sealed count past the bytes left", {0x0A, 0xBF, 0xFF, 0xFF, 0xF3, 0x01}, "count larger than the data left"},
        {"byte array longer than the data", {0x0C, 0xBF, 0xFF, 0xFF, 0xFF, 0x01}, "ends early"},
        {"externalizable class", {0x0A, 0x07, 0x07, 'a', '.', 'B', 0x01}, "externalizable"},
        {"xml", {0x0B, 0x03, 'x'}, "unsupported AMF3 type 0x0B"},
        {"vector of ints", {0x0D, 0x03, 0x00, 0x00, 0x00, 0x00, 0x01}, "unsupported AMF3 type 0x0D"},
        {"object vector count past the bytes left", {0x10, 0xBF, 0xFF, 0xFF, 0xFF, 0x00, 0x01}, "count larger than the data left"},
        {"object vector without its type name", {0x10, 0x03, 0x00}, "ends early"},
        {"object vector reference to a plain array", {0x09, 0x05, 0x01, 0x09, 0x01, 0x01, 0x10, 0x02}, "another type"},
        {"dictionary", {0x11, 0x01, 0x00}, "unsupported AMF3 type 0x11"},
        {"unknown marker", {0x12}, "unknown AMF3 type 0x12"},
        {"missing member value", {0x0A, 0x13, 0x07, 'a', '.', 'B', 0x03, 'x'}, "ends early"},
        {"unterminated dynamic members", {0x0A, 0x0B, 0x01, 0x03, 'a', 0x04, 0x01}, "ends early"},
        {"nested past the depth cap", nested(70), "nested too deeply"},
        {"trailing bytes", {0x01, 0x01}, "trailing bytes"},
    };
}

class Amf3BadInput : public ::testing::TestWithParam<BadInput> {};

TEST_P(Amf3BadInput, IsAnErrorResult) {
    ReadResult r = Reader::decode(GetParam().bytes);
    ASSERT_FALSE(r.ok());
    EXPECT_NE(r.error.find(GetParam().error), std::string::npos) << r.error;
    // A failed decode must not hand out the part it had already read.
    EXPECT_TRUE(r.value.isUndefined());
}

// Test names may hold only letters, digits and underscores and must be unique, so "vector of ints"
// becomes vector_of_ints. Two case names that differ only in punctuation would collide.
INSTANTIATE_TEST_SUITE_P(Reader, Amf3BadInput, ::testing::ValuesIn(badInputs()), [](const auto& info) {
    std::string n;
    // std::isalnum is undefined for a negative char, hence the cast.
    for (char c : std::string(info.param.name)) n.push_back(std::isalnum(static_cast<unsigned char>(c)) ? c : '_');
    return n;
});

// The 19 bytes hold an array of a.B{x:1} and a second object that reuses those traits with x =
// "hi". The cuts therefore fall inside headers, names, inline traits, a traits reference and a
// text.
TEST(Amf3Reader, EveryTruncationOfAValidValueIsAnError) {
    Bytes full{0x09, 0x05, 0x01, 0x0A, 0x13, 0x07, 'a', '.', 'B', 0x03, 'x', 0x04, 0x01,
               0x0A, 0x01, 0x06, 0x05, 'h', 'i'};
    // The whole value must decode first, or the cuts could fail for some other reason.
    ASSERT_TRUE(Reader::decode(full).ok());
    for (size_t n = 0; n < full.size(); ++n) {
        Bytes cut(full.begin(), full.begin() + n);
        EXPECT_FALSE(Reader::decode(cut).ok()) << "cut at " << n;
    }
}

// The cap is inclusive: four arrays pass at maxDepth 4, and the null inside the innermost one does
// not count as a fifth level.
TEST(Amf3Reader, DepthCapIsAnOption) {
    ReaderOptions o;
    o.maxDepth = 4;
    EXPECT_TRUE(Reader::decode(nested(4), o).ok());
    EXPECT_FALSE(Reader::decode(nested(5), o).ok());
}

TEST(Amf3Reader, InputLargerThanTheCapIsRefusedBeforeReading) {
    ReaderOptions o;
    o.maxInputBytes = 4;
    // A well-formed four-character string of six bytes, so only the cap of four can refuse it.
    Bytes b{0x06, 0x09, 'a', 'b', 'c', 'd'};
    ReadResult r = Reader::decode(b, o);
    EXPECT_FALSE(r.ok());
    EXPECT_NE(r.error.find("too large"), std::string::npos);
}

TEST(Amf3Reader, ReferencesCannotMultiplyATextPastTheBudget) {
    // One 1000-byte text, then 2000 references to it: 2 MB of copies from 5 KB of input.
    Bytes b{0x09};
    const uint32_t count = 2001;
    // Both headers need the two-byte form, seven bits in each byte. 2001 << 1 | 1 is 4003, written
    // 9F 23; the length gives 2001, written 8F 51. Another count or length must keep its header
    // between 0x80 and 0x3FFF.
    b.push_back(static_cast<uint8_t>(0x80 | ((count << 1 | 1) >> 7)));
    b.push_back(static_cast<uint8_t>((count << 1 | 1) & 0x7F));
    b.push_back(0x01);
    b.push_back(0x06);
    const uint32_t len = 1000;
    b.push_back(static_cast<uint8_t>(0x80 | ((len << 1 | 1) >> 7)));
    b.push_back(static_cast<uint8_t>((len << 1 | 1) & 0x7F));
    b.insert(b.end(), len, 'x');
    // 06 00 refers to string 0. That is the long text, since the empty key before it takes no
    // place in the string table.
    for (uint32_t i = 1; i < count; ++i) b.insert(b.end(), {0x06, 0x00});

    // The default budget admits the 2001000 bytes of text, so the refusal below comes from the
    // 1048576 set there.
    EXPECT_TRUE(Reader::decode(b).ok());
    ReaderOptions o;
    o.maxDecodedBytes = 1 << 20;
    ReadResult r = Reader::decode(b, o);
    EXPECT_FALSE(r.ok());
    EXPECT_NE(r.error.find("too large"), std::string::npos);
}

TEST(Amf3Reader, AllowListRefusesOtherAliasesAnywhereInTheValue) {
    // [ {anonymous}, a.B{x:1} ]
    Bytes b{0x09, 0x05, 0x01, 0x0A, 0x0B, 0x01, 0x01, 0x0A, 0x13, 0x07, 'a', '.', 'B', 0x03, 'x', 0x04, 0x01};
    ReaderOptions only;
    only.allowedAliases = std::set<std::string, std::less<>>{"c.D"};
    // The error names a.B and not the anonymous object before it: an object without an alias needs
    // no entry in the list.
    ReadResult refused = Reader::decode(b, only);
    ASSERT_FALSE(refused.ok());
    EXPECT_NE(refused.error.find("alias not allowed: a.B"), std::string::npos) << refused.error;

    only.allowedAliases->insert("a.B");
    EXPECT_TRUE(Reader::decode(b, only).ok());
    EXPECT_TRUE(Reader::decode(b).ok());  // no list: every alias is read
}

TEST(Amf3Reader, AllowListAlsoAppliesToReferencedTraits) {
    // Second object reuses the traits of the first: with the list {"a.B"} both pass, and with
    // an empty list the first already fails; the traits reference path is checked the same way.
    Bytes b{0x09, 0x05, 0x01, 0x0A, 0x13, 0x07, 'a', '.', 'B', 0x03, 'x', 0x04, 0x01, 0x0A, 0x01, 0x04, 0x02};
    ReaderOptions o;
    o.allowedAliases = std::set<std::string, std::less<>>{"a.B"};
    EXPECT_TRUE(Reader::decode(b, o).ok());
    // The list is still set, only empty, and that refuses a.B; leaving the option unset would
    // allow it.
    o.allowedAliases->clear();
    EXPECT_FALSE(Reader::decode(b, o).ok());
}

// The bytes are the integer 1, an unknown marker and a valid integer 2. The last must stay unread,
// because after an error the position in the input means nothing.
TEST(Amf3Reader, AfterAnErrorTheReaderStops) {
    Bytes b{0x04, 0x01, 0x12, 0x04, 0x02};
    Reader r(b);
    EXPECT_TRUE(r.read().ok());
    EXPECT_FALSE(r.read().ok());
    // An error also counts as the end, so a loop that reads until atEnd() finishes.
    EXPECT_TRUE(r.atEnd());
    EXPECT_FALSE(r.read().ok());
}

}  // namespace
