// The rank lists on the fake wire: the summary and pages as written by hand from their layouts,
// what the cache keeps of them, and the page request.
#include <gtest/gtest.h>

#include "controller/RankController.h"
#include "enum/RankTypeEnum.h"
#include "model/rank/RankDataCache.h"
#include "support/FakeWire.h"

using enums::RankTypeEnum;
using testsupport::Bytes;
using testsupport::gamePacket;

namespace {

// Summary entry: u8 type, u16 total, s16 own rank.
Bytes summaryEntry(uint8_t type, uint16_t total, int16_t mine) {
    const auto r = static_cast<uint16_t>(mine);
    return {type, static_cast<uint8_t>(total & 0xFF), static_cast<uint8_t>(total >> 8), static_cast<uint8_t>(r & 0xFF),
            static_cast<uint8_t>(r >> 8)};
}

// Page: u8 type, u8 n, u16 first, u16 total, then n rows of u32 id, u8 + name, u32 key, s8 up/down.
// Row i is player 1000 + first + i named "p" + letter, key 5000 - first - i, up/down +1/-1/0.
Bytes page(uint8_t type, uint16_t first, uint8_t n, uint16_t total) {
    Bytes b{type, n, static_cast<uint8_t>(first & 0xFF), static_cast<uint8_t>(first >> 8),
            static_cast<uint8_t>(total & 0xFF), static_cast<uint8_t>(total >> 8)};
    for (int i = 0; i < n; ++i) {
        const uint32_t id = 1000u + first + static_cast<uint32_t>(i);
        const uint32_t key = 5000u - first - static_cast<uint32_t>(i);
        b.insert(b.end(), {static_cast<uint8_t>(id & 0xFF), static_cast<uint8_t>(id >> 8), 0, 0});
        b.insert(b.end(), {2, 'p', static_cast<uint8_t>('a' + i % 26)});
        b.insert(b.end(), {static_cast<uint8_t>(key & 0xFF), static_cast<uint8_t>(key >> 8), 0, 0});
        b.push_back(static_cast<uint8_t>(i % 3 == 0 ? 0x01 : i % 3 == 1 ? 0xFF : 0x00));
    }
    return b;
}

Bytes withCount(uint8_t n, std::initializer_list<Bytes> entries) {
    Bytes b{n};
    for (const auto& e : entries) b.insert(b.end(), e.begin(), e.end());
    return b;
}

class RankControllerTest : public testsupport::FakeWireTest {
protected:
    void SetUp() override {
        FakeWireTest::SetUp();
        controller::RankController::getInstance();
        cache = model::rank::RankDataCache::getInstance();
        cache->addEventListener(model::rank::RankEvent::RANK_UPDATE, this, "count", [this](rt::Event& e) {
            ++updates;
            last = static_cast<model::rank::RankEvent&>(e).rank;
        });
        open();
    }
    size_t filled(int32_t type) const {
        size_t n = 0;
        for (const auto& row : cache->getRankDataByType(type)->rankList) n += row ? 1 : 0;
        return n;
    }

    model::rank::RankDataCache* cache = nullptr;
    int updates = 0;
    std::shared_ptr<model::rank::RankVo> last;
};

TEST_F(RankControllerTest, ASummaryAloneMakesEmptyPlacesAndRaisesNothing) {
    EXPECT_EQ(cache->getRankDataByType(RankTypeEnum::ARENA), nullptr);
    fake().receive(gamePacket(45, withCount(2, {summaryEntry(3, 105, 100), summaryEntry(1, 8, -1)})));
    auto arena = cache->getRankDataByType(RankTypeEnum::ARENA);
    ASSERT_NE(arena, nullptr);
    EXPECT_EQ(arena->type, RankTypeEnum::ARENA);
    EXPECT_EQ(arena->totalCount, 105);
    EXPECT_EQ(arena->myRank, 100);
    EXPECT_EQ(arena->rankList.size(), 105u);
    EXPECT_EQ(filled(RankTypeEnum::ARENA), 0u);
    auto level = cache->getRankDataByType(RankTypeEnum::LEVEL);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->myRank, -1);
    EXPECT_EQ(level->rankList.size(), 8u);
    EXPECT_EQ(cache->getRankDataByType(RankTypeEnum::MONEY), nullptr);
    EXPECT_EQ(updates, 0);
}

