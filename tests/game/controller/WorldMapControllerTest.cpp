// The world map's orders in their check order, its questions, the replies it applies and the tips
// that end an attack, on a 4 x 3 grid over the fake connection.
#include <gtest/gtest.h>

#include <array>

#include "controller/SocialController.h"
#include "controller/WorldMapController.h"
#include "enum/BattleResultEnum.h"
#include "enum/BuildingEnum.h"
#include "enum/HeroStatusEnum.h"
#include "enum/InternalLanguageEnum.h"
#include "events/WorldMapEvent.h"
#include "managers/ConfigDataCache.h"
#include "managers/ControllerManager.h"
#include "managers/LanguageManager.h"
#include "managers/StageManager.h"
#include "model/army/ArmyDataCache.h"
#include "model/city/CityDataCache.h"
#include "model/config/StaticConfig.h"
#include "model/global/ServerTimeData.h"
#include "model/login/LoginDataCache.h"
#include "model/worldMap/WorldMapDataCache.h"
#include "protocol/RequestCommand.h"
#include "protocol/army/ArmyDetailMessage.h"
#include "support/CityFixture.h"
#include "support/RoleState.h"
#include "view/layers/TipLayer.h"
#include "view/layers/UILayer.h"
#include "view/shop/ShopWin.h"
#include "view/utils/BitmapLabel.h"

using controller::WorldMapController;
using enums::InternalLanguageEnum;
using managers::LanguageManager;
using model::worldMap::WorldMapDataCache;
using protocol::RequestCommand;
using testsupport::Bytes;
using testsupport::concat;
using testsupport::gamePacket;

namespace {

// Lowest byte first, so 1000 (0x3E8) becomes E8 03 00 00, the pattern the expected packet bodies
// below are written in.
Bytes u32(uint32_t v) { return {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)}; }
// One length byte precedes the characters: "Ann" becomes 03 'A' 'n' 'n'. A string of more than 255
// bytes would not fit that length.
Bytes text(const std::string& s) {
    Bytes b{static_cast<uint8_t>(s.size())};
    for (char c : s) b.push_back(static_cast<uint8_t>(c));
    return b;
}
// The player-info reply naming player `id` (base data only).
Bytes player(uint32_t id, const std::string& name) {
    // The byte right after the id is 1 here. The reply for an unknown player in
    // BattleAndReturnTipsNameTheEnemyWhole has 0 in that place and stops there, without a name.
    return gamePacket(5, concat({{0x01}, u32(id), {0x01, 0x00, 0x01}, text(name)}));
}
// A text id without an entry reads as "?", so a missing text shows up as a failed comparison
// instead of an exception.
std::string lang(int32_t id) { return LanguageManager::getInternalString(id).value_or("?"); }

