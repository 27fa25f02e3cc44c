// The activities on the fake wire with the main game layer: every reply written by hand from its
// layout reaches the cache or the screen (events, tips, the streak window), each request's bytes,
// and what another role's entry does to the lists.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "controller/ActivityController.h"
#include "enum/InternalLanguageEnum.h"
#include "events/ActivityEvent.h"
#include "managers/LanguageManager.h"
#include "managers/StageManager.h"
#include "model/activity/ActivityDataCache.h"
#include "model/global/GameConst.h"
#include "model/login/LoginDataCache.h"
#include "platform/services/AnalyticsStandIn.h"
#include "platform/services/Services.h"
#include "support/Analytics.h"
#include "support/CityFixture.h"
#include "view/activity/DailyRewardItem.h"
#include "view/activity/DailyRewardWin.h"
#include "view/layers/TipLayer.h"
#include "view/layers/UILayer.h"
#include "view/utils/BitmapLabel.h"

using controller::ActivityController;
using events::ActivityEvent;
using model::activity::ActivityDataCache;
using testsupport::Bytes;
using testsupport::gamePacket;

namespace {

std::string internal(int32_t id) { return managers::LanguageManager::getInternalString(id).value_or("?"); }

Bytes notice(const std::string& json) {
    Bytes b(4 + json.size() + 1, 0);
    b[0] = static_cast<uint8_t>(json.size());
    std::copy(json.begin(), json.end(), b.begin() + 4);
    return b;
}

class ActivityControllerTest : public testsupport::CityTest {
protected:
    void SetUp() override {
        CityTest::SetUp();
        model::login::LoginDataCache::getInstance()->roleID = 1001;
        layer = showCity();
        ActivityController::getInstance();
        cache = ActivityDataCache::getInstance();
        for (const char* type : {ActivityEvent::LOTTERY_RESULT_UPDATE, ActivityEvent::ACTIVITY_STATUS_UPDATE,
                                 ActivityEvent::ACTIVITY_NOTICE_UPDATE, ActivityEvent::ACTIVITY_REPAIR_UPDATE})
            cache->addEventListener(type, this, std::string("seen.") + type, [this](rt::Event& e) { events.push_back(e.type()); });
        fake().takeWritten();
    }
    // The texts of the floating tips shown, with their colours.
    std::vector<std::pair<std::string, uint32_t>> tips() const {
        std::vector<std::pair<std::string, uint32_t>> out;
        for (const auto& t : managers::StageManager::tipLayer()->floatTips()) out.push_back({t->text(), t->color()});
        return out;
    }
    std::map<int32_t, std::optional<std::string>> repairs() const { return cache->repairList; }

