// The expedition window of the wide layout: its tabs and chapter tabs, Close, and goExpedition by
// page with the bag and stamina checks, the purchase prompt and the scene-switch page that a copy
// start leaves up until its battle or a result notice comes.
#include <gtest/gtest.h>

#include "controller/ResultController.h"
#include "controller/ShopController.h"
#include "enum/HeroStatusEnum.h"
#include "enum/InternalLanguageEnum.h"
#include "managers/LanguageManager.h"
#include "managers/StageManager.h"
#include "model/hero/HeroDataCache.h"
#include "support/ExpeditionFixture.h"
#include "support/FakeWire.h"
#include "support/RoleState.h"
#include "platform/skin/SkinLibrary.h"
#include "view/arena/ArenaPage.h"
#include "view/arena/ArenaPageIphone5.h"
#include "view/arena/ArenaRankWin.h"
#include "view/army/ExpeditionWin.h"
#include "view/army/ExpeditionWinIphone5.h"
#include "view/layers/TipLayer.h"
#include "view/layers/UILayer.h"
#include "view/loading/LoadingLayer.h"
#include "view/shop/ShopWin.h"
#include "view/worldMap/PlayerPositionInfo.h"

using enums::HeroStatusEnum;
using enums::InternalLanguageEnum;
using interfaces::IExpeditionWin;
using testsupport::Bytes;

