// The battle report window on the city's main layer: the tabs and their row pitches, rows reused
// by position, what each row draws, and replays asked for by clicks through the hit test.
#include <gtest/gtest.h>

#include "com/mirastel/components/button/PushButton.h"
#include "com/mirastel/utils/BitmapNumeric.h"
#include "controller/CardBattleController.h"
#include "enum/BattleResultEnum.h"
#include "enum/InternalLanguageEnum.h"
#include "enum/ResourceEnum.h"
#include "managers/ConfigDataCache.h"
#include "managers/LanguageManager.h"
#include "model/cardBattle/CardBattleDataCache.h"
#include "model/login/LoginDataCache.h"
#include "model/social/FriendDataCache.h"
#include "platform/skin/SkinLibrary.h"
#include "protocol/RequestCommand.h"
#include "protocol/social/PlayerMessage.h"
#include "support/CityFixture.h"
#include "view/cardBattle/ArenaBattleResultItem.h"
#include "view/cardBattle/BattleResultListWin.h"
#include "view/cardBattle/PVEBattleResultDetailItem.h"
#include "view/cardBattle/WorldMapBattleResultItem.h"
#include "view/cardBattle/WorldMapBattleResultView.h"
#include "view/layers/UILayer.h"
#include "view/unit/UnitIcon.h"
#include "view/utils/HSwipePane.h"
#include "view/utils/VSwipePane.h"

using enums::BattleResultEnum;
using view::cardBattle::BattleResultListWin;
namespace pcb = protocol::cardBattle;

namespace {

// The battle id is 500 more than the instance, so instance 7 has battle 507. A replay request that
// sent the wrong one of the two would not match the single byte expected.
pcb::PVEBattleReportMessage copyReport(int instance, int result = BattleResultEnum::WIN) {
    pcb::PVEBattleReportMessage r;
    r.instanceID = instance;
    r.copyID = 1;
    r.battleTime = 1420070400;  // 2015-01-01 00:00:00 UTC
    r.battleID = 500 + instance;
    r.result = result;
    return r;
}
// Enemy 77 is the player whose name SetUp puts in the cache; tests pass another id for a different
// name or for none. The score is given as the server sends it, with its own sign.
pcb::ArenaBattleReportMessage arenaReport(int battleID, int result, int score, int enemy = 77) {
    pcb::ArenaBattleReportMessage r;
    r.battleTime = 1420070400;
    r.battleID = battleID;
    r.result = result;
    r.arenaScore = score;
    r.enemyID = enemy;
    return r;
}
// The result is WIN even for a defender, so a test that needs a lost defence sets result itself.
// The cell (12,34) is fixed here and shows up in the expected titles.
pcb::WorldMapBattleReportMessage worldReport(int battleID, bool directWin, bool attacker = true, int enemy = 77) {
    pcb::WorldMapBattleReportMessage r;
    r.battleTime = 1420070400;
    r.battleID = battleID;
    r.isAttacker = attacker;
    r.isDirectWin = directWin;
    r.xpos = 12;
    r.ypos = 34;
    r.enemyID = enemy;
    r.result = BattleResultEnum::WIN;
    return r;
}

// A missing string becomes "?" so that a title comparison fails with readable text instead of
// throwing.
std::string text(int id) { return managers::LanguageManager::getInternalString(id).value_or("?"); }

// Tests fill the battle data cache first, then open the window and read its rows, or update the
// cache while it is open. Clicks go through the city's input, and sent() hands over the requests
// written since it was last called.
class BattleResultListWinTest : public testsupport::CityTest {
protected:
    void SetUp() override {
        CityTest::SetUp();
        model::login::LoginDataCache::getInstance()->roleID = 1001;
        // Called only for its effect; the returned controller is not kept.
        controller::CardBattleController::getInstance();
        ui = showCity();
        win = ui->battleResultList();
        cacheName(77, "Rival_s2");
        // Throws away what showing the city has sent, so the next sent() holds only requests
        // caused by the test.
        sent();
    }
    // Puts a name in the friend cache the way a player info reply would, with the id set both on
    // the message and on its base info.
    static void cacheName(int32_t id, const std::string& name) {
        protocol::social::PlayerMessage m(protocol::ReplyCommand::CMD_S2C_REQ_PALAY_INFO);
        m.id = id;
        m.isValid = true;
        m.baseInfo.emplace(protocol::ReplyCommand::CMD_S2C_REQ_PALAY_INFO);
        m.baseInfo->id = id;
        m.baseInfo->name = name;
        model::social::FriendDataCache::getInstance()->updatePlayerData(m);
    }
    model::cardBattle::CardBattleDataCache* battles() { return model::cardBattle::CardBattleDataCache::getInstance(); }
    // ASSERT_TRUE returns from this helper only. If the window does not reach the stage, the
    // failure is recorded but the calling test carries on.
    void open() {
        ui->open(win, false);
        ASSERT_TRUE(win->stage());
    }
    // A press on `obj`'s centre, moved `dy` up in four steps over 400 ms, and a release there.
    void dragOn(const rt::DisplayObjectPtr& obj, double dy) {
        // The centre is taken once, before the press. The list may move under the pointer during
        // the drag, and the path must not follow it.
        const auto c = centreOf(obj);
        input->pointerDown(0, c.x, c.y);
        // For dy = 60 the pointer stands 15, 30, 45 and 60 px above the start after the four
        // steps, and the release repeats the last point.
        for (int i = 1; i <= 4; ++i) {
            clock().advance(100);
            input->pointerMove(0, c.x, c.y - dy * i / 4);
        }
        input->pointerUp(0, c.x, c.y - dy);
    }

