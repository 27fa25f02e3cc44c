/*
 * Sets up a card battle between two made-up armies and plays it a frame at a time for benchmarks.
 * The constructor fills the configuration first, because heroes, units and the skill are referred
 * to by id, then builds the stage and both sides, opens the battle window and starts one round.
 * Warm-up frames go through the same frame() as later ones, with the same stage and renderer, so
 * what they load or draw carries over.
 */
#include "support/BattleBench.h"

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
#include "protocol/hero/HeroDetailMessage.h"
#include "view/cardBattle/SceneEffectLayer.h"

namespace bench {

namespace {

constexpr int LINES = BattleBench::LINES;

// unitCodes is indexed by unit type less one: type 1 is unit 11 and takes unitCodes[0], type 3 is
// unit 13 and takes unitCodes[2].
void fillConfig(const std::array<int32_t, 3>& unitCodes, int32_t skillCode) {
    using namespace model::config;
    auto* c = managers::ConfigDataCache::getInstance();
    for (int32_t type = 1; type <= 3; ++type) {
        auto unit = std::make_shared<unit::UnitTypeVo>();
        unit->id = 10 + type;
        unit->type = type;
        unit->life = 10;
        unit->attack = 3;
        unit->animation = unitCodes[static_cast<size_t>(type - 1)];
        c->unitData.put(std::to_string(unit->id), unit);
    }
    auto skill = std::make_shared<hero::SkillVo>();
    skill->id = 1;
    skill->animation = skillCode;
    c->skillData.put("1", skill);
    // Ids 1 to LINES are the player's side and the next LINES the enemy's, as the constructor
    // hands them out.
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
    // Spreads the heroes over the three units fillConfig made: id 3 gets 11, id 4 gets 12 and id 5
    // gets 13.
    m.unitID = 11 + id % 3;
    m.unitCount = 1000;
    auto h = std::make_shared<model::hero::HeroVo>();
    h->changeFromHeroDetailMessage(&m);
    return h;
}

}  // namespace

std::shared_ptr<protocol::cardBattle::RoundMessage> BattleBench::round() {
    auto r = std::make_shared<protocol::cardBattle::RoundMessage>();
    // These lists are spelled out, while the targets and fights below follow LINES, so changing
    // LINES means editing them too.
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
            // A skill hits the side opposite its caster, so between them the two results cover
            // each line of both sides.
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

BattleBench::BattleBench(const std::array<int32_t, 3>& unitCodes, int32_t skillCode, int warmupFrames) {
    rt::Application::resetForTests();  // headless, on a fake clock
    rt::log::setLevel(rt::log::Level::Off);
    rt::Application::instance().storage().setAppRoot(std::string(VELMARCH_SOURCE_DIR) + "/assets");
    model::global::GameConst::deviceType = model::global::GameConst::IPHONE5_A1429;
    fillConfig(unitCodes, skillCode);
    stage = rt::Stage::create(1136, 640);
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
    win = managers::StageManager::cardBattleWin();
    for (int i = 0; i < 6; ++i) win->sceneEffectLayer()->addLeaf();
    // One round first, so that effect files and glyphs are loaded before the frames are timed.
    win->playRound(round());
    // Stops early once the round is over; with a small warmupFrames the round can still be playing
    // when the constructor returns, and 0 runs no frame.
    for (int i = 0; i < warmupFrames && win->isPlayingFight(); ++i) {
        frame();
    }
}

BattleBench::~BattleBench() { managers::StageManager::showUILayer(); }

void BattleBench::frame() {
    auto& app = rt::Application::instance();
    // The clock moves before the step, or the step would see no time pass; drawing comes last so
    // that it shows the step's result.
    app.fakeClock()->advance(FRAME_MS);
    app.step();
    renderer.render(*stage);
}

}  // namespace bench
