// The task window on the main game layer with the sample configuration, driven through the
// stage's hit test: the quest rows by the main-task replies and the completion report, the Go of
// quest, mission and duty rows and the go-target codes, claims, the tab kept between openings,
// the tutorial's controls 19001-19003 and the 3 s celebration.
#include <gtest/gtest.h>

#include <set>

#include "controller/DutyController.h"
#include "controller/RoleController.h"
#include "enum/BuildingEnum.h"
#include "enum/DutyWindowEnum.h"
#include "enum/GuideControlsEnum.h"
#include "interfaces/IExpeditionWin.h"
#include "managers/HeartbeatManager.h"
#include "managers/StageManager.h"
#include "model/army/ArmyDataCache.h"
#include "model/city/CityDataCache.h"
#include "model/task/DutyDataCache.h"
#include "protocol/army/CopyProgressMessage.h"
#include "support/CityFixture.h"
#include "view/activity/RewardWin.h"
#include "view/army/ExpeditionWinBase.h"
#include "view/army/StoryCopyPage.h"
#include "view/cardBattle/PrizeEquipItem.h"
#include "view/city/CityMap.h"
#include "view/duty/DutyItem.h"
#include "view/duty/DutyWin.h"
#include "view/hero/HeroBook.h"
#include "view/item/StoneEffect.h"
#include "view/layers/TipLayer.h"
#include "view/layers/UILayer.h"
#include "view/shop/ShopWin.h"
#include "view/social/ChatWin.h"
#include "view/utils/BitmapButton.h"
#include "view/utils/VSwipePane.h"

using testsupport::Bytes;
using testsupport::gamePacket;
using view::duty::DutyItem;
using view::duty::DutyWin;

namespace {

// Server replies go in through fake().receive() and the bytes the client sends come out of
// fake().takeWritten(). Tests can thus check both the rows on screen and the exact packet a click
// produced.
class DutyWinTest : public testsupport::CityTest {
protected:
    void SetUp() override {
        CityTest::SetUp();
        // The returned instances are not used; the calls make sure both controllers exist before
        // the first reply arrives.
        controller::DutyController::getInstance();
        controller::RoleController::getInstance();
        layer = showCity();
        win = layer->dutyWin();
        // Building the quest list while task 0 is unclaimed raises this event, and opening the
        // window builds that list. Tests therefore reset the counter or compare it with an earlier
        // value.
        win->addEventListener(rt::Event::COMPLETE, this, "t", [this](rt::Event&) { ++completions; });
    }
    void open() {
        layer->open(win, false);
        // Whatever has been sent up to the end of the opening is thrown away, so a later
        // comparison sees just the packets of the test's own clicks.
        fake().takeWritten();
    }
    // The main-task reply: main tasks `done` done, `claimed` claimed (every other one unclaimed).
    static Bytes mainTasks(const std::set<int>& done, const std::set<int>& claimed) {
        // Words 0 to 3 hold the done bits and words 4 to 7 the claimed bits, so ids must lie in 0
        // to 127. Task 37 is bit 5 of word 1 when done and bit 5 of word 5 when claimed.
        uint32_t words[8] = {};
        for (int q : done) words[q / 32] |= 1u << (q % 32);
        for (int q : claimed) words[4 + q / 32] |= 1u << (q % 32);
        Bytes body;
        // Each word goes out low byte first, giving 32 bytes. The done bit of task 37 ends up as
        // 0x20 in byte 4, its claimed bit as 0x20 in byte 20.
        for (uint32_t w : words)
            for (int i = 0; i < 4; ++i) body.push_back(static_cast<uint8_t>(w >> (8 * i)));
        return gamePacket(115, body);
    }
    // Every main task claimed but `open`.
    static std::set<int> allBut(const std::set<int>& open) {
        std::set<int> out;
        // Covers ids 0 to 79. A task left out of the result stays unclaimed in the reply and so
        // can get a row.
        for (int q = 0; q < 80; ++q)
            if (!open.count(q)) out.insert(q);
        return out;
    }
    // Writes straight into the army cache, without a packet, so a test can unlock a quest's Go
    // before the window opens.
    static void finishCopies(std::initializer_list<int32_t> ids) {
        std::vector<protocol::army::CopyProgressMessage> list;
        for (int32_t id : ids) {
            protocol::army::CopyProgressMessage m;
            m.id = id;
            m.hasFinished = true;
            list.push_back(m);
        }
        model::army::ArmyDataCache::getInstance()->updateCopyProgress(list);
    }
    // The duty reply: finished and claimed duty ids.
    static Bytes duties(std::initializer_list<int> finished, std::initializer_list<int> claimed) {
        // One bit per duty id, so ids must lie in 0 to 31. Finished {1, 2} gives 6 and is sent as
        // 06 00 00 00; claimed {2} gives 4.
        uint32_t f = 0, c = 0;
        for (int d : finished) f |= 1u << d;
        for (int d : claimed) c |= 1u << d;
        Bytes body;
        for (uint32_t v : {f, c})
            for (int i = 0; i < 4; ++i) body.push_back(static_cast<uint8_t>(v >> (8 * i)));
        // Two zero bytes follow the eight bytes of the masks.
        body.push_back(0);
        body.push_back(0);
        return gamePacket(113, body);
    }
    // Ids come in the order of the rows, so comparing the result checks the sorting too.
    std::vector<int32_t> shownQuests() const {
        std::vector<int32_t> out;
        for (const auto& row : win->shownRows()) out.push_back(row->questID());
        return out;
    }
    // Gives null when the duty has no row or another tab is showing, since rows of other kinds are
    // passed over. Open the duty tab first.
    std::shared_ptr<DutyItem> dutyRow(int id) const {
        for (const auto& row : win->shownRows())
            if (row->kind() == DutyItem::DUTY_TYPE && row->dutyID() == id) return row;
        return nullptr;
    }
    std::shared_ptr<view::army::ExpeditionWinBase> expedition() const {
        return std::dynamic_pointer_cast<view::army::ExpeditionWinBase>(layer->expeditionWin());
    }
    // Gives an empty string when no tip has been shown, so a comparison fails cleanly instead of
    // reading from an empty list.
    std::string lastTip() const {
        const auto& tips = managers::StageManager::tipLayer()->floatTips();
        return tips.empty() ? "" : tips.back()->text();
    }

