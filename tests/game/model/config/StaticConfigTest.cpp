#include "model/config/StaticConfig.h"

#include <gtest/gtest.h>

#include <string>

#include "support/TestEnv.h"

using model::config::ConfigRow;
using model::config::field;
using model::config::FieldTable;
using model::config::StaticConfig;

namespace {

std::shared_ptr<StaticConfig> parse(const std::string& xml) {
    return StaticConfig::createFromByte(std::vector<uint8_t>(xml.begin(), xml.end()));
}

class Reward : public ConfigRow {
public:
    int32_t gold = 0;
    std::string title;
    static const FieldTable& fields() {
        static const FieldTable t{field("gold", &Reward::gold), field("title", &Reward::title)};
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
    EXPECT_EQ(c->getConfigByName("dailyReward").asInt(), 8);
    EXPECT_EQ(c->getConfigByName("half").asInt(), 0);
    EXPECT_EQ(c->getConfigByName("three").asInt(), 3);
    EXPECT_EQ(std::get<uint32_t>(c->getConfigByName("big").data()), 4294967295u);
    EXPECT_EQ(c->getConfigByName("word").asString(), "城");
    EXPECT_EQ(c->getConfigByName("word").asInt(), 0);
    EXPECT_EQ(c->getConfigByName("yes").asInt(), 0);
    EXPECT_TRUE(c->getConfigByName("untyped").isNone());
    EXPECT_TRUE(c->getConfigByName("nested").isNone());
    EXPECT_TRUE(c->getConfigByName("absent").isNone());
    const auto* list = c->getConfigByName("list").asList();
    ASSERT_TRUE(list);
    ASSERT_EQ(list->size(), 3u);  // the huge index is not stored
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
    EXPECT_TRUE(parse(xml)->getConfigByName("a").isNone());
    StaticConfig::registerClass("model.Reward", [] { return std::make_shared<Reward>(); });
    auto c = parse(xml);
    auto reward = std::dynamic_pointer_cast<Reward>(c->getConfigByName("a").asObject());
    ASSERT_TRUE(reward);
    EXPECT_EQ(reward->gold, 9);
    EXPECT_EQ(reward->title, "t");
    EXPECT_TRUE(c->getConfigByName("b").isNone());
}

TEST_F(StaticConfigTest, MalformedOrDeepDocumentsAreSafe) {
    EXPECT_FALSE(parse("<root><config")->isValid());
    std::string deep = "<root><config name=\"d\" type=\"Array\">";
    for (int i = 0; i < 200; ++i) deep += "<element index=\"0\" type=\"Array\">";
    for (int i = 0; i < 200; ++i) deep += "</element>";
    deep += "</config></root>";
    auto c = parse(deep);
    ASSERT_TRUE(c->isValid());
    EXPECT_TRUE(c->getConfigByName("d").asList());
}

}  // namespace