// Every test starts with the 12-cell map loaded, the server clock at 1,000,000 and the three
// settings at 10, 86400 and 86400. The helpers write straight into the shared caches the
// controller reads, so a test can set up a situation without sending anything.
class WorldMapControllerTest : public testsupport::CityTest {
protected:
    void SetUp() override {
        CityTest::SetUp();
        configure(10, 86400, 86400);
        // The returned reference is not used. The calls make sure both controllers exist before a
        // test feeds in replies.
        controller::SocialController::getInstance();
        wm();
        // 4 x 3 cells; (1, 0) blocked; nobody anywhere yet.
        Bytes file = concat({u32(0), {0x00, 0x00}, u32(640), u32(480)});
        // Cells are written row by row with x running fastest, so (1, 0) is the second record.
        // Coordinates take two bytes each, low byte first, and the fifth byte is the blocked flag.
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 4; ++x)
                file = concat({file, {uint8_t(x), 0, uint8_t(y), 0, uint8_t(x == 1 && y == 0), 1, 0}});
        map()->handleMapFile(std::make_shared<rt::ByteArray>(file));
        // A fatal failure in SetUp keeps the test body from running, so no test works on a
        // half-read grid.
        ASSERT_EQ(map()->numCols(), 4);
        // All times below are offsets from this value: protection and relocation times are given
        // as 1'000'000 minus the seconds gone by.
        model::global::ServerTimeData::updateServerTime(1'000'000);
    }
    // Builds a small XML document and puts the parsed result in place of the whole static config,
    // so settings not named here are not carried over from an earlier one.
    void configure(int opening, int protect, int cooldown) {
        std::string all = "<configs><config name=\"worldMapOpenReqireTownHall\" type=\"int\" value=\"" +
                          std::to_string(opening) + "\"/><config name=\"protectDurationTime\" type=\"int\" value=\"" +
                          std::to_string(protect) + "\"/><config name=\"relocateCooldownTime\" type=\"int\" value=\"" +
                          std::to_string(cooldown) + "\"/></configs>";
        managers::ConfigDataCache::getInstance()->staticConfig =
            model::config::StaticConfig::createFromByte(Bytes(all.begin(), all.end()));
    }
    WorldMapController& wm() { return *WorldMapController::getInstance(); }
    WorldMapDataCache* map() { return WorldMapDataCache::getInstance(); }
    view::layers::TipLayer& tips() { return *managers::StageManager::tipLayer(); }
    // The other arguments are the same in each call, so calling it again changes the level of the
    // same building. The attack test goes from 9 to 10 that way.
    void townHall(int level) {
        model::city::CityDataCache::getInstance()->updateBuildingInfo(
            testsupport::record(39, enums::BuildingEnum::TOWN_HALL, 1, level));
    }
    // Changes the map's own node and returns it, so the controller sees the same city. The
    // position has to lie inside the grid because the node is used without a null check. The
    // default owner 1000 is the E8 03 00 00 of the expected bodies.
    std::shared_ptr<model::worldMap::GridNode> city(int x, int y, int level, int playerID = 1000) {
        auto node = map()->getNodeByPosition(x, y);
        node->playerID = playerID;
        node->cityLevel = level;
        return node;
    }
    // Sets a hero along with the status. The relocation test overwrites the entry with a default
    // message when it wants no army at all.
    void army(int index, int status) {
        protocol::army::ArmyDetailMessage a;
        a.status = status;
        a.heroIDs[0] = 1;
        model::army::ArmyDataCache::getInstance()->updateArmyList({{index, a}});
    }
    // The window object can outlive its time on screen, so being shown means having a parent and
    // not merely being non-null.
    bool confirmShown() { return tips().confirmWin() && tips().confirmWin()->parent(); }
    std::string confirmText() { return confirmShown() ? tips().confirmWin()->content() : std::string(); }
    // Needs a confirm window to exist, since the pointer is used unchecked. Call it only after
    // confirmShown() or confirmText() has shown there is one.
    void answer(bool yes) { click(yes ? tips().confirmWin()->pbOK : tips().confirmWin()->pbCancel); }
    // Empty both when no window was made and when it has been taken off the screen, so comparing
    // with "" means that no tip is showing.
    std::string tipWinText() {
        return tips().tipWin() && tips().tipWin()->parent() ? tips().tipWin()->content() : std::string();
    }
    // Texts in list order with the newest at the end. Earlier tips stay in the list, which is why
    // the tests look at back() or compare sizes.
    std::vector<std::string> floats() {
        std::vector<std::string> out;
        for (const auto& t : tips().floatTips()) out.push_back(t->text());
        return out;
    }
};

TEST_F(WorldMapControllerTest, IsSixteenthInTheControllerRegistry) {
    managers::ControllerManager::init();
    // Compares addresses: the registry must hand out the singleton itself and not a second
    // controller with its own state.
    EXPECT_EQ(managers::ControllerManager::worldMapController(), &wm());
}

