// The army cache: batches by index, the heroes' army index, event order, copy progress and the
// copy progress a new entry into the game lists replacing the held one.
#include <gtest/gtest.h>

#include "model/army/ArmyDataCache.h"
#include "model/army/ArmyEvent.h"
#include "model/hero/HeroDataCache.h"
#include "support/HeroFixture.h"

using model::army::ArmyDataCache;
using model::army::ArmyEvent;
using protocol::army::ArmyDetailMessage;

namespace {

ArmyDetailMessage army(int32_t status, std::array<int32_t, 5> heroes) {
    ArmyDetailMessage m;
    m.status = status;
    m.heroIDs = heroes;
    return m;
}

class ArmyDataCacheTest : public testsupport::HeroDataTest {
protected:
    void SetUp() override {
        HeroDataTest::SetUp();
        for (int32_t id : {1, 3, 4, 7})
            if (id != 7) {
                auto row = std::make_shared<model::config::hero::HeroTypeVo>(*config->getHeroByID(7));
                row->id = id;
                config->heroData.put(std::to_string(id), row);
            }
        heroes = model::hero::HeroDataCache::getInstance();
        heroes->updateHeroList({{0, record(1)}, {1, record(3)}, {2, record(4)}, {3, record(7)}});
        cache = ArmyDataCache::getInstance();
        for (const char* type : {ArmyEvent::ARMY_ADDED, ArmyEvent::ARMY_REMOVED, ArmyEvent::ARMY_UPDATE,
                                 ArmyEvent::ARMY_LIST_CHANGE, ArmyEvent::GARRISON_UPDATE, ArmyEvent::COPY_PROGRESS_UPDATE})
            cache->addEventListener(type, this, type, [this](rt::Event& e) {
                auto& ae = static_cast<ArmyEvent&>(e);
                events.push_back(e.type() + (ae.army ? ":" + std::to_string(ae.army->index()) : ""));
                if (e.type() == ArmyEvent::ARMY_ADDED) seenOnAdd = cache->armyList().size();
            });
    }
    std::vector<std::string> take() { return std::exchange(events, {}); }
    int32_t armyOf(int32_t heroID) { return heroes->getHeroByID(heroID)->armyIndex; }

    model::hero::HeroDataCache* heroes = nullptr;
    ArmyDataCache* cache = nullptr;
    std::vector<std::string> events;
    size_t seenOnAdd = 0;
};

TEST_F(ArmyDataCacheTest, BatchesAndTheirEvents) {
    cache->updateArmyList({{0, army(1, {1, 4, -1, 7, -1})}});
    EXPECT_EQ(take(), (std::vector<std::string>{"army_added:0", "army_list_change"}));
    auto first = cache->getArmyByIndex(0);
    EXPECT_EQ(first->name(), "雄狮");
    EXPECT_EQ(first->heroIDList(), (std::vector<int32_t>{1, 4, 7}));

    // One new and one changed army: added, updated, one list event; the first listener already
    // sees both.
    cache->updateArmyList({{2, army(2, {3, -1, -1, -1, -1})}, {0, army(1, {3, 1, -1, -1, -1})}});
    EXPECT_EQ(take(), (std::vector<std::string>{"army_added:2", "army_update:0", "army_list_change"}));
    EXPECT_EQ(seenOnAdd, 2u);
    EXPECT_EQ(cache->getArmyByIndex(0), first);
    // Indexes apply in ascending order: army 2, refreshed after army 0, claims hero 3 last.
    EXPECT_EQ(armyOf(1), 0);
    EXPECT_EQ(armyOf(3), 2);
    EXPECT_EQ(armyOf(4), -1);
    EXPECT_EQ(armyOf(7), -1);

    // A first slot of -1 removes the army whatever follows; an empty index removes nothing.
    cache->updateArmyList({{0, army(1, {-1, 3, 1, -1, -1})}, {5, army(1, {-1, -1, -1, -1, -1})}});
    EXPECT_EQ(take(), (std::vector<std::string>{"army_removed:0", "army_removed", "army_list_change"}));
    EXPECT_FALSE(cache->getArmyByIndex(0));
    EXPECT_EQ(armyOf(1), -1) << "a removed army's heroes leave it";
    EXPECT_EQ(armyOf(3), 2) << "a hero that moved on keeps its new army";

    // A later army at the removed index claims only its own heroes.
    cache->updateArmyList({{0, army(1, {7, -1, -1, -1, -1})}});
    EXPECT_EQ(armyOf(1), -1);
    EXPECT_EQ(armyOf(7), 0);

    // Out-of-table indexes and an empty batch.
    cache->updateArmyList({{15, army(1, {4, -1, -1, -1, -1})}});
    cache->updateArmyList({});
    EXPECT_EQ(take(), (std::vector<std::string>{"army_added:0", "army_list_change", "army_list_change", "army_list_change"}));
    EXPECT_EQ(cache->armyList().size(), 2u);
}

TEST_F(ArmyDataCacheTest, ArenaCopyProgressWallAndCleanUp) {
    cache->updateArmyList({{1, army(6, {1, -1, -1, -1, -1})}, {4, army(1, {3, -1, -1, -1, -1})}});
    EXPECT_EQ(cache->arenaArmy(), cache->getArmyByIndex(1));
    protocol::army::CopyProgressMessage done, open;
    done.id = 1;
    done.hasFinished = true;
    open.id = 2;
    cache->updateCopyProgress({done, open});
    cache->updateCopyProgress({});
    cache->updateWallArmy();
    take();
    EXPECT_TRUE(cache->copyIsFinished(1));
    EXPECT_FALSE(cache->copyIsFinished(2));
    done.hasFinished = false;
    cache->updateCopyProgress({done});
    EXPECT_FALSE(cache->copyIsFinished(1)) << "the newest record counts";
    EXPECT_EQ(take(), std::vector<std::string>{"copy_progress_update"});

    cache->CleanUp();
    EXPECT_TRUE(cache->armyList().empty());
    EXPECT_FALSE(cache->arenaArmy());
    EXPECT_FALSE(cache->copyIsFinished(2));
}

// The entry's first copy-progress list is the whole progress: a copy it leaves out counts as not
// finished; the lists after it are merged again.
TEST_F(ArmyDataCacheTest, TheEntrysCopyProgressReplacesTheHeldProgress) {
    protocol::army::CopyProgressMessage one, two, three;
    one.id = 1;
    two.id = 2;
    three.id = 3;
    one.hasFinished = two.hasFinished = three.hasFinished = true;
    cache->updateCopyProgress({one, two});
    cache->beginEntry();
    EXPECT_TRUE(cache->copyIsFinished(1)) << "held until the entry's list comes";
    cache->updateCopyProgress({two});
    EXPECT_FALSE(cache->copyIsFinished(1));
    EXPECT_TRUE(cache->copyIsFinished(2));
    cache->updateCopyProgress({three});
    EXPECT_TRUE(cache->copyIsFinished(2)) << "a notice in play merges";
    EXPECT_TRUE(cache->copyIsFinished(3));
}

}  // namespace