namespace {

// An id without a string gives an empty text instead of an exception from the empty optional.
std::string lang(int32_t id) { return managers::LanguageManager::getInternalString(id).value_or(""); }
// The first two bytes are the command, low byte first, and the next two the length, which counts
// the header itself. Here the length is 4, so nothing follows.
const Bytes BUY_POWER{0x90, 0x00, 0x04, 0x00};
// Seven bytes in all: the 4-byte header, the copy, the army and a closing 0.
Bytes startCopy(uint8_t copy, uint8_t army) { return {0x27, 0x00, 0x07, 0x00, copy, army, 0}; }

// Each test starts with the window open and army 0 at home with two heroes. The bytes sent while
// setting this up are already thrown away.
class ExpeditionWinTest : public testsupport::ExpeditionTest {
protected:
    void SetUp() override {
        ExpeditionTest::SetUp();
        openWindow();
        army(0, 2, HeroStatusEnum::IN_ARMY);
        sent();
    }
    void TearDown() override {
        // The counter is static and outlives the window. Left as it is, it would change the price
        // in the next test.
        controller::ShopController::buyPowerTimes = 0;
        ExpeditionTest::TearDown();
    }
    // Returns the index of the single selected tab, -1 when none is selected and -2 when several
    // are. With tabs 0 and 2 both selected it gives -2, so a tab that was not cleared cannot pass
    // as the right one.
    int selectedTab() const {
        int shown = -1;
        for (int i = 0; i < 4; ++i)
            if (window().tbCopy[static_cast<size_t>(i)]->selected()) shown = shown == -1 ? i : -2;
        return shown;
    }
    // The loading layer counts as shown when it is on the stage.
    bool switchShown() const { return managers::StageManager::loadingLayer()->stage() != nullptr; }
};

TEST_F(ExpeditionWinTest, TabsShowTheirPageAndParts) {
    EXPECT_EQ(window().currentTab(), IExpeditionWin::TAB_STORYCOPY);
    EXPECT_EQ(selectedTab(), 0) << "chapter 1 shows selected when the window is built";
    EXPECT_EQ(page().parent(), &window());
    // The page is the lowest child, so the window's tabs and buttons lie above it and stay
    // clickable.
    EXPECT_EQ(window().getChildIndex(&page()), 0);
    EXPECT_TRUE(window().staminaCounter->visible());
    EXPECT_FALSE(window().pbRank->visible());

    window().changeTab(IExpeditionWin::TAB_ARENA);
    EXPECT_FALSE(page().parent());
    EXPECT_EQ(window().arenaPageView()->parent(), &window());
    EXPECT_TRUE(window().pbRank->visible());
    EXPECT_FALSE(window().tbCopy[0]->visible());
    EXPECT_FALSE(window().staminaCounter->visible());
    click(window().pbRank);
    EXPECT_EQ(tips()->otherTipWin(), std::static_pointer_cast<rt::DisplayObject>(managers::StageManager::uiLayer()->arenaRankWin()))
        << "the rank button shows the arena ranking on the tip layer";
    tips()->removeWin();

    // Another value shows no page.
    window().changeTab(7);
    EXPECT_FALSE(window().arenaPageView()->parent());
    // An unknown value is not kept: the current tab becomes 0, not 7.
    EXPECT_EQ(window().currentTab(), 0);
}

TEST_F(ExpeditionWinTest, EachLayoutBuildsOnItsSkinWithItsArenaPage) {
    // The error list is shared, so it is emptied first. Whatever it holds afterwards comes from
    // building these two windows.
    rt::SkinLibrary::clearErrors();
    auto narrow = std::make_shared<view::army::ExpeditionWin>();
    auto wide = std::make_shared<view::army::ExpeditionWinIphone5>();
    EXPECT_EQ(rt::SkinLibrary::errors(), std::vector<std::string>{});
    EXPECT_TRUE(std::dynamic_pointer_cast<view::arena::ArenaPage>(narrow->arenaPage()));
    EXPECT_TRUE(std::dynamic_pointer_cast<view::arena::ArenaPageIphone5>(wide->arenaPage()));
}

TEST_F(ExpeditionWinTest, StaminaCounterShowsStaminaOverTheKingsMaximum) {
    // The counter is a drawn picture without a text to read, so its width has to tell the two
    // values apart.
    const int before = window().staminaCounter->bitmapData()->width();
    testsupport::role::setPhysicalPower(5);
    window().changeTab(IExpeditionWin::TAB_STORYCOPY);
    openWindow();
    managers::StageManager::uiLayer()->close(managers::StageManager::uiLayer()->expeditionWin());
    openWindow();
    EXPECT_LT(window().staminaCounter->bitmapData()->width(), before) << "5/60 is narrower than 50/60";
}

TEST_F(ExpeditionWinTest, ChapterTabsOpenOnlyBehindTheirFinishedCopy) {
    // A copy is selected first, so that the test can tell a refused chapter switch, which keeps
    // it, from a real one, which clears it.
    page().scrollToCopy(3);
    ASSERT_EQ(page().selectedCopyID(), 3);
    // Chapter 3 while copy 40 is not finished: the tip only.
    click(window().tbCopy[2]);
    EXPECT_EQ(floatTexts().back(), lang(InternalLanguageEnum::FINISH_THIS_COPY_PAGE));
    EXPECT_EQ(page().copyMap()->currentMap(), 0);
    EXPECT_EQ(selectedTab(), 0);
    EXPECT_EQ(page().selectedCopyID(), 3);

    // Copy 20 opens chapter 2, as copy 40 would open chapter 3. Chapters count from 1, but tabs
    // and maps count from 0, so chapter 2 is tbCopy[1] and map 1.
    finish({20});
    click(window().tbCopy[1]);
    EXPECT_EQ(page().copyMap()->currentMap(), 1);
    EXPECT_EQ(selectedTab(), 1);
    EXPECT_EQ(page().selectedCopyID(), 0) << "a chapter switch clears the selection";
    EXPECT_FALSE(managers::StageManager::uiLayer()->playerInfoWin()->parent()) << "and closes the pop-up";

    for (int chapter : {0, 5}) {
        // Going to chapter 2 first makes the fall-back visible. The window would otherwise already
        // stand on the first map, and a call that did nothing would pass.
        window().changeCopyTab(2);
        window().changeCopyTab(chapter);
        EXPECT_EQ(page().copyMap()->currentMap(), 0) << chapter;
        EXPECT_EQ(selectedTab(), 0) << chapter;
    }
}

TEST_F(ExpeditionWinTest, CloseWaitsForTheSecondHero) {
    auto layer = managers::StageManager::uiLayer();
    protocol::hero::HeroDetailMessage empty;
    // The list passed has one entry both times. What holds Close back is the lack of a hero with
    // id 2, not the number of heroes.
    model::hero::HeroDataCache::getInstance()->updateHeroList({{1, empty}});
    ASSERT_FALSE(model::hero::HeroDataCache::getInstance()->getHeroByID(2));
    click(window().pbClose);
    EXPECT_EQ(window().parent(), layer->topPanelLayer().get());

    model::hero::HeroDataCache::getInstance()->updateHeroList({{1, record(2)}});
    // The pop-up is put up on purpose, to show that closing the window takes it down too.
    tips()->showWin(layer->playerInfoWin());
    click(window().pbClose);
    EXPECT_FALSE(window().parent());
    EXPECT_FALSE(layer->playerInfoWin()->parent());
}

TEST_F(ExpeditionWinTest, ACopyNeedsFiveFreeBagSlots) {
    // The two rows lie on either side of the limit: with 25 slots used five are free, with 26 only
    // four.
    const struct {
        int used;
        bool starts;
    } cases[] = {{25, true}, {26, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.used);
        // A copy that starts closes the window, so each row opens it again.
        openWindow();
        fillBag(c.used);
        page().scrollToCopy(1);
        window().goExpedition(0);
        EXPECT_FALSE(managers::StageManager::uiLayer()->playerInfoWin()->parent()) << "the pop-up closes first";
        if (c.starts) {
            EXPECT_EQ(sent(), startCopy(1, 0));
            EXPECT_FALSE(window().parent()) << "the window closes";
            EXPECT_TRUE(switchShown());
        } else {
            EXPECT_EQ(sent(), Bytes{});
            EXPECT_EQ(floatTexts().back(), lang(InternalLanguageEnum::BAG_IS_FULL_CANT_COPY));
            EXPECT_TRUE(window().parent());
        }
    }
}

TEST_F(ExpeditionWinTest, WithoutASelectedCopyWithItsRowNothingIsSent) {
    window().goExpedition(0);
    EXPECT_EQ(floatTexts().back(), lang(InternalLanguageEnum::NEED_SELECT_COPY_FIRST));
    page().scrollToCopy(3);
    // The copy stays selected, but its config row is now null. That must give the same tip as no
    // selection, not a read through the null row.
    config->copyData.put("3", nullptr);
    window().goExpedition(0);
    // The count shows that the second try made a tip of its own. The text alone could be left over
    // from the first.
    EXPECT_EQ(floatTexts().size(), 2u);
    EXPECT_EQ(floatTexts().back(), lang(InternalLanguageEnum::NEED_SELECT_COPY_FIRST));
    EXPECT_EQ(sent(), Bytes{});
}

TEST_F(ExpeditionWinTest, ShortStaminaOffersAPurchaseDecidedOnTheDiamondsAtOK) {
    page().scrollToCopy(2);
    testsupport::role::setPhysicalPower(5);
    window().goExpedition(0);
    EXPECT_EQ(sent(), startCopy(2, 0)) << "equal stamina suffices";

    // The number left is the VIP level's limit less the purchases made: 3 - 1 = 2 at VIP 0 and 8 -
    // 2 = 6 at VIP 1. It is not held at zero, so 11 purchases show 8 - 11 = -3. The price rises
    // from 50 to 100 and stands at 150 by the eleventh.
    const struct {
        int32_t bought, vip, price, remaining;
    } cases[] = {{1, 0, 50, 2}, {2, 1, 100, 6}, {11, 1, 150, -3}};
    // Copy 2 costs 5 stamina, as the start above with exactly 5 shows, so 4 is one short.
    testsupport::role::setPhysicalPower(4);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bought);
        controller::ShopController::buyPowerTimes = c.bought;
        testsupport::role::setVipLevel(c.vip);
        openWindow();
        page().scrollToCopy(2);
        window().goExpedition(0);
        ASSERT_TRUE(confirmShown());
        EXPECT_EQ(confirmText(), managers::LanguageManager::fill(lang(InternalLanguageEnum::COPY_SCENE_PHYSICALPOWER_TIP),
                                                                 {{"diamond", std::to_string(c.price)},
                                                                  {"times", std::to_string(c.remaining)}}) +
                                     "\n" + lang(InternalLanguageEnum::VIP_BUY_PHYSICAL_TIMES));
        EXPECT_EQ(sent(), Bytes{});
        // Too few diamonds when the prompt opens, enough when OK is pressed: the purchase goes out.
        testsupport::role::setDiamond(c.price - 1);
        testsupport::role::setDiamond(c.price);
        clickConfirmOK();
        EXPECT_EQ(sent(), BUY_POWER);
        EXPECT_FALSE(confirmShown());
    }

    // Fewer diamonds than the price at OK: a second question, whose OK opens the shop.
    openWindow();
    page().scrollToCopy(2);
    window().goExpedition(0);
    // The last row left eleven purchases behind, so the price is still 150 and 149 is one diamond
    // short.
    testsupport::role::setDiamond(149);
    clickConfirmOK();
    ASSERT_TRUE(confirmShown());
    EXPECT_EQ(confirmText(), lang(InternalLanguageEnum::NOT_ENOUGH_DIAMOND));
    clickConfirmOK();
    EXPECT_EQ(sent(), testsupport::gamePacket(143)) << "only the shop's query of the claimable VIP gift level";
    EXPECT_EQ(managers::StageManager::uiLayer()->currentOpenedWin(), managers::StageManager::uiLayer()->shopWin());
}