TEST_F(WorldMapControllerTest, AttackChecksInTheirOrder) {
    auto target = city(2, 1, 12);
    EXPECT_FALSE(wm().attackPlayer(nullptr, 0));
    EXPECT_FALSE(wm().attackPlayer(target, 0));  // no town hall
    townHall(9);
    EXPECT_FALSE(wm().attackPlayer(target, 0));
    // Three refused calls but two tips: the null target is turned down silently, while a missing
    // town hall and one of level 9 both give the opening condition.
    EXPECT_EQ(floats(), (std::vector<std::string>{lang(InternalLanguageEnum::WORLD_MAP_OPEN_CONDITION),
                                                  lang(InternalLanguageEnum::WORLD_MAP_OPEN_CONDITION)}));
    townHall(10);
    // The town hall now meets the required level exactly, so the refusal comes from the target's
    // city level of 0.
    EXPECT_FALSE(wm().attackPlayer(city(3, 1, 0), 0));
    EXPECT_EQ(floats().back(), lang(InternalLanguageEnum::WORLD_MAP_BEGINNER_PROTECT));
    EXPECT_TRUE(sent().empty());

    // Protection began long ago: sent at once.
    testsupport::role::setProtectTime(1'000'000 - 86400);
    // Exactly 86400 seconds have passed, the full length of the protection. No question is asked,
    // so protection has already ended when the two are equal.
    EXPECT_TRUE(wm().attackPlayer(target, 2));
    auto out = sent();
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].command, RequestCommand::CMD_C2S_ATTACK_BIGMAP_POS);
    // Two bytes each for x = 2 and y = 1, four for the owner's id 1000, and the army index 2 last.
    EXPECT_EQ(out[0].body, (Bytes{0x02, 0x00, 0x01, 0x00, 0xE8, 0x03, 0x00, 0x00, 0x02}));
    EXPECT_FALSE(confirmShown());
}

TEST_F(WorldMapControllerTest, AttackDuringTheOwnProtectionAsksFirst) {
    townHall(10);
    auto target = city(2, 1, 12);
    // Only 100 of the 86400 seconds are over, so the player is still protected.
    testsupport::role::setProtectTime(1'000'000 - 100);
    // "No" comes first: it must send nothing and leave nothing pending, so that the second round
    // asks afresh and its "yes" sends exactly one packet. The call returns false in both rounds
    // because the order goes out later, from the answer.
    for (bool yes : {false, true}) {
        EXPECT_FALSE(wm().attackPlayer(target, 1));
        EXPECT_EQ(confirmText(), lang(InternalLanguageEnum::WORLD_MAP_ATTACK_CONFIRM));
        answer(yes);
        auto out = sent();
        ASSERT_EQ(out.size(), yes ? 1u : 0u);
        if (yes) {
            EXPECT_EQ(out[0].body, (Bytes{0x02, 0x00, 0x01, 0x00, 0xE8, 0x03, 0x00, 0x00, 0x01}));
        }
    }
}

TEST_F(WorldMapControllerTest, ResourceMarchOnlyToAResourceCell) {
    wm().attackResourceMineral(nullptr, 0);
    wm().attackResourceMineral(map()->getNodeByPosition(2, 2), 0);
    EXPECT_TRUE(sent().empty());
    // The same cell that was just refused is accepted once it is marked as a resource, so the flag
    // alone decides.
    map()->getNodeByPosition(2, 2)->isResource = true;
    wm().attackResourceMineral(map()->getNodeByPosition(2, 2), 3);
    auto out = sent();
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].command, RequestCommand::CMD_C2S_ATTACK_RES_POS);
    // Unlike an attack on a player, the body has no owner id: x, y and the army index make five
    // bytes.
    EXPECT_EQ(out[0].body, (Bytes{0x02, 0x00, 0x02, 0x00, 0x03}));
}

