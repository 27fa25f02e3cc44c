// Alliance operations and replies on the fake wire: creation's checks and cost, modify rights,
// the own-alliance merges, result tips, the confirmations, list, find and recharge events, and a
// different role starting from no alliance.
#include <gtest/gtest.h>

#include "controller/AllianceController.h"
#include "controller/SocialController.h"
#include "controller/WordFilterController.h"
#include "enum/AllianceJobEnum.h"
#include "enum/InternalLanguageEnum.h"
#include "managers/ConfigDataCache.h"
#include "managers/LanguageManager.h"
#include "managers/StageManager.h"
#include "model/alliance/AllianceDataCache.h"
#include "model/alliance/AllianceEvent.h"
#include "model/config/StaticConfig.h"
#include "model/login/LoginDataCache.h"
#include "platform/display/Stage.h"
#include "platform/input/InputManager.h"
#include "platform/services/AnalyticsStandIn.h"
#include "platform/services/Services.h"
#include "support/Analytics.h"
#include "support/FakeWire.h"
#include "support/PackFixture.h"
#include "support/RoleState.h"
#include "view/layers/TipLayer.h"
#include "view/layers/UILayer.h"
#include "view/shop/ShopWin.h"

using testsupport::Bytes;
using testsupport::concat;
using testsupport::gamePacket;

namespace {

using enums::InternalLanguageEnum;
using model::alliance::AllianceEvent;

Bytes u32(uint32_t v) { return {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)}; }
Bytes text(const std::string& s) {
    Bytes b(s.begin(), s.end());
    b.insert(b.begin(), uint8_t(s.size()));
    return b;
}
// Member record: slot, id, name, job; online, sex 1, head 2, cell (3, 4).
Bytes member(int8_t slot, uint32_t id, const std::string& name = "", uint8_t job = 1) {
    Bytes b = concat({{uint8_t(slot)}, u32(id)});
    if (id == 0) return b;
    return concat({b, text(name), {job, 0x01, 0x01, 0x02, 0x03, 0x00, 0x04, 0x00}});
}
Bytes applicant(uint32_t id, const std::string& name) { return concat({u32(id), text(name), {0x05, 0x00, 0x06, 0x00}}); }
Bytes base(int16_t id, const std::string& name, const std::string& desc, uint8_t icon, uint8_t join) {
    return concat({{uint8_t(id), uint8_t(id >> 8)}, text(name), text(desc), {icon, join}});
}
// List or find record: id, name, no description, member count, icon, join type 1, index 7.
Bytes record(int16_t id, const std::string& name, uint8_t count, uint8_t icon) {
    return concat({{uint8_t(id), uint8_t(id >> 8)}, text(name), {0x00, count, icon, 0x01, 0x07, 0x00}});
}
Bytes refresh(uint8_t flag, const Bytes& sections) { return gamePacket(65, concat({{flag}, sections})); }
Bytes memberList(std::initializer_list<Bytes> members) {
    Bytes body{uint8_t(members.size())};
    for (const auto& m : members) body.insert(body.end(), m.begin(), m.end());
    return gamePacket(67, body);
}

std::string internal(int32_t id) { return managers::LanguageManager::getInternalString(id).value_or(""); }

