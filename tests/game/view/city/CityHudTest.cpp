// The city's head-up display headless through the stage's hit test on the fake clock: workers and
// their rows, the potion badge, the reward buttons and the scene-wide tap, the loudspeaker ticker,
// the physical-power purchase and the snow.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "com/mirastel/components/progressBar/MaskHProgressBar.h"
#include "com/mirastel/window/StandardTipWin.h"
#include "enum/BuildingEnum.h"
#include "enum/BuildingStatusEnum.h"
#include "enum/ChatChannelEnum.h"
#include "enum/InternalLanguageEnum.h"
#include "events/RoleDataEvent.h"
#include "managers/ConfigDataCache.h"
#include "managers/HeartbeatManager.h"
#include "managers/LanguageManager.h"
#include "managers/StageManager.h"
#include "model/city/CityDataCache.h"
#include "model/global/ServerTimeData.h"
#include "model/role/RoleDataCache.h"
#include "model/social/ChatDataCache.h"
#include "protocol/RequestCommand.h"
#include "support/CityFixture.h"
#include "support/RoleState.h"
#include "view/city/CityMap.h"
#include "view/city/LeftPushButton.h"
#include "view/city/MainUI.h"
#include "view/city/Snow.h"
#include "view/layers/TipLayer.h"
#include "view/layers/UILayer.h"
#include "view/shop/ShopWin.h"
#include "view/utils/BitmapLabel.h"

using enums::BuildingEnum;
using enums::BuildingStatusEnum;
using enums::InternalLanguageEnum;
using protocol::RequestCommand;
using testsupport::record;
namespace role = testsupport::role;