TEST_F(ExpeditionWinTest, TheNarrowLayoutWeighsTheDiamondsWhenThePromptOpensTheWideOneAtOK) {
    controller::ShopController::buyPowerTimes = 1;  // a price of 50
    testsupport::role::setPhysicalPower(4);
    struct Case {
        bool narrow;
        int32_t atPrompt, atOK;
        bool buys;  // else the second question
    };
    // Each layout gets both orders. The narrow one buys with 50 at the prompt even if 49 remain at
    // OK, and refuses 49 at the prompt even if 50 are there at OK. The wide one does the reverse.
    const Case cases[] = {
        {true, 50, 49, true}, {true, 49, 50, false}, {false, 50, 49, false}, {false, 49, 50, true},
    };
    auto layer = managers::StageManager::uiLayer();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.narrow ? "960 " : "1136 ") + std::to_string(c.atPrompt) + " " + std::to_string(c.atOK));
        std::shared_ptr<view::army::ExpeditionWinBase> win;
        if (c.narrow)
            win = std::make_shared<view::army::ExpeditionWin>();
        else
            win = std::make_shared<view::army::ExpeditionWinIphone5>();
        // The window under test is a fresh one handed straight to the layer, so both layouts can
        // be tried whatever window the fixture opened.
        layer->open(win, false);
        win->storyCopyPage()->scrollToCopy(2);
        testsupport::role::setDiamond(c.atPrompt);
        win->goExpedition(0);
        ASSERT_TRUE(confirmShown());
        // The amount changes while the prompt is up. This is what separates a layout that decided
        // earlier from one that decides now.
        testsupport::role::setDiamond(c.atOK);
        clickConfirmOK();
        if (c.buys) {
            EXPECT_EQ(sent(), BUY_POWER);
            EXPECT_FALSE(confirmShown());
        } else {
            EXPECT_EQ(sent(), Bytes{});
            ASSERT_TRUE(confirmShown());
            EXPECT_EQ(confirmText(), lang(InternalLanguageEnum::NOT_ENOUGH_DIAMOND));
            // The second question is taken down here, or it would still be showing when the next
            // row looks for its prompt.
            managers::StageManager::tipLayer()->removeConfirmWin();
        }
        layer->close(win, false);
    }
}

