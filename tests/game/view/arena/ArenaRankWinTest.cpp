// The arena rank pop-up on the city's tip layer: the ranges it asks for on opening and on
// scrolling (request bytes), its rows, and closing, with clicks and drags through the hit test.
#include <gtest/gtest.h>

#include "com/mirastel/components/button/PushButton.h"
#include "controller/RankController.h"
#include "enum/RankTypeEnum.h"
#include "managers/StageManager.h"
#include "model/login/LoginDataCache.h"
#include "model/rank/RankDataCache.h"
#include "platform/skin/SkinLibrary.h"
#include "protocol/RequestCommand.h"
#include "support/CityFixture.h"
#include "view/arena/ArenaRankItem.h"
#include "view/arena/ArenaRankWin.h"
#include "view/layers/TipLayer.h"
#include "view/layers/UILayer.h"
#include "view/utils/VScrollPane.h"

using enums::RankTypeEnum;
using protocol::rank::RankListDetailMessage;
using testsupport::Bytes;

namespace {

constexpr int OWN_ID = 1001;

class ArenaRankWinTest : public testsupport::CityTest {
protected:
    void SetUp() override {
        CityTest::SetUp();
        model::login::LoginDataCache::getInstance()->roleID = OWN_ID;
        controller::RankController::getInstance();
        ui = showCity();
        win = ui->arenaRankWin();
        sent();
    }
    void summary(int total, int mine) {
        RankListDetailMessage entry(protocol::ReplyCommand::CMD_S2C_TOPLIS_INFO);
        entry.rankType = RankTypeEnum::ARENA;
        entry.totalCount = total;
        entry.myRank = mine;
        model::rank::RankDataCache::getInstance()->updateAllRank({entry});
    }
    // Rows [first, first + n) of a list of `total`, player 2000 + place, except the own player
    // at `ownPlace`.
    void page(int type, int first, int n, int total, int ownPlace = -1) {
        RankListDetailMessage p(protocol::ReplyCommand::CMD_S2C_TOPLIS);
        p.rankType = type;
        p.startIndex = first;
        p.totalCount = total;
        for (int i = 0; i < n; ++i) {
            protocol::rank::RankMessage row;
            row.rank = first + i + 1;
            row.playerID = first + i == ownPlace ? OWN_ID : 2000 + first + i;
            row.playerName = "player" + std::to_string(first + i + 1) + "_s1";
            row.keyValue = 900 - first - i;
            row.updownValue = (first + i) % 3 - 1;
            p.rankList.push_back(row);
        }
        model::rank::RankDataCache::getInstance()->updateRank(p);
    }
    void open() { managers::StageManager::tipLayer()->showWin(win); }
    void close() { managers::StageManager::tipLayer()->removeWin(); }
    // The range requests sent since the last call, as (first row, count).
    std::vector<std::pair<int, int>> requests() {
        std::vector<std::pair<int, int>> out;
        for (const auto& s : sent()) {
            EXPECT_EQ(s.command, protocol::RequestCommand::CMD_C2S_GETTOPLIS);
            EXPECT_EQ(s.body.size(), 4u);
            if (s.body.size() != 4) continue;
            EXPECT_EQ(s.body[0], RankTypeEnum::ARENA);
            out.emplace_back(s.body[2] | (s.body[3] << 8), s.body[1]);
        }
        return out;
    }
    std::shared_ptr<view::arena::ArenaRankItem> row(size_t i) {
        return std::dynamic_pointer_cast<view::arena::ArenaRankItem>(win->scrollPane()->rows().at(i));
    }