    std::shared_ptr<view::layers::UILayer> ui;
    std::shared_ptr<BattleResultListWin> win;
};

// Stands in for the real window to expose the order of its rebuilds. Calls made while the base
// constructor runs would not reach the override, so the list holds only rebuilds from after
// construction.
class RecordingWin : public BattleResultListWin {
public:
    std::vector<int> rebuilt;

protected:
    // Notes the tab and then lets the base class do the work, so the rows stay real and can be
    // checked too.
    void rebuild(int tab) override {
        rebuilt.push_back(tab);
        BattleResultListWin::rebuild(tab);
    }
};

TEST_F(BattleResultListWinTest, OpeningRebuildsCopyWorldMapArenaAndTabsSetThePitch) {
    auto recording = std::make_shared<RecordingWin>();
    EXPECT_EQ(recording->selectedTab(), BattleResultListWin::TAB_COPY);
    EXPECT_TRUE(recording->tabCopy()->selected());
    ui->open(recording, false);
    // Copy is 1, arena 2 and world map 3, so the arena is rebuilt last.
    EXPECT_EQ(recording->rebuilt, (std::vector<int>{1, 3, 2}));
    // Closed windows follow no list.
    ui->close(recording);
    // The report goes into the cache but causes no fourth rebuild in the closed window. It stays
    // there for the second window, opened next.
    battles()->updateArenaReportList({arenaReport(9, BattleResultEnum::WIN, 3)});
    EXPECT_EQ(recording->rebuilt.size(), 3u);
    EXPECT_TRUE(recording->arenaRows().empty());

    open();
    EXPECT_EQ(win->swipePane()->space(), 414);
    EXPECT_TRUE(win->swipePane()->itemList()->empty());
    EXPECT_EQ(win->arenaRows().size(), 1u);  // arrived while closed, shown at this opening
    struct Case {
        std::shared_ptr<BattleResultListWin::Button> tab;
        int id;
        double pitch;
    };
    // Arena comes up twice, each time after a tab with the 414 pitch, so the pitch is seen
    // changing in both directions. Ending on arena also sets the tab that the rest of the test
    // relies on.
    for (const auto& c : {Case{win->tabArena(), 2, 75}, Case{win->tabWorldMap(), 3, 414}, Case{win->tabCopy(), 1, 414},
                          Case{win->tabArena(), 2, 75}}) {
        click(c.tab);
        EXPECT_EQ(win->selectedTab(), c.id);
        EXPECT_EQ(win->swipePane()->space(), c.pitch);
        EXPECT_TRUE(win->tabButton(c.id)->selected());
        for (int other : {1, 2, 3})
            if (other != c.id) {
                EXPECT_FALSE(win->tabButton(other)->selected()) << other;
            }
    }
    EXPECT_EQ(win->swipePane()->itemList()->size(), 1u);
    // An update while open refreshes the rows, reused by position, and lays the shown tab out anew.
    auto first = win->arenaRows()[0];
    // The two reports are added to the one already cached, which makes three rows. At a pitch of
    // 75 the third lies at 2 * 75 = 150.
    battles()->updateArenaReportList({arenaReport(10, BattleResultEnum::FAIL, -4), arenaReport(11, BattleResultEnum::WIN, 2)});
    ASSERT_EQ(win->arenaRows().size(), 3u);
    EXPECT_EQ(win->arenaRows()[0], first);
    EXPECT_EQ(win->swipePane()->itemList()->size(), 3u);
    EXPECT_EQ(win->arenaRows()[2]->y(), 150);

    // The tab is kept from one opening to the next.
    click(win->pbClose());
    EXPECT_FALSE(win->stage());
    open();
    EXPECT_EQ(win->selectedTab(), BattleResultListWin::TAB_ARENA);
    EXPECT_EQ(win->swipePane()->space(), 75);
    // Turns every error the skin library has collected into a test failure, so a skin problem is
    // reported even when all the checks above pass.
    for (const auto& e : rt::SkinLibrary::errors()) ADD_FAILURE() << e;
}

TEST_F(BattleResultListWinTest, ReplayButtonsAskForTheirRowsBattleUnlessTheListWasDragged) {
    battles()->updatePVEReportList({copyReport(7), copyReport(8)});
    battles()->updateArenaReportList({arenaReport(0x01020304, BattleResultEnum::WIN, 5)});
    battles()->updateWorldMapReportList({worldReport(0x0A0B0C0D, false), worldReport(99, true)});
    open();
    ASSERT_EQ(win->copyRows().size(), 2u);
    // Read from the row itself, so the test does not depend on whether instance 7 or 8 is listed
    // first.
    const int shownInstance = win->copyRows()[0]->battleResult()->instanceID;
    click(win->copyRows()[0]->pbReplay());
    auto s = sent();
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(s[0].command, protocol::RequestCommand::CMD_C2S_GET_BATTLEREPORT_PVE);
    EXPECT_EQ(s[0].body, (testsupport::Bytes{static_cast<uint8_t>(shownInstance)}));

    // A drag of more than 50 px ending on a replay button starts nothing.
    dragOn(win->copyRows()[0]->pbReplay(), 60);
    EXPECT_TRUE(sent().empty());
    // Puts the list back to its start after the drag, so that later clicks find rows at their
    // usual places.
    win->swipePane()->setPosition(0);

    click(win->tabArena());
    click(win->arenaRows()[0]->pbReplay());
    s = sent();
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(s[0].command, protocol::RequestCommand::CMD_C2S_GET_BATTLEREPORT_PVP);
    // Four different bytes make the order visible: 0x01020304 is sent with its low byte first.
    EXPECT_EQ(s[0].body, (testsupport::Bytes{0x04, 0x03, 0x02, 0x01}));

    click(win->tabWorldMap());
    ASSERT_EQ(win->worldMapRows().size(), 2u);
    // The two rows are told apart by their own report and not by position. Only the battle that
    // was really fought, 0x0A0B0C0D, has a replay to click.
    for (const auto& row : win->worldMapRows()) {
        const bool direct = row->battleResult()->isDirectWin;
        EXPECT_EQ(row->pbReplay()->visible(), !direct);
        if (!direct) {
            click(row->pbReplay());
            s = sent();
            ASSERT_EQ(s.size(), 1u);
            EXPECT_EQ(s[0].body, (testsupport::Bytes{0x0D, 0x0C, 0x0B, 0x0A}));
        }
    }
    // Looks at a copy row while the world map tab is shown; the rows of the other tabs are kept,
    // and hiding one replay button does not touch theirs.
    EXPECT_TRUE(win->copyRows()[1]->pbReplay()->visible());
}

TEST_F(BattleResultListWinTest, CopyRowsDrawLostUnitsResourcesAndDrops) {
    auto report = copyReport(3, BattleResultEnum::FAIL);
    // Counts and ids run parallel by slot. The zero slots lie in the middle, so a layout that
    // reserved room for them would show a gap.
    report.lostUnitCount = {12, 0, 0, 7, 30};
    report.lostUnitID = {100, 0, 0, 201, 305};
    report.food = 40;
    report.goldCoins = 25;
    report.dropItems = {101, 102, 999999};
    battles()->updatePVEReportList({report});
    open();
    ASSERT_EQ(win->copyRows().size(), 1u);
    const auto& row = *win->copyRows()[0];
    EXPECT_EQ(row.background()->bitmapData(), view::cardBattle::PVEBattleResultDetailItem::LOSE_BG());
    auto copy = managers::ConfigDataCache::getInstance()->getCopyByID(1);
    ASSERT_TRUE(copy);
    EXPECT_EQ(row.txTitle()->text(), "您攻打" + copy->name + "战斗" + text(enums::InternalLanguageEnum::FAIL));
    EXPECT_FALSE(row.txTime()->text().empty());

    // Positions 0, 3 and 4: three pictures, each with its count right beside it, no gap for 1 and 2.
    const auto& lost = *row.lostUnits();
    ASSERT_EQ(lost.numChildren(), 6);
    // Follows the expected layout along the row. The first picture is at 0 and its count at 77 *
    // 0.7 = 53.9; the next picture starts 8 px after that count ends, wherever its digits put
    // that.
    double x = 0;
    for (int i = 0; i < 3; ++i) {
        auto icon = std::dynamic_pointer_cast<view::unit::UnitIcon>(lost.getChildAt(2 * i));
        auto count = std::dynamic_pointer_cast<rt::Bitmap>(lost.getChildAt(2 * i + 1));
        ASSERT_TRUE(icon && count) << i;
        EXPECT_EQ(icon->x(), x) << i;
        EXPECT_DOUBLE_EQ(icon->scaleX(), 0.7);
        EXPECT_DOUBLE_EQ(count->x(), x + 77 * 0.7) << i;
        x = count->x() + count->width() + 8;
    }
    // Child 3 is the count of the second pair. Its width must be that of "7" from slot 3, which
    // shows that counts stay with their units once empty slots are skipped.
    EXPECT_EQ(std::dynamic_pointer_cast<rt::Bitmap>(lost.getChildAt(3))->width(),
              com::mirastel::utils::BitmapNumeric::generate("7")->width());

    // Food, then gold; stone and diamonds at 0 are left out. Digits end at the icon's left edge.
    const auto& res = *row.resources();
    // Two resources with a number and an icon each make four children, the number coming first in
    // each pair.
    ASSERT_EQ(res.numChildren(), 4);
    for (int i = 0; i < 2; ++i) {
        auto number = res.getChildAt(2 * i);
        auto icon = res.getChildAt(2 * i + 1);
        EXPECT_DOUBLE_EQ(number->x() + number->width(), icon->x());
    }
    EXPECT_EQ(std::dynamic_pointer_cast<rt::Bitmap>(res.getChildAt(1))->bitmapData(),
              enums::ResourceEnum::getResourceIcon(enums::ResourceEnum::FOOD));
    EXPECT_EQ(std::dynamic_pointer_cast<rt::Bitmap>(res.getChildAt(3))->bitmapData(),
              enums::ResourceEnum::getResourceIcon(enums::ResourceEnum::GOLDCOIN));

    // One icon per drop, 70 px apart; the unknown one shows nothing.
    ASSERT_EQ(row.drops()->itemList()->size(), 3u);
    EXPECT_EQ(row.drops()->space(), 70);
}

TEST_F(BattleResultListWinTest, ArenaRowsSignTheScoreByResultAndCutTheNameAtTheFirstUnderscore) {
    cacheName(78, "Plain");
    // The first two reports carry signs opposite to what must be drawn: a defeat with 6 shows -6
    // and a win with -6 shows +6. The third has an enemy without a cached name, which leaves "VS."
    // alone.
    battles()->updateArenaReportList({arenaReport(1, BattleResultEnum::FAIL, 6), arenaReport(2, BattleResultEnum::WIN, -6, 78),
                                      arenaReport(3, BattleResultEnum::BIG_WIN, 6, 4040)});
    open();
    click(win->tabArena());
    ASSERT_EQ(win->arenaRows().size(), 3u);
    struct Expect {
        const char* vs;
        const char* score;
    };
    // Keyed by battle id, so the order of the rows does not matter; at() throws if a row has an id
    // that was not listed.
    std::map<int, Expect> expected = {{1, {"VS.Rival", "-6"}}, {2, {"VS.Plain", "+6"}}, {3, {"VS.", "+6"}}};
    for (const auto& row : win->arenaRows()) {
        const auto& e = expected.at(row->battleResult()->battleID);
        EXPECT_EQ(row->txArena()->text(), e.vs);
        auto want = com::mirastel::utils::BitmapNumeric::generate(e.score);
        auto got = row->scoreImage()->bitmapData();
        ASSERT_TRUE(got && want);
        // The score is a picture and has no text to read, so it is compared with one generated
        // from the expected string. Width alone might not separate "-6" from "+6", hence the pixel
        // check that follows.
        EXPECT_EQ(got->width(), want->width()) << e.score;
        EXPECT_EQ(got->getPixel32(2, 13), want->getPixel32(2, 13)) << e.score;  // the sign's stroke
        EXPECT_GT(row->medal()->x(), row->scoreImage()->x());
        EXPECT_TRUE(row->pbReplay()->visible());
    }
}

TEST_F(BattleResultListWinTest, WorldMapViewTitlesKeepTheFullNameAndTheCell) {
    struct Case {
        pcb::WorldMapBattleReportMessage report;
        std::string title;
        int resourceText;
    };
    // The one case seen from the defender's side. It changes the wording of the title and the
    // resource caption, while the FAIL result picks the losing background.
    auto lost = worldReport(5, false, false);
    lost.result = BattleResultEnum::FAIL;
    lost.stone = 9;
    // The server suffix stays in these titles, unlike in the arena rows. In the last case the
    // enemy is unknown, so the name is simply left out and the cell follows the verb directly.
    const std::vector<Case> cases = {
        {worldReport(4, false, true), "您攻打Rival_s2(12,34)战斗" + text(enums::InternalLanguageEnum::WIN),
         enums::InternalLanguageEnum::ROB_RESOURCE},
        {lost, "您遭到Rival_s2(12,34)的攻击防守" + text(enums::InternalLanguageEnum::FAIL), enums::InternalLanguageEnum::LOST_RESOURCE},
        {worldReport(6, true, true, 4040), "您攻打(12,34)战斗" + text(enums::InternalLanguageEnum::WIN),
         enums::InternalLanguageEnum::ROB_RESOURCE},
    };
    for (const auto& c : cases) {
        // One shared report feeds both the view and the row, so the two are checked against the
        // same data.
        auto report = std::make_shared<const pcb::WorldMapBattleReportMessage>(c.report);
        auto view = std::make_shared<view::cardBattle::WorldMapBattleResultView>(report);
        EXPECT_EQ(view->txTitle()->text(), c.title);
        EXPECT_EQ(view->txResourceGet()->text(), text(c.resourceText));
        EXPECT_EQ(view->background()->bitmapData(), c.report.result == BattleResultEnum::FAIL
                                                        ? view::cardBattle::PVEBattleResultDetailItem::LOSE_BG()
                                                        : view::cardBattle::PVEBattleResultDetailItem::WIN_BG());
        // The row shows a picture of the view's size.
        view::cardBattle::WorldMapBattleResultItem row;
        row.setBattleResult(report);
        ASSERT_TRUE(row.picture()->bitmapData());
        EXPECT_EQ(row.picture()->bitmapData()->width(), 821);
        // Only the last case is a direct win, so it is the only one whose replay button must be
        // hidden.
        EXPECT_EQ(row.pbReplay()->visible(), !c.report.isDirectWin);
    }
}

}  // namespace
