// The wall's info panel on the building window, headless through the stage's hit test: the bonus
// line and early-warning text, the garrison's soldiers and heads, the army refresh, and the two
// questions with the requests they send.
#include <gtest/gtest.h>

#include "com/mirastel/utils/BitmapNumeric.h"
#include "enum/BuildingEnum.h"
#include "enum/BuildingStatusEnum.h"
#include "enum/InternalLanguageEnum.h"
#include "managers/ConfigDataCache.h"
#include "managers/LanguageManager.h"
#include "managers/StageManager.h"
#include "model/army/ArmyDataCache.h"
#include "model/city/CityDataCache.h"
#include "model/config/building/WallVo.h"
#include "model/hero/HeroDataCache.h"
#include "protocol/RequestCommand.h"
#include "protocol/army/ArmyDetailMessage.h"
#include "protocol/hero/HeroDetailMessage.h"
#include "support/CityFixture.h"
#include "view/army/ArmyHeroItem.h"
#include "view/build/BuildWin.h"
#include "view/build/WallDetailInfo.h"
#include "view/layers/TipLayer.h"
#include "view/layers/UILayer.h"
#include "view/utils/BitmapButton.h"
#include "view/utils/VSwipePane.h"

using enums::BuildingEnum;
using enums::BuildingStatusEnum;
using enums::InternalLanguageEnum;
using testsupport::record;

namespace {

// The expected wording is read through the language manager, so the tests do not repeat it. An id
// without a string reads as empty text.
std::string text(int32_t id) { return managers::LanguageManager::getInternalString(id).value_or(""); }

class WallPanelsTest : public testsupport::CityTest {
protected:
    void SetUp() override {
        CityTest::SetUp();
        feed(record(39, BuildingEnum::TOWN_HALL, BuildingStatusEnum::IDLE, 4));
        feed(record(38, BuildingEnum::WALL, BuildingStatusEnum::IDLE, 2));
        // Heroes 1-4 with 100, 250, 0 and 40 soldiers.
        std::map<int32_t, protocol::hero::HeroDetailMessage> heroes;
        // The array index becomes the map key, while the hero's id is one higher: key 0 holds hero
        // 1 with 100 soldiers. Hero 3 has none, which lets the tests tell a head from a soldier
        // count.
        const int32_t soldiers[] = {100, 250, 0, 40};
        for (int32_t i = 0; i < 4; ++i) {
            protocol::hero::HeroDetailMessage h;
            h.id = i + 1;
            h.recruit = true;
            h.unitCount = soldiers[i];
            heroes[i] = h;
        }
        model::hero::HeroDataCache::getInstance()->updateHeroList(heroes);
        // The city is shown after the buildings and heroes are in their caches, so panels opened
        // by the tests find their data in place.
        layer = showCity();
        tips = managers::StageManager::tipLayer();
    }
    void feed(protocol::city::BuildingPtr b) { model::city::CityDataCache::getInstance()->updateBuildingInfo(std::move(b)); }
    // Builds two armies: key 0 with hero 4, and key 1 with heroes 1 to 3. The status goes to army
    // 1 alone; 2 puts it in the wall and 0 takes it out. A hero id of -1 is an empty place.
    static void armies(int32_t firstStatus) {
        protocol::army::ArmyDetailMessage wall, field;
        wall.status = firstStatus;
        wall.heroIDs = {1, 2, 3, -1, -1};
        field.heroIDs = {4, -1, -1, -1, -1};
        model::army::ArmyDataCache::getInstance()->updateArmyList({{0, field}, {1, wall}});
    }
    std::shared_ptr<view::build::WallDetailInfo> openWall() {
        // 38 is the position at which SetUp fed the wall. The page is filled first and the window
        // opened after it.
        layer->buildWin()->infoPage()->showBuildingInfo(38);
        layer->open(layer->buildWin(), false);
        // The cast gives null when the page holds another kind of panel, which is why the first
        // test asserts the result before using it.
        return std::dynamic_pointer_cast<view::build::WallDetailInfo>(layer->buildWin()->infoPage()->detailInfo());
    }
    // The window object can exist without being on display, so its parent is checked as well.
    bool confirmShown() const { return tips->confirmWin() && tips->confirmWin()->parent(); }