TEST_F(RankControllerTest, APageFillsItsPlacesWithRanksAndRaisesOneUpdate) {
    fake().receive(gamePacket(45, withCount(1, {summaryEntry(3, 105, 100)})));
    fake().receive(gamePacket(44, page(3, 40, 20, 105)));
    EXPECT_EQ(updates, 1);
    auto arena = cache->getRankDataByType(RankTypeEnum::ARENA);
    EXPECT_EQ(last, arena);
    EXPECT_EQ(filled(RankTypeEnum::ARENA), 20u);
    EXPECT_EQ(arena->rankList[39], nullptr);
    EXPECT_EQ(arena->rankList[60], nullptr);
    const auto& first = *arena->rankList[40];
    EXPECT_EQ(first.rank, 41);
    EXPECT_EQ(first.playerID, 1040);
    EXPECT_EQ(first.playerName, "pa");
    EXPECT_EQ(first.keyValue, 4960);
    EXPECT_EQ(first.updownValue, 1);
    EXPECT_EQ(arena->rankList[41]->updownValue, -1);
    EXPECT_EQ(arena->rankList[42]->updownValue, 0);
    EXPECT_EQ(arena->rankList[59]->rank, 60);
    EXPECT_EQ(arena->rankList[59]->playerName, "pt");
    EXPECT_EQ(arena->myRank, 100);
}

TEST_F(RankControllerTest, TotalsResizeTheListKeepingRowsBelowIt) {
    fake().receive(gamePacket(44, page(3, 40, 20, 105)));  // a page first makes the list
    auto arena = cache->getRankDataByType(RankTypeEnum::ARENA);
    EXPECT_EQ(arena->myRank, -1);
    // A shrinking summary drops the rows beyond the new total.
    fake().receive(gamePacket(45, withCount(1, {summaryEntry(3, 50, 7)})));
    EXPECT_EQ(arena->rankList.size(), 50u);
    EXPECT_EQ(filled(RankTypeEnum::ARENA), 10u);
    EXPECT_EQ(arena->rankList[49]->rank, 50);
    // A page with another total resizes to it and keeps the own rank.
    fake().receive(gamePacket(44, page(3, 0, 2, 30)));
    EXPECT_EQ(arena->rankList.size(), 30u);
    EXPECT_EQ(arena->totalCount, 30);
    EXPECT_EQ(arena->myRank, 7);
    EXPECT_EQ(filled(RankTypeEnum::ARENA), 2u);
    // A page past its total still gets its places.
    fake().receive(gamePacket(44, page(3, 40, 3, 30)));
    EXPECT_EQ(arena->rankList.size(), 43u);
    EXPECT_EQ(arena->rankList[42]->rank, 43);
    EXPECT_EQ(updates, 3);
}

TEST_F(RankControllerTest, RequestsAPageOfRows) {
    EXPECT_TRUE(controller::RankController::getInstance()->requestRank(RankTypeEnum::ARENA));
    EXPECT_EQ(fake().takeWritten(), (Bytes{0x39, 0x00, 0x08, 0x00, 0x03, 0x14, 0x00, 0x00}));
    EXPECT_TRUE(controller::RankController::getInstance()->requestRank(RankTypeEnum::ARENA, 300, 16));
    EXPECT_EQ(fake().takeWritten(), (Bytes{0x39, 0x00, 0x08, 0x00, 0x03, 0x10, 0x2C, 0x01}));
    sm().disconnect();
    EXPECT_FALSE(controller::RankController::getInstance()->requestRank(RankTypeEnum::ARENA));
}

TEST_F(RankControllerTest, MalformedRepliesAreDroppedAndTheStreamStaysFramed) {
    Bytes shortRow = page(3, 0, 2, 10);
    shortRow.pop_back();
    const std::vector<Bytes> bad = {
        gamePacket(45, {0x03, 0x03, 0x69, 0x00}),            // three summary entries announced, one short
        gamePacket(44, {0x03, 0xFF, 0x00, 0x00, 0x0A, 0x00}),  // 255 rows announced, none there
        gamePacket(44, shortRow),                            // the last row's up/down missing
        gamePacket(44, {0x03, 0x01, 0x00, 0x00, 0x0A, 0x00, 0x01, 0x00, 0x00, 0x00, 0x09, 'a', 0, 0, 0, 0, 0}),  // name past the end
    };
    const auto dropped = sm().droppedPackets();
    for (const auto& packet : bad) fake().receive(packet);
    EXPECT_EQ(sm().droppedPackets(), dropped + bad.size());
    EXPECT_EQ(updates, 0);
    EXPECT_EQ(cache->getRankDataByType(RankTypeEnum::ARENA), nullptr);
    fake().receive(gamePacket(44, page(3, 0, 1, 10)));
    EXPECT_EQ(updates, 1);
}

}  // namespace
