// The building window and its info page headless through the stage's hit test: the tab table,
// the panel swap, the upgrade state, the tutorial gate and controls, and the panel base.
#include <gtest/gtest.h>

#include "enum/BuildingEnum.h"
#include "enum/BuildingStatusEnum.h"
#include "enum/GuideControlsEnum.h"
#include "managers/StageManager.h"
#include "model/alliance/AllianceDataCache.h"
#include "model/city/CityDataCache.h"
#include "support/CityFixture.h"
#include "support/RoleState.h"
#include "view/alliance/PortDetailInfo.h"
#include "view/alliance/PortDetailInfoInAlliance.h"
#include "view/build/BaseBuildingDetailInfo.h"
#include "view/build/BuildWin.h"
#include "view/build/TownHallDetailInfo.h"
#include "view/build/UpgradeDetailWin.h"
#include "view/city/MapBuilding.h"
#include "view/layers/TipLayer.h"
#include "view/layers/UILayer.h"
#include "view/utils/BitmapButton.h"
#include "view/utils/TimeCounter.h"

using enums::BuildingEnum;
using enums::BuildingStatusEnum;
using testsupport::record;

namespace {

// A panel that counts its redraws and remembers the idle flag it was last given.
class RecordingPanel : public view::build::BaseBuildingDetailInfo {
public:
    // A bare sprite is enough as the view, since the page only has to attach the panel and take it
    // off.
    RecordingPanel() { viewComponent_ = std::make_shared<rt::Sprite>(); }
    int redraws = 0;
    // Empty until the first report, so a panel that was never told differs from one told false.
    std::optional<bool> idle;

protected:
    void updateView() override {
        // The count goes up before the base does its usual work, so the panel still behaves like a
        // real one for the page.
        ++redraws;
        BaseBuildingDetailInfo::updateView();
    }
    void updateIdle(bool isIdle) override { idle = isIdle; }
};

// Fixture with a town hall at 39 and a wall at 38, the two buildings most tests start from or fall
// back to. The window and its page are fetched once and kept, so every step of a test acts on the
// same objects.
class BuildInfoPageTest : public testsupport::CityTest {
protected:
    void SetUp() override {
        CityTest::SetUp();
        feed(record(39, BuildingEnum::TOWN_HALL, BuildingStatusEnum::IDLE, 4));
        feed(record(38, BuildingEnum::WALL, BuildingStatusEnum::IDLE, 2));
        layer = showCity();
        win = layer->buildWin();
        page = win->infoPage();
    }
    model::city::CityDataCache& city() { return *model::city::CityDataCache::getInstance(); }
    // Updates go through the city cache, and the page looks buildings up there by position. A
    // second record for a position replaces the first.
    void feed(protocol::city::BuildingPtr b) { city().updateBuildingInfo(std::move(b)); }
    // The page gets its building before the window opens, so the opening already shows the wanted
    // panel.
    void openOn(int32_t position) {
        page->showBuildingInfo(position);
        layer->open(win, false);
    }
    // Puts one shared panel in place of the barracks' own. The factory hands out the same object
    // each time, so the test can read the counts of the very panel that the page shows. Call it
    // before the page is asked for a barracks.
    std::shared_ptr<RecordingPanel> recordBarracks() {
        auto panel = std::make_shared<RecordingPanel>();
        BuildingEnum::registerBuildingDetail(BuildingEnum::BARRACK, "", [panel] { return panel; });
        return panel;
    }
    // The page can name a panel whose view is not attached, so the parent is compared as well. A
    // null panel counts as not shown.
    bool panelOnPage(const std::shared_ptr<interfaces::IBuildingDetailInfo>& p) const {
        return p && p->viewComponent()->parent() == page.get();
    }

