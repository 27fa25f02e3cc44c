// The login-streak, potion, compensation and gift-code windows on the main game layer with the
// sample configuration, driven through the stage's hit test: card layout and marks, reward lines,
// the potion request at 0 left, compensation rows, their cool-down and the gift-code field.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controller/ActivityController.h"
#include "controller/VipController.h"
#include "events/RoleDataEvent.h"
#include "managers/ConfigDataCache.h"
#include "model/activity/ActivityDataCache.h"
#include "model/config/activity/DailyRewardVo.h"
#include "model/login/LoginDataCache.h"
#include "model/role/RoleDataCache.h"
#include "support/CityFixture.h"
#include "support/RoleState.h"
#include "view/activity/DailyRewardItem.h"
#include "view/activity/DailyRewardWin.h"
#include "view/activity/ExchangeWin.h"
#include "view/activity/PotionCardView.h"
#include "view/activity/PotionWin.h"
#include "view/activity/RecieveItem.h"
#include "view/activity/RecieveWin.h"
#include "view/city/CityMap.h"
#include "view/city/LeftPushButton.h"
#include "view/city/MainUI.h"
#include "view/layers/UILayer.h"
#include "view/task/AchievementItem.h"
#include "view/utils/BitmapButton.h"
#include "view/utils/BitmapLabel.h"

namespace role = testsupport::role;
using model::activity::ActivityDataCache;
using testsupport::Bytes;
using view::activity::DailyRewardItem;

namespace {

// Drives four windows of the main game layer with simulated taps and fed server packets, then
// checks what is displayed and which bytes go back. SetUp sets role id 1001, fetches the
// controllers and shows the city, and each test takes its window from `layer`. Requests are read
// through sent(), which hands over what was written since the last read, so a test that checks
// several requests reads them once into a local.
class ActivityWindowsTest : public testsupport::CityTest {
protected:
    // The role id has to be in place before a gift code is sent, because its bytes are part of
    // that request. The controllers' results are dropped, so the calls matter for their side
    // effects alone. The last line discards whatever opening the city wrote, which would otherwise
    // mix into the requests the tests count.
    void SetUp() override {
        CityTest::SetUp();
        model::login::LoginDataCache::getInstance()->roleID = 1001;
        controller::ActivityController::getInstance();
        controller::VipController::getInstance();
        layer = showCity();
        fake().takeWritten();
    }
    std::vector<int> commands() {
        std::vector<int> out;
        for (const auto& s : sent()) out.push_back(s.command);
        return out;
    }
    // Feeds packet 125. Its body is a row count, then id, text length and text for each row: 01 02
    // 01 'b' is one row with id 2 and the text "b".
    void gifts(const Bytes& body) { fake().receive(testsupport::gamePacket(125, body)); }

