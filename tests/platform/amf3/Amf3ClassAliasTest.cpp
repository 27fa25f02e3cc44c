// Typed objects under class aliases: written by our encoder, read back into new instances.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/amf3/ClassRegistry.h"

using namespace rt::amf3;
using Bytes = std::vector<uint8_t>;

namespace {

struct Point {
    int32_t x = 0;
    int32_t y = 0;
};

struct Record {
    uint32_t userID = 0;
    int32_t level = 0;
    double rate = 0;
    bool active = false;
    std::string name;
    // Not registered as a member, so it never travels in the bytes; on reading, only setName can
    // fill it.
    int32_t nameLength = 0;
    std::vector<int32_t> scores;
    std::shared_ptr<Point> home;
    std::vector<std::shared_ptr<Point>> path;
    Value extra;
    // The setter keeps the byte length with the text, as the message classes do.
    void setName(std::string n) {
        name = std::move(n);
        nameLength = static_cast<int32_t>(name.size());
    }
};

class Amf3ClassAlias : public ::testing::Test {
protected:
    // The order of the registered members is the order of the sealed names on the wire, so
    // swapping x and y here would change the bytes expected for a Point.
    void SetUp() override {
        reg.registerClassAlias<Point>("model.test.Point", {field("x", &Point::x), field("y", &Point::y)});
        reg.registerClassAlias<Record>("model.test.Record",
                                       {field("userID", &Record::userID), field("level", &Record::level),
                                        field("rate", &Record::rate), field("active", &Record::active),
                                        property("name", &Record::name, &Record::setName),
                                        field("scores", &Record::scores), field("home", &Record::home),
                                        field("path", &Record::path), field("extra", &Record::extra)});
    }
    Bytes encode(const Record& r) { return Writer::encode(reg.write(r)); }
    // Works in two stages that can each fail: bytes to a generic Value, then Value to a Record.
    // Both report through the same error string and both give null.
    std::shared_ptr<Record> decode(const Bytes& b, std::string* error = nullptr) {
        ReadResult res = Reader::decode(b, reg.readerOptions());
        if (!res.ok()) {
            if (error) *error = res.error;
            return nullptr;
        }
        return reg.read<Record>(res.value, error);
    }
    ClassRegistry reg;
};

TEST_F(Amf3ClassAlias, TypedObjectWritesAliasThenSealedNamesThenValues) {
    Point p{5, -1};
    // 0x23 is 2 sealed members shifted left by 4 plus the bits for inline, non-dynamic traits.
    // 0x21 is the alias length 16 doubled plus 1 for an inline string. The value -1 is 29
    // one-bits, which fills all four bytes with 0xFF.
    Bytes expected{0x0A, 0x23, 0x21, 'm', 'o', 'd', 'e', 'l', '.', 't', 'e', 's', 't', '.', 'P', 'o', 'i', 'n', 't',
                   0x03, 'x', 0x03, 'y', 0x04, 0x05, 0x04, 0xFF, 0xFF, 0xFF, 0xFF};
    EXPECT_EQ(Writer::encode(reg.write(p)), expected);
    auto back = reg.read<Point>(Reader::decode(expected, reg.readerOptions()).value);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->x, 5);
    EXPECT_EQ(back->y, -1);
}

TEST_F(Amf3ClassAlias, RecordWithNestedTypedObjectsRoundTrips) {
    Record r;
    r.userID = 4000000000u;  // beyond 29 bits: written as a double, read back exactly
    // This is -2^28, the lowest value that still fits a 29-bit signed integer, so it is written as
    // an integer and not as a double.
    r.level = -268435456;
    r.rate = 0.125;
    r.active = true;
    r.setName("\xE7\x8E\xA9\xE5\xAE\xB6");  // two CJK characters
    // 127 and 128 sit on either side of the step from one to two bytes, 16384 is the first value
    // to need three, and a negative value takes four.
    r.scores = {0, 127, 128, 16384, -5};
    r.home = std::make_shared<Point>(Point{3, 4});
    r.path = {std::make_shared<Point>(Point{1, 2}), std::make_shared<Point>(Point{7, 8})};
    r.extra = Value::string("free");

    std::string error;
    auto back = decode(encode(r), &error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->userID, 4000000000u);
    EXPECT_EQ(back->level, -268435456);
    EXPECT_EQ(back->rate, 0.125);
    EXPECT_TRUE(back->active);
    EXPECT_EQ(back->name, r.name);
    // Two characters of three UTF-8 bytes each give 6. A direct write to the name field would have
    // left the length at 0.
    EXPECT_EQ(back->nameLength, 6) << "read through the setter";
    EXPECT_EQ(back->scores, r.scores);
    ASSERT_TRUE(back->home);
    EXPECT_EQ(back->home->x, 3);
    EXPECT_EQ(back->home->y, 4);
    ASSERT_EQ(back->path.size(), 2u);
    EXPECT_EQ(back->path[1]->x, 7);
    EXPECT_EQ(back->extra, Value::string("free"));
    // The second Point reuses the traits of the first.
    EXPECT_EQ(encode(r), encode(*back));
}

TEST_F(Amf3ClassAlias, MissingMembersKeepDefaultsAndNullClearsANestedObject) {
    // model.test.Record with only "level" = 9 and "home" = null.
    auto o = Object::typed("model.test.Record");
    o->sealed = {{"level", Value::integer(9)}, {"home", Value::null()}};
    // The Value is built in memory, so this tests the mapping to a Record alone, with no bytes or
    // Reader involved.
    auto back = reg.read<Record>(Value::object(o));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->level, 9);
    EXPECT_EQ(back->userID, 0u);
    EXPECT_EQ(back->home, nullptr);
}