TEST_F(WorldMapControllerTest, RelocationChecksInTheirOrder) {
    townHall(10);  // the sample row asks 300 diamonds
    // The cool-down row relocated 82675 seconds ago: 86400 - 82675 = 3725 seconds are left, which
    // is 1 hour, 2 minutes and 5 seconds.
    const std::string cooldown = LanguageManager::fill(lang(InternalLanguageEnum::RELOCATE_CITY_COOLDOWN), {{"time", "01:02:05"}});
    // Each refused row has a single thing wrong and is in order otherwise, so the outcome can be
    // put down to that one check. 90000 seconds are past the cool-down of 86400. The last row has
    // nothing wrong: exactly 300 diamonds are enough, and an army marching to a resource does not
    // prevent the move.
    struct Case {
        const char* what;
        int status;            // of army 0; 0 = no army
        int x, y;
        uint32_t relocatedAgo;  // seconds since the last relocation
        int diamonds;
        std::string floatTip;  // empty: none
        std::string question;  // empty: none
    } cases[] = {
        {"in battle", enums::HeroStatusEnum::WORLD_EXPEDITION_BATTLE, 2, 1, 90000, 999,
         lang(InternalLanguageEnum::ARMY_IS_EXPEDITION_CANT_RELOC_CITY), ""},
        {"outside", 0, 4, 0, 90000, 999, "", ""},
        {"blocked", 0, 1, 0, 90000, 999, "", ""},
        {"held by 5", 0, 3, 2, 90000, 999, "", ""},
        {"cool-down", 0, 2, 1, 82675, 999, cooldown, ""},
        {"short of diamonds", 0, 2, 1, 90000, 299, "",
         LanguageManager::fill(lang(InternalLanguageEnum::RELOCATE_CITY_BUY_DIAMOND), {{"diamond", "300"}})},
        {"resource march", enums::HeroStatusEnum::WORLD_RESOURCE_GOING, 2, 1, 90000, 300, "",
         LanguageManager::fill(lang(InternalLanguageEnum::RELOCATE_CITY_CONFIRM), {{"diamond", "300"}})},
    };
    // Gives the cell of the "held by 5" row its owner.
    city(3, 2, 12, 5);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        army(0, c.status);
        // Replaces the entry just written, so that no army from this or an earlier row is left at
        // index 0.
        if (c.status == 0) {
            protocol::army::ArmyDetailMessage none;
            model::army::ArmyDataCache::getInstance()->updateArmyList({{0, none}});
        }
        testsupport::role::setLastRelocateTime(1'000'000 - c.relocatedAgo);
        testsupport::role::setDiamond(c.diamonds);
        // Tips of earlier rows are still in the list, so a silent refusal can only be seen by the
        // count staying the same.
        const size_t before = tips().floatTips().size();
        wm().relocateCity(c.x, c.y);
        if (c.floatTip.empty()) {
            EXPECT_EQ(tips().floatTips().size(), before);
        } else {
            EXPECT_EQ(floats().back(), c.floatTip);
        }
        // confirmText() is empty without a window, so this one comparison also covers the rows
        // that must not ask.
        EXPECT_EQ(confirmText(), c.question);
        // Closes the question so that the next row does not find it still open. The check after it
        // then also proves that declining sends nothing.
        if (confirmShown()) answer(false);
        EXPECT_TRUE(sent().empty());
    }
}

TEST_F(WorldMapControllerTest, RelocationConfirmedSendsAndBuyingDiamondsOpensTheShop) {
    townHall(10);
    // A last relocation at 0 lies 1,000,000 seconds back, far beyond the cool-down.
    testsupport::role::setLastRelocateTime(0);
    testsupport::role::setDiamond(300);
    wm().relocateCity(2, 1);
    answer(true);
    auto out = sent();
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].command, RequestCommand::CMD_C2S_CHANGE_BIGMAP_POS);
    // Only the new position is sent, not the price.
    EXPECT_EQ(out[0].body, (Bytes{0x02, 0x00, 0x01, 0x00}));

    // One diamond below the price: the same call now offers to buy diamonds, and "yes" opens the
    // shop instead of sending the relocation.
    testsupport::role::setDiamond(299);
    showCity();
    wm().relocateCity(2, 1);
    answer(true);
    {
        auto s = sent();  // opening the shop asks for the claimable VIP gift level, nothing more
        ASSERT_EQ(s.size(), 1u);
        EXPECT_EQ(s[0].command, 143);
    }
    auto shop = managers::StageManager::uiLayer()->shopWin();
    EXPECT_TRUE(shop && shop->parent());
}

