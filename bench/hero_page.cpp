// The hero book's hero page with 60 recruited heroes, drawn by the software renderer while the
// hero list is dragged: one pointer move and one full frame per iteration. Goal: well inside 33 ms
// a frame.
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>

#include "managers/ConfigDataCache.h"
#include "managers/LanguageManager.h"
#include "model/hero/HeroDataCache.h"
#include "platform/Application.h"
#include "platform/Log.h"
#include "platform/display/Stage.h"
#include "platform/input/InputManager.h"
#include "platform/render/SoftwareRenderer.h"
#include "protocol/hero/HeroDetailMessage.h"
#include "view/hero/HeroBook.h"
#include "view/hero/HeroPage.h"

namespace {

constexpr int HEROES = 60;

void fill() {
    using namespace model::config;
    auto* c = managers::ConfigDataCache::getInstance();
    auto skill = std::make_shared<hero::SkillVo>();
    skill->id = 1;
    skill->name = "Volley";
    skill->description = "Deals {physicalDamage} damage.";
    c->skillData.put("1", skill);
    // Sixty entries cover the levels used below: id % 30 gives 0 to 29.
    c->heroLevelupData.assign(60, 1000);
    std::map<int32_t, protocol::hero::HeroDetailMessage> slots;
    for (int32_t id = 1; id <= HEROES; ++id) {
        auto h = std::make_shared<hero::HeroTypeVo>();
        h->id = id;
        h->nickname = "Hero" + std::to_string(id);
        h->basePhysicalAttack = 50;
        h->baseHeroLife = 100;
        h->baseInfantryLeadership = 100;
        h->skill1 = 1;
        // Six portrait names are shared in turn, so hero 7 uses hero1 again.
        h->headResource = "hero" + std::to_string((id - 1) % 6 + 1);
        c->heroData.put(std::to_string(id), h);
        protocol::hero::HeroDetailMessage m;
        m.id = id;
        m.level = id % 30;
        m.recruit = true;
        // Every third hero has status 1, 20 of the 60, which mixes two kinds of entry in the list.
        m.status = id % 3 == 0 ? 1 : 0;
        m.equipList.emplace();
        slots[id - 1] = m;
    }
    model::hero::HeroDataCache::getInstance()->updateHeroList(slots);
}

// The hero cache is filled before the book is built, and the stage is drawn once before the loop,
// so work done only on the first drawing stays out of the timed frames.
void BM_HeroPageListDrag(benchmark::State& state) {
    rt::Application::resetForTests();
    rt::log::setLevel(rt::log::Level::Off);
    rt::Application::instance().setHeadless(true);
    rt::Application::instance().storage().setAppRoot(VELMARCH_ASSETS);
    fill();
    auto stage = rt::Stage::create(1136, 640);
    rt::InputManager input(stage);
    auto book = std::make_shared<view::hero::HeroBook>();
    stage->addChild(book);
    if (book->heroPage()->items().size() != HEROES) state.SkipWithError("the list was not filled");
    rt::SoftwareRenderer renderer;
    renderer.render(*stage);
    // Press on the list and move it up and down by 12 pixels a frame.
    const rt::Point at = book->heroPage()->heroList->localToGlobal({150, 200});
    // Pointer 0 stays down until after the loop, so all the iterations form a single drag.
    input.pointerDown(0, at.x, at.y);
    double y = at.y;
    int direction = -1;
    for (auto _ : state) {
        y += 12 * direction;
        // Turns after the step that passes the limit: 16 moves from the start reach -192 and the
        // direction flips, and the next move gives -180, which is inside the limit again, so it
        // can't flip twice. Later sweeps take 32 moves each way between -192 and +192.
        if (y < at.y - 180 || y > at.y + 180) direction = -direction;
        input.pointerMove(0, at.x, y);
        renderer.render(*stage);
        benchmark::DoNotOptimize(renderer.framebuffer().data());
    }
    input.pointerUp(0, at.x, y);
    // The book leaves the stage and this reference to it is dropped before the caches it was
    // filled from are reset.
    stage->removeChild(book.get());
    book.reset();
    model::hero::HeroDataCache::resetForTests();
    managers::ConfigDataCache::resetForTests();
}
BENCHMARK(BM_HeroPageListDrag)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