    std::shared_ptr<view::layers::UILayer> layer;
};

TEST_F(ActivityWindowsTest, SevenCardsStandFourAndThreeTheSecondRowShifted) {
    auto win = layer->dailyRewardWin();
    const auto& cards = win->cards();
    ASSERT_EQ(cards.size(), 7u);
    for (size_t i = 0; i < 7; ++i) {
        EXPECT_EQ(cards[i]->reward()->day, static_cast<int32_t>(i) + 1);
        EXPECT_DOUBLE_EQ(cards[i]->scaleX(), 0.5);
    }
    // Distances are taken from the first card, so moving the whole block would not break the test.
    // Days count from 1 and indices from 0: cards[4], the first of the second row, is day 5.
    EXPECT_DOUBLE_EQ(cards[1]->x() - cards[0]->x(), 155);
    EXPECT_DOUBLE_EQ(cards[4]->x() - cards[0]->x(), 80) << "the second row starts 80 px right";
    EXPECT_DOUBLE_EQ(cards[4]->y() - cards[0]->y(), 145);
    EXPECT_DOUBLE_EQ(cards[6]->y(), cards[4]->y());
    EXPECT_FALSE(cards[0]->mouseEnabled());
    EXPECT_FALSE(cards[0]->mouseChildren());
}

TEST_F(ActivityWindowsTest, SetDayMarksTheDaysBeforeAndTodayOutsideDaysChangeNothing) {
    auto win = layer->dailyRewardWin();
    // One letter per card: x for claimed, T for today, a dot for neither. hasGet() is asked first,
    // so a card that reported both would read x.
    const auto marks = [&] {
        std::string s;
        for (const auto& c : win->cards()) s += c->hasGet() ? 'x' : c->isToday() ? 'T' : '.';
        return s;
    };
    EXPECT_EQ(marks(), ".......");
    // Day 3 means days 1 and 2 are claimed and day 3 is current, hence xxT. The mask must be
    // attached on a claimed card such as card 0 and absent on card 3, which is day 4.
    win->setDay(3);
    EXPECT_EQ(marks(), "xxT....");
    EXPECT_TRUE(win->cards()[0]->disabledMask->parent());
    EXPECT_FALSE(win->cards()[3]->disabledMask->parent());
    // Valid days are 1 to 7. 0 and 8 lie just outside, and the marks set for day 3 must survive
    // them instead of being cleared.
    for (int day : {0, 8, -1}) {
        win->setDay(day);
        EXPECT_EQ(marks(), "xxT....") << day;
    }
    // Going back to an earlier day has to undo marks already made, including taking the mask off
    // card 0.
    win->setDay(1);
    EXPECT_EQ(marks(), "T......");
    EXPECT_FALSE(win->cards()[0]->disabledMask->parent());
}

TEST_F(ActivityWindowsTest, AtMostThreeRewardLinesInKindOrder) {
    using Lines = std::array<std::pair<std::string, int32_t>, DailyRewardItem::NUM_REWARD_MAX>;
    // Arguments are the day, the amounts of food, stone, gold and diamond, then the equipment id
    // and its count. A zero means that kind is absent.
    const auto row = [](int32_t day, int32_t food, int32_t stone, int32_t gold, int32_t diamond, int32_t equip, int32_t num) {
        auto r = std::make_shared<model::config::activity::DailyRewardVo>();
        r->day = day, r->food = food, r->stone = stone, r->gold = gold, r->diamond = diamond, r->equip = equip, r->num = num;
        return r;
    };
    const struct {
        const char* what;
        std::shared_ptr<model::config::activity::DailyRewardVo> reward;
        Lines lines;
        std::string title;
    } cases[] = {
        {"four kinds show three", row(2, 10, 20, 30, 40, 601, 1), {{{"food", 10}, {"stone", 20}, {"gold", 30}}}, "第二天"},
        {"equipment only", row(10, 0, 0, 0, 0, 601, 2), {{{"equip:601", 2}, {"", 0}, {"", 0}}}, "第十天"},
        {"diamonds and equipment", row(3, 0, 5, 0, 7, 601, 1), {{{"stone", 5}, {"diamond", 7}, {"equip:601", 1}}}, "第三天"},
        {"day 11's numeral is empty", row(11, 0, 0, 1, 0, 0, 0), {{{"gold", 1}, {"", 0}, {"", 0}}}, "第天"},
    };
    // In the first row all five kinds are set; the card fills its lines in kind order and stops at
    // three, so diamonds and equipment are left out. In the third row the zero food and gold are
    // skipped without a gap, giving stone 5, diamond 7, equipment 1. For equipment the amount
    // shown is `num`, not the id.
    for (const auto& c : cases) {
        DailyRewardItem card;
        card.setReward(c.reward);
        EXPECT_EQ(card.shownLines(), c.lines) << c.what;
        EXPECT_EQ(card.title->text(), c.title) << c.what;
        // An unused line must hold no bitmap at all. Used lines are 55 px apart, so the third
        // stands at FIRST_LINE_Y + 110.
        for (size_t i = 0; i < DailyRewardItem::NUM_REWARD_MAX; ++i) {
            EXPECT_EQ(static_cast<bool>(card.lines[i].amount->bitmapData()), !c.lines[i].first.empty()) << c.what << i;
            if (card.lines[i].amount->bitmapData()) {
                EXPECT_DOUBLE_EQ(card.lines[i].amount->y(), DailyRewardItem::FIRST_LINE_Y + 55.0 * static_cast<double>(i));
            }
        }
        // Null is valid input and has to empty a card that was filled just before.
        card.setReward(nullptr);
        EXPECT_EQ(card.title->text(), "");
        EXPECT_FALSE(card.lines[0].amount->bitmapData());
    }
}

TEST_F(ActivityWindowsTest, EveryTapOnTheSignInButtonClaims) {
    auto win = layer->dailyRewardWin();
    layer->open(win, false);
    // No reply arrives between the two taps and both still send command 72, so nothing holds this
    // button back, unlike the claim button of the compensation rows.
    click(win->pbSignIn);
    click(win->pbSignIn);
    EXPECT_EQ(commands(), (std::vector<int>{72, 72}));
    // Only the panel takes taps: the city's drawer opens the main menu, which closes this window.
    click(map->drawerButton->button());
    EXPECT_FALSE(win->parent());
    EXPECT_EQ(layer->currentOpenedWin(), layer->mainUI());
}

TEST_F(ActivityWindowsTest, ThePotionCardAsksAtZeroLeftAndTheCountFollowsTheRole) {
    role::setTodayCanBuyPotionTimes(0);
    auto win = layer->potionWin();
    layer->open(win, false);
    ASSERT_TRUE(win->card());
    EXPECT_EQ(win->card()->equip()->id, 1450);
    EXPECT_EQ(win->card()->txName->text(), win->card()->equip()->name);
    ASSERT_TRUE(win->remainNumber->bitmapData());
    // The count is drawn as a bitmap and has no text to compare, so its width stands in: "12" must
    // come out wider than "0".
    const int zeroWidth = win->remainNumber->bitmapData()->width();
    click(win->card()->pbGet);
    click(win->card()->pbGet);
    const auto s = sent();
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(s[0].command, 145);
    // Item id 1450 is 0x05AA, sent as four bytes with the low byte first.
    EXPECT_EQ(s[0].body, (Bytes{0xAA, 0x05, 0x00, 0x00}));
    // The next other-data refresh redraws the count; the card is kept.
    auto card = win->card();
    role::setTodayCanBuyPotionTimes(12);
    events::RoleDataEvent e(events::RoleDataEvent::OTHER_INFO_UPDATE);
    model::role::RoleDataCache::getInstance()->dispatchEvent(e);
    EXPECT_GT(win->remainNumber->bitmapData()->width(), zeroWidth);
    EXPECT_EQ(win->card(), card);
    click(win->pbClose);
    EXPECT_FALSE(win->stage());
}

TEST_F(ActivityWindowsTest, CompensationRowsByIdAndOneClaimPerCooldown) {
    gifts({0x03, 0x01, 0x01, 'a', 0x03, 0x01, 'c', 0x05, 0x01, 'e'});
    auto win = layer->recieveWin();
    layer->open(win, false);
    ASSERT_EQ(win->rows().size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(win->rows()[i]->id(), static_cast<int32_t>(2 * i + 1));
        // These rows are light at positions 0, 1 and 2, while id 2 is dark at position 1 further
        // down: the shade goes with the id, not with the place in the list.
        EXPECT_EQ(win->rows()[i]->backgroundName(), view::task::AchievementItem::BACKGROUND_LIGHT);
    }
    auto row = win->rows()[1];
    // Two taps at once and a third 300 ms later all fall inside the 500 ms cool-down, so a single
    // request for id 3 goes out.
    click(row->pbGet);
    click(row->pbGet);
    runFor(300);
    click(row->pbGet);
    const auto s = sent();
    ASSERT_EQ(s.size(), 1u) << "one claim within 500 ms";
    EXPECT_EQ(s[0].command, 148);
    EXPECT_EQ(s[0].body, (Bytes{0x03}));
    // The claim leaves key 3 in the list with a false value; at() would throw if the key were
    // gone. The row itself goes when packet 126 arrives, and id 5 then moves up to index 1.
    EXPECT_FALSE(ActivityDataCache::getInstance()->repairList.at(3)) << "cleared at once";
    EXPECT_EQ(win->rows().size(), 3u) << "until the next refresh";
    fake().receive(testsupport::gamePacket(126));
    ASSERT_EQ(win->rows().size(), 2u);
    EXPECT_EQ(win->rows()[1]->id(), 5);
    // The window follows the cache while closed too.
    layer->close(win);
    // A further packet 125 adds to the list instead of replacing it: ids 1 and 5 stay, and 2 sorts
    // in between them.
    gifts({0x01, 0x02, 0x01, 'b'});
    ASSERT_EQ(win->rows().size(), 3u);
    EXPECT_EQ(win->rows()[1]->backgroundName(), view::task::AchievementItem::BACKGROUND_DARK);
}

TEST_F(ActivityWindowsTest, TheGiftCodeIsSentAsTypedAndKept) {
    auto win = layer->exchangeWin();
    layer->open(win, false);
    click(win->pbGet);
    std::string code = " ab 新";
    win->txInput->textInput(code);
    click(win->pbGet);
    const auto s = sent();
    ASSERT_EQ(s.size(), 2u);
    // After four leading bytes come role id 1001 as E9 03 00 00, a length byte and the text. The
    // length counts UTF-8 bytes, not characters: the code below has five characters but 4 + 3 = 7
    // bytes. Its leading space is sent too.
    EXPECT_EQ(s[0].body, (Bytes{0x01, 0, 0, 0, 0xE9, 0x03, 0, 0, 0x00})) << "an empty code is sent";
    EXPECT_EQ(s[1].body, (Bytes{0x01, 0, 0, 0, 0xE9, 0x03, 0, 0, 0x07, ' ', 'a', 'b', ' ', 0xE6, 0x96, 0xB0}));
    click(win->pbClose);
    EXPECT_FALSE(win->stage());
    layer->open(win, false);
    EXPECT_EQ(win->txInput->text(), code);
    // At most 60 characters.
    win->txInput->textInput(std::string(100, 'x'));
    EXPECT_EQ(win->txInput->length(), 60);
}

}  // namespace
