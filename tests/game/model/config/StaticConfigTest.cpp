/*
 * Parses small XML documents from memory into a StaticConfig and checks which typed values come
 * back by name. Text goes through parse to createFromByte, and the tests read the result with
 * getConfigByName and the as... accessors. Reward and Numbers are row classes that the parser can
 * build once registerClass has bound a class name to a factory. A field table on each row then
 * routes XML field names to C++ members. Registration has to come before the parse that needs the
 * class.
 */
#include "model/config/StaticConfig.h"

#include <gtest/gtest.h>

#include <string>

#include "support/TestEnv.h"

using model::config::ConfigRow;
using model::config::field;
using model::config::FieldTable;
using model::config::StaticConfig;

namespace {

// Copies the text byte for byte, so a multi-byte UTF-8 character such as the one in ValuesByType
// reaches the parser intact. Callers use the result without a null check, malformed input
// included, so failure has to show in isValid() and not as a null pointer.
std::shared_ptr<StaticConfig> parse(const std::string& xml) {
    return StaticConfig::createFromByte(std::vector<uint8_t>(xml.begin(), xml.end()));
}

class Reward : public ConfigRow {
public:
    int32_t gold = 0;
    std::string title;
    // The table is a function-local static: it is built on the first call and shared by all Reward
    // objects. It holds pointers to members, not addresses inside one object, which is why one
    // table serves them all.
    static const FieldTable& fields() {
        static const FieldTable t{field("gold", &Reward::gold), field("title", &Reward::title)};
        return t;
    }
    const FieldTable& fieldTable() const override { return fields(); }
};

class Numbers : public ConfigRow {
public:
    // The three start values are non-zero, so a field that was left alone can be told from one
    // that was overwritten with 0.
    int32_t count = -7;
    uint32_t amount = 7;
    double rate = -0.5;
    static const FieldTable& fields() {
        static const FieldTable t{field("count", &Numbers::count), field("amount", &Numbers::amount),
                                  field("rate", &Numbers::rate)};
        return t;
    }
    const FieldTable& fieldTable() const override { return fields(); }
};

class StaticConfigTest : public testsupport::RuntimeTest {};

TEST_F(StaticConfigTest, ValuesByType) {
    auto c = parse(R"(<root>
        <config name="dailyReward" type="int" value="5"/>
        <config name="dailyReward" type="int" value="8"/>
        <config name="half" type="Number" value="2.5"/>
        <config name="three" type="Number" value="3"/>
        <config name="big" type="uint" value="-1"/>
        <config name="word" type="String" value="城"/>
        <config name="yes" type="Boolean" value="1"/>
        <config name="untyped" value="1"/>
        <other><config name="nested" type="int" value="1"/></other>
        <config name="list" type="Array">
          <element index="2" type="int" value="30"/>
          <element index="0" type="int" value="10"/>
          <element index="1" type="String" value="b"/>
          <element index="99999999" type="int" value="1"/>
        </config>
    </root>)");
    ASSERT_TRUE(c->isValid());
    // Two entries carry this name, 5 and then 8; the later one wins.
    EXPECT_EQ(c->getConfigByName("dailyReward").asInt(), 8);
    // asInt() does not cut a fraction here: 2.5 reads as 0, while the whole Number 3 below reads
    // as 3.
    EXPECT_EQ(c->getConfigByName("half").asInt(), 0);
    EXPECT_EQ(c->getConfigByName("three").asInt(), 3);
    // A negative text in a uint wraps modulo 2^32, so -1 becomes 4294967295.
    EXPECT_EQ(std::get<uint32_t>(c->getConfigByName("big").data()), 4294967295u);
    EXPECT_EQ(c->getConfigByName("word").asString(), "城");
    EXPECT_EQ(c->getConfigByName("word").asInt(), 0);
    EXPECT_EQ(c->getConfigByName("yes").asInt(), 0);
    EXPECT_TRUE(c->getConfigByName("untyped").isNone());
    // This entry sits inside another element, and only config elements directly under the root are
    // found by name.
    EXPECT_TRUE(c->getConfigByName("nested").isNone());
    EXPECT_TRUE(c->getConfigByName("absent").isNone());
    const auto* list = c->getConfigByName("list").asList();
    ASSERT_TRUE(list);
    ASSERT_EQ(list->size(), 3u);  // the huge index is not stored
    // Elements are placed by their index attribute and not by document order: the file lists 2, 0,
    // 1 and the list reads 10, "b", 30.
    EXPECT_EQ((*list)[0].asInt(), 10);
    EXPECT_EQ((*list)[1].asString(), "b");
    EXPECT_EQ((*list)[2].asInt(), 30);
}

TEST_F(StaticConfigTest, BuildsOnlyRegisteredClasses) {
    std::string xml = R"(<root>
        <config name="a" type="model.Reward"><field name="gold" type="int" value="9"/>
            <field name="title" type="String" value="t"/><field name="gold2" type="int" value="1"/></config>
        <config name="b" type="std.system"/>
    </root>)";
    // This check has to stay ahead of registerClass: with no factory for the name the entry yields
    // no value, though the document itself is well formed.
    EXPECT_TRUE(parse(xml)->getConfigByName("a").isNone());
    StaticConfig::registerClass("model.Reward", [] { return std::make_shared<Reward>(); });
    // The same text is parsed afresh, now that the factory is known.
    auto c = parse(xml);
    auto reward = std::dynamic_pointer_cast<Reward>(c->getConfigByName("a").asObject());
    ASSERT_TRUE(reward);
    // The XML also names gold2, which the field table lacks. That field is passed over and neither
    // disturbs gold nor stops the object from being built.
    EXPECT_EQ(reward->gold, 9);
    EXPECT_EQ(reward->title, "t");
    EXPECT_TRUE(c->getConfigByName("b").isNone());
}