namespace {

// The tests feed the role, city and chat caches, dispatch events or tap the scene by coordinates,
// then read the outcome from the map, the tip layer or the list of sent requests. The town hall
// record is in the cache before showCity raises the scene, so the map starts from known data. Time
// moves on a fake clock that the tests advance, which lets timers, scrolling and snow be checked
// at exact moments.
class CityHudTest : public testsupport::CityTest {
protected:
    void SetUp() override {
        CityTest::SetUp();
        city().updateBuildingInfo(record(39, BuildingEnum::TOWN_HALL, 1, 4));
        layer = showCity();
        // sent() hands over the requests so far and empties the list, so dropping them here leaves
        // later counts with the test's own requests.
        sent();
    }
    model::city::CityDataCache& city() { return *model::city::CityDataCache::getInstance(); }
    view::layers::TipLayer& tips() { return *managers::StageManager::tipLayer(); }
    // The window object can outlive its closing, so its having a parent is what tells that a
    // question is open.
    bool asking() { return tips().confirmWin() && tips().confirmWin()->parent(); }
    void otherInfo() { model::role::RoleDataCache::getInstance()->dispatchEvent(rt::Event(events::RoleDataEvent::OTHER_INFO_UPDATE)); }
    static std::string text(int32_t id) { return managers::LanguageManager::getInternalString(id).value_or(""); }
    static std::string typeName(int32_t id) { return managers::ConfigDataCache::getInstance()->getBuildingByID(id)->name; }
    void loudspeaker(int32_t time, std::string content) {
        auto m = std::make_shared<protocol::social::ChatMessage>();
        m->channel = enums::ChatChannelEnum::LOUDERSPEAKER;
        m->senderX = 12;
        m->senderY = 34;
        m->time = time;
        m->content = std::move(content);
        model::social::ChatDataCache::getInstance()->receiveChatMessage(m);
    }
    std::shared_ptr<view::layers::UILayer> layer;
};

TEST_F(CityHudTest, WorkersTheBuyButtonAndTheRows) {
    struct Case {
        int workers;
        bool buyShown;
    };
    for (const Case& c : {Case{5, false}, Case{4, true}}) {
        role::setNumWorkers(c.workers);
        otherInfo();
        EXPECT_EQ(map->hudButton("pbBuildSlotBuy")->visible(), c.buyShown) << c.workers;
    }
    // Three workers, two busy: the town hall and one plot building upgrading.
    city().updateBuildingInfo(record(39, BuildingEnum::TOWN_HALL, BuildingStatusEnum::UPGRADE, 4, 2, 600));
    city().updateBuildingInfo(record(3, BuildingEnum::TAVERN, BuildingStatusEnum::UPGRADE, 2, 2, 600));
    // An idle building must take no row: with three workers and two busy, 3 - 2 = 1 row is left,
    // and it reads as free instead of naming the barrack.
    city().updateBuildingInfo(record(5, BuildingEnum::BARRACK, BuildingStatusEnum::IDLE, 2));
    role::setNumWorkers(3);
    role::setNumBusyWorkers(2);
    otherInfo();
    EXPECT_EQ(map->workerTexts(), (std::vector<std::string>{typeName(BuildingEnum::TOWN_HALL) + "升级中",
                                                            typeName(BuildingEnum::TAVERN) + "升级中", "空闲"}));
    // Rows past the worker count are hidden.
    role::setNumWorkers(2);
    otherInfo();
    EXPECT_EQ(map->visibleWorkerRows(), 2);
}

TEST_F(CityHudTest, PotionsRisingRaiseTheBadgesFallingChangesNothing) {
    const int reward = map->rewardButton->num();
    role::setTodayCanBuyPotionTimes(3);
    otherInfo();
    EXPECT_EQ(map->potionButton->num(), 3);
    const int afterRise = map->rewardButton->num();
    EXPECT_GE(afterRise, 1);
    EXPECT_NE(afterRise, reward);
    role::setTodayCanBuyPotionTimes(2);
    otherInfo();
    // After the fall from 3 to 2 the two values part: the badge keeps 3 while potions() follows
    // down to 2, so neither can stand in for the other.
    EXPECT_EQ(map->potionButton->num(), 3);
    EXPECT_EQ(map->potions(), 2);
}

TEST_F(CityHudTest, TheRewardButtonTogglesTheFourAndAnyOtherTapHidesThem) {
    EXPECT_FALSE(map->rewardButtonsShown());
    click(map->hudButton("pbReward"));
    EXPECT_TRUE(map->rewardButtonsShown());
    clickAt(600, 400);  // the map
    EXPECT_FALSE(map->rewardButtonsShown());
    // Two taps on the button must end hidden. If the scene-wide tap hid the four first and the
    // button then toggled them, the second tap would show them again.
    click(map->hudButton("pbReward"));
    click(map->hudButton("pbReward"));
    EXPECT_FALSE(map->rewardButtonsShown());
    // The drawer opens the main buttons; a tap on the map closes them.
    click(map->drawerButton->button());
    EXPECT_TRUE(layer->mainUI()->parent());
    runFor(600);
    clickAt(600, 400);
    EXPECT_FALSE(layer->mainUI()->parent());
}

TEST_F(CityHudTest, TheLoudspeakerTickerTextAndItsThirtySeconds) {
    setServerSeconds(100000);
    // The age is 100000 - 99910 = 90 s, which the ticker must write as 1 minute 30 seconds;
    // setting the server clock first makes that sum exact.
    loudspeaker(100000 - 90, "hello");
    // A message at stage entry is written without spaces around the position.
    layer->removeChild(map.get());
    // Putting the map back runs its stage entry again, this time with the message already in the
    // chat cache. Index 0 keeps it beneath the layer's other children, and the fixture's pointer
    // keeps it alive while it is off the stage.
    layer->addChildAt(map, 0);
    const std::string entry = map->tickerText()->text();
    EXPECT_EQ(entry.find("(12.34):hello "), 0u) << entry;
    EXPECT_NE(entry.find("1分钟30秒" + text(InternalLanguageEnum::BEFORE)), std::string::npos) << entry;
    EXPECT_TRUE(map->tickerText()->visible());

    runFor(20000, 500);
    // Sent 20 s into the first message's half minute, so the hide timer has to start over. The
    // content is empty and the age zero, which leaves just the position and the JUSTNOW text.
    loudspeaker(model::global::ServerTimeData::currentSeverSeconds(), "");
    const std::string live = map->tickerText()->text();
    EXPECT_EQ(live, "( 12 . 34 ): " + text(InternalLanguageEnum::JUSTNOW));
    EXPECT_EQ(map->descRect().x, 0);
    runFor(20000, 500);
    EXPECT_TRUE(map->tickerText()->visible());  // 30 s after the second message, not the first
    // 20 + 10.5 = 30.5 s after the second message, one 500 ms step past the limit.
    runFor(10500, 500);
    EXPECT_FALSE(map->tickerText()->visible());
    EXPECT_FALSE(map->horn()->visible());
}

TEST_F(CityHudTest, TheTickerHideAndTheLevelUpEndAreTimersThatFireOnce) {
    const struct {
        const char* name;
        const char* timer;
        int32_t ms;
        std::function<void()> start;
        std::function<bool()> shown;
    } cases[] = {
        {"ticker hide", "CityMap.hideTicker", 30000,
         [this] { loudspeaker(model::global::ServerTimeData::currentSeverSeconds(), "hello"); },
         [this] { return map->tickerText()->visible(); }},
        {"level-up end", "CityMap.levelUpEnd", 2000,
         [] {
             events::RoleDataEvent e(events::RoleDataEvent::KING_LEVL_UP);
             model::role::RoleDataCache::getInstance()->dispatchEvent(e);
         },
         [this] { return tips().getChildByName("KingUpgrade") != nullptr; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A timer is found by its owner and name together, so the names in the table must match
        // the ones the map registers, or the check before the wait fails.
        const rt::CallbackKey timer{map.get(), c.timer};
        c.start();
        EXPECT_TRUE(c.shown());
        EXPECT_TRUE(managers::HeartbeatManager::hasTimeCall(timer));
        // Half a second short of the limit and then half a second past it: 29.5 s and 30.5 s for
        // the ticker, 1.5 s and 2.5 s for the level-up.
        runFor(c.ms - 500, 500);
        EXPECT_TRUE(c.shown());
        runFor(1000, 500);
        EXPECT_FALSE(c.shown());
        EXPECT_FALSE(managers::HeartbeatManager::hasTimeCall(timer)) << "it ran once and is gone";
    }
}

TEST_F(CityHudTest, ALongTickerTextScrollsOnePixelEachTenthOfASecondUntilItsEndReachesTheMiddle) {
    setServerSeconds(100000);
    loudspeaker(100000, std::string(60 * 3, 'W'));
    const int text = map->descWidth();
    const double window = map->descRect().width;
    ASSERT_GT(text, window);
    // At this offset the text's end stands in the middle of the window: a text of 1000 px in a
    // window of 301 would turn at 1000 - 150 = 850. The floor keeps the value whole, so steps of
    // one pixel hit it exactly.
    const double turn = text - std::floor(window / 2);
    runFor(1000, 100);
    EXPECT_EQ(map->descRect().x, 10);
    // The bound on i ends the loop if the scroll stalls, so that the test fails instead of
    // hanging.
    for (int i = 0; i < 100000 && map->descRect().x < turn; ++i) runFor(100, 100);
    EXPECT_EQ(map->descRect().x, turn);
    runFor(100, 100);
    EXPECT_EQ(map->descRect().x, 0);
    // A text that fits stays put.
    loudspeaker(100000, "hi");
    runFor(1000, 100);
    EXPECT_EQ(map->descRect().x, 0);
}

TEST_F(CityHudTest, PhysicalPowerPurchase) {
    role::setLevel(1);
    auto row = managers::ConfigDataCache::getInstance()->getKingDataByLevel(1);
    ASSERT_TRUE(row);
    // Full bar: the tip and no question.
    role::setPhysicalPower(row->maxPhysicalPower);
    model::role::RoleDataCache::getInstance()->dispatchEvent(rt::Event(events::RoleDataEvent::BASE_INFO_UPDATE));
    const size_t tipsBefore = tips().floatTips().size();
    click(map->hudButton("pbPhysicalPowerBuy"));
    EXPECT_FALSE(asking());
    EXPECT_EQ(tips().floatTips().size(), tipsBefore + 1);

    // Short of diamonds: the purchase text, then on yes the lack of diamonds, then the shop.
    role::setPhysicalPower(0);
    model::role::RoleDataCache::getInstance()->dispatchEvent(rt::Event(events::RoleDataEvent::BASE_INFO_UPDATE));
    role::setDiamond(10);
    click(map->hudButton("pbPhysicalPowerBuy"));
    ASSERT_TRUE(asking());
    EXPECT_NE(tips().confirmWin()->content().find("100"), std::string::npos) << tips().confirmWin()->content();
    click(tips().confirmWin()->pbOK);
    ASSERT_TRUE(asking());
    EXPECT_EQ(tips().confirmWin()->content(), text(InternalLanguageEnum::NOT_ENOUGH_DIAMOND));
    click(tips().confirmWin()->pbOK);
    EXPECT_TRUE(layer->shopWin()->parent());
    {
        auto s = sent();  // opening the shop asks for the claimable VIP gift level, nothing more
        ASSERT_EQ(s.size(), 1u);
        EXPECT_EQ(s[0].command, 143);
    }

    // Enough diamonds: yes sends the empty purchase request.
    role::setDiamond(500);
    click(map->hudButton("pbPhysicalPowerBuy"));
    ASSERT_TRUE(asking());
    click(tips().confirmWin()->pbOK);
    // The shop's request was taken out of the list above, so the one left here is the purchase.
    auto s = sent();
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(s[0].command, RequestCommand::CMD_C2S_BUY_POWER);
    EXPECT_TRUE(s[0].body.empty());
}

TEST_F(CityHudTest, AFlakeIsBornEveryFifthFrameAndLeavesPastTheBottom) {
    const size_t before = map->randomSnow().size();
    for (int i = 0; i < 10; ++i) frameAfter(33);
    // Ten frames in a row hold exactly two fifth frames wherever the counter stood at the start,
    // so the check needs no known phase.
    EXPECT_EQ(map->randomSnow().size(), before + 2);
    // Each flake falls 15 px x its scale a frame; the lowest scale 0.2 crosses 1536 within 520 frames.
    for (int i = 0; i < 600; ++i) frameAfter(33);
    for (const auto& f : map->randomSnow()) EXPECT_LE(f->y(), view::city::CityMap::SNOW_BOTTOM + 15);
    // 600 frames bear 600 / 5 = 120 flakes on top of the two or more already there, so staying
    // within 120 shows that fallen ones are removed.
    EXPECT_LE(map->randomSnow().size(), 120u);
    EXPECT_GT(map->randomSnow().size(), 0u);
}

}  // namespace
