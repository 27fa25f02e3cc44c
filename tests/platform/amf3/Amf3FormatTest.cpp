// Byte layouts of the AMF3 format, written by hand from the format's tables, in both directions.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/amf3/Array.h"
#include "platform/amf3/Object.h"
#include "platform/amf3/Reader.h"
#include "platform/amf3/Writer.h"

using namespace rt::amf3;
using Bytes = std::vector<uint8_t>;

namespace {

// One row serves both directions: the value must encode to exactly these bytes, and the bytes must
// decode to an equal value.
struct Vector {
    const char* name;
    Value value;
    Bytes bytes;
};

// The members are a list of pairs and not a map, so they are written in the order given and the
// expected bytes are predictable.
ObjectPtr anon(std::vector<std::pair<std::string, Value>> dyn) {
    auto o = Object::anonymous();
    o->dynamicMembers = std::move(dyn);
    return o;
}
ObjectPtr typedObj(std::string alias, std::vector<std::pair<std::string, Value>> sealed) {
    auto o = Object::typed(std::move(alias));
    o->sealed = std::move(sealed);
    return o;
}

std::vector<Vector> vectors() {
    auto fixedAny = Array::makeVector("*", {Value::null()});
    // The flag follows the element count in the bytes: 0x01 for this vector, 0x00 for the growable
    // one in the "object vector" row.
    fixedAny->fixed = true;
    auto mixed = Array::make({Value::string("z")});
    // Named members come between the dense count and the dense items, and an empty name (0x01)
    // closes them. That is why 'k' precedes 'z' in the bytes although it is added later.
    mixed->associative.emplace_back("k", Value::integer(1));
    // Integers use 7 bits per byte with the high bit meaning that more follow, so 128 is 0x81
    // 0x00. A fourth byte carries 8 bits: for 2^21 the second byte gives 0x40 << 15 = 2097152.
    // Outside -2^28 to 2^28-1 a double is written, and the row's integer value must still equal
    // the decoded double.
    return {
        {"undefined", Value(), {0x00}},
        {"null", Value::null(), {0x01}},
        {"false", Value::boolean(false), {0x02}},
        {"true", Value::boolean(true), {0x03}},
        {"int 0", Value::integer(0), {0x04, 0x00}},
        {"int 127", Value::integer(127), {0x04, 0x7F}},
        {"int 128", Value::integer(128), {0x04, 0x81, 0x00}},
        {"int 16383", Value::integer(16383), {0x04, 0xFF, 0x7F}},
        {"int 16384", Value::integer(16384), {0x04, 0x81, 0x80, 0x00}},
        {"int 2^21-1", Value::integer(2097151), {0x04, 0xFF, 0xFF, 0x7F}},
        {"int 2^21", Value::integer(2097152), {0x04, 0x80, 0xC0, 0x80, 0x00}},
        {"int 2^28-1", Value::integer(268435455), {0x04, 0xBF, 0xFF, 0xFF, 0xFF}},
        {"int -1", Value::integer(-1), {0x04, 0xFF, 0xFF, 0xFF, 0xFF}},
        {"int -2^28", Value::integer(-268435456), {0x04, 0xC0, 0x80, 0x80, 0x00}},
        {"2^28 falls back to double", Value::integer(268435456), {0x05, 0x41, 0xB0, 0, 0, 0, 0, 0, 0}},
        {"-2^28-1 falls back to double", Value::integer(-268435457),
         {0x05, 0xC1, 0xB0, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00}},
        {"double 3.5", Value::number(3.5), {0x05, 0x40, 0x0C, 0, 0, 0, 0, 0, 0}},
        {"empty string", Value::string(""), {0x06, 0x01}},
        {"string", Value::string("hello"), {0x06, 0x0B, 'h', 'e', 'l', 'l', 'o'}},
        {"utf-8 string", Value::string("\xC3\xA9"), {0x06, 0x05, 0xC3, 0xA9}},
        {"date", Value::date(1290620411904.0), {0x08, 0x01, 0x42, 0x72, 0xC7, 0xEF, 0x8A, 0x00, 0x00, 0x00}},
        {"byte array", Value::bytes(Bytes{1, 2, 3}), {0x0C, 0x07, 0x01, 0x02, 0x03}},
        {"string reference", Value::array(Array::make({Value::string("ab"), Value::string("ab")})),
         {0x09, 0x05, 0x01, 0x06, 0x05, 'a', 'b', 0x06, 0x00}},
        {"mixed array", Value::array(mixed), {0x09, 0x03, 0x03, 'k', 0x04, 0x01, 0x01, 0x06, 0x03, 'z'}},
        {"anonymous object", Value::object(anon({{"a", Value::integer(1)}})),
         {0x0A, 0x0B, 0x01, 0x03, 'a', 0x04, 0x01, 0x01}},
        {"typed object with sealed members",
         Value::object(typedObj("a.B", {{"x", Value::integer(5)}, {"y", Value::string("hi")}})),
         {0x0A, 0x23, 0x07, 'a', '.', 'B', 0x03, 'x', 0x03, 'y', 0x04, 0x05, 0x06, 0x05, 'h', 'i'}},
        {"traits reference",
         Value::array(Array::make({Value::object(typedObj("a.B", {{"x", Value::integer(1)}})),
                                   Value::object(typedObj("a.B", {{"x", Value::integer(2)}}))})),
         {0x09, 0x05, 0x01, 0x0A, 0x13, 0x07, 'a', '.', 'B', 0x03, 'x', 0x04, 0x01, 0x0A, 0x01, 0x04, 0x02}},
        // The type name enters the string table, so the element's class name refers to it.
        {"object vector", Value::array(Array::makeVector("a.B", {Value::object(typedObj("a.B", {{"x", Value::integer(1)}}))})),
         {0x10, 0x03, 0x00, 0x07, 'a', '.', 'B', 0x0A, 0x13, 0x00, 0x03, 'x', 0x04, 0x01}},
        {"fixed object vector of any type", Value::array(fixedAny), {0x10, 0x03, 0x01, 0x03, '*', 0x01}},
        // A member value equal to an earlier member name is a reference to that name.
        {"member name reused as text", Value::object(anon({{"ab", Value::string("ab")}})),
         {0x0A, 0x0B, 0x01, 0x05, 'a', 'b', 0x06, 0x00, 0x01}},
    };
}

void PrintTo(const Vector& v, std::ostream* os) { *os << v.name; }

class Amf3Vectors : public ::testing::TestWithParam<Vector> {};

// Compares whole byte sequences, so a writer that repeated a string or traits where a reference is
// possible would fail, even if its output could be read.
TEST_P(Amf3Vectors, EncodesToTheFormatBytes) { EXPECT_EQ(Writer::encode(GetParam().value), GetParam().bytes); }

TEST_P(Amf3Vectors, DecodesFromTheFormatBytes) {
    // No options are passed, so the rows with the alias "a.B" decode into generic objects without
    // any class being registered.
    ReadResult r = Reader::decode(GetParam().bytes);
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(r.value, GetParam().value);
}

// The generator turns other characters into underscores, so "int 2^28-1" becomes "int_2_28_1".
// Names must stay distinct after that, since googletest rejects duplicate parameter names.
INSTANTIATE_TEST_SUITE_P(Format, Amf3Vectors, ::testing::ValuesIn(vectors()), [](const auto& info) {
    std::string n;
    for (char c : std::string(info.param.name)) n.push_back(std::isalnum(static_cast<unsigned char>(c)) ? c : '_');
    return n;
});

TEST(Amf3Format, SharedNodeIsWrittenOnceThenReferenced) {
    auto inner = Array::make({Value::integer(7)});
    Value v = Value::array(Array::make({Value::array(inner), Value::array(inner)}));
    // outer is object 0, inner is object 1; the second use is the reference 1 (U29 = 1 << 1).
    Bytes expected{0x09, 0x05, 0x01, 0x09, 0x03, 0x01, 0x04, 0x07, 0x09, 0x02};
    EXPECT_EQ(Writer::encode(v), expected);
    ReadResult r = Reader::decode(expected);
    ASSERT_TRUE(r.ok()) << r.error;
    auto a = r.value.asArray();
    // Compares the nodes and not the values: two separate arrays holding 7 would be equal too, but
    // only a resolved reference gives the same node twice.
    EXPECT_EQ(a->dense[0].node(), a->dense[1].node());
}

TEST(Amf3Format, DatesTakeAPlaceInTheObjectTable) {
    // [date, obj, obj]: the object is entry 2 (outer array 0, date 1).
    auto o = anon({});
    // The date is met before the object and takes index 1, so the repeated object is written as 2
    // << 1 = 0x04. If dates were not counted it would be 0x02, and references written by other
    // encoders would point at the wrong entry.
    Value v = Value::array(Array::make({Value::date(0), Value::object(o), Value::object(o)}));
    Bytes expected{0x09, 0x07, 0x01, 0x08, 0x01, 0, 0, 0, 0, 0, 0, 0, 0, 0x0A, 0x0B, 0x01, 0x01, 0x0A, 0x04};
    EXPECT_EQ(Writer::encode(v), expected);
    ReadResult r = Reader::decode(expected);
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(r.value.asArray()->dense[1].node(), r.value.asArray()->dense[2].node());
}

TEST(Amf3Format, ObjectReferringToItselfIsRegisteredBeforeItsMembers) {
    // {self: <reference 0>}
    Bytes bytes{0x0A, 0x0B, 0x01, 0x09, 's', 'e', 'l', 'f', 0x0A, 0x00, 0x01};
    // The member's reference 0 is met while object 0 is still being filled, so it resolves only if
    // the object enters the table before its members are read.
    ReadResult r = Reader::decode(bytes);
    ASSERT_TRUE(r.ok()) << r.error;
    auto o = r.value.asObject();
    ASSERT_TRUE(o);
    const Value* self = o->get("self");
    ASSERT_TRUE(self);
    // A strong pointer from the object to itself would keep it alive for good. The outer value
    // owns the object, and the link inside only refers to it.
    EXPECT_TRUE(self->isWeak());
    EXPECT_EQ(self->asObject(), o);
    // Written again, the cycle is the same bytes.
    EXPECT_EQ(Writer::encode(r.value), bytes);
}

TEST(Amf3Format, ArrayContainingItself) {
    // An array with one dense item and no named members, whose item 0x09 0x00 is a reference to
    // object 0, the array itself.
    Bytes bytes{0x09, 0x03, 0x01, 0x09, 0x00};
    ReadResult r = Reader::decode(bytes);
    ASSERT_TRUE(r.ok()) << r.error;
    auto a = r.value.asArray();
    // at() throws if the array came back empty, where plain indexing would be undefined behaviour.
    EXPECT_EQ(a->dense.at(0).asArray(), a);
    EXPECT_EQ(Writer::encode(r.value), bytes);
}

TEST(Amf3Format, ValuesReadOneAfterAnotherEachWithFreshTables) {
    // "a", then 7, then a string reference that only the first value's table could resolve.
    Bytes bytes{0x06, 0x03, 'a', 0x04, 0x07, 0x06, 0x00};
    // One Reader keeps its position across calls to read, while the string, object and traits
    // tables start anew for each value.
    Reader r(bytes);
    ReadResult first = r.read();
    ASSERT_TRUE(first.ok());
    EXPECT_EQ(first.value.asString(), "a");
    ReadResult second = r.read();
    ASSERT_TRUE(second.ok());
    EXPECT_EQ(second.value.asInt(), 7);
    EXPECT_FALSE(r.read().ok());
    // The marker and the index have both been consumed by the time the lookup fails, so the Reader
    // stands at the end although the value was refused.
    EXPECT_TRUE(r.atEnd());
}

}  // namespace

namespace {
TEST(Amf3Format, NotANumberRoundTripsAsTheSameValue) {
    // A double and a date holding NaN (as written by some encoders): read, written, read again equal.
    Bytes bytes{0x09, 0x05, 0x01, 0x05, 0x7F, 0xF8, 0, 0, 0, 0, 0, 0, 0x08, 0x01, 0xFF, 0xFF, 0xFF, 0x6F, 0, 0, 0, 0};
    ReadResult first = Reader::decode(bytes);
    ASSERT_TRUE(first.ok()) << first.error;
    // The second pass compares values and not bytes, so the writer is free to store another NaN
    // bit pattern than the one it read. Plain floating-point comparison says NaN differs from
    // itself, so the equality of Value has to treat two NaNs as the same.
    ReadResult again = Reader::decode(Writer::encode(first.value));
    ASSERT_TRUE(again.ok()) << again.error;
    EXPECT_EQ(again.value, first.value);
}
}  // namespace
