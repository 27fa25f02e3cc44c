// The hero and troop vocabulary: status texts, the advantage cycle and the icons by number.
#include <gtest/gtest.h>

#include "enum/AttributeEnum.h"
#include "enum/HeroStatusEnum.h"
#include "enum/UnitTypeEnum.h"
#include "support/TestEnv.h"

namespace {

using enums::AttributeEnum;
using enums::HeroStatusEnum;
using enums::UnitTypeEnum;

class HeroEnumsTest : public testsupport::RuntimeTest {
protected:
    // The storage root is set after the base set-up, so nothing done there can replace it, and
    // before any test body looks up an icon.
    void SetUp() override {
        RuntimeTest::SetUp();
        app().storage().setAppRoot(VELMARCH_ASSETS);
    }
};

TEST_F(HeroEnumsTest, StatusTexts) {
    // 0, 1, 2 and 6 have texts of their own. The other numbers share one text, which is also the
    // fallback: 99 gets the same words as 3.
    const std::pair<int32_t, const char*> rows[] = {
        {0, "非军团"}, {1, "空闲"}, {2, "城防"}, {6, "竞技场中"}, {3, "出征中"}, {7, "出征中"}, {15, "出征中"}, {99, "出征中"},
    };
    for (const auto& [status, text] : rows) EXPECT_EQ(HeroStatusEnum::getStatus(status), text) << status;
}

TEST_F(HeroEnumsTest, AdvantageCycle) {
    // The factor depends on direction. Infantry against archers gives 1.3, but archers against
    // infantry gives 1.0, so the weaker side loses no strength and merely gets no bonus. Equal
    // types and the unknown type 0 are neutral too.
    const struct {
        int32_t attacker, defender;
        double factor;
    } rows[] = {
        {UnitTypeEnum::INFANTRY, UnitTypeEnum::ARCHER, 1.3}, {UnitTypeEnum::ARCHER, UnitTypeEnum::CAVALRY, 1.3},
        {UnitTypeEnum::CAVALRY, UnitTypeEnum::INFANTRY, 1.3}, {UnitTypeEnum::ARCHER, UnitTypeEnum::INFANTRY, 1.0},
        {UnitTypeEnum::CAVALRY, UnitTypeEnum::CAVALRY, 1.0},  {0, UnitTypeEnum::ARCHER, 1.0},
    };
    for (const auto& r : rows) EXPECT_DOUBLE_EQ(UnitTypeEnum::getAdvantage(r.attacker, r.defender), r.factor);
}

TEST_F(HeroEnumsTest, IconsByNumber) {
    // Attribute numbers run from 1 to 11 without a gap. The neighbours 0 and 12 give null, not a
    // default icon.
    for (int32_t id = 1; id <= 11; ++id) {
        auto icon = AttributeEnum::getIconByAttribute(id);
        ASSERT_TRUE(icon) << id;
        EXPECT_EQ(AttributeEnum::getIconByAttribute(id), icon) << "one instance per attribute";
    }
    EXPECT_FALSE(AttributeEnum::getIconByAttribute(0));
    EXPECT_FALSE(AttributeEnum::getIconByAttribute(12));
    // A troop type has no icon of its own but borrows that of its leadership attribute. The
    // comparison by pointer works only because repeated look-ups return one shared instance.
    EXPECT_EQ(UnitTypeEnum::getTypeIcon(UnitTypeEnum::INFANTRY), AttributeEnum::getIconByAttribute(AttributeEnum::INFANTRY_LEADERSHIP));
    EXPECT_EQ(UnitTypeEnum::getTypeIcon(UnitTypeEnum::CAVALRY), AttributeEnum::getIconByAttribute(AttributeEnum::CAVALRY_LEADERSHIP));
    EXPECT_EQ(UnitTypeEnum::getTypeIcon(UnitTypeEnum::ARCHER), AttributeEnum::getIconByAttribute(AttributeEnum::ARCHER_LEADERSHIP));
    for (int32_t type : {1, 2, 3}) EXPECT_TRUE(UnitTypeEnum::getBackground(type)) << type;
    EXPECT_FALSE(UnitTypeEnum::getTypeIcon(0));
    EXPECT_FALSE(UnitTypeEnum::getBackground(4));
}

}  // namespace
