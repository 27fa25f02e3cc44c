// The hero roster: what each reply fills, empties and re-keys, and the order of its events.
#include <gtest/gtest.h>

#include "model/hero/HeroDataCache.h"
#include "model/hero/HeroDataEvent.h"
#include "platform/services/AnalyticsStandIn.h"
#include "platform/services/Services.h"
#include "protocol/ReplyCommand.h"
#include "protocol/hero/RecruitHeroMessage.h"
#include "support/HeroFixture.h"

using model::hero::HeroDataCache;
using model::hero::HeroDataEvent;
using Records = std::map<int32_t, protocol::hero::HeroDetailMessage>;

namespace {

class HeroDataCacheTest : public testsupport::HeroDataTest {
protected:
    void SetUp() override {
        HeroDataTest::SetUp();
        cache = HeroDataCache::getInstance();
        for (const char* type : {HeroDataEvent::HERO_LIST_UPDATE, HeroDataEvent::HERO_ADDED, HeroDataEvent::HERO_REMOVED,
                                 HeroDataEvent::HERO_UPDATE, HeroDataEvent::HEOR_TEN_VISIT_SUCCESS})
            cache->addEventListener(type, this, type, [this](rt::Event& e) {
                // The cast is unchecked. It relies on the five types subscribed here being sent as
                // HeroDataEvent; a plain rt::Event under one of these names would be undefined
                // behaviour.
                auto& he = static_cast<HeroDataEvent&>(e);
                // An event with a hero is logged as type and id, such as "hero_update:200"; one
                // without a hero is logged as the bare type.
                events.push_back(e.type() + (he.hero ? ":" + std::to_string(he.hero->id) : ""));
            });
    }
    // Hands out the log and leaves it empty in one step, so each expectation sees only the events
    // since the previous take().
    std::vector<std::string> take() { return std::exchange(events, {}); }
    rt::services::AnalyticsStandIn& analytics() {
        return static_cast<rt::services::AnalyticsStandIn&>(rt::services::Services::analytics());
    }

