// Worn equipment: the strengthening rule, stones in holes and the cleared item.
#include <gtest/gtest.h>

#include "model/item/EquipVo.h"
#include "protocol/item/EquipMessage.h"
#include "support/HeroFixture.h"

using model::item::EquipVo;

namespace {

class EquipVoTest : public testsupport::HeroDataTest {};

TEST_F(EquipVoTest, StrengtheningRule) {
    // Each level adds a tenth of the value, rounded down but at least 1, and a value of 0 stays 0.
    // So 19 at level 4 gives 19 + 4 * 1 = 23, while 20 at level 4 gives 20 + 4 * 2 = 28. A
    // negative value also gains 1 per level: -3 at level 2 becomes -1.
    const struct {
        int32_t value, level, expected;
    } rows[] = {{0, 9, 0}, {9, 4, 13}, {10, 4, 14}, {19, 4, 23}, {20, 4, 28}, {-3, 2, -1}, {25, 3, 31}, {5, 0, 5}};
    for (const auto& r : rows) EXPECT_EQ(EquipVo::strengthen(r.value, r.level), r.expected) << r.value << "@" << r.level;
}

TEST_F(EquipVoTest, StonesAddToTheBonusAndAClearedItemKeepsItsSlot) {
    // The two stones are the ends of the accepted range. Their life values are 1 and 30, so a sum
    // of 31 proves that both were counted.
    for (int32_t id : {501, 530}) {
        auto stone = std::make_shared<model::config::item::EquipTypeVo>();
        stone->id = id;
        stone->type = 4;
        stone->heroLife = id - 500;
        stone->physicalAttack = 1;
        config->equipData.put(std::to_string(id), stone);
    }
    protocol::item::EquipMessage m;
    m.id = 1;
    m.level = 3;
    m.hole0 = 501;
    m.hole1 = 0;
    m.hole2 = 530;
    EquipVo equip;
    equip.index = -1;
    equip.changeFromEquipMessage(&m);
    // The item's own attack of 5 gains 3 from level 3, and the two stones add 1 each. Stones are
    // added after strengthening and are not strengthened themselves, which is why the life gained
    // by strengthening is 0 below.
    EXPECT_EQ(equip.physicalAttackAdd(), 5 + 3 + 2);
    EXPECT_EQ(equip.heroLifeAdd(), 1 + 30);
    EXPECT_EQ(equip.heroLifeStreng(), 0);
    ASSERT_TRUE(equip.setsVo);
    EXPECT_EQ(equip.setsVo->id, 1);
    // Hole values 500 and 531, or a stone reported gone, add nothing.
    m.hole0 = 500;
    m.hole2 = 531;
    equip.changeFromEquipMessage(&m);
    EXPECT_EQ(equip.physicalAttackAdd(), 8);
    EXPECT_EQ(equip.heroLifeAdd(), 0);

    // The same object is reused, so whatever the earlier message left behind must be wiped. The
    // message still carries holes 500 and 531, yet the cleared item shows its fixed hole state of
    // 1, 0, 0, and its slot index is left alone.
    for (int32_t id : {0, 77}) {
        m.id = id;
        equip.changeFromEquipMessage(&m);
        EXPECT_EQ(equip.id, 0);
        EXPECT_FALSE(equip.serial);
        EXPECT_FALSE(equip.setsVo);
        EXPECT_EQ(equip.physicalAttackAdd(), 0);
        EXPECT_EQ(equip.holes, (std::array<int32_t, 3>{1, 0, 0}));
        EXPECT_EQ(equip.index, -1);
    }
    // The set row belongs to the configuration and is shared. Clearing an item must let go of its
    // reference without emptying the row's member list.
    EXPECT_EQ(config->getEquipsetsByID(1)->equipList.size(), 4u) << "the set row keeps its members";
}

TEST_F(EquipVoTest, BonusesListInTheirOrderTwoAtMost) {
    using Row = model::config::item::EquipTypeVo;
    // The values are listed out of order on purpose: the result must follow the fixed bonus order,
    // and anything after the second bonus is dropped. In the first row the attacks 30 and 20 at
    // level 2 become 30 + 2 * 3 = 36 and 20 + 2 * 2 = 24, and the defence of 10 is left out.
    const struct {
        const char* what;
        std::vector<std::pair<int32_t Row::*, int32_t>> values;
        std::vector<int32_t> attrs, strengthened, raw;
    } rows[] = {
        {"two attacks before the defence",
         {{&Row::physicalDefense, 10}, {&Row::magicAttack, 20}, {&Row::physicalAttack, 30}},
         {1, 2}, {36, 24}, {30, 20}},
        {"cavalry before archer, life last",
         {{&Row::heroLife, 50}, {&Row::archerLeadership, 10}, {&Row::cavalryLeadership, 5}},
         {7, 8}, {7, 12}, {5, 10}},
        {"leadership beside move speed", {{&Row::infantryLeadership, 20}, {&Row::movespeed, 3}}, {5, 6}, {5, 24}, {3, 20}},
        {"life alone", {{&Row::heroLife, 100}}, {11}, {120}, {100}},
        {"nothing", {}, {}, {}, {}},
    };
    for (const auto& r : rows) {
        auto item = std::make_shared<Row>();
        item->id = 90;
        for (auto [field, value] : r.values) (*item).*field = value;
        // Each case puts its own row under the same key, so it must be in place before the item
        // below looks it up.
        config->equipData.put("90", item);
        protocol::item::EquipMessage m;
        m.id = 90;
        m.level = 2;
        EquipVo equip;
        equip.changeFromEquipMessage(&m);
        model::config::IntList attrs, values, rawAttrs, rawValues;
        equip.getLevelEquipValidAttrs(attrs, values, true);
        item->getEquipValidAttrs(rawAttrs, rawValues);
        EXPECT_EQ(attrs, r.attrs) << r.what;
        EXPECT_EQ(values, r.strengthened) << r.what;
        EXPECT_EQ(rawAttrs, r.attrs) << r.what << ": the raw list pairs entry by entry";
        EXPECT_EQ(rawValues, r.raw) << r.what;
    }
}

TEST_F(EquipVoTest, GoodsTextsBreakAtEveryBackslashN) {
    // In these literals "\\n" is two characters, a backslash and an n, as the table text holds
    // them. A lone backslash at the end stays as it is, and item 499 shows no detail although its
    // row has one.
    for (auto [id, text, shown] : {std::tuple{1001, "a\\nb\\nc", "a\nb\nc"}, std::tuple{1002, "\\n", "\n"},
                                   std::tuple{1003, "x\\", "x\\"}, std::tuple{499, "a\\nb", ""}}) {
        auto row = std::make_shared<model::config::item::EquipTypeVo>();
        row->id = id;
        row->detail = text;
        config->equipData.put(std::to_string(id), row);
        protocol::item::EquipMessage m;
        m.id = id;
        EquipVo equip;
        equip.changeFromEquipMessage(&m);
        EXPECT_EQ(equip.detail, shown) << id;
    }
}

}  // namespace