TEST_F(WorldMapControllerTest, CellRequestsAreSplitAndAnEmptyListGoesOutWithACountOfZero) {
    // An empty list is not skipped: one packet still goes out, with a body of just the count byte.
    EXPECT_TRUE(wm().requestNodes({}));
    {
        auto empty = sent();
        ASSERT_EQ(empty.size(), 1u);
        EXPECT_EQ(empty[0].command, RequestCommand::CMD_C2S_GET_BIGMAP_GRIDNODE_ONE);
        EXPECT_EQ(empty[0].body, Bytes{0x00});
    }
    // The count is a single byte, so one packet holds at most 255 cells and 300 are split into 255
    // and 45. The same node is repeated 300 times and is not merged into one.
    std::vector<std::shared_ptr<model::worldMap::GridNode>> many(300, city(2, 1, 12));
    EXPECT_TRUE(wm().requestNodes(many));
    auto out = sent();
    ASSERT_EQ(out.size(), 2u);
    // One count byte and five bytes per cell: 1 + 255 * 5 = 1276 here and 1 + 45 * 5 = 226 in the
    // second packet.
    EXPECT_EQ(out[0].body.size(), 1u + 255u * 5u);
    EXPECT_EQ(out[1].body.size(), 1u + 45u * 5u);
    // The count 45, then the first cell. Its leading bytes 02 02 04 00 are those that also open
    // the record for (2, 1) in RepliesReachTheCacheAndTheTips.
    EXPECT_EQ(Bytes(out[1].body.begin(), out[1].body.begin() + 6), (Bytes{45, 0x02, 0x02, 0x04, 0x00, 0x00}));

    // Columns run from 0 to 3, so x = 4 is just outside and is refused without a packet: only the
    // two later requests are found below.
    EXPECT_FALSE(wm().requestDetail(4, 0));
    EXPECT_TRUE(wm().requestDetail(2, 1, 1000));
    // The kind of cell picks the command. For a resource cell the player id passed in is left out,
    // and the body is only x and y.
    map()->getNodeByPosition(0, 2)->isResource = true;
    EXPECT_TRUE(wm().requestDetail(0, 2, 1000));
    out = sent();
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0].command, RequestCommand::CMD_C2S_GET_ONE_GRIDNODE);
    EXPECT_EQ(out[0].body, (Bytes{0x02, 0x00, 0x01, 0x00, 0xE8, 0x03, 0x00, 0x00}));
    EXPECT_EQ(out[1].command, RequestCommand::CMD_C2S_GET_DETAIL_RES_POS);
    EXPECT_EQ(out[1].body, (Bytes{0x00, 0x00, 0x02, 0x00}));
    // With the line closed both requests report failure, even the empty list that went out at the
    // start of this test.
    fake().peerClose();
    EXPECT_FALSE(wm().requestDetail(2, 1));
    EXPECT_FALSE(wm().requestNodes({})) << "not connected";
}

TEST_F(WorldMapControllerTest, RepliesReachTheCacheAndTheTips) {
    std::vector<std::string> events;
    std::array<int, 3> amounts{};
    for (const char* type : {events::WorldMapEvent::WORLDMAP_AREA_UPDATE, events::WorldMapEvent::WORLDMAP_NODE_UPDATE,
                             events::WorldMapEvent::MINERAL_COLLECT_SUCCESS})
        map()->addEventListener(type, this, type, [&](rt::Event& e) {
            events.push_back(e.type());
            // The cast relies on all three types being dispatched as WorldMapEvent. Each event
            // overwrites amounts, so at the end it holds those of the last one, the collection.
            auto& w = static_cast<events::WorldMapEvent&>(e);
            amounts = {w.gold, w.food, w.stone};
        });
    // A list of one city at (2, 1), then its detail.
    const Bytes cityRecord = {0x02, 0x02, 0x04, 0x00, 0x0C, 0xE8, 0x03, 0x01, 'a', 0x10, 0x27, 0x00, 0x00};
    fake().receive(gamePacket(52, concat({{0x01}, cityRecord})));
    EXPECT_EQ(map()->getNodeByPosition(2, 1)->playerID, 1000);
    fake().receive(gamePacket(53, concat({cityRecord, {0x03}, u32(1), u32(2), u32(3), u32(4)})));
    // 4 is the last of the four numbers appended to the city record.
    EXPECT_EQ(map()->getNodeByPosition(2, 1)->defenseUnitCount, 4);
    // Gold 0, food 50, stone 0 collected.
    fake().receive(gamePacket(104, concat({u32(0), u32(50), u32(0)})));
    EXPECT_EQ(map()->mineralCollectable, (std::array<bool, 3>{true, false, false}));
    EXPECT_EQ(amounts, (std::array<int, 3>{0, 50, 0}));
    // One event per packet, in the order the packets came.
    EXPECT_EQ(events, (std::vector<std::string>{"worldmap_area_update", "worldmap_node_update", "mineral_collect_success"}));

    fake().receive(gamePacket(60, {0x00}));
    fake().receive(gamePacket(123));
    // Fatal on purpose: stepping back two from the end is only valid when there are at least two
    // tips.
    ASSERT_GE(tips().floatTips().size(), 2u);
    auto last = tips().floatTips().end() - 2;
    EXPECT_EQ((*last)->text(), lang(InternalLanguageEnum::WORLD_MAP_EXPEDITION_SUCCESS));
    EXPECT_EQ((*last)->color(), 0x00FF00u);
    EXPECT_EQ(tips().floatTips().back()->text(), lang(InternalLanguageEnum::MARCH_SUCCESS));
    EXPECT_EQ(tips().floatTips().back()->color(), 0x00FF00u);
}