    HeroDataCache* cache = nullptr;
    std::vector<std::string> events;
};

TEST_F(HeroDataCacheTest, EventOrderOfReplies) {
    // Filling empty slots: only the list event, also for a hero that arrives recruited.
    cache->updateHeroList({{2, record(7, 1, false)}, {5, record(200)}});
    EXPECT_EQ(take(), std::vector<std::string>{"hero_list_update"});
    // Kept to prove later that recruiting changes this very object and does not replace it.
    auto candidate = cache->getHeroByID(7);
    ASSERT_TRUE(candidate);

    // A reply naming only filled slots: updates, no list event; other slots untouched.
    cache->updateHeroList({{5, record(200, 2)}});
    EXPECT_EQ(take(), std::vector<std::string>{"hero_update:200"});
    // Slot 2 was not named in the last reply and still counts: outside an entry, a reply merges
    // into the roster.
    EXPECT_EQ(cache->getAllHeros().size(), 2u);

    // Id 0 for an empty slot: the list event alone.
    cache->updateHeroList({{9, record(0)}});
    EXPECT_EQ(take(), std::vector<std::string>{"hero_list_update"});

    // The candidate is recruited while another slot empties: added, removed, list.
    analytics().record().clear();
    // Taken before the reply, because afterwards the cache no longer finds the hero by id; this
    // pointer keeps the object alive for the check below.
    auto removed = cache->getHeroByID(200);
    cache->updateHeroList({{5, record(0)}, {2, record(7, 1, true)}});
    // The reply lists slot 5 first, yet the recruit in slot 2 is announced before the removal in
    // slot 5. The list event comes last and once, however many slots changed.
    EXPECT_EQ(take(), (std::vector<std::string>{"hero_added:7", "hero_removed:200", "hero_list_update"}));
    // The analytics record was cleared just before the reply, so index 0 is the call made by this
    // recruitment.
    EXPECT_EQ(analytics().record().callsOf("event").at(0).args.at(0), "recruitHero7");
    EXPECT_EQ(cache->getHeroByID(7), candidate) << "the same object stays in its slot";
    EXPECT_FALSE(cache->getHeroByID(200));
    EXPECT_EQ(removed->id, 200) << "a removed hero is not cleared";

    // Recruited again: an update.
    cache->updateHeroList({{2, record(7, 2, true)}});
    EXPECT_EQ(take(), std::vector<std::string>{"hero_update:7"});
    EXPECT_EQ(cache->getAllRecruitHeros().size(), 1u);
}

TEST_F(HeroDataCacheTest, SlotNamingAnotherHeroIsReKeyed) {
    cache->updateHeroList({{0, record(7)}});
    auto hero = cache->getHeroByID(7);
    cache->updateHeroList({{0, record(200)}});
    EXPECT_FALSE(cache->getHeroByID(7));
    // The slot keeps its object and only the id changes. The old id must leave the lookup in the
    // same step, or id 7 would still lead to a hero that is now 200.
    EXPECT_EQ(cache->getHeroByID(200), hero);
    cache->updateHeroList({{0, record(0)}});
    EXPECT_FALSE(cache->getHeroByID(200));
    // A record without a row leaves a cleared hero in its slot.
    cache->updateHeroList({{1, record(99)}});
    ASSERT_EQ(cache->getAllHeros().size(), 1u);
    // Slot 0 was emptied above, so the single hero left is the cleared one: it has id 0 but still
    // occupies slot 1.
    EXPECT_EQ(cache->getAllHeros()[0]->id, 0);
}

TEST_F(HeroDataCacheTest, BuffListsByStatus) {
    auto copy = record(200, 0, true, 5);
    // buffList is optional: emplace(1) makes it present with one default record. Absent and
    // present but empty mean different things in the checks below.
    copy.buffList.emplace(1);
    (*copy.buffList)[0].buffID = 9;
    cache->updateHeroList({{0, copy}});
    auto hero = cache->getHeroByID(200);
    ASSERT_TRUE(hero->buffList);
    cache->updateHeroList({{0, record(200, 0, true, 4)}});
    ASSERT_TRUE(hero->buffList) << "a record without buff list keeps the list";
    EXPECT_EQ(hero->buffList->size(), 1u);
    auto empty = record(200, 0, true, 5);
    // A present but empty list clears the buffs, unlike the absent list before it. The hero's own
    // list stays in existence with size 0.
    empty.buffList.emplace();
    cache->updateHeroList({{0, empty}});
    ASSERT_TRUE(hero->buffList);
    EXPECT_TRUE(hero->buffList->empty());
}

TEST_F(HeroDataCacheTest, TenVisitsAndCleanUp) {
    protocol::hero::RecruitHeroMessage first(protocol::ReplyCommand::CMD_S2C_FRESH_MAN_TEN_VISIT_HERO);
    // Ten items with repeats: id 4 comes four times but is stored with the value 1, so the
    // dictionary records which items came and not how many.
    first.equipList = {1, 2, 2, 3, 3, 3, 4, 4, 4, 4};
    cache->tenVisitSuccess(first);
    EXPECT_EQ(cache->equipDict(), (std::map<int32_t, int32_t>{{1, 1}, {2, 1}, {3, 1}, {4, 1}}));
    auto second = first;
    second.equipList = {9, 9, 9, 9, 9, 9, 9, 9, 9, 8};
    cache->tenVisitSuccess(second);
    // Ids 1 to 4 are gone: the second visit replaces the dictionary instead of adding to it.
    EXPECT_EQ(cache->equipDict(), (std::map<int32_t, int32_t>{{8, 1}, {9, 1}}));
    EXPECT_EQ(take(), (std::vector<std::string>{"heor_ten_visit_success", "heor_ten_visit_success"}));

    cache->updateHeroList({{0, record(7)}, {1, record(200)}});
    cache->CleanUp();
    // Both views have to be emptied, the lookup by id and the list of slots.
    EXPECT_FALSE(cache->getHeroByID(7));
    EXPECT_FALSE(cache->getHeroByID(200));
    EXPECT_TRUE(cache->getAllHeros().empty());
}

// The entry's roster replaces the held one: a hero it leaves out is removed, the heroes it names
// stay the same objects; the replies after it merge again.
TEST_F(HeroDataCacheTest, TheEntrysRosterReplacesTheHeldHeroes) {
    cache->updateHeroList({{0, record(7, 1, false)}, {1, record(200)}});
    const auto kept = cache->getHeroByID(7);
    // Throws away the events of the set-up reply, so that the next take() shows only what the
    // entry causes.
    take();
    // Only announces an entry and changes no hero yet. The replacement happens with the next
    // updateHeroList.
    cache->beginEntry();
    EXPECT_EQ(cache->getAllHeros().size(), 2u) << "the heroes stay shown until the entry's list comes";
    // Hero 7 is named and was a candidate, so it is added; hero 200 is left out, so it is removed.
    // Without beginEntry slot 1 would have stayed as it was.
    cache->updateHeroList({{0, record(7, 3, true)}});
    EXPECT_EQ(take(), (std::vector<std::string>{"hero_added:7", "hero_removed:200", "hero_list_update"}));
    EXPECT_FALSE(cache->getHeroByID(200));
    EXPECT_EQ(cache->getHeroByID(7), kept) << "a hero the entry names stays the same object";
    EXPECT_EQ(kept->level(), 3);
    EXPECT_EQ(cache->getAllHeros().size(), 1u);

    // The first list after beginEntry used up the replacement, so hero 7 in slot 0 survives a
    // reply that names only slot 6.
    cache->updateHeroList({{6, record(200)}});
    EXPECT_EQ(take(), std::vector<std::string>{"hero_list_update"}) << "a reply in play merges";
    EXPECT_EQ(cache->getAllHeros().size(), 2u);

    cache->beginEntry();
    cache->updateHeroList({{0, record(7, 3)}, {6, record(200)}});
    EXPECT_EQ(take(), (std::vector<std::string>{"hero_update:7", "hero_update:200"}))
        << "an entry that names every held hero only updates them";
}

}  // namespace
