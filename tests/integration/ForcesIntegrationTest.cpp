// Heroes, troops and armies against tools/localserver with the sample world, driven through the
// client's controllers: the sample account goes straight in, its forces arrive with the game entry,
// and each request is answered the way the caches and views expect.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "Main.h"
#include "controller/ArmyController.h"
#include "controller/HeroController.h"
#include "controller/ResultController.h"
#include "controller/UnitController.h"
#include "enum/BuildingEnum.h"
#include "enum/BuildingStatusEnum.h"
#include "managers/StageManager.h"
#include "model/army/ArmyDataCache.h"
#include "model/army/ArmyEvent.h"
#include "model/army/ArmyVo.h"
#include "model/city/CityDataCache.h"
#include "model/hero/HeroDataCache.h"
#include "model/hero/HeroDataEvent.h"
#include "model/hero/HeroVo.h"
#include "model/role/RoleDataCache.h"
#include "model/unit/UnitDataCache.h"
#include "model/unit/UnitVo.h"
#include "platform/display/Stage.h"
#include "support/GameSession.h"
#include "support/CityFixture.h"
#include "support/LocalServerProcess.h"
#include "support/TempRoots.h"
#include "view/layers/TipLayer.h"

namespace {

using managers::StageManager;
using model::army::ArmyDataCache;
using model::hero::HeroDataCache;
using model::unit::UnitDataCache;

// Runs the client's controllers and caches against a live local server, with no window clicked.
// Each test starts from the sample world once its forces are in. It sends a request through a
// controller, polls a cache with until() because the answer arrives in later frames, then compares
// the numbers. Requests the server must turn down go through refused() with the expected result
// code. Steps within a test build on each other: later totals start from what earlier requests
// left behind.
class ForcesIntegrationTest : public testsupport::GameSessionTest {
protected:
    // The tests below read caches and call controllers, none touches the city view.
    bool waitForCity() const override { return false; }
    void SetUp() override {
        // A fatal failure in the base SetUp only returns from that function; the wrapper stops
        // here too, rather than polling a session that did not start.
        ASSERT_NO_FATAL_FAILURE(GameSessionTest::SetUp());
        // The copy progress is the last of the forces sent at the entry.
        ASSERT_TRUE(until([] { return ArmyDataCache::getInstance()->copyIsFinished(1); }));
    }
    // Result codes of the server's refusals.
    static constexpr int FAILED = 1, PARAMETER_ERROR = 2, NO_GOLD = 3, NO_DIAMOND = 6, HERO_NOT_IDLE = 12,
                         ALREADY_RECRUITED = 32;
    // Looked up anew at each call, so a poll reads what the cache holds now and not an object kept
    // from before the answer.
    static HeroDataCache::HeroPtr hero(int32_t id) { return HeroDataCache::getInstance()->getHeroByID(id); }
    // -1 means the troop has no record, which keeps it apart from a troop whose count is 0.
    static int32_t soldiers(int32_t unitID) {
        auto unit = UnitDataCache::getInstance()->getUnitDetailByID(unitID);
        return unit ? unit->count : -1;
    }

};

TEST_F(ForcesIntegrationTest, HeroesTroopsArmiesAndCopyProgressArriveWithTheGameEntry) {
    auto* heroes = HeroDataCache::getInstance();
    ASSERT_EQ(heroes->getAllHeros().size(), 6u);
    EXPECT_EQ(heroes->getAllRecruitHeros().size(), 4u);
    auto first = hero(1);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->level(), 3);
    EXPECT_EQ(first->unitID(), 101);
    EXPECT_EQ(first->unitCount(), 20);
    EXPECT_EQ(first->status, 1);
    // Hero and army records must agree: hero 1 carries army index 0, and army 0 below lists heroes
    // 1 and 2.
    EXPECT_EQ(first->armyIndex, 0);
    ASSERT_TRUE(first->equipList[3]);
    EXPECT_EQ(first->equipList[3]->id, 104) << "the full set, weapon to boots";
    ASSERT_TRUE(hero(4));
    EXPECT_FALSE(hero(4)->recruit);
    EXPECT_EQ(hero(4)->visitTime, 34);

    EXPECT_EQ(soldiers(101), 120);
    EXPECT_EQ(soldiers(300), 30);
    EXPECT_EQ(soldiers(502), 25);
    EXPECT_EQ(UnitDataCache::getInstance()->upgradeID(), 0);