TEST_F(WorldMapControllerTest, WarningListWaitsForEachAttackerLookedUpOnce) {
    // An entry carries the attacker's id but no name, which is why the controller has to look the
    // player up.
    auto entry = [](uint32_t attacker, uint32_t leave) {
        return concat({u32(attacker), u32(leave), {0x00}, u32(1), u32(2), u32(60)});
    };
    const Bytes list = gamePacket(99, concat({{0x03}, entry(7, 100), entry(7, 200), entry(9, 300)}));
    fake().receive(list);
    auto out = sent();
    // Attacker 7 is in the list twice but is asked for only once.
    ASSERT_EQ(out.size(), 2u);  // one look-up each for 7 and 9
    EXPECT_TRUE(map()->attackWarnings().empty());
    fake().receive(player(7, "Ann"));
    // Ann is known by now, yet her two warnings are held back too: the list is applied as a whole
    // once the last name is in.
    EXPECT_TRUE(map()->attackWarnings().empty());
    fake().receive(player(9, "Bob"));
    ASSERT_EQ(map()->attackWarnings().size(), 3u);
    // The latest leave time comes first: 300 from Bob, then 200 and 100 from Ann.
    EXPECT_EQ(map()->attackWarnings()[0]->attackerName, "Bob");
    EXPECT_EQ(map()->attackWarnings()[2]->attackerName, "Ann");

    // Both cached now: applied before the handler returns, asking nothing.
    fake().receive(gamePacket(99, concat({{0x02}, entry(9, 400), entry(7, 500)})));
    EXPECT_TRUE(sent().empty());
    // The new list adds to the three held warnings, and the one leaving at 500 moves to the front.
    ASSERT_EQ(map()->attackWarnings().size(), 5u);
    EXPECT_EQ(map()->attackWarnings()[0]->leaveTime, 500);
    // An empty list changes nothing.
    fake().receive(gamePacket(99, {0x00}));
    EXPECT_EQ(map()->attackWarnings().size(), 5u);
}

TEST_F(WorldMapControllerTest, BattleAndReturnTipsNameTheEnemyWhole) {
    // Puts the name in the cache first, so the tips can appear without waiting for a look-up. The
    // underscore is part of the name and has to survive into every text.
    fake().receive(player(7, "Ann_3"));
    sent();
    // A direct win reported to the defender: FAIL followed by what was robbed.
    fake().receive(gamePacket(71, concat({{0x00}, u32(7), u32(30), u32(20), u32(10)})));
    // The packet gives gold, stone, food as 30, 20, 10. Three different amounts make a mix-up of
    // the order visible.
    const std::string robbed = LanguageManager::fill(lang(InternalLanguageEnum::DEFENSE_ROB_RESOURCE),
                                                     {{"food", "10"}, {"stone", "20"}, {"gold", "30"}});
    EXPECT_EQ(tipWinText(),
              LanguageManager::fill(lang(InternalLanguageEnum::WORLD_MAP_DEFENSE_RESULT),
                                    {{"name", "Ann_3"},
                                     {"result", enums::BattleResultEnum::getResultName(enums::BattleResultEnum::FAIL).value_or("?") + robbed}}));
    // Takes the window away so that the next tipWinText() can only read a new tip.
    tips().removeTipWin();

    // Each reason byte selects its own text. 123 is received like the others but shows nothing.
    const struct {
        int reason;
        std::string shown;
    } reasons[] = {
        {136, LanguageManager::fill(lang(InternalLanguageEnum::TARGET_RELOCATED), {{"name", "Ann_3"}})},
        {137, LanguageManager::fill(lang(InternalLanguageEnum::PLAYER_IN_PROTECT), {{"name", "Ann_3"}})},
        {122, LanguageManager::fill(lang(InternalLanguageEnum::TARGET_JOIN_MY_ALLIANCE), {{"name", "Ann_3"}})},
        {123, ""},
    };
    for (const auto& r : reasons) {
        SCOPED_TRACE(r.reason);
        fake().receive(gamePacket(76, concat({u32(7), {uint8_t(r.reason)}})));
        EXPECT_EQ(tipWinText(), r.shown);
        tips().removeTipWin();
    }
    // An enemy the server does not know: no tip after the look-up.
    fake().receive(gamePacket(76, concat({u32(8), {136}})));
    // Answers with 0 after the id, so the waiting tip has no name to show and is dropped.
    fake().receive(gamePacket(5, concat({{0x01}, u32(8), {0x00}})));
    EXPECT_EQ(tipWinText(), "");
}

