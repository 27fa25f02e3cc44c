// The packaged sample items reach every kind the item pages tell apart: equipment of the four
// slots in several qualities, a complete set with three bonuses, the thirty stones, the goods by
// their id ranges, and strengthening rows up to a top level; and the texts they lead to.
#include <gtest/gtest.h>

#include <set>

#include "enum/GoodsTypeEnum.h"
#include "enum/InternalLanguageEnum.h"
#include "events/ConfigEvent.h"
#include "managers/ConfigDataCache.h"
#include "managers/LanguageManager.h"
#include "model/item/EquipVo.h"
#include "protocol/item/EquipMessage.h"
#include "support/PackFixture.h"
#include "support/TestEnv.h"

using enums::GoodsTypeEnum;

namespace {

// Runs on the packaged assets, with language and configuration loaded anew before each test.
class SampleItemRowsTest : public testsupport::RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        app().storage().setAppRoot(VELMARCH_ASSETS);
        ASSERT_TRUE(managers::LanguageManager::handlePack(testsupport::readAsset("language/zh_CN.zip")));
        bool complete = false;
        c = managers::ConfigDataCache::getInstance();
        // Registered before init() so that completion is not missed; the loop below gives up after
        // 80 frames.
        c->addEventListener(events::ConfigEvent::COMPLETE, this, "done", [&](rt::Event&) { complete = true; });
        c->init();
        for (int i = 0; i < 80 && !complete; ++i) frameAfter(33);
        ASSERT_TRUE(complete);
    }
    managers::ConfigDataCache* c = nullptr;
};

TEST_F(SampleItemRowsTest, EveryKindOfItemIsThere) {
    // Pairs of slot and quality are kept in a set, so many items of the same slot and quality
    // count once. Ids from STONE_START upwards are left out because they are not worn in a slot.
    std::set<std::pair<int32_t, int32_t>> slotQualities;
    for (const auto& [key, row] : c->equipData.rows())
        if (row->id < GoodsTypeEnum::STONE_START) slotQualities.insert({row->type, row->quality});
    for (int32_t slot = 0; slot < 4; ++slot) {
        int qualities = 0;
        for (const auto& [type, quality] : slotQualities) qualities += type == slot;
        EXPECT_GE(qualities, 2) << "slot " << slot;
    }

    bool fullSet = false;
    for (const auto& [key, set] : c->equipSetsData.rows()) {
        // Collects the slot of each member, so two pieces for the same slot count once and the set
        // is full only when four different slots are covered. A bonus type of 0 counts as no
        // bonus. One such set among the rows is enough.
        std::set<int32_t> slots;
        for (int32_t id : set->equipList) slots.insert(c->getEquipByID(id)->type);
        if (slots.size() == 4 && set->attrType1 && set->attrType2 && set->attrType3) fullSet = true;
    }
    EXPECT_TRUE(fullSet) << "a four-piece set with three bonuses";

    std::map<int32_t, int> stonesByQuality;
    for (int32_t id = 501; id <= 530; ++id) {
        auto stone = c->getEquipByID(id);
        ASSERT_TRUE(stone) << id;
        EXPECT_EQ(stone->type, 4) << id;
        model::config::IntList attrs, values;
        stone->getEquipValidAttrs(attrs, values);
        // A stone must give exactly one bonus; a row with none or with two fails.
        EXPECT_EQ(attrs.size(), 1u) << id;
        ++stonesByQuality[stone->quality];
    }
    // The thirty stones split evenly, six in each of the qualities 0 to 4.
    EXPECT_EQ(stonesByQuality, (std::map<int32_t, int>{{0, 6}, {1, 6}, {2, 6}, {3, 6}, {4, 6}}));

    // The range starts are used as item ids themselves, so each range needs a row at its very
    // first id.
    for (int32_t id : {GoodsTypeEnum::LUCKY_STONE, GoodsTypeEnum::SILVER_HUMMER, GoodsTypeEnum::GOLD_HUMMER,
                       GoodsTypeEnum::BOX_GOLD_START, GoodsTypeEnum::BOX_STONE_START, GoodsTypeEnum::BOX_FOOD_START,
                       GoodsTypeEnum::BOX_DIAMOND_START, GoodsTypeEnum::KEY_START, GoodsTypeEnum::POTION_PHYSICAL_POWER})
        EXPECT_TRUE(c->getEquipByID(id)) << id;
    int gifts = 0, cards = 0;
    for (const auto& [key, row] : c->equipData.rows()) {
        // Whether an item is a gift is decided from its id alone, so a row placed in the gift
        // range must also have a reward row.
        if (GoodsTypeEnum::isGift(row->id)) {
            EXPECT_TRUE(c->getGiftReward(row->id)) << row->id;
            ++gifts;
        }
        if (row->type == 8) {
            EXPECT_GE(row->id, GoodsTypeEnum::CARD_START);
            ++cards;
        }
    }
    EXPECT_GE(gifts, 2);
    EXPECT_GE(cards, 1);

    // Counts up from level 1 until the first level without a row, so a gap in the table ends the
    // count early. At least the levels 1 to 5 must follow each other.
    int32_t top = 0;
    while (c->getStrengthenByLevel(top + 1)) ++top;
    EXPECT_GE(top, 5);
    EXPECT_EQ(c->getStrengthenByLevel(top)->level, top);
}

TEST_F(SampleItemRowsTest, GoodsTextsAndTheirPrompts) {
    protocol::item::EquipMessage m;
    m.id = GoodsTypeEnum::LUCKY_STONE;
    model::item::EquipVo lucky;
    lucky.changeFromEquipMessage(&m);
    // The detail must hold a real line break and no leftover backslash-n pair, which shows that
    // the text was converted on its way from the row to the item.
    EXPECT_NE(lucky.detail.find('\n'), std::string::npos);
    EXPECT_EQ(lucky.detail.find("\\n"), std::string::npos);

    // A missing text becomes an empty string, so the searches below fail as expectations and do
    // not throw.
    auto text = [](int32_t id) { return managers::LanguageManager::getInternalString(id).value_or(""); };
    EXPECT_NE(text(enums::InternalLanguageEnum::STRENGTH_NEED_MORE_LEVEL).find("君主"), std::string::npos);
    // The {diamond} marker must still be in the text as looked up: it is returned unreplaced.
    EXPECT_NE(text(enums::InternalLanguageEnum::NOT_ENOUGH_STONE).find("{diamond}石头"), std::string::npos);
    EXPECT_NE(text(enums::InternalLanguageEnum::NOT_ENOUGH_STONE).find("商店"), std::string::npos);
    EXPECT_NE(text(enums::InternalLanguageEnum::NOT_ENOUGH_RES_RESTORE).find("打开"), std::string::npos);
    EXPECT_TRUE(managers::LanguageManager::getResultCodeTip(77));
}

}  // namespace
