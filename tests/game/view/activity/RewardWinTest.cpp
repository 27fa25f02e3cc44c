// The check-in calendar on the main game layer with the sample check-in table, driven through the
// stage's hit test: days ticked, chests and markers by the check-in reply, day 26's tenfold
// amount, the re-check-in price, the check-in's request and saved date, the chest claims.
#include <gtest/gtest.h>

#include <ctime>

#include "controller/DutyController.h"
#include "managers/ConfigDataCache.h"
#include "managers/LocalSaveManager.h"
#include "managers/StageManager.h"
#include "model/config/task/MonthlyVo.h"
#include "model/global/ServerTimeData.h"
#include "platform/Application.h"
#include "platform/Storage.h"
#include "support/CityFixture.h"
#include "view/activity/RewardGrid.h"
#include "view/activity/RewardWin.h"
#include "view/layers/TipLayer.h"
#include "view/layers/UILayer.h"
#include "view/utils/BitmapButton.h"
#include "com/mirastel/window/StandardTipWin.h"

using managers::LocalSaveManager;
using testsupport::Bytes;
using testsupport::gamePacket;
using view::activity::RewardWin;

namespace {

// Checks the check-in calendar by feeding it replies and tapping its buttons. SetUp leaves the
// window open with no request pending, so whatever a test takes from fake() was caused by that
// test. checkIns() plays the server's part, while ticked() and chests() turn the grid and the
// chest row into values that compare in one line. The date tests also go through the server clock
// and the settings file in storage.
class RewardWinTest : public testsupport::CityTest {
protected:
    void SetUp() override {
        CityTest::SetUp();
        controller::DutyController::getInstance();
        layer = showCity();
        win = layer->rewardWin();
        layer->open(win, false);
        fake().takeWritten();
    }
    // Feeds reply 111. `chests` is a bit mask in which bit k says that chest k has been claimed:
    // 0x01 is the first chest alone, 0x1F all five.
    void checkIns(uint8_t rechecks, uint8_t days, uint8_t chests) { fake().receive(gamePacket(111, {rechecks, days, chests})); }
    std::vector<int> ticked() const {
        std::vector<int> out;
        // Days count from 1 and are looked up through cellOfDay(), since the grid begins with
        // blank cells and a cell index is not a day.
        for (int d = 1; d <= RewardWin::DAYS; ++d)
            if (win->cellOfDay(d)->checked()) out.push_back(d);
        return out;
    }
    // Per chest: 'C' chest shown, 'M' marker shown, '-' neither ('B' both, never expected).
    std::string chests() const {
        std::string out;
        for (int k = 0; k < RewardWin::CHESTS; ++k) {
            // Both flags are read for each chest, so an overlap shows up as B instead of passing
            // for one of the two.
            const bool c = win->chests[static_cast<size_t>(k)]->visible(), m = win->markers[static_cast<size_t>(k)]->visible();
            out += c && m ? 'B' : c ? 'C' : m ? 'M' : '-';
        }
        return out;
    }
    // Noon of `day` of `month` (0-based) 2027 in the device's time zone.
    static void setServerDate(int day, int month) {
        // tm_year counts from 1900, so 127 is 2027. With tm_isdst at -1 mktime() works out
        // daylight saving itself, and at noon an hour's shift cannot change the date.
        std::tm t{};
        t.tm_year = 127;
        t.tm_mon = month;
        t.tm_mday = day;
        t.tm_hour = 12;
        t.tm_isdst = -1;
        model::global::ServerTimeData::updateServerTime(static_cast<uint32_t>(std::mktime(&t)));
    }
    static Bytes settingFile() {
        // A file that does not exist gives an empty array, so the size has to be checked before
        // indexing.
        auto bytes = rt::Application::instance().storage().read(std::string(rt::Storage::STORAGE_PREFIX) + LocalSaveManager::USER_SETTING);
        return bytes ? *bytes : Bytes{};
    }

    std::shared_ptr<view::layers::UILayer> layer;
    std::shared_ptr<RewardWin> win;
};

TEST_F(RewardWinTest, DaysChestsAndMarkersFollowTheCheckInReply) {
    EXPECT_EQ(ticked(), std::vector<int>{});
    EXPECT_EQ(chests(), "-----");
    EXPECT_EQ(win->txCheckIn->text(), "0");
    struct Case {
        uint8_t days, claimed;
        std::string shown;
    };
    // At 12 days the first two chests are due: chest 0 is claimed and shows its marker, chest 1
    // still shows the chest. At 20 days four are due, at 25 all five.
    const Case cases[] = {
        {12, 0x01, "MC---"},
        {20, 0x10, "CCCC-"},  // chest 4 claimed but not due: neither
        {25, 0x1F, "MMMMM"},
        {1, 0x00, "-----"},  // a new month
        {0, 0x00, "-----"},
    };
    // The cases share one open window, so each also tests the change from the one before: going
    // from 25 days to 1 must remove the ticks of days 2 to 25 and all five markers.
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.days));
        checkIns(0, c.days, c.claimed);
        std::vector<int> days;
        for (int d = 1; d <= c.days; ++d) days.push_back(d);
        EXPECT_EQ(ticked(), days);
        EXPECT_EQ(chests(), c.shown);
        EXPECT_EQ(win->txCheckIn->text(), std::to_string(c.days));
    }
    // 31 day cells whatever the month; the first two and the last two cells stay blank.
    for (int i : {0, 1, 33, 34}) {
        // day() is 0 for a blank cell. With two blanks in front, day 31 sits at index 32, which
        // leaves 33 and 34 empty.
        EXPECT_EQ(win->cells[static_cast<size_t>(i)]->day(), 0) << i;
        EXPECT_STREQ(win->cells[static_cast<size_t>(i)]->backgroundName(), view::activity::RewardGrid::EMPTY_CHECK);
    }
    // One checked day puts the border between days 1 and 2, so both looks are checked side by
    // side. EXPECT_STREQ compares the names' characters, not their pointers.
    checkIns(0, 1, 0);
    EXPECT_STREQ(win->cellOfDay(1)->backgroundName(), view::activity::RewardGrid::CHECKED);
    EXPECT_STREQ(win->cellOfDay(2)->backgroundName(), view::activity::RewardGrid::UN_CHECK);
    EXPECT_TRUE(win->cellOfDay(1)->duigou->visible());
    EXPECT_FALSE(win->cellOfDay(2)->duigou->visible());
}