class AllianceControllerTest : public testsupport::FakeWireTest {
protected:
    void SetUp() override {
        FakeWireTest::SetUp();
        app().storage().setAppRoot(VELMARCH_ASSETS);
        ASSERT_TRUE(managers::LanguageManager::handlePack(testsupport::readAsset("language/zh_CN.zip")));
        const std::string xml =
            "<configs><config name=\"allianceNameMinSize\" type=\"int\" value=\"4\"/>"
            "<config name=\"allianceNameMaxSize\" type=\"int\" value=\"9\"/>"
            "<config name=\"allianceAnnounceMaxSize\" type=\"int\" value=\"6\"/>"
            "<config name=\"createAllianceCost\" type=\"Array\"><element index=\"0\" type=\"int\" value=\"100\"/>"
            "<element index=\"1\" type=\"int\" value=\"200\"/><element index=\"2\" type=\"int\" value=\"300\"/>"
            "</config></configs>";
        managers::ConfigDataCache::getInstance()->staticConfig =
            model::config::StaticConfig::createFromByte(Bytes(xml.begin(), xml.end()));
        controller::WordFilterController::getInstance()->onLibLoaded(
            std::make_shared<rt::ByteArray>(testsupport::makeZip({{"badword.txt", "坏蛋|evil"}})));
        model::login::LoginDataCache::getInstance()->roleID = 1001;
        controller::SocialController::getInstance();
        alliance = controller::AllianceController::getInstance();
        cache = model::alliance::AllianceDataCache::getInstance();
        for (const char* type : {AllianceEvent::MY_ALLIANCE_UPDATE, AllianceEvent::ALLIANCE_LIST_UPDATE,
                                 AllianceEvent::ALLIANCE_FIND_RESULT_UPDATE, AllianceEvent::RECHARGE_UPDATE,
                                 AllianceEvent::RECHARGE_REWARD_UPDATE})
            cache->addEventListener(type, this, type, [this](rt::Event& e) { events.push_back(e.type()); });
        stage = rt::Stage::create(1136, 640);
        stage->addChild(managers::StageManager::tipLayer());
        input = std::make_unique<rt::InputManager>(stage);
        open();
        fake().takeWritten();
    }
    void TearDown() override {
        input.reset();
        stage.reset();
        FakeWireTest::TearDown();
    }
    void clickYes() {
        auto confirm = managers::StageManager::tipLayer()->confirmWin();
        ASSERT_TRUE(confirm && confirm->stage()) << "a confirmation is open";
        const rt::Rect b = confirm->pbOK->getBounds(nullptr);
        input->pointerDown(0, b.x + b.width / 2, b.y + b.height / 2);
        input->pointerUp(0, b.x + b.width / 2, b.y + b.height / 2);
    }
    std::pair<std::string, uint32_t> lastTip() {
        const auto& tips = managers::StageManager::tipLayer()->floatTips();
        if (tips.empty()) return {"", 0};
        return {tips.back()->text(), tips.back()->color()};
    }
    // The newest float tip, to tell a new tip from the last one.
    const void* newestTip() {
        const auto& tips = managers::StageManager::tipLayer()->floatTips();
        return tips.empty() ? nullptr : tips.back().get();
    }
    void holdings(int32_t food, int32_t stone, int32_t gold) {
        testsupport::role::setFood(food);
        testsupport::role::setStone(stone);
        testsupport::role::setGoldCoins(gold);
    }
    // The own alliance 12 with the role at `job` in slot 0.
    void joinAs(uint8_t job) {
        fake().receive(refresh(0x06, concat({base(12, "Hx", "old", 3, 1), member(0, 1001, "Me", job)})));
        events.clear();
    }
    std::vector<std::string> members() {
        std::vector<std::string> out;
        if (!cache->myAlliance()->memberList) return out;
        for (const auto& m : *cache->myAlliance()->memberList)
            out.push_back(std::to_string(m->index) + ":" + m->name + "@" + std::to_string(m->allianceID));
        return out;
    }
    std::vector<std::string> applicants() {
        std::vector<std::string> out;
        for (const auto& a : cache->myAlliance()->applyList) out.push_back(std::to_string(a->id) + ":" + a->name);
        return out;
    }

    controller::AllianceController* alliance = nullptr;
    model::alliance::AllianceDataCache* cache = nullptr;
    std::vector<std::string> events;
    std::shared_ptr<rt::Stage> stage;
    std::unique_ptr<rt::InputManager> input;
};