    auto* armies = ArmyDataCache::getInstance();
    EXPECT_EQ(armies->getArmyByIndex(0)->status, 1);
    EXPECT_EQ(armies->getArmyByIndex(0)->heroIDList(), (std::vector<int32_t>{1, 2}));
    // The marching army waits for its target's name, which the player look-up brings.
    ASSERT_TRUE(until([&] { return armies->getArmyByIndex(1) != nullptr; }));
    // Counted only after the wait above, since the marching army enters the list later than army
    // 0.
    EXPECT_EQ(armies->armyList().size(), 2u);
    auto marching = armies->getArmyByIndex(1);
    // Status numbers seen in these tests: 0 idle, 1 in an army, 2 on the wall, 7 marching. Army 1
    // and its hero 3 must both show 7.
    EXPECT_EQ(marching->status, 7);
    EXPECT_EQ(marching->targetID, 3001);
    EXPECT_EQ(marching->targetX, 41);
    EXPECT_EQ(marching->targetName, "Brand_3001");
    EXPECT_EQ(hero(3)->status, 7);
    EXPECT_TRUE(armies->copyIsFinished(1));
    EXPECT_TRUE(armies->copyIsFinished(10));
    // Copies 10 and 11 are the two sides of the progress limit.
    EXPECT_FALSE(armies->copyIsFinished(11));
}

TEST_F(ForcesIntegrationTest, GoldVisitsAddProgressAndADiamondVisitRecruits) {
    auto* controller = controller::HeroController::getInstance();
    auto* role = model::role::RoleDataCache::getInstance();
    std::vector<int32_t> added;
    HeroDataCache::getInstance()->addEventListener(model::hero::HeroDataEvent::HERO_ADDED, this, "added", [&](rt::Event& e) {
        added.push_back(static_cast<model::hero::HeroDataEvent&>(e).hero->id);
    });

    ASSERT_TRUE(controller->visitHero(4, false, false));
    // The visit adds 34 to the 34 the hero came with.
    ASSERT_TRUE(until([] { return hero(4)->visitTime == 68; }));
    EXPECT_FALSE(hero(4)->recruit);
    EXPECT_TRUE(until([&] { return role->goldCoins() == 0; })) << "the hero's gold price";
    // Relies on the wait before it: the first visit took all the gold, so the same request now
    // fails on price.
    EXPECT_TRUE(refused(NO_GOLD, [&] { controller->visitHero(4, false, false); })) << "no gold left";

    ASSERT_TRUE(controller->visitHero(4, true, false));
    ASSERT_TRUE(until([&] { return !added.empty(); }));
    EXPECT_EQ(added, std::vector<int32_t>{4});
    EXPECT_TRUE(hero(4)->recruit);
    // Read without a wait, so the diamonds must already be down when HERO_ADDED is raised.
    EXPECT_EQ(role->diamond(), 300);
    EXPECT_TRUE(refused(ALREADY_RECRUITED, [&] { controller->visitHero(4, true, false); })) << "already recruited";
    EXPECT_TRUE(refused(NO_DIAMOND, [&] { controller->visitHero(6, true, true); })) << "ten visits cost more diamonds";
    // The listener holds a reference to the local vector, while the cache is a singleton; it is
    // taken off under the same owner and key it was added with.
    HeroDataCache::getInstance()->removeEventListener(model::hero::HeroDataEvent::HERO_ADDED, this, "added");
}

TEST_F(ForcesIntegrationTest, SoldiersAreGivenTakenBackAndFilledToLeadership) {
    auto* controller = controller::HeroController::getInstance();
    // The last argument is the hero's new total, not an addition: from 20 to 30 takes 10 from the
    // troop, 120 to 110.
    ASSERT_TRUE(controller->allocateUnits(1, 101, 30));
    ASSERT_TRUE(until([] { return hero(1)->unitCount() == 30; }));
    EXPECT_TRUE(until([] { return soldiers(101) == 110; }));
    // Zero gives all 30 back, 110 to 140. It also empties hero 1, so the later wait for a count
    // above 0 can only be met by the fill.
    ASSERT_TRUE(controller->allocateUnits(1, 101, 0));
    ASSERT_TRUE(until([] { return hero(1)->unitCount() == 0 && soldiers(101) == 140; }));
    EXPECT_TRUE(refused(HERO_NOT_IDLE, [&] { controller->allocateUnits(3, 502, 5); })) << "hero 3 is marching";
    EXPECT_TRUE(refused(PARAMETER_ERROR, [&] { controller->allocateUnits(1, 101, 500); })) << "past its leadership";

    ASSERT_TRUE(controller->allocateAllHeros());
    ASSERT_TRUE(until([] { return hero(1)->unitCount() > 0 && hero(5)->unitCount() > 0; }));
    EXPECT_EQ(hero(1)->unitCount(), hero(1)->leadership()) << "the server's leadership is the client's";
    EXPECT_EQ(hero(2)->unitCount(), 40) << "all of its troop's soldiers";
    ASSERT_TRUE(until([] { return soldiers(300) == 0; })) << "the troop list follows the hero list";
    // Troop 101 has 140 spare at this point, against 30 of troop 300 and 25 of troop 502.
    EXPECT_EQ(hero(5)->unitID(), 101) << "a hero without soldiers takes the largest troop";
    // Heroes 1 and 5 both drew from the 140, so what they hold and what is left must add up to it.
    EXPECT_EQ(soldiers(101), 140 - hero(1)->unitCount() - hero(5)->unitCount());
    EXPECT_EQ(hero(3)->unitCount(), 15) << "marching heroes keep theirs";
}