TEST_F(RewardWinTest, DayTwentySixShowsTenTimesItsAmount) {
    auto* config = managers::ConfigDataCache::getInstance();
    for (int d : {1, 25, 26, 31}) {
        SCOPED_TRACE(d);
        const auto row = config->getMonthlyReward(d);
        ASSERT_TRUE(row);
        EXPECT_EQ(win->cellOfDay(d)->txDay->text(), std::to_string(d));
        // The table holds the plain amount and the factor belongs to the display: a num of 3 would
        // read "30" on day 26 and "3" on the other days tried here.
        EXPECT_EQ(win->cellOfDay(d)->txNum->text(), std::to_string(d == 26 ? row->num * 10 : row->num));
        EXPECT_TRUE(win->cellOfDay(d)->icon->bitmapData());
    }
}

TEST_F(RewardWinTest, ReCheckInAsksForItsPriceAndSendsOnYes) {
    // The price is 50 for each re-check-in including the next one, capped at 150: with 1 bought it
    // is 2 * 50 = 100, with 7 bought still 150.
    const std::pair<uint8_t, const char*> prices[] = {{0, "50"}, {1, "100"}, {2, "150"}, {7, "150"}};
    for (const auto& [bought, cost] : prices) {
        SCOPED_TRACE(static_cast<int>(bought));
        checkIns(bought, 3, 0);
        click(win->pbReCheckIn);
        auto confirm = managers::StageManager::tipLayer()->confirmWin();
        ASSERT_TRUE(confirm->stage());
        EXPECT_EQ(confirm->content(), std::string("确定花费") + cost + "钻石补签吗？");
        EXPECT_TRUE(fake().takeWritten().empty()) << "nothing before yes";
        click(confirm->pbOK);
        // Command 135 serves both kinds of check-in: the body is 01 here and 00 for the plain one.
        // takeWritten() also empties the buffer, so the next price starts with nothing pending.
        EXPECT_EQ(fake().takeWritten(), gamePacket(135, {0x01}));
    }
}

TEST_F(RewardWinTest, CheckInSendsAndSavesTodayAsTheHeldDate) {
    setServerDate(10, 0);  // 10 January
    // The date is the server's at the opening.
    layer->close(win);
    layer->open(win, false);
    EXPECT_EQ(win->txDate->text(), "2027年1月10日");
    // Another day is planted first, so the 10 read back below cannot be a leftover.
    LocalSaveManager::setCheckDate(5);
    for (int tap = 0; tap < 2; ++tap) {
        SCOPED_TRACE(tap);
        // The second tap sends and saves just like the first, with no reply in between. In the
        // four-byte file the day is at index 2 and the month at index 3; the month counts from 0,
        // so January is stored as 0 although the window shows 1.
        click(win->pbCheckIn);
        EXPECT_EQ(fake().takeWritten(), gamePacket(135, {0x00}));
        const Bytes file = settingFile();
        ASSERT_EQ(file.size(), 4u);
        EXPECT_EQ(file[2], 10);
        EXPECT_EQ(file[3], 0);
        EXPECT_EQ(LocalSaveManager::checkDate(), 10);
        EXPECT_EQ(LocalSaveManager::checkMonth(), 0);
    }
    // A re-check-in saves nothing.
    setServerDate(11, 0);
    // The server's day has moved on to 11 by now, yet the file and the held date must both still
    // read 10.
    click(win->pbReCheckIn);
    click(managers::StageManager::tipLayer()->confirmWin()->pbOK);
    EXPECT_EQ(settingFile()[2], 10);
    EXPECT_EQ(LocalSaveManager::checkDate(), 10);
}

TEST_F(RewardWinTest, ChestsClaimByIndex) {
    // 25 days without a claim make all five chests visible, which the taps below need, as they go
    // through the hit test.
    checkIns(0, 25, 0);
    Bytes sentAll;
    for (int k = 0; k < RewardWin::CHESTS; ++k) {
        click(win->chests[static_cast<size_t>(k)]);
        // The body is the chest's index from 0. takeWritten() returns the bytes of all requests in
        // one run, so the expected packets are appended in the order of the taps.
        const Bytes p = gamePacket(136, {static_cast<uint8_t>(k)});
        sentAll.insert(sentAll.end(), p.begin(), p.end());
    }
    EXPECT_EQ(fake().takeWritten(), sentAll);
    click(win->pbClose);
    EXPECT_FALSE(win->stage());
}

}  // namespace
