// The vocabulary that the configuration rows are read with.
#include <gtest/gtest.h>

#include "enum/BuildingEnum.h"
#include "enum/EquipQualityEnum.h"
#include "enum/GoodsTypeEnum.h"
#include "enum/GuideTypeEnum.h"
#include "enum/HoleTypeEnum.h"
#include "enum/ResourceEnum.h"
#include "enum/ShopPlatformEnum.h"
#include "enum/UnitTypeEnum.h"
#include "managers/LanguageManager.h"
#include "model/global/GameConst.h"
#include "support/PackFixture.h"
#include "support/TestEnv.h"

using namespace enums;

namespace {

class RowEnumsTest : public testsupport::RuntimeTest {
protected:
    // Builds a small pack in memory, so the expected words do not depend on the packaged language
    // file. A line holds an id, a tab and the text. Tests that compare texts must call this first.
    void loadPack() {
        ASSERT_TRUE(managers::LanguageManager::handlePack(testsupport::makeZip(
            {{"Func.txt", "101\t食物\r\n102\t石头\r\n103\t金币\r\n104\t钻石\r\n110\t和\r\n387\t体力\r\n"},
             {"ResultCode.txt", ""},
             {"SmallTip.txt", ""},
             {"StoneQuality.txt", "1\t普通\r\n2\t优秀\r\n3\t精良\r\n4\t史诗\r\n5\t传说\r\n"}})));
    }
};

TEST_F(RowEnumsTest, ResourceNamesAndCostTexts) {
    loadPack();
    EXPECT_EQ(ResourceEnum::getName(ResourceEnum::PHYSICAL_POWER), "体力");
    // TIME is a named resource but has no name text, so callers have to handle an empty answer for
    // it just as for the unknown 7.
    EXPECT_FALSE(ResourceEnum::getName(ResourceEnum::TIME));
    EXPECT_FALSE(ResourceEnum::getName(7));
    // The amounts are food, stone, gold and diamonds, in that order. Zero amounts are left out and
    // the word under id 110 joins the rest, so (100, 0, 50, 0) keeps only the first and third.
    EXPECT_EQ(ResourceEnum::getResourceDesc(100, 0, 50, 0), "100食物和50金币");
    EXPECT_EQ(ResourceEnum::getResourceDesc(0, 0, 0, 20), "20钻石");
    EXPECT_EQ(ResourceEnum::getResourceDesc(1, 2, 3, 4), "1食物和2石头和3金币和4钻石");
    // Omitted amounts count as zero. With nothing left to list the text is empty, and a negative
    // amount is skipped in the same way.
    EXPECT_EQ(ResourceEnum::getResourceDesc(), "");
    EXPECT_EQ(ResourceEnum::getResourceDesc(-5), "");
}

TEST_F(RowEnumsTest, BuildingSoundsAndAdvantages) {
    EXPECT_EQ(BuildingEnum::getSound(BuildingEnum::QUARRY), "stone");
    EXPECT_EQ(BuildingEnum::getSound(BuildingEnum::TOWN_HALL), "townhall");
    EXPECT_FALSE(BuildingEnum::getSound(10));
    struct Case {
        int32_t attacker, defender;
        double factor;
    };
    // The cycle in plain numbers: 1 beats 3, 3 beats 2 and 2 beats 1. Type 4 is unknown and stays
    // at 1.0 even against 3.
    for (Case c : {Case{1, 3, 1.3}, Case{3, 2, 1.3}, Case{2, 1, 1.3}, Case{3, 1, 1.0}, Case{1, 1, 1.0}, Case{4, 3, 1.0}})
        EXPECT_DOUBLE_EQ(UnitTypeEnum::getAdvantage(c.attacker, c.defender), c.factor) << c.attacker << "->" << c.defender;
}

TEST_F(RowEnumsTest, ItemQualitiesRangesAndHoles) {
    loadPack();
    EXPECT_EQ(EquipQualityEnum::getStoneQuality(EquipQualityEnum::WHITE), "普通");
    EXPECT_EQ(EquipQualityEnum::getStoneQuality(EquipQualityEnum::ORANGE), "传说");
    EXPECT_FALSE(EquipQualityEnum::getStoneQuality(5));
    // Qualities outside 0 to 4 give colour 0 and no background.
    const struct {
        int32_t quality;
        uint32_t colour;
        const char* background;
    } qualities[] = {{0, 0xFFFFFF, "com.mirastel.ui.EquipIconWhite"},  {1, 0x00FF00, "com.mirastel.ui.EquipIconGreen"},
                     {2, 0x0000FF, "com.mirastel.ui.EquipIconBlue"},   {3, 0xFF00FF, "com.mirastel.ui.EquipIconPurple"},
                     {4, 0xFFFF00, "com.mirastel.ui.EquipIconOrange"}, {5, 0x000000, nullptr},
                     {-1, 0x000000, nullptr}};
    for (const auto& q : qualities) {
        EXPECT_EQ(EquipQualityEnum::getEquipColor(q.quality), q.colour) << q.quality;
        auto background = EquipQualityEnum::getIconBackground(q.quality);
        // A null in the table means that no background is expected, so it is checked as a missing
        // value and not compared as text.
        if (q.background) {
            EXPECT_EQ(background, q.background) << q.quality;
        } else {
            EXPECT_FALSE(background) << q.quality;
        }
    }
    EXPECT_FALSE(EquipQualityEnum::getStoneQuality(-1));
    struct Box {
        int32_t id, type;
    };
    // An id is folded to the first id of its group. 1004 and 1008 both give 1004, while 1009 opens
    // the next group. The last group has no upper end here: 5000 still gives 1019.
    for (Box b : {Box{1003, 1003}, Box{1004, 1004}, Box{1008, 1004}, Box{1009, 1009}, Box{1018, 1014}, Box{1019, 1019},
                  Box{5000, 1019}})
        EXPECT_EQ(GoodsTypeEnum::getBoxType(b.id), b.type) << b.id;
    // 1010 lies in the group that starts at 1009, whose text is the stone word from the pack. Not
    // every group has a text, as 1003 shows.
    EXPECT_EQ(GoodsTypeEnum::getBoxTypeString(1010), "石头");
    EXPECT_FALSE(GoodsTypeEnum::getBoxTypeString(1003));
    EXPECT_TRUE(GoodsTypeEnum::isGift(1300));
    EXPECT_FALSE(GoodsTypeEnum::isGift(1400));
    // The four probes sit on both edges of the range: 501 and 530 are the first and last that hold
    // a stone.
    EXPECT_FALSE(HoleTypeEnum::holdsStone(500));
    EXPECT_TRUE(HoleTypeEnum::holdsStone(501));
    EXPECT_TRUE(HoleTypeEnum::holdsStone(530));
    EXPECT_FALSE(HoleTypeEnum::holdsStone(531));
}

TEST_F(RowEnumsTest, ShopChannelsAndGuidePointers) {
    using model::global::GameConst;
    struct Case {
        int channel;
        uint32_t mask;
        bool offered;
    };
    // The mask is a set of bits, and a channel is offered the row if its own bit is set. Two
    // channels may share a bit: 4 admits both PLATFORM_360 and LENGJING. A channel without a bit
    // is refused even when the mask is ALL.
    for (Case c : {Case{GameConst::APP_STORE, 1, true}, Case{GameConst::APP_STORE, 2, false}, Case{GameConst::PLATFORM_UC, 2, true},
                   Case{GameConst::PLATFORM_360, 4, true}, Case{GameConst::PLATFORM_ANZHI, 8, true},
                   Case{GameConst::LENGJING, 4, true}, Case{GameConst::LENGJING, 32, false},
                   Case{GameConst::KUAIYONG, ShopPlatformEnum::ALL, false}, Case{99, ShopPlatformEnum::ALL, false}})
        EXPECT_EQ(ShopPlatformEnum::isSupport(c.mask, c.channel), c.offered) << c.channel << " " << c.mask;
    EXPECT_EQ(GuideTypeEnum::pointerOf(9), GuideTypeEnum::ARROW_DOWN);
    EXPECT_TRUE(GuideTypeEnum::glows(9));
    EXPECT_FALSE(GuideTypeEnum::glows(16));
    EXPECT_TRUE(GuideTypeEnum::isDragDown(16));
    EXPECT_FALSE(GuideTypeEnum::isDragDown(24));
}

}  // namespace