TEST_F(WorldMapControllerTest, AnotherRoleEmptiesTheWarnings) {
    auto& login = *model::login::LoginDataCache::getInstance();
    login.roleID = 1001;
    // This push brings the name with it, so the warning is there at once with no look-up. The
    // leave time comes first and the attacker third, unlike in an entry of the list.
    fake().receive(gamePacket(61, concat({u32(100), u32(60), u32(7), u32(1), u32(2), text("Ann")})));
    EXPECT_EQ(map()->attackWarnings().size(), 1u);
    // The id is changed directly in the login cache. The warnings of role 1001 have to be gone
    // once the next packet has been handled.
    login.roleID = 1002;
    fake().receive(gamePacket(102, {0x00, 0x00, 0x01}));
    EXPECT_TRUE(map()->attackWarnings().empty());
    // The three bytes of the packet are taken over in order as the three flags.
    EXPECT_EQ(map()->mineralCollectable, (std::array<bool, 3>{false, false, true}));
}

// The warning list of an entry into the game names every attack still under way: when it comes, the
// held warnings go (an attack that ended while the line was down), and a list of the earlier line
// still waiting for names is dropped. Warnings in play merge as before.
TEST_F(WorldMapControllerTest, TheEntrysWarningListReplacesTheHeldWarnings) {
    auto entry = [](uint32_t attacker, uint32_t leave) {
        return concat({u32(attacker), u32(leave), {0x00}, u32(1), u32(2), u32(60)});
    };
    auto push = [](uint32_t attacker, uint32_t leave) {
        return gamePacket(61, concat({u32(leave), u32(60), u32(attacker), u32(1), u32(2), text("Ann")}));
    };
    // Attacker and leave time of each warning in list order, so a comparison checks contents and
    // sorting together.
    auto held = [this] {
        std::vector<std::pair<int, int>> out;
        for (const auto& w : map()->attackWarnings()) out.emplace_back(w->attackerID, w->leaveTime);
        return out;
    };
    using Keys = std::vector<std::pair<int, int>>;
    fake().receive(player(7, "Ann"));
    fake().receive(push(7, 100));
    fake().receive(gamePacket(99, concat({{0x01}, entry(8, 150)})));  // waits for player 8
    // Throws away the packets recorded so far. The look-up for player 8 stays unanswered on
    // purpose.
    sent();
    ASSERT_EQ(held(), (Keys{{7, 100}}));

    wm().beginEntry();
    EXPECT_EQ(held(), (Keys{{7, 100}})) << "the warnings stay until the entry's list comes";
    // Player 9 is not known yet, so the new list has to wait, but the old warnings go on its
    // arrival and not when it is applied.
    fake().receive(gamePacket(99, concat({{0x01}, entry(9, 300)})));
    EXPECT_TRUE(held().empty()) << "the held warnings go when the entry's list comes";
    // The late answer would complete the earlier list. Nothing may appear, since that list belongs
    // to the time before beginEntry().
    fake().receive(player(8, "Cy"));
    EXPECT_TRUE(held().empty()) << "the earlier line's list is dropped";
    fake().receive(player(9, "Bob"));
    EXPECT_EQ(held(), (Keys{{9, 300}}));

    // The first list used up the effect of beginEntry(), so this one merges again. The repeated
    // (9, 300) stays a single warning.
    fake().receive(push(7, 500));
    fake().receive(gamePacket(99, concat({{0x01}, entry(9, 300)})));
    EXPECT_EQ(held(), (Keys{{7, 500}, {9, 300}})) << "warnings in play merge";

    // Without beginEntry() an empty list leaves the warnings alone. Right after it, the same empty
    // list clears them.
    wm().beginEntry();
    fake().receive(gamePacket(99, {0x00}));
    EXPECT_TRUE(held().empty()) << "an entry that lists no attack leaves none";
}

}  // namespace