TEST_F(AllianceControllerTest, CreationChecksInOrderAndTheFilteredDescription) {
    holdings(1000, 1000, 1000);
    struct Case {
        std::string name, description;
        int32_t tip;  // 0: accepted
    };
    // Names of 4 to 9 UTF-8 bytes (a CJK character is three); descriptions up to 6 bytes after
    // filtering (each masked character is one byte).
    const Case cases[] = {
        {"ab cd", "", InternalLanguageEnum::INVALID_NAME},
        {"evil1", "1234567", InternalLanguageEnum::INVALID_NAME},  // the name is checked first
        {"abc", "1234567", InternalLanguageEnum::NAME_TOO_SHORT},
        {"abcdefghij", "", InternalLanguageEnum::NAME_TOO_LONG},
        {"公会公a", "", InternalLanguageEnum::NAME_TOO_LONG},
        {"abcd", "1234567", InternalLanguageEnum::ANNOUNCE_TOO_LONG},
        {"abcd", "", 0},
        {"公会公", "12坏蛋", 0},  // 8 bytes, "12**" once masked
    };
    for (const Case& c : cases) {
        const void* tipBefore = newestTip();
        const bool ok = alliance->createAlliance(c.name, c.description, 2, 1);
        const Bytes sent = fake().takeWritten();
        EXPECT_EQ(ok, c.tip == 0) << c.name << " / " << c.description;
        if (c.tip != 0) {
            EXPECT_TRUE(sent.empty()) << c.name;
            ASSERT_NE(newestTip(), tipBefore) << c.name;
            EXPECT_EQ(lastTip(), std::make_pair(internal(c.tip), 0xFF0000u)) << c.name;
        } else {
            EXPECT_FALSE(sent.empty()) << c.name;
        }
    }
    // The last request: the name, the filtered description, icon 2, join 1, no auto-buy.
    alliance->createAlliance("公会公", "12坏蛋", 2, 1);
    EXPECT_EQ(fake().takeWritten(), gamePacket(74, concat({text("公会公"), text("12**"), {0x02, 0x01, 0x00}})));
}

TEST_F(AllianceControllerTest, CreationCostExactOrOneShort) {
    testsupport::startAnalyticsAsOnAPhone();
    auto& analytics = static_cast<rt::services::AnalyticsStandIn&>(rt::services::Services::analytics());
    analytics.record().clear();
    holdings(100, 200, 300);
    EXPECT_TRUE(alliance->createAlliance("abcd", "", 1, 2));
    EXPECT_EQ(fake().takeWritten(), gamePacket(74, {0x04, 'a', 'b', 'c', 'd', 0x00, 0x01, 0x02, 0x00}));
    auto reports = analytics.record().callsOf("event");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].args.at(0), "create_alliance");

    for (int short_ = 0; short_ < 3; ++short_) {
        holdings(100 - (short_ == 0), 200 - (short_ == 1), 300 - (short_ == 2));
        EXPECT_TRUE(alliance->createAlliance("abcd", "", 1, 2)) << "the confirmation counts as done";
        EXPECT_TRUE(fake().takeWritten().empty()) << short_;
        auto confirm = managers::StageManager::tipLayer()->confirmWin();
        ASSERT_TRUE(confirm && confirm->stage());
        EXPECT_EQ(confirm->content(), internal(InternalLanguageEnum::NOT_ENOUGH_RES));
        clickYes();
        EXPECT_TRUE(fake().takeWritten().empty()) << "yes opens the shop and sends nothing";
        EXPECT_TRUE(managers::StageManager::uiLayer()->shopWin()->parent());
    }
    EXPECT_EQ(analytics.record().callsOf("event").size(), 1u);
}