TEST_F(StaticConfigTest, MalformedOrDeepDocumentsAreSafe) {
    EXPECT_FALSE(parse("<root><config")->isValid());
    std::string deep = "<root><config name=\"d\" type=\"Array\">";
    // The opening and closing tags balance, so the document is well formed and only its nesting is
    // extreme. The test asks for a valid document and an outer list, not for how many inner levels
    // are kept.
    for (int i = 0; i < 200; ++i) deep += "<element index=\"0\" type=\"Array\">";
    for (int i = 0; i < 200; ++i) deep += "</element>";
    deep += "</config></root>";
    auto c = parse(deep);
    ASSERT_TRUE(c->isValid());
    EXPECT_TRUE(c->getConfigByName("d").asList());
}

TEST_F(StaticConfigTest, NumericChildrenSetPropertiesOfAnyNumericKind) {
    StaticConfig::registerClass("model.Numbers", [] { return std::make_shared<Numbers>(); });
    // The last three members describe the whole row after parsing, so a value that lands in the
    // wrong field fails as well.
    struct Case { const char* field; const char* type; const char* value; int32_t count; uint32_t amount; double rate; };
    // Fractions are cut towards zero: 2.75 gives 2 and -2.75 gives -2. Whole values outside the
    // range wrap modulo 2^32: 4294967297 is 2^32 + 1 and gives 1, and 4294967295 in a signed field
    // gives -1. NaN gives 0.
    const Case cases[] = {
        {"rate", "int", "3", -7, 7, 3.0},
        {"rate", "uint", "4000000000", -7, 7, 4000000000.0},
        {"count", "Number", "2.75", 2, 7, -0.5},
        {"count", "Number", "-2.75", -2, 7, -0.5},
        {"count", "uint", "4294967295", -1, 7, -0.5},
        {"count", "Number", "4294967297", 1, 7, -0.5},
        {"amount", "int", "-1", -7, 4294967295u, -0.5},
        {"amount", "Number", "12.9", -7, 12, -0.5},
        {"amount", "Number", "NaN", -7, 0, -0.5},
        {"count", "String", "5", -7, 7, -0.5},  // text is not a number: the initial value stays
    };
    for (const Case& c : cases) {
        // The case texts go into the attributes unescaped, so a new case must not contain a quote,
        // an ampersand or an angle bracket.
        const std::string xml = std::string(R"(<root><config name="n" type="model.Numbers"><field name=")") + c.field +
                                R"(" type=")" + c.type + R"(" value=")" + c.value + R"("/></config></root>)";
        auto row = std::dynamic_pointer_cast<Numbers>(parse(xml)->getConfigByName("n").asObject());
        ASSERT_TRUE(row) << xml;
        EXPECT_EQ(row->count, c.count) << xml;
        EXPECT_EQ(row->amount, c.amount) << xml;
        // Exact comparison of doubles works because 3, 4000000000 and -0.5 have exact binary
        // forms.
        EXPECT_EQ(row->rate, c.rate) << xml;
    }
}

}  // namespace
