// The tutorial's shared vocabulary: which window each window id names, the ids windows refuse,
// the two controls whose constants name something else, the pointer bits and the step event.
#include <gtest/gtest.h>

#include <memory>

#include "enum/GuideControlsEnum.h"
#include "enum/GuideTypeEnum.h"
#include "enum/GuideWindowEnum.h"
#include "events/GuideEvent.h"
#include "interfaces/IExpeditionWin.h"
#include "interfaces/IGuideWindow.h"
#include "managers/StageManager.h"
#include "support/CityFixture.h"
#include "view/army/ArmyWin.h"
#include "view/army/StoryCopyPage.h"
#include "view/build/BuildInfoPage.h"
#include "view/build/BuildWin.h"
#include "view/build/NewBuildingWin.h"
#include "view/build/UpgradeDetailWin.h"
#include "view/cardBattle/CardBattleWin.h"
#include "view/city/CityMap.h"
#include "view/city/MainUI.h"
#include "view/hero/AllocateUnitPage.h"
#include "view/hero/HeroBook.h"
#include "view/item/EquipDetailWin.h"
#include "view/item/EquipPage.h"
#include "view/item/EquipSetStoneWin.h"
#include "view/item/EquipStrengthenWin.h"
#include "view/item/MakeStoneWin.h"
#include "view/layers/TipLayer.h"
#include "view/layers/UILayer.h"
#include "view/duty/DutyWin.h"
#include "view/worldMap/PlayerPositionInfo.h"

using enums::GuideControlsEnum;
using enums::GuideTypeEnum;
using enums::GuideWindowEnum;
using managers::StageManager;