TEST_F(AllianceControllerTest, ModifySendsOnlyWhatChangedAndWhatTheJobMay) {
    EXPECT_FALSE(alliance->modifyAllianceInfo(5, "new", 2)) << "in no alliance";
    joinAs(enums::AllianceJobEnum::MEMBER);
    EXPECT_FALSE(alliance->modifyAllianceInfo(5, "new", 2)) << "a plain member";
    EXPECT_TRUE(fake().takeWritten().empty());

    joinAs(enums::AllianceJobEnum::SENATOR);
    EXPECT_TRUE(alliance->modifyAllianceInfo(5, "old", 2));
    EXPECT_EQ(fake().takeWritten(), gamePacket(81, {0x01, 0x05})) << "a senator's join type is dropped";

    joinAs(enums::AllianceJobEnum::BOSS);
    EXPECT_TRUE(alliance->modifyAllianceInfo(3, "old", 1));
    EXPECT_TRUE(fake().takeWritten().empty()) << "nothing changed";
    EXPECT_TRUE(alliance->modifyAllianceInfo(3, "old", 2));
    EXPECT_EQ(fake().takeWritten(), gamePacket(81, {0x04, 0x02}));
    EXPECT_TRUE(alliance->modifyAllianceInfo(3, "坏蛋", 1));
    EXPECT_EQ(fake().takeWritten(), gamePacket(81, {0x02, 0x02, '*', '*'})) << "filtered like creation";
    EXPECT_FALSE(alliance->modifyAllianceInfo(3, "1234567", 1));
    EXPECT_TRUE(fake().takeWritten().empty());
    EXPECT_EQ(lastTip(), std::make_pair(internal(InternalLanguageEnum::ANNOUNCE_TOO_LONG), 0xFF0000u));
}

TEST_F(AllianceControllerTest, OwnAllianceRefreshesMerge) {
    EXPECT_EQ(cache->myAlliance()->id, 0);
    EXPECT_FALSE(cache->myAlliance()->memberList);
    fake().receive(refresh(0x00, {}));
    EXPECT_EQ(events, std::vector<std::string>{AllianceEvent::MY_ALLIANCE_UPDATE}) << "flag 0 still announces";

    fake().receive(memberList({member(0, 1001, "Me", 3), member(1, 1002, "Bo")}));
    EXPECT_EQ(members(), (std::vector<std::string>{"0:Me@0", "1:Bo@0"}));
    fake().receive(refresh(0x02, base(12, "Hx", "d", 3, 2)));
    EXPECT_EQ(cache->myAlliance()->name, "Hx");
    EXPECT_EQ(members(), (std::vector<std::string>{"0:Me@12", "1:Bo@12"})) << "the id reaches every member";
    ASSERT_TRUE(cache->myself());
    EXPECT_EQ(cache->myself()->job, 3);
    EXPECT_EQ(cache->myAlliance()->memberCount(), 2);

    struct Step {
        Bytes packet;
        std::vector<std::string> members;
    };
    const Step steps[] = {
        {refresh(0x04, member(5, 1003, "Cy")), {"0:Me@12", "1:Bo@12", "5:Cy@12"}},  // appended
        {refresh(0x04, member(5, 1004, "Di")), {"0:Me@12", "1:Bo@12", "5:Di@12"}},  // same slot: the newer
        {refresh(0x04, member(1, 0)), {"0:Me@12", "5:Di@12"}},                       // emptied
        {refresh(0x04, member(9, 0)), {"0:Me@12", "5:Di@12"}},                       // not listed: no change
    };
    for (const Step& s : steps) {
        events.clear();
        fake().receive(s.packet);
        EXPECT_EQ(members(), s.members);
        EXPECT_EQ(events, std::vector<std::string>{AllianceEvent::MY_ALLIANCE_UPDATE});
    }

    fake().receive(refresh(0x08, concat({{0x02}, applicant(7, "A"), applicant(8, "B")})));
    fake().receive(refresh(0x08, concat({{0x02}, applicant(8, "B2"), applicant(9, "C")})));
    EXPECT_EQ(applicants(), (std::vector<std::string>{"7:A", "8:B2", "9:C"})) << "replaced in place, others stay";
    fake().receive(refresh(0x10, concat({u32(8), {0x00}})));
    EXPECT_EQ(applicants(), (std::vector<std::string>{"7:A", "9:C"})) << "declined alike";

    // Out of the alliance: id -1 leaves 0, the lists stay, myself is none.
    fake().receive(refresh(0x02, {0xFF, 0xFF}));
    EXPECT_EQ(cache->myAlliance()->id, 0);
    EXPECT_TRUE(cache->myAlliance()->name.empty());
    EXPECT_EQ(cache->myAlliance()->icon, 0);
    EXPECT_FALSE(cache->myself());
    EXPECT_EQ(members(), (std::vector<std::string>{"0:Me@0", "5:Di@0"}));
    EXPECT_EQ(applicants().size(), 2u);
}