TEST_F(ForcesIntegrationTest, TrainingAndResearchEndAfterTheirTimeOnTheServerClock) {
    const uint32_t t0 = 2000000000;
    // One client frame of 33 ms. It is also handed to the server command, and run by hand where
    // nothing is expected to change.
    auto pump = [this] {
        clock().advance(33);
        app().step();
    };
    // The clock is set before training starts, so the end falls on a known second: t0 + 5 x 10 =
    // t0 + 50.
    ASSERT_TRUE(server->command("time " + std::to_string(t0), pump));
    auto* role = model::role::RoleDataCache::getInstance();
    controller::UnitController::getInstance()->trainUnit(20, 101, 5);
    ASSERT_TRUE(until([&] { return role->goldCoins() == 4000 - 30 && role->food() == 3000 - 30; }));
    ASSERT_TRUE(server->command("time " + std::to_string(t0 + 49), pump));
    // Ten frames give a result sent too early the chance to show; a check right after the command
    // could pass merely because nothing had arrived yet.
    for (int i = 0; i < 10; ++i) pump();
    EXPECT_EQ(soldiers(101), 120) << "5 soldiers x 10 s not yet over";
    ASSERT_TRUE(server->command("time " + std::to_string(t0 + 50), pump));
    ASSERT_TRUE(until([] { return soldiers(101) == 125; }));

    auto* city = model::city::CityDataCache::getInstance();
    // Goes straight into the client's cache; the server is not told of this building.
    city->updateBuildingInfo(testsupport::record(18, enums::BuildingEnum::SCIENCE_CENTER, enums::BuildingStatusEnum::IDLE, 5));
    auto* units = UnitDataCache::getInstance();
    ASSERT_TRUE(controller::UnitController::getInstance()->requestResearch(101));
    ASSERT_TRUE(until([&] { return units->upgradeID() == 101; }));
    // upgradeTime holds the server second at which research began, neither its length nor its end.
    // 2000000050 still fits a signed 32-bit value.
    EXPECT_EQ(units->upgradeTime(), static_cast<int32_t>(t0 + 50));
    EXPECT_TRUE(until([&] { return role->goldCoins() == 3970 - 800 && role->food() == 2970 - 600; }));
    // One second short of the end, t0 + 529; the research is over at t0 + 530.
    ASSERT_TRUE(server->command("time " + std::to_string(t0 + 50 + 479), pump));
    for (int i = 0; i < 10; ++i) pump();
    EXPECT_EQ(units->upgradeID(), 101) << "level 2 takes 480 s";
    ASSERT_TRUE(server->command("time " + std::to_string(t0 + 50 + 480), pump));
    ASSERT_TRUE(until([&] { return units->upgradeID() == 0; }));
    // Found by category because the id changes with the level: 101 becomes 102 and keeps its 125
    // soldiers.
    auto troop = units->getUnitDetailByCategory(1);
    EXPECT_EQ(troop->id, 102);
    EXPECT_EQ(troop->count, 125);
    EXPECT_FALSE(units->getUnitDetailByID(101)) << "the old level left the cache";
}