    std::shared_ptr<view::layers::UILayer> layer;
    ActivityDataCache* cache = nullptr;
    std::vector<std::string> events;
};

TEST_F(ActivityControllerTest, NoticeBoardsReplaceEachOtherAndABadOneChangesNothing) {
    fake().receive(gamePacket(108, notice(R"({"00":"a","11":"b","20":"c"})")));
    EXPECT_EQ(cache->noticeContentList(), (std::map<int32_t, std::string>{{0, "a"}, {1, "b"}, {2, "c"}}));
    EXPECT_EQ(cache->noticeNum(), 2);
    fake().receive(gamePacket(108, notice(R"({"10":"only"})")));
    EXPECT_EQ(cache->noticeContentList(), (std::map<int32_t, std::string>{{1, "only"}}));
    EXPECT_EQ(cache->noticeNum(), 1);
    // L past the body, then no object: dropped, the connection stays framed for the next packet.
    fake().receive(testsupport::concat({gamePacket(108, {0x40, 0, 0, 0, '{', '}', 0}), gamePacket(108, notice("[]")),
                                        gamePacket(98, {0x04})}));
    EXPECT_EQ(cache->noticeContentList(), (std::map<int32_t, std::string>{{1, "only"}}));
    EXPECT_EQ(cache->currentActivity(), 4);
    EXPECT_EQ(events, (std::vector<std::string>{ActivityEvent::ACTIVITY_NOTICE_UPDATE, ActivityEvent::ACTIVITY_NOTICE_UPDATE,
                                                ActivityEvent::ACTIVITY_STATUS_UPDATE}));
}

TEST_F(ActivityControllerTest, CompensationRepliesMergeAndTheConfirmationRefreshes) {
    fake().receive(gamePacket(125, {0x01, 0x01, 0x01, 'a'}));
    fake().receive(gamePacket(125, {0x02, 0x03, 0x01, 'c', 0x05, 0x01, 'e'}));
    EXPECT_EQ(repairs(), (std::map<int32_t, std::optional<std::string>>{{1, "a"}, {3, "c"}, {5, "e"}}));
    fake().receive(gamePacket(125, {0x80, 0x09, 0x01, 'z'}));
    EXPECT_EQ(repairs().size(), 3u) << "a count with the top bit adds nothing";
    cache->clearRepair(3);
    fake().receive(gamePacket(125, {0x01, 0x05, 0x01, 'E'}));
    EXPECT_EQ(repairs(), (std::map<int32_t, std::optional<std::string>>{{1, "a"}, {3, std::nullopt}, {5, "E"}}))
        << "a claimed entry stays empty unless sent again";
    EXPECT_EQ(cache->unclaimedRepairs(), (std::map<int32_t, std::string>{{1, "a"}, {5, "E"}}));
    fake().receive(gamePacket(126));
    EXPECT_EQ(events, std::vector<std::string>(5, ActivityEvent::ACTIVITY_REPAIR_UPDATE));
    EXPECT_EQ(tips(), (std::vector<std::pair<std::string, uint32_t>>{{internal(enums::InternalLanguageEnum::GET_DAILY_REWARD_SUCCESS), 0x00FF00}}));
}

// The entry's gift reply lists every gift still to claim: a gift claimed (or withdrawn) while the
// line was down is gone, a claimed entry too; later replies merge again.
TEST_F(ActivityControllerTest, TheEntrysGiftReplyReplacesTheHeldGifts) {
    fake().receive(gamePacket(125, {0x02, 0x01, 0x01, 'a', 0x03, 0x01, 'c'}));
    cache->clearRepair(1);
    cache->beginEntry();
    EXPECT_EQ(repairs().size(), 2u) << "the gifts stay until the entry's reply";
    fake().receive(gamePacket(125, {0x01, 0x05, 0x01, 'e'}));
    EXPECT_EQ(repairs(), (std::map<int32_t, std::optional<std::string>>{{5, "e"}}));
    fake().receive(gamePacket(125, {0x01, 0x03, 0x01, 'c'}));
    EXPECT_EQ(repairs(), (std::map<int32_t, std::optional<std::string>>{{3, "c"}, {5, "e"}})) << "a reply in play merges";
    cache->beginEntry();
    fake().receive(gamePacket(125, {0x00}));
    EXPECT_TRUE(repairs().empty()) << "an entry with no gift leaves none";
}

TEST_F(ActivityControllerTest, StatusLotteryPackageAndCodeReplies) {
    fake().receive(testsupport::concat({gamePacket(98, {0x02}), gamePacket(98, {0x02}), gamePacket(82, {0xFF})}));
    EXPECT_EQ(events, (std::vector<std::string>{ActivityEvent::ACTIVITY_STATUS_UPDATE, ActivityEvent::ACTIVITY_STATUS_UPDATE,
                                                ActivityEvent::LOTTERY_RESULT_UPDATE}));
    EXPECT_EQ(cache->currentActivity(), 2);
    EXPECT_EQ(cache->lastLotteryResult(), -1);
    fake().receive(gamePacket(89, {0x02}));
    EXPECT_TRUE(tips().empty()) << "a package other than 1 shows nothing";
    fake().receive(testsupport::concat({gamePacket(89, {0x01}), gamePacket(124)}));
    EXPECT_EQ(tips(), (std::vector<std::pair<std::string, uint32_t>>{
                          {internal(enums::InternalLanguageEnum::GET_DAILY_REWARD_SUCCESS), 0x00FF00},
                          {internal(enums::InternalLanguageEnum::GIFT_CODE_CORRECT), 0x00FF00}}));
}

TEST_F(ActivityControllerTest, TheStreakDayOpensItsWindowAndTheClaimClosesIt) {
    testsupport::startAnalyticsAsOnAPhone();
    auto& analytics = static_cast<rt::services::AnalyticsStandIn&>(rt::services::Services::analytics());
    analytics.record().clear();
    auto win = layer->dailyRewardWin();
    ASSERT_EQ(win->cards().size(), 7u);
    fake().receive(gamePacket(58, {0x07}));
    EXPECT_EQ(layer->currentOpenedWin(), win);
    EXPECT_TRUE(win->cards()[6]->isToday());
    EXPECT_TRUE(win->cards()[5]->hasGet());
    auto rewards = analytics.record().callsOf("currencyReward");
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_EQ(rewards[0].args, (std::vector<std::string>{"5", "series_reward"})) << "day 7's diamonds";
    // A day without a row reports nothing and leaves the cards as they are.
    fake().receive(gamePacket(58, {0x09}));
    EXPECT_EQ(analytics.record().callsOf("currencyReward").size(), 1u);
    EXPECT_TRUE(win->cards()[6]->isToday());

    ActivityController::getInstance()->getDailyReward();
    ActivityController::getInstance()->getDailyReward();
    EXPECT_EQ(fake().takeWritten(), testsupport::concat({gamePacket(72), gamePacket(72)}));
    EXPECT_EQ(analytics.record().callsOf("event").size(), 2u);
    fake().receive(gamePacket(59));
    EXPECT_FALSE(win->parent());
    EXPECT_EQ(tips().size(), 1u);
}

// Besides the confirmation, the streak window closes when a claim of it is refused as already
// taken, and when a new entry begins (the entry's streak day opens it again). The same refusal of
// another reward, or another refusal of the claim, leaves it up.
TEST_F(ActivityControllerTest, TheStreakWindowClosesAtATakenRefusalOfItsClaimAndAtANewEntry) {
    struct Case {
        const char* what;
        bool claim;
        std::function<void()> then;
        bool staysUp;
    };
    const auto refusal = [this](uint8_t code) { return [this, code] { fake().receive(gamePacket(0, {}, code)); }; };
    const Case cases[] = {
        {"the claim refused as taken", true, refusal(ActivityController::REWARD_TAKEN_CODE), false},
        {"another reward refused as taken", false, refusal(ActivityController::REWARD_TAKEN_CODE), true},
        {"the claim refused otherwise", true, refusal(1), true},
        {"a new entry", false, [] { ActivityController::getInstance()->beginEntry(); }, false},
        {"a new entry after a claim", true, [] { ActivityController::getInstance()->beginEntry(); }, false},
    };
    auto win = layer->dailyRewardWin();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fake().receive(gamePacket(58, {0x03}));
        ASSERT_TRUE(win->parent());
        if (c.claim) ActivityController::getInstance()->getDailyReward();
        c.then();
        EXPECT_EQ(win->parent() != nullptr, c.staysUp);
        ActivityController::getInstance()->beginEntry();
        ASSERT_FALSE(win->parent());
    }
    // A claim answered: a later taken refusal is another reward's.
    fake().receive(gamePacket(58, {0x03}));
    ActivityController::getInstance()->getDailyReward();
    fake().receive(gamePacket(59));
    fake().receive(gamePacket(58, {0x03}));
    refusal(ActivityController::REWARD_TAKEN_CODE)();
    EXPECT_TRUE(win->parent());
}