    std::shared_ptr<view::layers::UILayer> layer;
    std::shared_ptr<view::build::BuildWin> win;
    std::shared_ptr<view::build::BuildInfoPage> page;
};

TEST_F(BuildInfoPageTest, EmptyPositionsShowTheTownHallWithItsPanel) {
    feed(record(2, 0, 0, 0));
    // Three kinds of empty place: an impossible position, one whose record has building id 0, and
    // one without a record. The window is not opened here, so the page has to fill itself off the
    // stage.
    for (int32_t position : {-1, 2, 7}) {
        page->showBuildingInfo(position);
        EXPECT_EQ(page->building()->position, 39) << position;
        EXPECT_EQ(page->selectedTab(), BuildingEnum::TOWN_HALL);
        EXPECT_TRUE(page->tab(BuildingEnum::TOWN_HALL)->selected());
        EXPECT_TRUE(std::dynamic_pointer_cast<view::build::TownHallDetailInfo>(page->detailInfo()));
    }
    // Searching backwards from index 0 can match only at the start, so this checks the indent of
    // four spaces. The size check below makes sure that text follows it.
    EXPECT_EQ(page->txDescription()->text().rfind("    ", 0), 0u);
    EXPECT_GT(page->txDescription()->text().size(), 4u);
    EXPECT_TRUE(page->levelImage()->bitmapData());
    // The town hall is idle, so the upgrade button shows and the countdown does not; the two take
    // turns.
    EXPECT_TRUE(page->pbUpgrade()->visible());
    EXPECT_FALSE(page->countdown()->visible());
    EXPECT_EQ(win->height(), 640);
}

// Asking the window for its page again and again (as every panel look-up does) leaves the page
// where it is: just under the close button, which stays on top of it.
TEST_F(BuildInfoPageTest, ThePageStaysUnderTheCloseButtonHoweverOftenItIsAskedFor) {
    openOn(39);
    const auto close = win->getControlsByID(enums::GuideControlsEnum::BUILDWIN_CLOSE_BUTTON);
    ASSERT_TRUE(close && close->parent());
    const auto* holder = close->parent();
    for (int i = 0; i < 3; ++i) {
        // Each pass asks the window for the page again. An accessor that added the page anew each
        // time would lift it above the close button, and the index check would fail.
        ASSERT_EQ(win->infoPage()->parent(), holder) << i;
        EXPECT_EQ(holder->getChildIndex(page.get()) + 1, holder->getChildIndex(close.get())) << i;
    }
}

TEST_F(BuildInfoPageTest, TabsLightByFamilyAndLeadToTheirBuilding) {
    feed(record(1, BuildingEnum::KITCHEN, BuildingStatusEnum::IDLE, 9));
    feed(record(2, BuildingEnum::GOLD_MINE, BuildingStatusEnum::IDLE, 3));
    feed(record(3, BuildingEnum::GOLD_MINE, BuildingStatusEnum::IDLE, 6));
    feed(record(4, BuildingEnum::BARRACK, BuildingStatusEnum::IDLE, 2));
    feed(record(5, BuildingEnum::BARRACK, BuildingStatusEnum::IDLE, 5));
    openOn(1);
    // A kitchen has no tab of its own: it lights the gold mine's, and looking a tab up by the
    // kitchen's id returns that same one.
    EXPECT_EQ(page->selectedTab(), BuildingEnum::GOLD_MINE);
    EXPECT_TRUE(page->tab(BuildingEnum::KITCHEN)->selected());
    // The lit tab takes no clicks.
    click(page->tab(BuildingEnum::GOLD_MINE));
    EXPECT_EQ(page->building()->position, 1);

    struct Case {
        int32_t tab;
        int32_t position;
    };
    // A tab leads to the highest building of its own type: the level 6 mine at position 3 wins
    // over level 3, and the level 9 kitchen is passed over although it shares the tab. The
    // barracks at 5 wins over the one at 4 in the same way. The town hall comes last so that the
    // dead ends below can be checked against position 39.
    for (const Case& c : {Case{BuildingEnum::WALL, 38}, Case{BuildingEnum::GOLD_MINE, 3}, Case{BuildingEnum::BARRACK, 5},
                          Case{BuildingEnum::TOWN_HALL, 39}}) {
        click(page->tab(c.tab));
        EXPECT_EQ(page->building()->position, c.position) << c.tab;
        EXPECT_TRUE(page->tab(c.tab)->selected());
    }
    // Families without a building, and a port of level 0, lead nowhere.
    feed(record(37, BuildingEnum::PORT, BuildingStatusEnum::IDLE, 0));
    // A tab with nowhere to go must leave the page as it is and not fall back to some other
    // building.
    for (int32_t tab : {BuildingEnum::TAVERN, BuildingEnum::SCIENCE_CENTER, BuildingEnum::PORT}) {
        click(page->tab(tab));
        EXPECT_EQ(page->building()->position, 39) << tab;
    }
}

TEST_F(BuildInfoPageTest, ABuildingOfTheSameTypeKeepsThePanelAndRedrawsIt) {
    auto panel = recordBarracks();
    feed(record(4, BuildingEnum::BARRACK, BuildingStatusEnum::IDLE, 2));
    // Same type as the building at 4 but in the middle of an upgrade, so changing to it must turn
    // the idle flag over.
    feed(record(5, BuildingEnum::BARRACK, BuildingStatusEnum::UPGRADE, 5, 2, 600, 0));
    openOn(4);
    ASSERT_EQ(page->detailInfo(), panel);
    // Choosing the building and opening the window together cost a single redraw.
    EXPECT_EQ(panel->redraws, 1);
    EXPECT_EQ(panel->idle, true);
    // Only the building changes. The panel object stays on the page and is redrawn once more for
    // the new record.
    page->showBuildingInfo(5);
    EXPECT_EQ(page->detailInfo(), panel);
    EXPECT_EQ(panel->building()->position, 5);
    EXPECT_EQ(panel->redraws, 2);
    EXPECT_EQ(panel->idle, false);
    EXPECT_TRUE(panelOnPage(panel));
    // A building of another type brings its own panel, and the old view must leave the page.
    page->showBuildingInfo(39);
    EXPECT_FALSE(panel->viewComponent()->parent());
}

TEST_F(BuildInfoPageTest, ThePortPanelIsPutBackEachTimeAndTheFlagWins) {
    feed(record(37, BuildingEnum::PORT, BuildingStatusEnum::IDLE, 2));
    openOn(37);
    auto unjoined = std::dynamic_pointer_cast<view::alliance::PortDetailInfo>(page->detailInfo());
    ASSERT_TRUE(unjoined);
    int removals = 0;
    // The event also arrives from children inside the panel, so only those whose target is the
    // panel's own view are counted.
    unjoined->viewComponent()->addEventListener(rt::Event::REMOVED, this, "count", [&](rt::Event& e) {
        if (e.target() == static_cast<rt::EventDispatcher*>(unjoined->viewComponent().get())) ++removals;
    });
    // Unlike other panels of an unchanged type, the port's is taken off and put back even for the
    // same position, which gives one removal while the object stays the same.
    page->showBuildingInfo(37);
    EXPECT_EQ(removals, 1);
    EXPECT_EQ(page->detailInfo(), unjoined);
    EXPECT_TRUE(panelOnPage(unjoined));

    auto mine = std::make_shared<protocol::alliance::AllianceMessage>();
    mine->id = 12;
    // Joining an alliance changes which panel the port gets, though the building record is
    // untouched.
    model::alliance::AllianceDataCache::getInstance()->setMyAlliance(mine);
    page->showBuildingInfo(37);
    EXPECT_TRUE(std::dynamic_pointer_cast<view::alliance::PortDetailInfoInAlliance>(page->detailInfo()));
    // The type passed by the caller wins over the membership, and the panel for players without an
    // alliance comes back as the same object as before.
    page->showBuildingInfo(37, BuildingEnum::PORT_UNJOIN);
    EXPECT_EQ(page->detailInfo(), unjoined);
    EXPECT_TRUE(panelOnPage(unjoined));
}

TEST_F(BuildInfoPageTest, UpgradeStateCountsDownAtTheBuildSpeed) {
    // The server clock fixes the elapsed time: a record made at 900 is 100 s old, one made at 1000
    // is new.
    setServerSeconds(1000);
    struct Case {
        int32_t speed, remain;
        uint32_t since;
        bool counter;
        int time;
        int32_t interval;
    };
    // Work left is the remaining time less the elapsed time multiplied by the speed: at 150
    // percent, 600 - 100 * 1.5 = 450. Each unit then lasts 1000 * 100 / 150 = 666 ms. In the third
    // case 60 - 100 is below zero, so no counter shows. A speed of 0 counts as 100 percent, giving
    // 600 - 100 = 500 at 1000 ms.
    for (const Case& c : {Case{100, 600, 1000, true, 600, 1000}, Case{150, 600, 900, true, 450, 666},
                          Case{100, 60, 900, false, 0, 0}, Case{0, 600, 900, true, 500, 1000}}) {
        testsupport::role::setBuildSpeed(c.speed);
        feed(record(6, BuildingEnum::TAVERN, BuildingStatusEnum::UPGRADE, 3, 2, c.remain, c.since));
        page->showBuildingInfo(6);
        // The button depends on the status alone: it stays hidden even when the time has run out
        // but the record still says upgrade.
        EXPECT_FALSE(page->pbUpgrade()->visible()) << c.speed;
        EXPECT_EQ(page->countdown()->visible(), c.counter) << c.speed << " " << c.remain;
        if (!c.counter) continue;
        EXPECT_EQ(page->countdown()->time(), c.time) << c.speed;
        EXPECT_EQ(page->countdown()->interval(), c.interval) << c.speed;
    }
}

TEST_F(BuildInfoPageTest, TheUpgradeButtonShowsTheConfirmationOverTheWindow) {
    openOn(38);
    click(page->pbUpgrade());
    const auto& confirm = layer->upgradeDetailWin();
    // The confirmation goes on the tip layer and not among the windows, so the building window
    // remains the current one underneath.
    EXPECT_EQ(confirm->parent(), managers::StageManager::tipLayer().get());
    EXPECT_EQ(confirm->building(), city().getBuildingByPosition(38));
    EXPECT_EQ(layer->currentOpenedWin(), win);
}

TEST_F(BuildInfoPageTest, BeforeTheTutorialEndsOnlyHandedOutControlsWork) {
    testsupport::role::setGuideStep(20);
    openOn(38);
    // Three clicks that would work after the tutorial: another tab, the upgrade and the close
    // button. None may change anything yet.
    click(page->tab(BuildingEnum::TOWN_HALL));
    click(page->pbUpgrade());
    click(win->pbClose());
    EXPECT_EQ(page->building()->position, 38);
    EXPECT_FALSE(layer->upgradeDetailWin()->parent());
    EXPECT_EQ(layer->currentOpenedWin(), win);

    // The upgrade button handed out once shows the confirmation once.
    EXPECT_EQ(page->getControlsByID(enums::GuideControlsEnum::TOWNHALL_UPDATE), page->pbUpgrade());
    // Handing the button out arms it for a single click, which this one uses up.
    click(page->pbUpgrade());
    EXPECT_EQ(layer->upgradeDetailWin()->parent(), managers::StageManager::tipLayer().get());
    // The confirmation is taken off first, because otherwise the next click could not be seen to
    // do nothing.
    managers::StageManager::tipLayer()->removeWin();
    click(page->pbUpgrade());
    EXPECT_FALSE(layer->upgradeDetailWin()->parent());

    // The close button works during a step that points at it, and not after.
    EXPECT_EQ(win->getControlsByID(enums::GuideControlsEnum::BUILDWIN_CLOSE_BUTTON), win->pbClose());
    EXPECT_FALSE(win->getControlsByID(5001));
    // Locking the scrolling marks the start of a guide step and unlocking its end. The click after
    // this pair comes too late and is ignored.
    win->setScrollEnabled(false);
    win->setScrollEnabled(true);
    click(win->pbClose());
    EXPECT_EQ(layer->currentOpenedWin(), win);
    // A new step begins, and while it lasts the close button works again.
    win->setScrollEnabled(false);
    runFor(400);
    click(win->pbClose());
    EXPECT_FALSE(win->parent());
}

TEST_F(BuildInfoPageTest, AfterTheTutorialACloseStaysWiredThroughAGuideStep) {
    openOn(39);
    // No guide step is set here, so the close button is wired from the opening on. The end of a
    // step must not take that listener away as it does during the tutorial.
    win->setScrollEnabled(false);
    win->setScrollEnabled(true);
    EXPECT_TRUE(win->closeWired());
    click(win->pbClose());
    EXPECT_FALSE(win->parent());
}

TEST_F(BuildInfoPageTest, TheBaseLooksUpTheRowAndReportsIdleOnlyForIdleBuildings) {
    auto panel = recordBarracks();
    // The look-up must return the registered object itself, or the checks below would read the
    // state of a different panel.
    auto shown = BuildingEnum::getBuildingDetailByID(BuildingEnum::BARRACK);
    ASSERT_EQ(shown, panel);
    // Idle and row are expected separately because they do not depend on each other: level 999 is
    // idle without having a row, and a building under upgrade has a row without being idle.
    struct Case {
        int32_t id, status, level;
        bool idle, row;
    };
    // Only the idle status counts as idle; upgrading, building and removing do not. The last case
    // shows that the status is not enough: a record with building id 0 is never idle.
    for (const Case& c : {Case{BuildingEnum::BARRACK, BuildingStatusEnum::IDLE, 2, true, true},
                          Case{BuildingEnum::BARRACK, BuildingStatusEnum::UPGRADE, 2, false, true},
                          Case{BuildingEnum::BARRACK, BuildingStatusEnum::BUILDING, 1, false, true},
                          Case{BuildingEnum::BARRACK, BuildingStatusEnum::REMOVEING, 2, false, true},
                          Case{BuildingEnum::BARRACK, BuildingStatusEnum::IDLE, 999, true, false},
                          Case{0, BuildingStatusEnum::IDLE, 1, false, false}}) {
        panel->setBuilding(record(4, c.id, c.status, c.level));
        EXPECT_EQ(panel->idle, c.idle) << c.status;
        EXPECT_EQ(static_cast<bool>(panel->buildingInfo()), c.row) << c.status << " " << c.level;
        if (c.row) {
            EXPECT_EQ(panel->buildingInfo()->level, c.level);
        }
    }
    // A null building is accepted. It is reported as not idle and has no row.
    panel->setBuilding(nullptr);
    EXPECT_EQ(panel->idle, false);
    EXPECT_FALSE(panel->buildingInfo());
    // The same building again redraws again.
    auto b = record(4, BuildingEnum::BARRACK, BuildingStatusEnum::IDLE, 2);
    panel->setBuilding(b);
    // The count is compared with its own earlier value, since the table above has already caused
    // redraws. Setting the same object again must not be skipped, because a record can change in
    // place while its pointer stays the same.
    const int before = panel->redraws;
    panel->setBuilding(b);
    EXPECT_EQ(panel->redraws, before + 1);
    // show and remove without a container or a parent do nothing.
    panel->show(nullptr);
    panel->remove();
    EXPECT_FALSE(panel->viewComponent()->parent());
}

}  // namespace