TEST_F(AllianceControllerTest, EveryKnownResultIsAGreenTipNoAllianceFoundToo) {
    const int32_t texts[] = {InternalLanguageEnum::CREATE_SUCCESS,   InternalLanguageEnum::JOIN_SUCCESS,
                             InternalLanguageEnum::QUIT_SUCCESS,     InternalLanguageEnum::MODIFY_SUCCESS,
                             InternalLanguageEnum::PROMOTE_SUCCESS,  InternalLanguageEnum::DEMOTE_SUCCESS,
                             InternalLanguageEnum::KICK_SUCCESS,     InternalLanguageEnum::DISMISS_SUCCESS,
                             InternalLanguageEnum::TRANSFER_SUCCESS, InternalLanguageEnum::FIND_NO_ALLIANCE};
    for (int result = 1; result <= 10; ++result) {
        fake().receive(gamePacket(68, {uint8_t(result)}));
        EXPECT_EQ(lastTip(), std::make_pair(internal(texts[result - 1]), 0x00FF00u)) << result;
        EXPECT_FALSE(lastTip().first.empty());
    }
    const void* shown = newestTip();
    for (uint8_t other : {0x00, 0x0B, 0xFF}) fake().receive(gamePacket(68, {other}));
    EXPECT_EQ(newestTip(), shown) << "unknown results show nothing";
    fake().receive(gamePacket(94));
    EXPECT_EQ(lastTip(), std::make_pair(internal(InternalLanguageEnum::WAITING_ACCEPT), 0x00FF00u));
}

TEST_F(AllianceControllerTest, RequestsAndTheirConfirmations) {
    alliance->requestAllianceList(0, 10);
    alliance->requestJoin(12);
    alliance->replyJoin(1002, true);
    alliance->setJob(1002, false);
    alliance->getAllianceRechargeReward(2);
    EXPECT_EQ(fake().takeWritten(),
              concat({gamePacket(79, {0x00, 0x00, 0x0A}), gamePacket(75, {0x0C, 0x00}),
                      gamePacket(85, concat({u32(1002), {0x01}})), gamePacket(83, concat({u32(1002), {0x00}})),
                      gamePacket(96, {0x02})}));

    struct Confirmed {
        std::function<void()> ask;
        int32_t text;
        Bytes sent;
    };
    const Confirmed cases[] = {
        {[&] { alliance->transferLeader(1002); }, InternalLanguageEnum::TRANSFER_CONFIRM, gamePacket(86, u32(1002))},
        {[&] { alliance->kickMember(1003); }, InternalLanguageEnum::KICK_MEMBER_CONFIRM, gamePacket(82, u32(1003))},
        {[&] { alliance->quitAlliance(); }, InternalLanguageEnum::QUIT_ALLIANCE_CONFIRM, gamePacket(76)},
    };
    for (const Confirmed& c : cases) {
        c.ask();
        EXPECT_TRUE(fake().takeWritten().empty()) << "asks first";
        EXPECT_EQ(managers::StageManager::tipLayer()->confirmWin()->content(), internal(c.text));
        clickYes();
        EXPECT_EQ(fake().takeWritten(), c.sent);
    }
}