TEST_F(ActivityControllerTest, RequestsAsTheirLayoutsAndDroppedWhileClosed) {
    model::global::GameConst::operationPlatform = 4;
    auto* c = ActivityController::getInstance();
    c->getPlatformGift("AB12cd");
    c->getRecieveGift(5);
    c->getPackageReward();
    c->getNoticeContent();
    c->startLottery();
    c->buyLottery();
    c->getLotteryReward();
    EXPECT_EQ(fake().takeWritten(),
              testsupport::concat({gamePacket(147, {0x04, 0, 0, 0, 0xE9, 0x03, 0, 0, 0x06, 'A', 'B', '1', '2', 'c', 'd'}),
                                   gamePacket(148, {0x05}), gamePacket(103, {0x01}), gamePacket(124), gamePacket(93),
                                   gamePacket(94), gamePacket(95)}));
    model::global::GameConst::operationPlatform = 1;
    fake().peerClose();
    c->getRecieveGift(5);
    c->getDailyReward();
    EXPECT_TRUE(fake().takeWritten().empty());
}

TEST_F(ActivityControllerTest, AnotherRoleStartsFromEmptyListsTheSameRoleKeepsThem) {
    fake().receive(testsupport::concat({gamePacket(125, {0x01, 0x01, 0x01, 'a'}), gamePacket(108, notice(R"({"00":"n"})")),
                                        gamePacket(98, {0x03})}));
    fake().receive(gamePacket(125, {0x01, 0x02, 0x01, 'b'}));
    EXPECT_EQ(repairs().size(), 2u);
    model::login::LoginDataCache::getInstance()->roleID = 1009;
    fake().receive(gamePacket(125, {0x01, 0x04, 0x01, 'd'}));
    EXPECT_EQ(repairs(), (std::map<int32_t, std::optional<std::string>>{{4, "d"}}));
    EXPECT_TRUE(cache->noticeContentList().empty());
    EXPECT_FALSE(cache->hasNoticeBoard());
    EXPECT_EQ(cache->currentActivity(), 0);
}

}  // namespace
