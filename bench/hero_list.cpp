// Applying a full hero list: 255 heroes, each with four pieces of one equipment set and two buffs,
// rebuilt in place while three listeners follow the roster's events. Goal: under 2 ms a list,
// read from its packet included.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "controller/HeroController.h"
#include "managers/ConfigDataCache.h"
#include "managers/SocketManager.h"
#include "model/hero/HeroDataCache.h"
#include "model/hero/HeroDataEvent.h"
#include "platform/Application.h"
#include "platform/Log.h"
#include "platform/net/FakeSocket.h"
#include "protocol/hero/HeroMessage.h"

namespace {

// The body stores the hero count, the slots 0 to 254 and the ids 1 to 255 in one byte each, so 255
// is the most it can carry; a larger number would wrap in the uint8_t casts.
constexpr int HEROES = 255;

// Stores each entry under its id in decimal text. heroListBody names the same ids: pieces 1 to 4,
// stone 501, buffs 9 and 10, unit 11 and the heroes, so an id changed here has to be changed there
// too.
void fillConfig() {
    using namespace model::config;
    auto* c = managers::ConfigDataCache::getInstance();
    auto set = std::make_shared<item::EquipSetsVo>();
    set->id = 1;
    set->attrType1 = 1;
    set->valueType1 = 1;
    set->attrValue1 = 2;
    set->attrType2 = 11;
    set->attrValue2 = 100;
    c->equipSetsData.put("1", set);
    for (int32_t slot = 0; slot < 4; ++slot) {
        auto e = std::make_shared<item::EquipTypeVo>();
        e->id = slot + 1;
        e->type = slot;
        e->physicalAttack = 12;
        e->heroLife = 30;
        e->setSets(1);
        c->equipData.put(std::to_string(slot + 1), e);
    }
    auto stone = std::make_shared<item::EquipTypeVo>();
    stone->id = 501;
    stone->type = 4;
    stone->heroLife = 5;
    c->equipData.put("501", stone);
    for (int32_t id : {9, 10}) {
        auto b = std::make_shared<hero::BuffTypeVo>();
        b->id = id;
        b->maxStack = 3;
        c->buffData.put(std::to_string(id), b);
    }
    auto unit = std::make_shared<unit::UnitTypeVo>();
    unit->id = 11;
    unit->type = 1;
    unit->life = 10;
    unit->attack = 3;
    c->unitData.put("11", unit);
    auto skill = std::make_shared<hero::SkillVo>();
    skill->id = 1;
    c->skillData.put("1", skill);
    c->heroLevelupData.assign(60, 1000);
    for (int32_t id = 1; id <= HEROES; ++id) {
        auto h = std::make_shared<hero::HeroTypeVo>();
        h->id = id;
        h->nickname = "Hero" + std::to_string(id);
        h->basePhysicalAttack = 50;
        h->physicalAttackGrowth = 5;
        h->baseHeroLife = 100;
        h->heroLifeGrowth = 10;
        h->baseInfantryLeadership = 100;
        h->infantryLeadershipGrowth = 2;
        h->skill1 = 1;
        c->heroData.put(std::to_string(id), h);
    }
}

// Writes the low byte first whatever the host's byte order: 500 (0x1F4) becomes F4 01 00 00.
void put32(std::vector<uint8_t>& b, uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

// The hero-list body: every hero in a story copy (status 5) with its equipment and two buffs.
std::vector<uint8_t> heroListBody() {
    // The braces make a vector of one byte holding 255; parentheses would make 255 zero bytes.
    std::vector<uint8_t> b{static_cast<uint8_t>(HEROES)};
    for (int32_t id = 1; id <= HEROES; ++id) {
        b.push_back(static_cast<uint8_t>(id - 1));  // slot
        b.push_back(static_cast<uint8_t>(id));
        put32(b, 11);
        b.insert(b.end(), {20, 3, 0, 5});  // level, power, reserved, status
        put32(b, 500);
        put32(b, 800);
        b.insert(b.end(), {0, 1});
        put32(b, 150);
        for (uint32_t slot = 0; slot < 4; ++slot) {
            b.insert(b.end(), {1, 1});
            // Consecutive heroes get adjoining ranges, 4 to 7 for hero 1 and 8 to 11 for hero 2,
            // so no number occurs twice in the list.
            put32(b, static_cast<uint32_t>(id) * 4 + slot);
            put32(b, slot + 1);
            put32(b, 5);
            put32(b, 501);
            put32(b, 0);
            put32(b, 0);
        }
        b.insert(b.end(), {2, 9, 1, 2, 10, 2, 1});
    }
    return b;
}

// The lambdas hold this object's address, so it must stay in place and outlive its registrations:
// don't copy or move it after attach.
struct Listeners {
    int64_t updates = 0, lists = 0, life = 0;
    void attach(model::hero::HeroDataCache& cache) {
        using model::hero::HeroDataEvent;
        cache.addEventListener(HeroDataEvent::HERO_UPDATE, this, "update", [this](rt::Event&) { ++updates; });
        cache.addEventListener(HeroDataEvent::HERO_LIST_UPDATE, this, "list", [this](rt::Event&) { ++lists; });
        // The cast relies on HERO_UPDATE being sent as a HeroDataEvent with its hero set. Unlike
        // the two counters, this listener reads from the hero on each update.
        cache.addEventListener(HeroDataEvent::HERO_UPDATE, this, "life", [this](rt::Event& e) {
            life += static_cast<HeroDataEvent&>(e).hero->maxLife();
        });
    }
};

// The caches are emptied before fillConfig runs, since a reset after it would drop the entries the
// heroes refer to.
void setUp() {
    rt::Application::resetForTests();
    rt::log::setLevel(rt::log::Level::Off);
    managers::ConfigDataCache::resetForTests();
    model::hero::HeroDataCache::resetForTests();
    fillConfig();
}

void BM_ApplyHeroList(benchmark::State& state) {
    setUp();
    std::vector<uint8_t> body = heroListBody();
    rt::ByteArray in(body);
    protocol::hero::HeroMessage message;
    // Decoded once before the loop, so this benchmark times applying the list and leaves the
    // packet reading to BM_ReceiveHeroList.
    message.read(in);
    auto& cache = *model::hero::HeroDataCache::getInstance();
    Listeners listeners;
    listeners.attach(cache);
    cache.updateHeroList(message.heroList);  // fills the slots; every later list rebuilds them
    for (auto _ : state) {
        cache.updateHeroList(message.heroList);
        benchmark::DoNotOptimize(listeners.life);
    }
    state.SetItemsProcessed(state.iterations() * HEROES);
    // Done while listeners is still in scope, because the callbacks given to the cache point into
    // it.
    model::hero::HeroDataCache::resetForTests();
}
BENCHMARK(BM_ApplyHeroList)->Unit(benchmark::kMicrosecond);

void BM_ReceiveHeroList(benchmark::State& state) {
    setUp();
    managers::SocketManager::resetForTests();
    controller::HeroController::resetForTests();
    // Has to be set before connect: the static_cast below is valid only if the socket made is a
    // FakeSocket.
    managers::SocketManager::setSocketFactory([] { return std::make_unique<rt::net::FakeSocket>(); });
    auto& sm = *managers::SocketManager::getInstance();
    controller::HeroController::getInstance();
    Listeners listeners;
    listeners.attach(*model::hero::HeroDataCache::getInstance());
    sm.isLogin = false;
    sm.connect(std::string("127.0.0.1"), 1);
    auto& fake = static_cast<rt::net::FakeSocket&>(sm.socket());
    fake.acceptConnect();
    std::vector<uint8_t> body = heroListBody();
    // Counts the 4 head bytes as well. A hero takes 24 bytes, 4 x 26 for equipment and 7 for
    // buffs, 135 in all; 255 of them and the count byte make 34426, so size is 34430 and fits the
    // head's 16 bits.
    const size_t size = 4 + body.size();
    std::vector<uint8_t> packet;
    packet.reserve(size);
    // Command 19, a zero byte, then the size low byte first: 34430 (0x867E) goes out as 7E 86.
    for (uint8_t b : {uint8_t{19}, uint8_t{0}, static_cast<uint8_t>(size), static_cast<uint8_t>(size >> 8)}) packet.push_back(b);
    for (uint8_t b : body) packet.push_back(b);
    fake.receive(packet);
    for (auto _ : state) {
        fake.receive(packet);
        benchmark::DoNotOptimize(listeners.updates);
    }
    // A packet that reached no handler would otherwise show up as a very fast result.
    if (listeners.updates == 0) state.SkipWithError("the list was not applied");
    state.SetItemsProcessed(state.iterations() * HEROES);
    controller::HeroController::resetForTests();
    managers::SocketManager::resetForTests();
    model::hero::HeroDataCache::resetForTests();
}
BENCHMARK(BM_ReceiveHeroList)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