    std::shared_ptr<view::layers::UILayer> layer;
    std::shared_ptr<DutyWin> win;
    int completions = 0;
};

TEST_F(DutyWinTest, QuestRowsAreTheUnclaimedMainTasksAndTaskZeroReportsCompletion) {
    open();
    EXPECT_EQ(win->selectedTab(), DutyWin::TAB_QUEST);
    // Opening may already have raised the event; from here the count belongs to the reply below.
    completions = 0;
    // Task 1 is done but also claimed, so it gets no row. Tasks 0 and 2 are unclaimed and get one
    // whether done or not.
    fake().receive(mainTasks({0, 1}, allBut({0, 2})));
    EXPECT_EQ(shownQuests(), (std::vector<int32_t>{0, 2}));
    ASSERT_EQ(win->shownRows().size(), 2u);
    EXPECT_LT(win->shownRows()[0]->y(), win->shownRows()[1]->y());
    for (const auto& row : win->shownRows()) EXPECT_STREQ(row->backgroundName(), DutyItem::BACKGROUND_DARK);
    // Task 0 done: its claim; task 2 not done, copy 2 not finished: no button.
    EXPECT_TRUE(win->shownRows()[0]->getRewardShown());
    EXPECT_FALSE(win->shownRows()[1]->goShown());
    EXPECT_FALSE(win->shownRows()[1]->getRewardShown());
    EXPECT_EQ(win->shownRows()[0]->shownText(), "打败城外山道");
    EXPECT_EQ(completions, 1);

    // Every main task claimed: an empty tab and no completion.
    completions = 0;
    fake().receive(mainTasks({}, allBut({})));
    EXPECT_TRUE(win->shownRows().empty());
    EXPECT_EQ(completions, 0);

    // A claim takes the button away and sends the copy id.
    fake().receive(mainTasks({0}, allBut({0, 5})));
    click(win->shownRows()[0]->pbGetReward);
    EXPECT_FALSE(win->shownRows()[0]->getRewardShown());
    // The copy id is the task id plus one: task 0 sends 0x01. No reply has come yet, so the button
    // went away on the click itself.
    EXPECT_EQ(fake().takeWritten(), gamePacket(140, {0x01}));
}

TEST_F(DutyWinTest, QuestGoOpensTheCopyOfItsChapter) {
    // Quest 19 leads to copy 20 and quest 20 to copy 21, and a Go needs the copy before its target
    // finished: hence 19 and 20.
    finishCopies({19, 20});
    open();
    fake().receive(mainTasks({}, allBut({19, 20})));
    struct Case {
        int32_t quest;
        size_t chapterTab;
        int copy;
    };
    // The chapters split between copies 20 and 21. The later chapter runs first, so the second
    // case has to bring the selection back to tab 0 and not just leave it where it was.
    for (const Case& c : {Case{20, 1, 21}, Case{19, 0, 20}}) {
        SCOPED_TRACE(c.quest);
        // The Go closes the task window, so each case has to open it again.
        layer->open(win, false);
        std::shared_ptr<DutyItem> row;
        for (const auto& r : win->shownRows())
            if (r->questID() == c.quest) row = r;
        ASSERT_TRUE(row && row->goShown());
        click(row->pbGo);
        EXPECT_FALSE(win->stage());
        ASSERT_TRUE(expedition()->stage());
        EXPECT_EQ(expedition()->currentTab(), interfaces::IExpeditionWin::TAB_STORYCOPY);
        // Checks every chapter tab, so a second one left selected would fail as well.
        for (size_t k = 0; k < expedition()->tbCopy.size(); ++k) EXPECT_EQ(expedition()->tbCopy[k]->selected(), k == c.chapterTab) << k;
        EXPECT_EQ(expedition()->storyCopyPage()->selectedCopyID(), c.copy);
        // Clicks pass through the stage's hit test, so a window remaining on the tip layer could
        // take the next case's click.
        managers::StageManager::tipLayer()->removeWin();
    }
}

TEST_F(DutyWinTest, MissionRowsAskForTheNextLevelAndClaimIt) {
    using enums::BuildingEnum;
    auto& city = *model::city::CityDataCache::getInstance();
    // The claim depends on this level: the first mission asks for town hall 5, and the city has
    // exactly that.
    city.updateBuildingInfo(testsupport::record(39, BuildingEnum::TOWN_HALL, 1, 5));
    // Mission 1 at 4 (bit 15 of the player-state refresh).
    fake().receive(gamePacket(12, {0x00, 0x80, 0x00, 0x00, 0x04}));
    open();
    click(win->tabMission);
    ASSERT_EQ(win->shownRows().size(), 9u);
    const auto hall = win->shownRows()[0];
    // The stored value is the last level claimed, so the row asks for the one above it: 4 + 1 = 5.
    EXPECT_EQ(hall->level(), 5);
    EXPECT_EQ(hall->shownText(), "将城镇大厅升到5级");
    EXPECT_TRUE(hall->getRewardShown());
    // Mission rows are not all dark as the quest rows are; the second one is light.
    EXPECT_STREQ(win->shownRows()[1]->backgroundName(), DutyItem::BACKGROUND_LIGHT);
    // No wall and no tavern: text and prize, no button.
    for (size_t m : {1u, 3u}) {
        EXPECT_FALSE(win->shownRows()[m]->getRewardShown()) << m;
        EXPECT_FALSE(win->shownRows()[m]->goShown()) << m;
        EXPECT_TRUE(win->shownRows()[m]->prize->parent()) << m;
    }
    click(hall->pbGetReward);
    // The claim carries the mission id in one byte and then the level asked for, 5, in four bytes,
    // low byte first.
    EXPECT_EQ(fake().takeWritten(), gamePacket(133, {0x01, 0x05, 0x00, 0x00, 0x00}));
    // The player state's mission update: the tip, then the row asks for level 6 without a claim.
    fake().receive(gamePacket(12, {0x00, 0x80, 0x00, 0x00, 0x05}));
    EXPECT_EQ(lastTip(), "宝箱领取成功");
    // The value 5 moves the request on to 6. The town hall is still at 5, so there is nothing to
    // claim yet.
    EXPECT_EQ(win->shownRows()[0]->level(), 6);
    EXPECT_FALSE(win->shownRows()[0]->getRewardShown());
}

TEST_F(DutyWinTest, DutyRowsByStateAndEveryOpeningStartsOnTheMainQuests) {
    // The reply arrives before the window is open and must still show up later. It sets up three
    // states: duty 1 finished, duty 2 finished and claimed, duty 3 neither.
    fake().receive(duties({1, 2}, {2}));
    open();
    click(win->tabDuty);
    ASSERT_EQ(win->shownRows().size(), model::task::DutyDataCache::getInstance()->getmyDutyArray().size());
    EXPECT_TRUE(dutyRow(1)->getRewardShown());
    EXPECT_TRUE(dutyRow(2)->receivedShown());
    EXPECT_FALSE(dutyRow(2)->getRewardShown());
    EXPECT_TRUE(dutyRow(3)->goShown());

    // A claim marks the row at once and stays marked until the next duty update.
    click(dutyRow(1)->pbGetReward);
    // No reply follows the click, so the changed marks checked next come from the window alone.
    EXPECT_EQ(fake().takeWritten(), gamePacket(138, {0x01}));
    EXPECT_TRUE(dutyRow(1)->receivedShown());
    EXPECT_FALSE(dutyRow(1)->getRewardShown());
    // The same reply again, with duty 1 still unclaimed: the server's state replaces the local
    // mark and the claim button returns.
    fake().receive(duties({1, 2}, {2}));
    EXPECT_TRUE(dutyRow(1)->getRewardShown());
    EXPECT_FALSE(dutyRow(1)->receivedShown());

    // An update of another kind rebuilds that kind without replacing the list in view.
    fake().receive(mainTasks({0}, {}));
    // The duty tab is open, so the front row must still be a duty, while the quest list has been
    // built out of sight.
    EXPECT_EQ(win->shownRows().front()->kind(), DutyItem::DUTY_TYPE);
    EXPECT_FALSE(win->maintaskItemList().empty());

    // Every opening starts on the main quests and builds their list, which reports task 0 unclaimed.
    click(win->pbClose);
    EXPECT_FALSE(win->stage());
    // The event has been raised earlier in this test, so the check below looks for a rise of one,
    // not a total.
    const int before = completions;
    open();
    EXPECT_EQ(win->selectedTab(), DutyWin::TAB_QUEST);
    EXPECT_TRUE(win->tabQuest->selected());
    EXPECT_FALSE(win->tabDuty->selected());
    ASSERT_FALSE(win->shownRows().empty());
    EXPECT_EQ(win->shownRows().front()->kind(), DutyItem::QUEST_TYPE);
    EXPECT_EQ(completions, before + 1);
}

TEST_F(DutyWinTest, GoTargetCodesOpenTheirWindows) {
    using enums::DutyWindowEnum;
    auto book = layer->heroBook();
    // A null window covers two outcomes, told apart in the loop: the city code closes the task
    // window, while the remaining codes leave it open.
    struct Case {
        int32_t code;
        rt::DisplayObjectPtr opened;
    };
    const Case cases[] = {
        {DutyWindowEnum::REWARDWIN, layer->rewardWin()},  {DutyWindowEnum::COPYPAGE, layer->expeditionWin()},
        {DutyWindowEnum::ALLOCATEUNITPAGE, book},         {DutyWindowEnum::ARENAPAGE, layer->expeditionWin()},
        {DutyWindowEnum::BIGMAP, layer->expeditionWin()}, {DutyWindowEnum::SHOPWIN, layer->shopWin()},
        {DutyWindowEnum::CHATWIN, layer->chatWin()},      {DutyWindowEnum::CITYMAP, nullptr},
        {DutyWindowEnum::RECRUIT, nullptr},               {99, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        layer->open(win, false);
        // The code is handed over directly, without a row, so codes that no row carries, such as
        // 99, can be tried too.
        DutyWindowEnum::getDutyWindow(c.code);
        if (c.opened) {
            EXPECT_TRUE(c.opened->stage());
            EXPECT_EQ(layer->currentOpenedWin(), c.opened);
        } else if (c.code == DutyWindowEnum::CITYMAP) {
            EXPECT_FALSE(win->stage());
            EXPECT_TRUE(layer->cityMap()->stage());
        } else {
            EXPECT_TRUE(win->stage()) << "nothing opened";
        }
        // Closes whichever window the case left open. After the city code there is none, hence the
        // check for null.
        if (layer->currentOpenedWin()) layer->close(layer->currentOpenedWin());
    }
    // These three codes share the expedition window, so the table above can't tell them apart; the
    // tab can.
    const std::pair<int32_t, int32_t> tabs[] = {{DutyWindowEnum::COPYPAGE, interfaces::IExpeditionWin::TAB_STORYCOPY},
                                                {DutyWindowEnum::ARENAPAGE, interfaces::IExpeditionWin::TAB_ARENA},
                                                {DutyWindowEnum::BIGMAP, interfaces::IExpeditionWin::TAB_WORLDCONQUER}};
    for (const auto& [code, tab] : tabs) {
        // The expedition window stays open from one code to the next, so each code has to switch
        // the tab on a window already in view.
        DutyWindowEnum::getDutyWindow(code);
        EXPECT_EQ(expedition()->currentTab(), tab) << code;
    }
}

TEST_F(DutyWinTest, DutyGoOfTheCityCodeClosesTheWindowAndLeavesTheCity) {
    open();
    click(win->tabDuty);
    auto row = dutyRow(8);
    ASSERT_TRUE(row && row->goShown());
    // A row scrolled out of view can't be hit by a click, so the list is moved by the row's own
    // offset first.
    win->swipePane->setPosition(row->y());  // the row at the top of the list's view
    click(row->pbGo);
    EXPECT_FALSE(win->stage());
    // Closing is not enough: no other window may have taken the task window's place.
    EXPECT_FALSE(layer->currentOpenedWin());
    EXPECT_TRUE(layer->cityMap()->stage());
    // The check-in duty opens the calendar (the window opens on the main quests again).
    open();
    click(win->tabDuty);
    // Back to the start of the list, where the row of duty 1 can be clicked.
    win->swipePane->setPosition(0);
    ASSERT_TRUE(dutyRow(1));
    click(dutyRow(1)->pbGo);
    EXPECT_TRUE(layer->rewardWin()->stage());
}

TEST_F(DutyWinTest, TutorialControlsAfterMainTaskZeroIsClaimed) {
    using enums::GuideControlsEnum;
    open();
    fake().receive(mainTasks({0, 1, 2}, {0}));
    // This list is indexed by task id, unlike shownRows(): slot 0 stays empty for the claimed
    // task, and slots 1 and 2 hold tasks 1 and 2.
    ASSERT_FALSE(win->maintaskItemList()[0]);
    const auto& rows = win->maintaskItemList();
    EXPECT_EQ(win->getControlsByID(GuideControlsEnum::DUTYWIN_GET2), rows[1]->pbGetReward);
    // While the tutorial points at row 1, row 2 is closed to the mouse although its task is done
    // too, so the player can't claim out of turn.
    EXPECT_TRUE(rows[1]->mouseChildren());
    EXPECT_FALSE(rows[2]->mouseChildren());
    click(rows[2]->pbGetReward);
    EXPECT_TRUE(fake().takeWritten().empty()) << "row 2 takes no clicks";
    click(rows[1]->pbGetReward);
    // Task 1 sends copy id 2. The earlier click on row 2 sent nothing, so this packet is the first
    // one written.
    EXPECT_EQ(fake().takeWritten(), gamePacket(140, {0x02}));
    // Task 0 is claimed and has no row, so its claim control is null. The Go control now leads to
    // row 2, which takes clicks again.
    EXPECT_FALSE(win->getControlsByID(GuideControlsEnum::DUTYWIN_GET));
    EXPECT_EQ(win->getControlsByID(GuideControlsEnum::DUTYWIN_GO), rows[2]->pbGo);
    EXPECT_TRUE(rows[2]->mouseChildren());
    // One past the last tutorial control: an unknown id gives null.
    EXPECT_FALSE(win->getControlsByID(19004));

    // Turning scrolling off locks the tabs as well, so this click changes nothing; the same click
    // works once scrolling is back on.
    win->setScrollEnabled(false);
    click(win->tabDuty);
    EXPECT_EQ(win->selectedTab(), DutyWin::TAB_QUEST);
    win->setScrollEnabled(true);
    click(win->tabDuty);
    EXPECT_EQ(win->selectedTab(), DutyWin::TAB_DUTY);
}

TEST_F(DutyWinTest, CelebrationShowsForThreeSecondsWithTheCloseButtonLocked) {
    open();
    win->onGuideFinish();
    EXPECT_TRUE(win->guideFinish->parent());
    EXPECT_TRUE(win->pbGift->visible());
    EXPECT_TRUE(win->light->visible());
    // The pivot is carried over to stage coordinates, so the check is about where the light's
    // centre appears, not about the position of its corner.
    const rt::Point lightCentre = win->light->localToGlobal({DutyWin::LIGHT_PIVOT, DutyWin::LIGHT_PIVOT});
    EXPECT_DOUBLE_EQ(lightCentre.x, 568);
    EXPECT_DOUBLE_EQ(lightCentre.y, 320);
    click(win->pbClose);
    EXPECT_TRUE(win->stage()) << "no clicks on close meanwhile";
    // The two runs stop at 2.9 s and 3.1 s, on either side of the limit.
    runFor(2900);
    EXPECT_TRUE(win->celebrating());
    runFor(200);
    EXPECT_FALSE(win->celebrating());
    EXPECT_FALSE(managers::HeartbeatManager::hasTimeCall(rt::CallbackKey{win.get(), "DutyWin.endCelebration"}))
        << "the teardown's timer fires once";
    EXPECT_FALSE(win->guideFinish->parent());
    EXPECT_FALSE(win->pbGift->visible());
    EXPECT_FALSE(win->light->visible());
    // The gift in the window is hidden by now; what remains visible of it is the effect's own
    // copy.
    EXPECT_TRUE(view::item::StoneEffect::copy()) << "the gift flies";
    // With the celebration over, the same click that was ignored before closes the window.
    click(win->pbClose);
    EXPECT_FALSE(win->stage());
}

}  // namespace
