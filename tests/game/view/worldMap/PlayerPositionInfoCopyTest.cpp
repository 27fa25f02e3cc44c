// The target panel as the story copy pop-up, opened by a tap on a copy's mark: the copy section
// with its red or normal cost, the boss card and the drops, go and fast arrive by the army picked
// with the arrows, and Go reaching the expedition window's copy start.
#include <gtest/gtest.h>

#include "enum/HeroStatusEnum.h"
#include "enum/InternalLanguageEnum.h"
#include "managers/LanguageManager.h"
#include "managers/StageManager.h"
#include "model/global/GameConst.h"
#include "model/role/RoleDataCache.h"
#include "platform/skin/SkinLibrary.h"
#include "protocol/role/BigmapOtherDataMessage.h"
#include "support/ExpeditionFixture.h"
#include "support/RoleState.h"
#include "view/cardBattle/PrizeEquipItem.h"
#include "view/hero/HeroCard.h"
#include "view/item/EquipIcon.h"
#include "view/layers/UILayer.h"
#include "view/worldMap/PlayerPositionInfo.h"

using enums::HeroStatusEnum;
using model::global::GameConst;
using testsupport::Bytes;

namespace {

// Opens the expedition window before each test and offers helpers that read the pop-up or change
// the data behind it. Monster and drop data should be changed before tapCopy(), while a stamina
// update also reaches a pop-up that is already open.
class PlayerPositionInfoCopyTest : public testsupport::ExpeditionTest {
protected:
    void SetUp() override {
        ExpeditionTest::SetUp();
        openWindow();
        // Takes away the bytes sent by opening the window, so that later checks see just what
        // their own clicks send.
        sent();
    }
    std::shared_ptr<view::worldMap::PlayerPositionInfo> panel() { return managers::StageManager::uiLayer()->playerInfoWin(); }
    std::string detail(const char* name) { return rt::SkinLibrary::child<rt::TextField>(*panel()->mcCopyDetail, name)->text(); }
    void boss(const std::string& must, const std::string& maybe) {
        // Works on a copy of the monster row and puts the copy in the table, so an object already
        // holding the old row does not see its drops change.
        auto row = std::make_shared<model::config::hero::HeroTypeVo>(*config->getMonsterByID(7));
        row->dropMust = must;
        row->dropMaybe = maybe;
        config->monsterData.put("7", row);
    }
    // The ids in the strip, each drawn as a prize: its icon over the 49 x 49 translucent square.
    std::vector<int32_t> drops() {
        std::vector<int32_t> out;
        // Without a strip there are no drops, and the tests read that as an empty list.
        if (!panel()->EquipSwipePane) return out;
        for (const auto& item : *panel()->EquipSwipePane->itemList()) {
            auto prize = std::dynamic_pointer_cast<view::cardBattle::PrizeEquipItem>(item);
            EXPECT_TRUE(prize) << "a drop is a PrizeEquipItem, not " << (item ? item->name() : "nothing");
            // The failure is already recorded; going on would dereference a null pointer.
            if (!prize) continue;
            // Child 0 is the rearmost one, so the square must be there and the icon at a higher
            // index.
            auto square = std::dynamic_pointer_cast<rt::Bitmap>(prize->getChildAt(0));
            EXPECT_TRUE(square && square->bitmapData() && square->bitmapData()->width() == 49 &&
                        square->bitmapData()->height() == 49)
                << "the square under the icon";
            EXPECT_GT(prize->getChildIndex(prize->icon().get()), 0) << "the icon over the square";
            out.push_back(prize->equip()->id);
            EXPECT_EQ(prize->icon()->equip(), prize->equip());
        }
        return out;
    }
    void stamina(int32_t value) {
        protocol::role::BigmapOtherDataMessage m;
        m.physicalPower = value;
        model::role::RoleDataCache::getInstance()->updateBigmapOtherData(m);
    }
};

TEST_F(PlayerPositionInfoCopyTest, TheCopySectionWithItsCostBossAndDrops) {
    // The config hands out const rows. The cast changes the shared row itself, so every later
    // lookup of copy 1 in this test sees the cost of 6.
    std::const_pointer_cast<model::config::copy::CopyVo>(config->getCopyByID(1))->costPhysicalPower = 6;
    stamina(5);
    boss("5|6", "7");
    tapCopy(1);
    ASSERT_EQ(panel()->parent(), tips().get());
    EXPECT_EQ(detail("txName"), "Copy1");
    EXPECT_EQ(detail("txCostPhysicalPower"), "-6");
    EXPECT_EQ(detail("txGold"), "500");
    // 5 stamina does not cover a cost of 6, so the cost is red; the update to exactly 6 further
    // down is enough and turns it normal.
    EXPECT_EQ(panel()->costText()->colorTransform(), GameConst::RED_COLOR);
    EXPECT_TRUE(panel()->mcCopyDetail->parent());
    EXPECT_FALSE(panel()->mcPlayerInfo->parent());
    EXPECT_EQ(panel()->monster->parent(), panel().get());
    EXPECT_EQ(panel()->monster->hero(), config->getMonsterByID(7));
    EXPECT_EQ(drops(), (std::vector<int32_t>{5, 6})) << "must-drops replace maybe-drops";
    stamina(6);
    EXPECT_EQ(panel()->costText()->colorTransform(), GameConst::NORMAL_COLOR) << "the page follows the stamina";

    tips()->removeWin();
    // "0" as the must-drop means there is none, so the maybe-drop 7 is shown instead.
    boss("0", "7");
    tapCopy(1);
    EXPECT_EQ(drops(), std::vector<int32_t>{7});

    tips()->removeWin();
    // The field holds the boss's monster id and not a yes or no; 999 has no row in the monster
    // table.
    std::const_pointer_cast<model::config::copy::CopyVo>(config->getCopyByID(1))->isBoss = 999;
    tapCopy(1);
    EXPECT_FALSE(panel()->monster->parent()) << "a boss without a row has no card";
    EXPECT_TRUE(drops().empty());
}

TEST_F(PlayerPositionInfoCopyTest, ArrowsPickTheArmyAndGoStartsTheCopy) {
    // Two armies in different states, so that moving between them with the arrows swaps the Go
    // button for fast arrive and back.
    army(0, 2, HeroStatusEnum::IN_ARMY);
    army(1, 1, HeroStatusEnum::WORLD_EXPEDITION_GOING);
    tapCopy(1);
    EXPECT_TRUE(panel()->pbGo->parent());
    EXPECT_FALSE(panel()->pbFastArrive->parent());
    click(panel()->pbRight);
    // Army 0 is selected when the pop-up opens, so one step to the right reaches the marching
    // army.
    EXPECT_EQ(panel()->selectedArmy()->army()->index(), 1);
    EXPECT_TRUE(panel()->pbFastArrive->parent()) << "a marching army offers fast arrive in copy mode too";
    EXPECT_FALSE(panel()->pbGo->parent());
    click(panel()->pbLeft);
    EXPECT_EQ(panel()->selectedArmy()->army()->index(), 0);

    click(panel()->pbGo);
    EXPECT_EQ(sent(), (Bytes{0x27, 0x00, 0x07, 0x00, 1, 0, 0}));
    // A successful Go closes the pop-up and the expedition window behind it.
    EXPECT_FALSE(panel()->parent());
    EXPECT_FALSE(window().parent());
}

TEST_F(PlayerPositionInfoCopyTest, GoRefusesAnArmyThatCannotLeave) {
    const struct {
        int heroes;
        int32_t status, units;
        int32_t tip;
    } cases[] = {
        {2, HeroStatusEnum::IN_ARMY, 0, enums::InternalLanguageEnum::PLEASE_ALLOCATE_UNIT},
        {1, HeroStatusEnum::STAY_IN_WALL, 10, enums::InternalLanguageEnum::HERO_IN_WALL},
        {1, HeroStatusEnum::IN_COPYSCENE, 10, enums::InternalLanguageEnum::ARMY_IS_EXPEDITION},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tip);
        // Each round overwrites army 0, the one the pop-up selects when it opens.
        army(0, c.heroes, c.status, c.units);
        tapCopy(1);
        click(panel()->pbGo);
        // The refusal happens on the client: no request goes out.
        EXPECT_EQ(sent(), Bytes{});
        EXPECT_EQ(panel()->parent(), tips().get()) << "the pop-up stays";
        // The newest floating text is compared, as those of earlier rounds may still be in the
        // list.
        EXPECT_EQ(floatTexts().back(), managers::LanguageManager::getInternalString(c.tip).value_or(""));
        // Closes the pop-up so that the next tap opens it afresh with the changed army.
        tips()->removeWin();
    }
}

}  // namespace