TEST_F(AllianceControllerTest, ListFindAndRechargeReplies) {
    fake().receive(gamePacket(66, concat({{0x2C, 0x01, 0x01}, record(5, "N", 9, 2)})));
    ASSERT_TRUE(cache->allianceList());
    ASSERT_EQ(cache->allianceList()->size(), 1u);
    EXPECT_EQ(cache->allianceCount(), 300);
    EXPECT_EQ((*cache->allianceList())[0]->name, "N");

    fake().receive(gamePacket(70, record(5, "F", 4, 3)));
    ASSERT_TRUE(cache->findResult());
    events.clear();
    alliance->findAlliance("F");
    EXPECT_FALSE(cache->findResult()) << "cleared while the search is under way";
    EXPECT_EQ(fake().takeWritten(), gamePacket(87, text("F")));
    fake().receive(gamePacket(70, record(5, "F", 4, 3)));
    ASSERT_TRUE(cache->findResult());
    EXPECT_EQ(cache->findResult()->memberCount(), 4);
    EXPECT_EQ(events, (std::vector<std::string>{AllianceEvent::ALLIANCE_FIND_RESULT_UPDATE,
                                                AllianceEvent::ALLIANCE_FIND_RESULT_UPDATE}));

    events.clear();
    fake().receive(gamePacket(88, concat({u32(10), u32(30)})));
    fake().receive(gamePacket(83, {0x02, 0x01, 0x05, 0x01}));
    EXPECT_EQ(cache->weekRecharge(), 10);
    EXPECT_EQ(cache->totalRecharge(), 30);
    EXPECT_EQ(cache->rewardLevel(), 2);
    EXPECT_EQ(cache->rewardList(), std::vector<int32_t>{5});
    EXPECT_EQ(cache->rewardHasGet(), std::vector<bool>{true});
    EXPECT_EQ(events, (std::vector<std::string>{AllianceEvent::RECHARGE_UPDATE, AllianceEvent::RECHARGE_REWARD_UPDATE}));
}

TEST_F(AllianceControllerTest, AnotherRoleStartsInNoAlliance) {
    joinAs(enums::AllianceJobEnum::BOSS);
    fake().receive(refresh(0x08, concat({{0x01}, applicant(7, "A")})));
    fake().receive(gamePacket(66, concat({{0x01, 0x00, 0x01}, record(5, "N", 9, 2)})));
    fake().receive(gamePacket(88, concat({u32(10), u32(30)})));
    const auto mine = cache->myAlliance();

    model::login::LoginDataCache::getInstance()->roleID = 1002;
    fake().receive(gamePacket(68, {0x01}));  // a reply that applies nothing
    fake().receive(refresh(0x00, {}));
    EXPECT_EQ(cache->myAlliance(), mine) << "the same record, emptied";
    EXPECT_EQ(cache->myAlliance()->id, 0);
    EXPECT_FALSE(cache->myAlliance()->memberList);
    EXPECT_TRUE(cache->myAlliance()->applyList.empty());
    EXPECT_FALSE(cache->allianceList());
    EXPECT_EQ(cache->weekRecharge(), 0);
}

// The entry's own-alliance refresh names every applicant (none for a role below senator), and no
// member list follows for a role in no alliance: what it leaves out is gone. Refreshes in play merge.
TEST_F(AllianceControllerTest, TheEntrysRefreshReplacesTheApplicantsAndAFormerAlliancesMembers) {
    joinAs(enums::AllianceJobEnum::BOSS);
    fake().receive(refresh(0x08, concat({{0x02}, applicant(7, "A"), applicant(8, "B")})));
    cache->beginEntry();
    EXPECT_EQ(applicants().size(), 2u) << "the applicants stay until the entry's refresh";
    fake().receive(refresh(0x0A, concat({base(12, "Hx", "old", 3, 1), {0x01}, applicant(9, "C")})));
    EXPECT_EQ(applicants(), (std::vector<std::string>{"9:C"}));
    EXPECT_EQ(members(), (std::vector<std::string>{"0:Me@12"})) << "in the alliance, its member list follows";
    fake().receive(refresh(0x08, concat({{0x01}, applicant(7, "A")})));
    EXPECT_EQ(applicants(), (std::vector<std::string>{"9:C", "7:A"})) << "a refresh in play merges";

    cache->beginEntry();
    fake().receive(refresh(0x02, {0xFF, 0xFF}));
    EXPECT_EQ(cache->myAlliance()->id, 0);
    EXPECT_FALSE(cache->myAlliance()->memberList) << "left or kicked while the line was down: no members";
    EXPECT_TRUE(applicants().empty());
}

}  // namespace