    std::shared_ptr<view::layers::UILayer> ui;
    std::shared_ptr<view::arena::ArenaRankWin> win;
};

using Requests = std::vector<std::pair<int, int>>;

TEST_F(ArenaRankWinTest, WithoutAnArenaListTheListIsEmptyAndNothingIsSent) {
    open();
    ASSERT_TRUE(win->stage());
    ASSERT_TRUE(win->scrollPane()->dataProvider());
    EXPECT_TRUE(win->scrollPane()->dataProvider()->empty());
    EXPECT_TRUE(win->scrollPane()->rows().empty());
    EXPECT_TRUE(requests().empty());
    // Another list type changes nothing either.
    page(RankTypeEnum::LEVEL, 0, 5, 5);
    EXPECT_TRUE(win->scrollPane()->dataProvider()->empty());
    EXPECT_TRUE(requests().empty());
    for (const auto& e : rt::SkinLibrary::errors()) ADD_FAILURE() << e;
}

TEST_F(ArenaRankWinTest, OpeningAsksForTheRangeAroundTheOwnRank) {
    struct Case {
        int mine, total;
        int filledFrom, filledCount;  // rows already there
        Requests expected;
    };
    const std::vector<Case> cases = {
        {1, 105, 0, 0, {{0, 20}}},
        {100, 105, 0, 0, {{89, 16}}},
        {-1, 8, 0, 0, {{0, 8}}},
        {100, 105, 89, 16, {}},     // the whole range is there
        {100, 105, 90, 15, {{89, 16}}},  // one place of it is not
        {-1, 0, 0, 0, {}},
    };
    for (const auto& c : cases) {
        model::rank::RankDataCache::resetForTests();
        summary(c.total, c.mine);
        if (c.filledCount) page(RankTypeEnum::ARENA, c.filledFrom, c.filledCount, c.total);
        open();
        EXPECT_EQ(requests(), c.expected) << c.mine << " of " << c.total;
        EXPECT_EQ(win->scrollPane()->dataProvider()->size(), static_cast<size_t>(c.total));
        close();
    }
}

TEST_F(ArenaRankWinTest, RowsFollowTheCacheWhileShown) {
    summary(105, 3);
    open();
    EXPECT_EQ(requests(), (Requests{{0, 20}}));
    // Five rows visible (323 / 70), one more recycled; nothing drawn before the rows arrive.
    ASSERT_EQ(win->scrollPane()->rows().size(), 6u);
    EXPECT_EQ(row(0)->txPlayerName()->text(), "");
    EXPECT_FALSE(row(0)->medal()->visible());
    EXPECT_EQ(row(0)->background()->parent(), nullptr);

    page(RankTypeEnum::ARENA, 0, 20, 105, 2);
    EXPECT_EQ(row(0)->txPlayerName()->text(), "player1_s1");  // the name as received
    EXPECT_TRUE(row(0)->medal()->visible());
    EXPECT_EQ(row(0)->background()->bitmapData(), view::arena::ArenaRankItem::OTHER_BACKGROUND());
    EXPECT_EQ(row(2)->background()->bitmapData(), view::arena::ArenaRankItem::SELF_BACKGROUND());
    EXPECT_EQ(row(0)->arrow()->bitmapData(), view::arena::ArenaRankItem::RANK_DOWN());
    EXPECT_EQ(row(1)->arrow()->bitmapData(), view::arena::ArenaRankItem::RANK_KEEP());
    EXPECT_EQ(row(2)->arrow()->bitmapData(), view::arena::ArenaRankItem::RANK_UP());
    // "1." in digits: the dot has no glyph, so it is as wide as "1".
    ASSERT_TRUE(row(0)->rankImage()->bitmapData());
    EXPECT_EQ(row(0)->rankImage()->bitmapData()->height(), 27);
    ASSERT_TRUE(row(0)->scoreImage()->bitmapData());
    EXPECT_GT(row(0)->scoreImage()->x(), row(0)->medal()->x());

    // Rows that arrive while the window is closed are shown at the next opening, without a request.
    close();
    page(RankTypeEnum::ARENA, 0, 20, 105, 0);
    open();
    EXPECT_TRUE(requests().empty());
    EXPECT_EQ(row(0)->background()->bitmapData(), view::arena::ArenaRankItem::SELF_BACKGROUND());

    // The close button, through the hit test.
    click(win->pbClose());
    EXPECT_EQ(win->parent(), nullptr);
}

TEST_F(ArenaRankWinTest, ScrollingAsksForTheRangeFromTheFirstShownRowEachTime) {
    summary(105, 1);
    page(RankTypeEnum::ARENA, 0, 20, 105, 0);
    open();
    EXPECT_TRUE(requests().empty());
    // A slow drag of 150 px up: the first shown row becomes 1, then 2; places 20 and 21 are empty.
    const auto centre = centreOf(win->scrollPane());
    input->pointerDown(0, centre.x, centre.y + 80);
    for (int step = 1; step <= 5; ++step) {
        clock().advance(200);
        input->pointerMove(0, centre.x, centre.y + 80 - 30 * step);
    }
    input->pointerUp(0, centre.x, centre.y - 70);
    EXPECT_EQ(requests(), (Requests{{1, 20}, {2, 20}}));
    EXPECT_EQ(win->scrollPane()->startIndex(), 2);

    // Place 30 first: one request for 30-49; on to 31 before they arrive: asked again from 31.
    win->scrollPane()->setPosition(30 * 70);
    EXPECT_EQ(requests(), (Requests{{30, 20}}));
    win->scrollPane()->setPosition(31 * 70);
    EXPECT_EQ(requests(), (Requests{{31, 20}}));
    // Near the end the range stops at the total.
    win->scrollPane()->setPosition(100 * 70);
    EXPECT_EQ(requests(), (Requests{{100, 5}}));
}

}  // namespace