TEST_F(ForcesIntegrationTest, AnArmyIsCreatedChangedPutOnAndTakenOffTheWall) {
    auto* controller = controller::ArmyController::getInstance();
    auto* armies = ArmyDataCache::getInstance();
    // With armies 0 and 1 both in, the next free index is 2, which the rest of the test counts on.
    ASSERT_TRUE(until([&] { return armies->getArmyByIndex(1) != nullptr; }));
    int garrison = 0;
    armies->addEventListener(model::army::ArmyEvent::GARRISON_UPDATE, this, "wall", [&](rt::Event&) { ++garrison; });

    ASSERT_TRUE(controller->createArmy({5}));
    ASSERT_TRUE(until([&] { return armies->getArmyByIndex(2) != nullptr; }));
    EXPECT_EQ(armies->getArmyByIndex(2)->heroIDList(), std::vector<int32_t>{5});
    EXPECT_EQ(hero(5)->armyIndex, 2);
    EXPECT_TRUE(until([] { return hero(5)->status == 1; }));

    // The list replaces the old one, so leaving out hero 2 frees it: army index -1 and status 0.
    ASSERT_TRUE(controller->alterArmy(0, {1}));
    ASSERT_TRUE(until([&] { return armies->getArmyByIndex(0)->heroIDList() == std::vector<int32_t>{1}; }));
    EXPECT_EQ(hero(2)->armyIndex, -1);
    EXPECT_TRUE(until([] { return hero(2)->status == 0; }));
    // Hero 2 is idle here, so the refusal comes from the number of armies, with 0, 1 and 2 in use.
    EXPECT_TRUE(refused(FAILED, [&] { controller->createArmy({2}); })) << "three armies at VIP level 0";
    EXPECT_TRUE(refused(HERO_NOT_IDLE, [&] { controller->alterArmy(1, {3, 2}); })) << "the army is away";
    ASSERT_TRUE(controller->alterArmy(2, {5, 2}));
    ASSERT_TRUE(until([&] { return armies->getArmyByIndex(2)->heroIDList() == std::vector<int32_t>({5, 2}); }));

    ASSERT_TRUE(controller->stayIntoWall(2));
    ASSERT_TRUE(until([&] { return armies->getArmyByIndex(2)->status == 2; }));
    EXPECT_EQ(garrison, 1);
    EXPECT_TRUE(until([] { return hero(2)->status == 2 && hero(5)->status == 2; }));
    EXPECT_TRUE(refused(HERO_NOT_IDLE, [&] { controller->stayIntoWall(1); })) << "a marching army";
    ASSERT_TRUE(controller->leaveWall());
    ASSERT_TRUE(until([&] { return armies->getArmyByIndex(2)->status == 1; }));
    // One event for going onto the wall and one for leaving it; the refused request for army 1 in
    // between raised none.
    EXPECT_EQ(garrison, 2);

    ASSERT_TRUE(controller->removeArmy(2));
    ASSERT_TRUE(until([&] { return armies->getArmyByIndex(2) == nullptr; }));
    // Removing the army frees its heroes as well, both back to status 0.
    EXPECT_EQ(hero(5)->armyIndex, -1);
    EXPECT_TRUE(until([] { return hero(5)->status == 0 && hero(2)->status == 0; }));
    armies->removeEventListener(model::army::ArmyEvent::GARRISON_UPDATE, this, "wall");
}

}  // namespace

namespace {

// Needs no game session: each case writes a small world file and starts a server of its own on it.
TEST(LocalServerForcesSections, SectionsOfTheWrongShapeKeepTheServersFromStarting) {
    testsupport::TempRoots roots;
    struct Case {
        const char* what;
        const char* json;
    };
    // Values sit just past a limit where there is one: 300 does not fit a byte (at most 255), six
    // heroes, index 15 after 14. The army cases define hero 1 where they use it, so a missing hero
    // is not what stops them.
    const Case cases[] = {
        {"heroes that are not a list", R"({"heroes": {"role": 0}})"},
        {"a hero id past its byte", R"({"heroes": [{"slot": 0, "id": 300}]})"},
        {"two heroes in one slot", R"({"heroes": [{"slot": 0, "id": 1}, {"slot": 0, "id": 2}]})"},
        {"an army naming a missing hero", R"({"armies": [{"index": 0, "heroes": [7]}]})"},
        {"an army of six heroes", R"({"heroes": [{"slot": 0, "id": 1}], "armies": [{"index": 0, "heroes": [1, 1, 1, 1, 1, 1]}]})"},
        {"an army index past 14", R"({"heroes": [{"slot": 0, "id": 1}], "armies": [{"index": 15, "heroes": [1]}]})"},
        {"troops of a role that does not exist", R"({"troops": [{"role": 77, "id": 100, "count": 1}]})"},
        {"a player without a name", R"({"players": [{"id": 5}]})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto path = roots.base() / "world.json";
        {
            // The inner block closes the stream, which flushes the file before the server reads
            // it. Opening truncates, so nothing of the previous case remains.
            std::ofstream out(path);
            out << c.json;
        }
        // Destroyed at the end of each round, before the next case overwrites the same path.
        testsupport::LocalServerProcess server(path.string());
        EXPECT_FALSE(server.started());
    }
}

}  // namespace