namespace {

// The tests compare the windows and controls that the vocabulary hands out with the live objects
// by pointer identity. The city fixture supplies the stage on which those windows exist.
class GuideVocabularyTest : public testsupport::CityTest {
protected:
    // The cast gives null both when the id has no window and when the window found does not
    // implement IGuideWindow. Loops over many ids therefore assert the result before they ask it
    // for a control.
    static std::shared_ptr<interfaces::IGuideWindow> guideWindow(int32_t id) {
        return std::dynamic_pointer_cast<interfaces::IGuideWindow>(GuideWindowEnum::getWindowByID(id));
    }
};

// Each id must lead to the very instance that its owner hands out, be that the stage manager, the
// UI layer, the hero book or the build window. A look-up that built a second copy of a window
// would fail here, because the comparison is by pointer.
TEST_F(GuideVocabularyTest, EveryWindowIdNamesItsWindowAndOthersNone) {
    auto ui = StageManager::uiLayer();
    auto book = ui->heroBook();
    // The story copy page is reachable only through this interface here, so the cast has to
    // succeed before the table below calls storyCopyPage() on the result.
    auto expedition = std::dynamic_pointer_cast<interfaces::IExpeditionWin>(ui->expeditionWin());
    ASSERT_TRUE(expedition);
    struct Case {
        int32_t id;
        rt::DisplayObjectPtr window;
    };
    // Some rows are not what the names suggest. EXPEDITION_WIN is the player info window, while
    // expeditionWin() only supplies the page behind EXPEDITION_WIN_COPYPAGE. The strength, inlay
    // and make-stone windows are pages of the hero book and not windows of the UI layer.
    const Case cases[] = {
        {GuideWindowEnum::CARD_BATTLE_WIN, StageManager::cardBattleWin()},
        {GuideWindowEnum::MAIN_UI, ui->mainUI()},
        {GuideWindowEnum::BUILD_WIN, ui->buildWin()},
        {GuideWindowEnum::NEW_BUILD_PAGE, ui->newBuildingWin()},
        {GuideWindowEnum::BUILD_INFO_PAGE, ui->buildWin()->infoPage()},
        {GuideWindowEnum::TIP_LAYER, StageManager::tipLayer()},
        {GuideWindowEnum::ARMY_WIN, book->armyPage()},
        {GuideWindowEnum::EXPEDITION_WIN, ui->playerInfoWin()},
        {GuideWindowEnum::EXPEDITION_WIN_COPYPAGE, expedition->storyCopyPage()},
        {GuideWindowEnum::HERO_BOOK, book},
        {GuideWindowEnum::ALLOCATEUNIT_PAGE, book->allocateUnitPage()},
        {GuideWindowEnum::EQUIP_PAGE, book->equipPage()},
        {GuideWindowEnum::CITY_MAP, ui->cityMap()},
        {GuideWindowEnum::UPGRADEDETAIL_WIN, ui->upgradeDetailWin()},
        {GuideWindowEnum::EQUIP_DETAIL_WIN, ui->equipDetailWin()},
        {GuideWindowEnum::EQUIP_STRENGTH_WIN, book->strengthPage()},
        {GuideWindowEnum::EQUIP_INLAY_WIN, book->inlayPage()},
        {GuideWindowEnum::DUTY_WIN, ui->dutyWin()},
        {GuideWindowEnum::MAKE_STONE_WIN, book->makeStonePage()},
    };
    for (const Case& c : cases) {
        // Without this check a window missing on both sides would pass, since two null pointers
        // compare equal.
        ASSERT_TRUE(c.window) << c.id;
        EXPECT_EQ(GuideWindowEnum::getWindowByID(c.id), c.window) << c.id;
    }
    // RECRUIT_HERO_WIN is a named constant and still gives null, the same answer as numbers that
    // name no window at all. Callers have to expect null even for a named id.
    for (int32_t id : {GuideWindowEnum::RECRUIT_HERO_WIN, 0, 21, -1, 14001})
        EXPECT_FALSE(GuideWindowEnum::getWindowByID(id)) << id;
    // A look-up builds the window but leaves the stage as it was.
    EXPECT_FALSE(GuideWindowEnum::getWindowByID(GuideWindowEnum::HERO_BOOK)->stage());
}

// The window is found in every case, so the null has to come from getControlsByID itself. The
// first four ids carry the prefix of the window asked and yet have no control there. The last four
// belong elsewhere, and a window must not pass such a request on to the window that owns the id.
TEST_F(GuideVocabularyTest, IdsWithoutAControlAndIdsOfAnotherWindowYieldNull) {
    showCity();
    struct Case {
        int32_t window;
        int32_t control;
    };
    for (Case c : {Case{GuideWindowEnum::ARMY_WIN, GuideControlsEnum::ARMYWIN_CREATE_OK_BUTTON},
                   Case{GuideWindowEnum::EQUIP_PAGE, GuideControlsEnum::EQUIPPAGE_DETAIL_WIN},
                   Case{GuideWindowEnum::CITY_MAP, GuideControlsEnum::CITYMAP_ACHIEVEMENT_BUTTON},
                   Case{GuideWindowEnum::EQUIP_DETAIL_WIN, GuideControlsEnum::EQUIPDETAIL_INLAY},
                   // Another window's ids.
                   Case{GuideWindowEnum::CITY_MAP, GuideControlsEnum::MAINUI_CITY_BUTTON},
                   Case{GuideWindowEnum::HERO_BOOK, GuideControlsEnum::ALLOCATEUNITPAGE_SLIDER},
                   Case{GuideWindowEnum::MAIN_UI, GuideControlsEnum::HEROBOOK_CLOSE_BUTTON},
                   Case{GuideWindowEnum::CARD_BATTLE_WIN, GuideControlsEnum::MAKESTONEWIN_PB}}) {
        auto window = guideWindow(c.window);
        // Stops at the window that is missing instead of calling through a null pointer on the
        // next line.
        ASSERT_TRUE(window) << c.window;
        EXPECT_FALSE(window->getControlsByID(c.control)) << c.window << " " << c.control;
    }
}

// Both constants keep a name that differs from the control they reach. Whoever remaps them to fit
// their names changes which control a guide step finds, and breaks this test.
TEST_F(GuideVocabularyTest, TheTrusteeIdIsTheAutoButtonAndTheStrengthenTabIdTheMakeStoneTab) {
    showCity();
    auto battle = StageManager::cardBattleWin();
    EXPECT_EQ(guideWindow(GuideWindowEnum::CARD_BATTLE_WIN)->getControlsByID(GuideControlsEnum::CARDBATTLEWIN_TRUSTEE_BUTTON),
              battle->pbAuto());
    auto book = StageManager::uiLayer()->heroBook();
    auto tab = guideWindow(GuideWindowEnum::HERO_BOOK)->getControlsByID(GuideControlsEnum::HEROBOOK_EQUIP_STRENGTH_TAB);
    EXPECT_EQ(tab, book->MSTab);
    // Shows that the two tabs are different objects. The equality above would say little if both
    // fields held the same tab, or if both were null.
    EXPECT_NE(tab, book->StrTab);
}

// Controls that a window holds from its construction on answer in the sample city with nothing
// else shown; the ones that need a battle, a panel, a bag, a plot's building list or a task list are covered by their
// windows' own tests.
TEST_F(GuideVocabularyTest, WindowsAnswerTheirStandingControls) {
    showCity();
    using G = GuideControlsEnum;
    // Only presence is checked for these ids. An id whose control is created later, for example
    // when a panel opens, would give null at this point and does not belong in the list.
    for (int32_t id : {G::CARDBATTLEWIN_FIGHT_BUTTON, G::CARDBATTLEWIN_RETREAT_BUTTON, G::CARDBATTLEWIN_TRUSTEE_BUTTON,
                       G::MAINUI_CITY_BUTTON, G::MAINUI_ARMY_BUTTON, G::MAINUI_HERO_BUTTON, G::MAINUI_DUTY_BUTTON,
                       G::BUILDWIN_CLOSE_BUTTON, G::CONFIRMWIN_OK_BUTTON, G::TIP_OK_BUTTON, G::EXPEDITIONWIN_GO, G::EXPEDITIONWIN_ALLOCATE,
                       G::HEROBOOK_ALLOCATE_UNIT_TAB, G::HEROBOOK_CLOSE_BUTTON, G::HEROBOOK_ARMY_TAB,
                       G::HEROBOOK_EQUIP_PAGE_TAB, G::HEROBOOK_INLAY_PAGE_TAB, G::HEROBOOK_EQUIP_STRENGTH_TAB,
                       G::HEROBOOK_EQUIP_ATTRIBUT_TAB, G::ALLOCATEUNITPAGE_SLIDER, G::ALLOCATEUNITPAGE_OK_BUTTON,
                       G::ALLOCATEUNITPAGE_SELECT_HERO, G::EQUIPPAGE_SELECT_HERO, G::CITYMAP_PBDRAWER,
                       G::CITY_MAP_TOWNHALL, G::CITY_MAP_TAVERN, G::CITY_MAP_GOLDMINE, G::CITY_MAP_KICHEN,
                       G::CITY_MAP_QUARY, G::CITY_MAP_BARRACK, G::UPDATEDETAIL_PBOK, G::EQUIPDETAIL_PUT_ON,
                       G::EQUIPDETAIL_STRENGTHEN, G::EQUIPDETAIL_USE, G::EQUIPSTRENGTH_PB_GOLD, G::SETSTONE_PBINLAY,
                       G::MAKESTONEWIN_PB}) {
        // A control id carries its window: the integer division drops the control's own part and
        // leaves the window id. That is why this list needs no second column, and why a control
        // constant has to stay within the block of its window.
        auto window = guideWindow(id / GuideWindowEnum::CONTROLS_PER_WINDOW);
        ASSERT_TRUE(window) << id;
        EXPECT_TRUE(window->getControlsByID(id)) << id;
    }
}

// The cases fit a layout with the pointer kind in the low three bits and the glow in the bit worth
// 8. So 9 is 8 + 1: it glows, and the 1 left over is the pointer kind. 24 is 16 + 8: it glows and
// has pointer kind 0.
TEST_F(GuideVocabularyTest, PointerKindSitsInTheLowBitsAndTheCurvedArrowOnlyInSixteenAlone) {
    struct Case {
        int32_t guideType;
        int32_t pointer;
        bool glow;
        // Expected from isDragDown, which compares the whole number. 24 contains the bit worth 16
        // as well, yet is not curved, so a plain bit test would fail the second case.
        bool curved;
    };
    // 7 sets all three low bits and nothing above them, so it must come back whole, with neither
    // glow nor curve.
    for (Case c : {Case{9, GuideTypeEnum::ARROW_DOWN, true, false}, Case{24, 0, true, false}, Case{16, 0, false, true},
                   Case{5, GuideTypeEnum::SLIDER_ARROW, false, false}, Case{7, 7, false, false}}) {
        EXPECT_EQ(GuideTypeEnum::pointerOf(c.guideType), c.pointer) << c.guideType;
        EXPECT_EQ(GuideTypeEnum::glows(c.guideType), c.glow) << c.guideType;
        EXPECT_EQ(GuideTypeEnum::isDragDown(c.guideType), c.curved) << c.guideType;
    }
}

// A plain TEST is enough, because the event is only built, cloned and printed and never
// dispatched.
TEST(GuideEventTest, CopiesAndPrintsItself) {
    // With the type alone, both flags take their default, false.
    events::GuideEvent plain(events::GuideEvent::GUIDE_STEP_COMPLETE);
    EXPECT_EQ(plain.type(), "guide_step_complete");
    EXPECT_FALSE(plain.bubbles());
    EXPECT_FALSE(plain.cancelable());
    EXPECT_EQ(plain.toString(), "[GuideEvent type=\"guide_step_complete\" bubbles=false cancelable=false eventPhase=0]");
    // Both flags differ from their defaults, so a clone that carried over only the type would fall
    // back to false and be noticed.
    events::GuideEvent flagged(events::GuideEvent::GUIDE_STEP_COMPLETE, true, true);
    auto copy = flagged.clone();
    EXPECT_EQ(copy->type(), flagged.type());
    EXPECT_TRUE(copy->bubbles());
    EXPECT_TRUE(copy->cancelable());
    EXPECT_EQ(copy->toString(), "[GuideEvent type=\"guide_step_complete\" bubbles=true cancelable=true eventPhase=0]");
}

}  // namespace