// The member must be one that Record registers, because the test looks for its name in the error
// text.
struct Misfit {
    const char* name;
    const char* member;
    Value value;
};
// Found by googletest through the argument's namespace, so a failing case is shown by its name.
void PrintTo(const Misfit& m, std::ostream* os) { *os << m.name; }

class Amf3ClassAliasMisfit : public Amf3ClassAlias, public ::testing::WithParamInterface<Misfit> {};

TEST_P(Amf3ClassAliasMisfit, MemberThatDoesNotFitRefusesTheRecord) {
    auto o = Object::typed("model.test.Record");
    // Just one member is set. Absent members are acceptable, so a refusal can only come from this
    // one.
    o->sealed = {{GetParam().member, GetParam().value}};
    std::string error;
    EXPECT_EQ(reg.read<Record>(Value::object(o), &error), nullptr);
    EXPECT_NE(error.find(GetParam().member), std::string::npos) << error;
}

// The numeric rows sit just outside what the field can hold: 4294967296 is one more than the
// largest uint32_t, and 1.5 would lose its fraction. Numbers are not turned into texts or flags
// either.
INSTANTIATE_TEST_SUITE_P(Members, Amf3ClassAliasMisfit,
                         ::testing::Values(Misfit{"text for a number", "level", Value::string("9")},
                                           Misfit{"negative for unsigned", "userID", Value::integer(-1)},
                                           Misfit{"past unsigned 32 bits", "userID", Value::number(4294967296.0)},
                                           Misfit{"fraction for an integer", "level", Value::number(1.5)},
                                           Misfit{"number for a text", "name", Value::integer(1)},
                                           Misfit{"number for a flag", "active", Value::integer(1)},
                                           Misfit{"text in a number list", "scores",
                                                  Value::array(Array::make({Value::string("x")}))}),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores, so "text
                             // for a number" becomes "text_for_a_number". The cast matters because
                             // isalnum is undefined for negative char values.
                             std::string n;
                             for (char c : std::string(info.param.name)) n.push_back(std::isalnum(static_cast<unsigned char>(c)) ? c : '_');
                             return n;
                         });

TEST_F(Amf3ClassAlias, NestedObjectOfAnotherAliasIsRefused) {
    auto o = Object::typed("model.test.Record");
    auto wrong = Object::typed("model.test.Record");
    // The value is a typed object with a registered alias, yet home is declared as a Point, so
    // being registered is not enough: the alias must match the field's type.
    o->sealed = {{"home", Value::object(wrong)}};
    EXPECT_EQ(reg.read<Record>(Value::object(o)), nullptr);
}

struct Link {
    std::shared_ptr<Link> next;
};

TEST_F(Amf3ClassAlias, SelfReferencingTypedObjectStopsAtTheDepthCap) {
    // Registered before readerOptions is called below, so that t.Link is among the aliases the
    // Reader accepts.
    reg.registerClassAlias<Link>("t.Link", {field("next", &Link::next)});
    // t.Link{next: <reference to itself>}: reading it into instances would never end.
    Bytes b{0x0A, 0x13, 0x0D, 't', '.', 'L', 'i', 'n', 'k', 0x09, 'n', 'e', 'x', 't', 0x0A, 0x00};
    // Decoding succeeds because the final 0x0A 0x00 is a reference to object 0, which the Reader
    // resolves without descending again. Only the later conversion to Link instances would follow
    // the loop.
    ReadResult r = Reader::decode(b, reg.readerOptions());
    ASSERT_TRUE(r.ok()) << r.error;
    std::string error;
    EXPECT_EQ(reg.read<Link>(r.value, &error), nullptr);
    EXPECT_NE(error.find("nested too deeply"), std::string::npos) << error;

    // A long chain written by us hits the same cap instead of exhausting the stack.
    auto head = std::make_shared<Link>();
    auto tail = head;
    // The inner assignment hangs a new Link on the old tail, then tail moves on to it. With head
    // this makes 101 nested objects, more than the cap allows.
    for (int i = 0; i < 100; ++i) tail = tail->next = std::make_shared<Link>();
    EXPECT_THROW(reg.write(*head), EncodeError);
}

TEST_F(Amf3ClassAlias, UnregisteredTypeCannotBeWritten) {
    // A local type that no registration names, so the registry has no alias or member list to
    // write it with. write returns the Value itself and signals failure by throwing.
    struct Stranger {};
    EXPECT_THROW(reg.write(Stranger{}), EncodeError);
}

TEST_F(Amf3ClassAlias, ReaderOptionsAllowOnlyTheRegisteredAliases) {
    EXPECT_EQ(reg.aliases(), (std::set<std::string, std::less<>>{"model.test.Point", "model.test.Record"}));
    auto o = Object::typed("model.other.Thing");
    // Encoding a hand-made typed object needs no registration; the refusal comes from the Reader,
    // which checks the alias against its options.
    ReadResult r = Reader::decode(Writer::encode(Value::object(o)), reg.readerOptions());
    EXPECT_FALSE(r.ok());
}

TEST_F(Amf3ClassAlias, ReRegisteringUnderANewAliasDropsTheOldOne) {
    // A C++ type has one alias at a time, so the second registration replaces the first, and the
    // lookup by the old name must fail as well.
    reg.registerClassAlias<Point>("model.test.Point2", {field("x", &Point::x)});
    EXPECT_FALSE(reg.isRegistered("model.test.Point"));
    EXPECT_EQ(reg.aliasOf<Point>(), "model.test.Point2");
}

}  // namespace
