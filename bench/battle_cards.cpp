// The battle cards at work: rounds of five fighting lines whose troops walk and strike, charge and
// shoot (swords, spears, bows), opened by an area skill on all five enemies from each side, each
// frame stepped on a fake 33 ms clock and drawn by the software renderer. Between rounds the
// window stands idle for as many frames, so one run measures both. Goal: the worst fighting frame
// well inside 33 ms (30 fps); the counters give the mean fighting and idle frames and their ratio.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>

#include "enum/BattleTypeEnum.h"
#include "managers/ConfigDataCache.h"
#include "managers/HeartbeatManager.h"
#include "managers/StageManager.h"
#include "model/army/ArmyVo.h"
#include "model/cardBattle/BattleVo.h"
#include "model/global/GameConst.h"
#include "platform/Application.h"
#include "platform/Log.h"
#include "platform/display/Stage.h"
#include "platform/render/SoftwareRenderer.h"
#include "protocol/hero/HeroDetailMessage.h"
#include "view/cardBattle/CardBattleWin.h"
#include "view/cardBattle/SceneEffectLayer.h"

namespace {

constexpr int FRAME_MS = 33;
constexpr int LINES = 5;
constexpr int IDLE_FRAMES = 60;

void fillConfig() {
    using namespace model::config;
    auto* c = managers::ConfigDataCache::getInstance();
    for (int32_t type = 1; type <= 3; ++type) {
        auto unit = std::make_shared<unit::UnitTypeVo>();
        unit->id = 10 + type;
        unit->type = type;
        unit->life = 10;
        unit->attack = 3;
        // Infantry swords, cavalry spear charges, archer bows.
        unit->animation = type == 1 ? 1 : type == 2 ? 5 : 8;
        c->unitData.put(std::to_string(unit->id), unit);
    }
    auto skill = std::make_shared<hero::SkillVo>();
    skill->id = 1;
    skill->animation = 1020;  // the hurricane: an explosion on every target
    c->skillData.put("1", skill);
    for (int32_t id = 1; id <= 2 * LINES; ++id) {
        auto h = std::make_shared<hero::HeroTypeVo>();
        h->id = id;
        h->nickname = "Hero" + std::to_string(id);
        h->baseHeroLife = 100;
        h->baseInfantryLeadership = h->baseArcherLeadership = h->baseCavalryLeadership = 100;
        h->skill1 = 1;
        h->headResource = "hero" + std::to_string((id - 1) % 6 + 1);
        c->heroData.put(std::to_string(id), h);
    }
}

std::shared_ptr<model::hero::HeroVo> hero(int32_t id) {
    protocol::hero::HeroDetailMessage m;
    m.id = id;
    m.level = 5;
    m.unitID = 11 + id % 3;
    m.unitCount = 1000;
    auto h = std::make_shared<model::hero::HeroVo>();
    h->changeFromHeroDetailMessage(&m);
    return h;
}

std::shared_ptr<protocol::cardBattle::RoundMessage> round() {
    auto r = std::make_shared<protocol::cardBattle::RoundMessage>();
    r->attackerPlayedList = {0, 1, 2, 3, 4};
    r->defenserPlayedList = {0, 1, 2, 3, 4};
    for (bool attacker : {true, false}) {
        protocol::cardBattle::SkillResultMessage s;
        s.skillID = 1;
        s.isAttackerCaster = attacker;
        for (int32_t t = 0; t < LINES; ++t) {
            protocol::cardBattle::TargetMessage target;
            target.target = t;
            target.damage = 7;
            target.isAttacker = !attacker;
            s.targets.push_back(target);
        }
        r->skillResults.push_back(s);
    }
    for (int32_t i = 0; i < LINES; ++i) {
        protocol::cardBattle::FightResultMessage f;
        f.attackerIndex = f.defenserIndex = i;
        f.attackerDamage = 5;
        f.defenserDamage = 4;
        r->fightResults.push_back(f);
    }
    return r;
}

void BM_BattleCardsFiveLinesAndAnAreaSkill(benchmark::State& state) {
    rt::Application::resetForTests();  // headless, on a fake clock
    auto& app = rt::Application::instance();
    rt::log::setLevel(rt::log::Level::Off);
    app.storage().setAppRoot(std::string(VELMARCH_SOURCE_DIR) + "/assets");
    model::global::GameConst::deviceType = model::global::GameConst::IPHONE5_A1429;
    fillConfig();
    auto stage = rt::Stage::create(1136, 640);
    managers::HeartbeatManager::init(stage.get());
    managers::StageManager::init(stage);
    auto battle = std::make_shared<model::cardBattle::BattleVo>();
    battle->id = 1;
    battle->type = enums::BattleTypeEnum::ARENA;
    battle->isAttacker = true;
    battle->army = std::make_shared<model::army::ArmyVo>();
    model::cardBattle::BattleVo::Cards mine, theirs;
    for (int32_t i = 0; i < LINES; ++i) {
        mine.push_back(hero(i + 1));
        theirs.push_back(hero(i + 1 + LINES));
    }
    battle->setMyCards(mine);
    battle->setEnemyCards(theirs);
    managers::StageManager::playCardBattle(battle);
    auto win = managers::StageManager::cardBattleWin();
    for (int i = 0; i < 6; ++i) win->sceneEffectLayer()->addLeaf();
    rt::SoftwareRenderer renderer;
    // One round first, so that effect files and glyphs are loaded before the frames are timed.
    win->playRound(round());
    for (int i = 0; i < 600 && win->isPlayingFight(); ++i) {
        app.fakeClock()->advance(FRAME_MS);
        app.step();
        renderer.render(*stage);
    }
    using clock = std::chrono::steady_clock;
    double worstFight = 0, fightTotal = 0, idleTotal = 0;
    int fightFrames = 0, idleFrames = 0, idle = 0;
    for (auto _ : state) {
        if (!win->isPlayingFight() && ++idle > IDLE_FRAMES) {
            idle = 0;
            win->playRound(round());
        }
        const bool fighting = win->isPlayingFight();
        const auto t0 = clock::now();
        app.fakeClock()->advance(FRAME_MS);
        app.step();
        renderer.render(*stage);
        benchmark::DoNotOptimize(renderer.framebuffer().data());
        const double ms = std::chrono::duration<double, std::milli>(clock::now() - t0).count();
        if (fighting) {
            worstFight = std::max(worstFight, ms);
            fightTotal += ms;
            ++fightFrames;
        } else {
            idleTotal += ms;
            ++idleFrames;
        }
    }
    const double fightMean = fightFrames ? fightTotal / fightFrames : 0;
    const double idleMean = idleFrames ? idleTotal / idleFrames : 0;
    state.counters["worst_fight_frame_ms"] = worstFight;
    state.counters["mean_fight_frame_ms"] = fightMean;
    state.counters["mean_idle_frame_ms"] = idleMean;
    state.counters["fight_to_idle"] = idleMean > 0 ? fightMean / idleMean : 0;
    managers::StageManager::showUILayer();
}
BENCHMARK(BM_BattleCardsFiveLinesAndAnAreaSkill)->Unit(benchmark::kMillisecond)->Iterations(1500);

}  // namespace

BENCHMARK_MAIN();
