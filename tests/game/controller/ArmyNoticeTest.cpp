// The army notice waits for the names of its target players: at once when they are known, else
// until the last answer; one reusable counter per waiting notice. The first notice of a new entry
// into the game lists every army and replaces those held, also those still waiting for names.
#include <gtest/gtest.h>

#include "controller/ArmyController.h"
#include "controller/SocialController.h"
#include "model/army/ArmyDataCache.h"
#include "model/army/ArmyEvent.h"
#include "model/social/FriendDataCache.h"
#include "support/HeroFixture.h"

using testsupport::Bytes;
using testsupport::gamePacket;

namespace {

// Army record with status 7 marching at player `target` with hero `hero`.
Bytes marching(uint8_t index, uint8_t hero, uint8_t target) {
    return {index, 0x07, hero, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x02, 0x00, target, 0x00, 0x00, 0x00};
}
Bytes home(uint8_t index, uint8_t hero) { return {index, 0x01, hero, 0xFF, 0xFF, 0xFF, 0xFF}; }
Bytes notice(std::initializer_list<Bytes> records) {
    Bytes body{static_cast<uint8_t>(records.size())};
    for (const auto& r : records) body.insert(body.end(), r.begin(), r.end());
    return gamePacket(24, body);
}
// A valid player-info answer for `id` named `name`.
Bytes player(uint8_t id, const std::string& name) {
    Bytes b{0x01, id, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, static_cast<uint8_t>(name.size())};
    for (char c : name) b.push_back(static_cast<uint8_t>(c));
    return gamePacket(5, b);
}
Bytes request(uint8_t id) { return {0x04, 0x00, 0x09, 0x00, id, 0x00, 0x00, 0x00, 0x01}; }

class ArmyNoticeTest : public testsupport::HeroDataTest {
protected:
    void SetUp() override {
        HeroDataTest::SetUp();
        controller::SocialController::getInstance();
        armies = controller::ArmyController::getInstance();
        cache = model::army::ArmyDataCache::getInstance();
        cache->addEventListener(model::army::ArmyEvent::ARMY_ADDED, this, "a", [this](rt::Event& e) {
            auto& army = *static_cast<model::army::ArmyEvent&>(e).army;
            applied.push_back(std::to_string(army.index()) + ":" + army.targetName);
        });
        open();
        fake().takeWritten();
    }

    controller::ArmyController* armies = nullptr;
    model::army::ArmyDataCache* cache = nullptr;
    std::vector<std::string> applied;
};

TEST_F(ArmyNoticeTest, TargetedArmiesWaitForTheirNames) {
    // Two armies at player 52 and one at home: one look-up; the army at home first.
    fake().receive(notice({marching(0, 7, 52), home(1, 7), marching(2, 7, 52)}));
    EXPECT_EQ(fake().takeWritten(), request(52));
    EXPECT_EQ(applied, std::vector<std::string>{"1:"});
    EXPECT_EQ(armies->numPlayerRequests(), std::vector<int32_t>{1});
    fake().receive(player(52, "Bob_7"));
    EXPECT_EQ(applied, (std::vector<std::string>{"1:", "0:Bob_7", "2:Bob_7"}));
    EXPECT_EQ(armies->numPlayerRequests(), std::vector<int32_t>{0});

    // Names known now: the targeted armies before the untargeted ones, nothing sent; the free
    // counter is reused.
    applied.clear();
    fake().receive(notice({home(4, 7), marching(3, 7, 52)}));
    EXPECT_TRUE(fake().takeWritten().empty());
    EXPECT_EQ(applied, (std::vector<std::string>{"3:Bob_7", "4:"}));
    EXPECT_EQ(armies->numPlayerRequests(), std::vector<int32_t>{0});
}

TEST_F(ArmyNoticeTest, TwoWaitingNoticesUseTwoCounters) {
    fake().receive(notice({marching(0, 7, 60), marching(1, 7, 61)}));
    fake().receive(notice({marching(5, 7, 62)}));
    EXPECT_EQ(fake().takeWritten(), testsupport::concat({request(60), request(61), request(62)}));
    EXPECT_EQ(armies->numPlayerRequests(), (std::vector<int32_t>{2, 1}));

    fake().receive(player(62, "Cid"));
    EXPECT_EQ(applied, std::vector<std::string>{"5:Cid"}) << "the notice whose names came first";
    fake().receive(player(60, "Ann"));
    EXPECT_EQ(applied.size(), 1u);
    // The server does not know player 61: the notice is applied anyway, without its name.
    fake().receive(gamePacket(5, {0x01, 61, 0x00, 0x00, 0x00, 0x00}));
    EXPECT_EQ(applied, (std::vector<std::string>{"5:Cid", "0:Ann", "1:"}));
    EXPECT_EQ(armies->numPlayerRequests(), (std::vector<int32_t>{0, 0}));

    // A new wait takes the first free counter.
    fake().receive(notice({marching(6, 7, 63)}));
    EXPECT_EQ(armies->numPlayerRequests(), (std::vector<int32_t>{1, 0}));
}

TEST_F(ArmyNoticeTest, WallConfirmations) {
    int garrison = 0;
    cache->addEventListener(model::army::ArmyEvent::GARRISON_UPDATE, this, "g", [&](rt::Event&) { ++garrison; });
    fake().receive(gamePacket(56));
    fake().receive(gamePacket(57));
    EXPECT_EQ(garrison, 2);
}

TEST_F(ArmyNoticeTest, TheEntrysNoticeReplacesTheHeldArmies) {
    auto indexes = [this] {
        std::vector<int32_t> all;
        for (const auto& a : cache->armyList()) all.push_back(a->index());
        return all;
    };
    fake().receive(notice({home(0, 7), home(3, 7)}));
    fake().receive(notice({marching(5, 7, 70)}));
    ASSERT_EQ(indexes(), (std::vector<int32_t>{0, 3}));
    const auto three = cache->getArmyByIndex(3);
    fake().takeWritten();

    // The line was lost; the new entry's notice lists army 3 and a march to a player not yet known.
    armies->beginEntry();
    EXPECT_EQ(armies->numPlayerRequests(), std::vector<int32_t>{0}) << "what waited from before is dropped";
    EXPECT_EQ(indexes(), (std::vector<int32_t>{0, 3})) << "the armies stay shown until the entry's notice";
    fake().receive(notice({home(3, 7), marching(6, 7, 71)}));
    EXPECT_EQ(indexes(), std::vector<int32_t>{3}) << "army 0 is gone";
    EXPECT_EQ(cache->getArmyByIndex(3), three);
    // The answers come: the old notice's march (army 5) is not applied, the entry's is.
    fake().receive(player(70, "Old"));
    fake().receive(player(71, "New"));
    EXPECT_EQ(indexes(), (std::vector<int32_t>{3, 6}));
    EXPECT_EQ(cache->getArmyByIndex(6)->targetName, "New");

    fake().receive(notice({home(1, 7)}));
    EXPECT_EQ(indexes(), (std::vector<int32_t>{1, 3, 6})) << "a notice in play merges";
}

}  // namespace
