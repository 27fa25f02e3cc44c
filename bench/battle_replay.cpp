// Battles as data: a copy replay of 3 levels, 5 against 5 cards with buffs and 30 rounds each,
// read from its body and made into battles (goal: under 2 ms); and 1000 rounds of the local
// round simulation on 5 against 5 cards with skills and buffs.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "controller/CardBattleController.h"
#include "managers/ConfigDataCache.h"
#include "model/cardBattle/BattleVo.h"
#include "model/cardBattle/CardBattleDataCache.h"
#include "platform/Application.h"
#include "platform/Log.h"
#include "protocol/cardBattle/BattleReplayListMessage.h"

namespace {

// Times two separate paths over the same small config: decoding a replay body into cached battles,
// and running the round simulation on cards built in memory. The ids written by replayBody and
// simulatedBattle have to match the entries that fillConfig puts into the config cache. Both
// benchmarks call setUp first, because it replaces the singletons and refills the config; pointers
// to the singletons are taken after that. What each benchmark has filled is reset again at its
// end.
constexpr int LEVELS = 3;
constexpr int CARDS = 5;
constexpr int ROUNDS = 30;

void fillConfig() {
    using namespace model::config;
    auto* c = managers::ConfigDataCache::getInstance();
    for (int32_t id : {9, 10}) {
        auto b = std::make_shared<hero::BuffTypeVo>();
        b->id = id;
        b->maxStack = 3;
        b->duration = 2;
        c->buffData.put(std::to_string(id), b);
    }
    // Unit ids are 11 to 13, the values that 11 + n % 3 gives in the hero records and the
    // simulated cards.
    for (int32_t type = 1; type <= 3; ++type) {
        auto unit = std::make_shared<unit::UnitTypeVo>();
        unit->id = 10 + type;
        unit->type = type;
        unit->life = 10;
        unit->attack = 1;
        unit->defense = 2;
        c->unitData.put(std::to_string(unit->id), unit);
    }
    // One row per skill, as {myTargetType, enemyTargetType}, read with id - 1; a sixth skill needs
    // a sixth row.
    const int32_t rules[][2] = {{0, 1}, {0, 3}, {0, 5}, {2, 0}, {0, 6}};
    for (int32_t id = 1; id <= 5; ++id) {
        auto skill = std::make_shared<hero::SkillVo>();
        skill->id = id;
        skill->myTargetType = rules[id - 1][0];
        skill->enemyTargetType = rules[id - 1][1];
        skill->damageType = id % 4;
        skill->costPower = 2;
        // Odd skills (1, 3, 5) carry buff 9, even ones none.
        skill->buffID = id % 2 ? 9 : 0;
        c->skillData.put(std::to_string(id), skill);
    }
    for (int32_t id = 1; id <= 2 * CARDS; ++id) {
        auto h = std::make_shared<hero::HeroTypeVo>();
        h->id = id;
        h->nickname = "Hero" + std::to_string(id);
        h->basePhysicalAttack = 50;
        h->baseMagicAttack = 30;
        h->basePhysicalDefense = 10;
        h->baseMagicDefense = 20;
        h->baseHeroLife = 100;
        h->baseInfantryLeadership = 100;
        // Heroes 1 to 5 get skills 1 to 5 and heroes 6 to 10 the same again, so both sides field
        // all five skills.
        h->skill1 = (id - 1) % 5 + 1;
        // Both tables share one object, so changing a hero through one changes it in the other.
        c->heroData.put(std::to_string(id), h);
        c->monsterData.put(std::to_string(id), h);
    }
}

void put32(std::vector<uint8_t>& b, uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

// A hero record in a story copy (status 5) with two buffs.
void heroRecord(std::vector<uint8_t>& b, uint8_t id) {
    // The fields follow each other without names or padding, 134 bytes a record; adding or
    // dropping one byte shifts all that is read after it.
    b.push_back(id);
    put32(b, 11 + id % 3);
    b.insert(b.end(), {10, 3, 0, 5});
    put32(b, 0);
    put32(b, 100);
    b.insert(b.end(), {0, 1});
    put32(b, 500);
    b.insert(b.end(), 104, 0);
    // A count of two, then three bytes for each buff, starting with the buff id (9 and 10).
    b.insert(b.end(), {2, 9, 1, 1, 10, 2, 1});
}

std::vector<uint8_t> replayBody() {
    // Each count goes ahead of the entries it covers. One level comes to 8191 bytes, so the whole
    // body is 1 + 3 * 8191 = 24574 bytes.
    std::vector<uint8_t> b{LEVELS};
    for (int level = 0; level < LEVELS; ++level) {
        put32(b, 100 + static_cast<uint32_t>(level));
        b.push_back(7);  // the run
        b.push_back(1);  // attacker
        for (int side = 0; side < 2; ++side) {
            b.push_back(CARDS);
            // Side 0 gets heroes 1 to 5, side 1 heroes 6 to 10.
            for (int i = 0; i < CARDS; ++i) heroRecord(b, static_cast<uint8_t>(side * CARDS + i + 1));
        }
        b.push_back(ROUNDS);
        for (int r = 0; r < ROUNDS; ++r) {
            b.push_back(7);
            put32(b, 100 + static_cast<uint32_t>(level));
            b.push_back(static_cast<uint8_t>(r));
            for (int side = 0; side < 2; ++side)
                for (int line = 0; line < CARDS; ++line) b.push_back(static_cast<uint8_t>(line));
            b.push_back(2);  // two skills of three targets each
            for (int s = 0; s < 2; ++s) {
                // Skill 1 is written with side 0 and its targets with side 1; skill 2 the other
                // way round.
                b.insert(b.end(), {static_cast<uint8_t>(s + 1), static_cast<uint8_t>(s), static_cast<uint8_t>(s), 3});
                for (int t = 0; t < 3; ++t) {
                    put32(b, 20);
                    b.insert(b.end(), {static_cast<uint8_t>(t), static_cast<uint8_t>(1 - s), 0});
                }
            }
            b.push_back(CARDS);
            for (int line = 0; line < CARDS; ++line) {
                b.push_back(static_cast<uint8_t>(line));
                put32(b, 3);
                b.push_back(static_cast<uint8_t>(line));
                put32(b, 4);
            }
        }
        // After the rounds comes a second block for each side, with a state for every card in
        // every round. The first number falls from 500 in round 0 to 471 in round 29, so the
        // entries differ from round to round.
        for (int side = 0; side < 2; ++side) {
            b.push_back(ROUNDS);
            for (int r = 0; r < ROUNDS; ++r)
                for (int i = 0; i < CARDS; ++i) {
                    put32(b, 500 - static_cast<uint32_t>(r));
                    b.insert(b.end(), {2, 9, static_cast<uint8_t>(r), 1, 10, static_cast<uint8_t>(r), 1});
                }
        }
    }
    return b;
}

void setUp() {
    rt::Application::resetForTests();
    rt::log::setLevel(rt::log::Level::Off);
    managers::ConfigDataCache::resetForTests();
    model::cardBattle::CardBattleDataCache::resetForTests();
    controller::CardBattleController::resetForTests();
    fillConfig();
}

void BM_ReplayIntoBattles(benchmark::State& state) {
    setUp();
    const std::vector<uint8_t> body = replayBody();
    auto* cache = model::cardBattle::CardBattleDataCache::getInstance();
    for (auto _ : state) {
        // A new reader and message for each pass, so that reading starts at the first byte and no
        // list carries over. The cache is kept, so later passes save over a run that is already
        // there.
        rt::ByteArray in(body);
        protocol::cardBattle::BattleReplayListMessage message;
        message.read(in);
        cache->saveBattleReplay(message.replayList);
        benchmark::DoNotOptimize(cache->getPVEReplayByIDAndLevel(7, LEVELS - 1));
    }
    // Asks for the last level, which comes at the end of the body.
    if (!cache->getPVEReplayByIDAndLevel(7, LEVELS - 1)) state.SkipWithError("the replay was not kept");
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(body.size()));
    model::cardBattle::CardBattleDataCache::resetForTests();
}
BENCHMARK(BM_ReplayIntoBattles)->Unit(benchmark::kMicrosecond);

// Relies on setUp having filled the config, as the cards name heroes 1 to 10 and units 11 to 13 by
// id only.
std::shared_ptr<model::cardBattle::BattleVo> simulatedBattle() {
    auto battle = std::make_shared<model::cardBattle::BattleVo>();
    battle->isAttacker = true;
    model::cardBattle::BattleVo::Cards mine, theirs;
    for (int side = 0; side < 2; ++side)
        for (int i = 0; i < CARDS; ++i) {
            protocol::hero::HeroDetailMessage r;
            r.id = side * CARDS + i + 1;
            r.unitID = 11 + i % 3;
            r.unitCount = 1000000;
            r.level = i % 2;
            r.power = 4;
            auto card = std::make_shared<model::hero::HeroVo>();
            card->changeFromHeroDetailMessage(&r, true);
            (side == 0 ? mine : theirs).push_back(card);
        }
    battle->setMyCards(mine);
    battle->setEnemyCards(theirs);
    return battle;
}

void BM_SimulateThousandRounds(benchmark::State& state) {
    setUp();
    auto* sim = controller::CardBattleController::getInstance();
    std::mt19937 engine(7);
    // The fixed seed gives the same sequence on each run of the program. The lambda holds engine
    // by reference, so the controller must not draw from it once this function has returned.
    sim->setRandomSource([&engine] { return std::uniform_real_distribution<double>(0.0, 1.0)(engine); });
    const std::vector<int32_t> lines{0, 1, 2, 3, 4};
    for (auto _ : state) {
        // Building the ten cards is kept out of the time. Each pass needs a new battle, because
        // the thousand rounds are all played on the same one.
        state.PauseTiming();
        auto battle = simulatedBattle();
        state.ResumeTiming();
        for (int r = 0; r < 1000; ++r) benchmark::DoNotOptimize(sim->calcNextRound(battle, lines, lines));
    }
    state.SetItemsProcessed(state.iterations() * 1000);
    // Drops the controller, and its random source with it, while engine is still alive.
    controller::CardBattleController::resetForTests();
}
BENCHMARK(BM_SimulateThousandRounds)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