TEST_F(ExpeditionWinTest, TheSwitchPageGoesOnAResultNoticeOrAfterTenSeconds) {
    for (bool notice : {true, false}) {
        SCOPED_TRACE(notice);
        openWindow();
        page().scrollToCopy(1);
        window().goExpedition(0);
        runFor(600);
        ASSERT_TRUE(switchShown());
        if (notice) {
            controller::ResultController::receiveResult(13);
            runFor(600);
        } else {
            // With the 600 ms before it this makes 9.6 seconds, just under the limit. The next
            // 1600 ms bring it to 11.2, past it.
            runFor(9000);
            EXPECT_TRUE(switchShown()) << "still up before ten seconds";
            runFor(1600);
        }
        EXPECT_FALSE(switchShown());
    }
}

TEST_F(ExpeditionWinTest, ArenaTabJoinsUnlessAnArmyIsInTheArena) {
    window().changeTab(IExpeditionWin::TAB_ARENA);
    tips()->showWin(managers::StageManager::uiLayer()->playerInfoWin());
    window().goExpedition(0);
    // The last byte is the army index handed to goExpedition.
    EXPECT_EQ(sent(), (Bytes{0x25, 0x00, 0x05, 0x00, 0x00}));
    EXPECT_FALSE(managers::StageManager::uiLayer()->playerInfoWin()->parent());

    // Army 1 is the one in the arena, yet army 0 is refused: one army there blocks all others.
    army(1, 1, HeroStatusEnum::IN_ARENA);
    window().goExpedition(0);
    EXPECT_EQ(sent(), Bytes{});
    EXPECT_EQ(floatTexts().back(), lang(InternalLanguageEnum::HERO_IN_ARENA_WAITING));
}

TEST_F(ExpeditionWinTest, WorldTabWithoutASelectionOnlyClosesThePopUp) {
    window().changeTab(IExpeditionWin::TAB_WORLDCONQUER);
    tips()->showWin(managers::StageManager::uiLayer()->playerInfoWin());
    window().goExpedition(0);
    EXPECT_FALSE(managers::StageManager::uiLayer()->playerInfoWin()->parent());
    EXPECT_EQ(sent(), Bytes{});
    // Unlike the story tab, which asks for a copy to be chosen, this tab gives no tip when nothing
    // is selected.
    EXPECT_TRUE(floatTexts().empty());
}

}  // namespace