    std::shared_ptr<view::layers::UILayer> layer;
    std::shared_ptr<view::layers::TipLayer> tips;
};

TEST_F(WallPanelsTest, TheGarrisonCountsItsSoldiersAndShowsItsHeadsUntilTheRefreshMovesIt) {
    armies(2);
    auto panel = openWall();
    ASSERT_TRUE(panel);
    // The sum is 100 + 250 + 0 over heroes 1 to 3. The 40 soldiers of hero 4 belong to the other
    // army and stay out.
    EXPECT_EQ(panel->getDefenseUnitCount(), 350);
    EXPECT_EQ(panel->txUnitCount()->bitmapData()->width(), com::mirastel::utils::BitmapNumeric::generate("350")->width());
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(panel->headImgs()[i]->name(), "headImgs" + std::to_string(i));
        // Places 3 and 4 hold -1 and stay without a picture. Hero 3 has a head although he brings
        // no soldiers.
        EXPECT_EQ(panel->headImgs()[i]->bitmapData() != nullptr, i < 3) << i;
    }
    // Both armies are listed, the one in the wall included.
    EXPECT_EQ(panel->armyList().size(), 2u);
    const auto row = managers::ConfigDataCache::getInstance()->getWallByLevel(2);
    EXPECT_NE(panel->txDefense()->text().find(std::to_string(row->defenseBonus)), std::string::npos);

    // The garrison is withdrawn: the refresh empties the count and the heads.
    armies(0);
    // The panel was not opened again, so the change from "350" to "0" can come only from the army
    // update reaching the open panel.
    EXPECT_EQ(panel->txUnitCount()->bitmapData()->width(), com::mirastel::utils::BitmapNumeric::generate("0")->width());
    for (const auto& head : panel->headImgs()) EXPECT_FALSE(head->bitmapData());
}

TEST_F(WallPanelsTest, TheEarlyWarningTimeRaisesLeftoverSecondsToAMinute) {
    // The row is changed before the panel opens, so that the text is made from the new value.
    managers::ConfigDataCache::getInstance()->getWallByLevel(2)->earlyWarningTime = 3601;
    auto panel = openWall();
    EXPECT_EQ(panel->txTime()->text(), "1小时1分钟");
}

TEST_F(WallPanelsTest, ATapOnAnArmyAsksBeforeGarrisoningItButADragAsksNothing) {
    armies(0);
    auto panel = openWall();
    auto row = panel->armyList()[1];
    const rt::Point c = centreOf(row);
    // The pointer goes down 30 px above the row's centre and comes up 30 px below it. The
    // assertion on isDrag() confirms that these 60 px counted as a drag, without which the missing
    // question would prove little.
    input->pointerDown(0, c.x, c.y - 30);
    input->pointerMove(0, c.x, c.y + 30);
    input->pointerUp(0, c.x, c.y + 30);
    ASSERT_TRUE(panel->armyPane()->isDrag());
    EXPECT_FALSE(confirmShown());

    click(row);
    ASSERT_TRUE(confirmShown());
    EXPECT_EQ(tips->confirmWin()->content(), text(InternalLanguageEnum::REPLACE_WALL_ARMY));
    // The question alone must send nothing; the request goes out after OK.
    EXPECT_TRUE(sent().empty());
    click(tips->confirmWin()->pbOK);
    auto s = sent();
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(s[0].command, protocol::RequestCommand::CMD_C2S_STAY_IN_WALL);
    EXPECT_EQ(s[0].body, (testsupport::Bytes{0x01}));

    // Withdrawing asks too, also with no army in the wall, and sends an empty body.
    click(panel->pbRetreat());
    ASSERT_TRUE(confirmShown());
    EXPECT_EQ(tips->confirmWin()->content(), text(InternalLanguageEnum::REMOVE_WALL_ARMY));
    click(tips->confirmWin()->pbOK);
    // sent() hands over what was sent since its previous call. The garrison request was taken
    // above, so a count of 1 here is the withdrawal alone.
    s = sent();
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(s[0].command, protocol::RequestCommand::CMD_C2S_LEAVE_WALL);
    EXPECT_TRUE(s[0].body.empty());
}

}  // namespace
