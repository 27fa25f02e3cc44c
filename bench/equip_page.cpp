// The hero book's equipment page with a full bag of 180 items: the nine pages rebuilt after a bag
// update (one slot refilled with another item, which rebuilds every page), and one frame of the
// page drawn by the software renderer. Goal: each well inside 33 ms (a frame at 30 fps).
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>

#include "managers/ConfigDataCache.h"
#include "model/hero/HeroDataCache.h"
#include "model/item/ItemDataCache.h"
#include "platform/Application.h"
#include "platform/Log.h"
#include "platform/display/Stage.h"
#include "platform/render/SoftwareRenderer.h"
#include "protocol/hero/HeroDetailMessage.h"
#include "protocol/item/EquipMessage.h"
#include "view/hero/HeroBook.h"
#include "view/item/EquipPage.h"

namespace {

// With more slots than kinds, item ids repeat through the bag: slots 0, 40, 80, 120 and 160 all
// hold id 1.
constexpr int SLOTS = 180;
constexpr int KINDS = 40;

// Puts made-up items, one hero and the bag straight into the caches, so no configuration files are
// parsed. The item and hero tables go in before the hero list and the bag that refer to them by
// id.
void fill() {
    using namespace model::config;
    auto* c = managers::ConfigDataCache::getInstance();
    for (int32_t id = 1; id <= KINDS; ++id) {
        auto e = std::make_shared<item::EquipTypeVo>();
        e->id = id;
        // The remainders spread the items over six types and five qualities: id 7 gets type 1 and
        // quality 2.
        e->type = id % 6;
        e->quality = id % 5;
        e->name = "Item" + std::to_string(id);
        e->icon = std::to_string(id);
        e->physicalAttack = id;
        c->equipData.put(std::to_string(id), e);
    }
    auto h = std::make_shared<hero::HeroTypeVo>();
    h->id = 1;
    h->nickname = "Hero1";
    h->basePhysicalAttack = 50;
    c->heroData.put("1", h);
    c->heroLevelupData.assign(60, 1000);
    protocol::hero::HeroDetailMessage m;
    m.id = 1;
    m.recruit = true;
    m.equipList.emplace();
    model::hero::HeroDataCache::getInstance()->updateHeroList({{0, m}});
    std::map<int32_t, protocol::item::EquipMessage> bag;
    for (int32_t slot = 0; slot < SLOTS; ++slot) {
        // Ids start at 1, hence the plus one: slot 45 holds id 6 at level 1.
        bag[slot].id = slot % KINDS + 1;
        bag[slot].level = slot % 4;
    }
    model::item::ItemDataCache::getInstance()->updateItemList(bag);
}

// Each benchmark run builds its own scene before the timed loop and tears it down after it, so
// neither is timed.
struct Scene {
    Scene() {
        rt::Application::resetForTests();
        rt::log::setLevel(rt::log::Level::Off);
        rt::Application::instance().setHeadless(true);
        rt::Application::instance().storage().setAppRoot(VELMARCH_ASSETS);
        // The caches are filled before the book is built, so its pages find the hero and the bag
        // in place.
        fill();
        stage = rt::Stage::create(1136, 640);
        book = std::make_shared<view::hero::HeroBook>();
        page = book->equipPage();
        // Only the page goes on the stage; the book that made it is held beside it and is not
        // drawn.
        stage->addChild(page);
    }
    ~Scene() {
        // The views are let go first, while the caches they were built on still hold their data;
        // then the caches are emptied for the next scene.
        stage->removeChild(page.get());
        page.reset();
        book.reset();
        model::item::ItemDataCache::resetForTests();
        model::hero::HeroDataCache::resetForTests();
        managers::ConfigDataCache::resetForTests();
    }
    std::shared_ptr<rt::Stage> stage;
    std::shared_ptr<view::hero::HeroBook> book;
    std::shared_ptr<view::item::EquipPage> page;
};

void BM_EquipPagesRebuiltAfterUpdate(benchmark::State& state) {
    Scene scene;
    int32_t n = 0;
    for (auto _ : state) {
        std::map<int32_t, protocol::item::EquipMessage> update;
        // Consecutive updates never carry the same id: slot 0 starts with id 1, the updates bring
        // 2, 3 and so on to 40, then 1 again.
        update[0].id = ++n % KINDS + 1;
        model::item::ItemDataCache::getInstance()->updateItemList(update);
        benchmark::DoNotOptimize(scene.page->pageIndex->text());
    }
}
BENCHMARK(BM_EquipPagesRebuiltAfterUpdate)->Unit(benchmark::kMillisecond);

void BM_EquipPageFrame(benchmark::State& state) {
    Scene scene;
    rt::SoftwareRenderer renderer;
    for (auto _ : state) {
        // Nothing steps the application or changes the page between iterations, so the time is
        // that of the render call alone.
        renderer.render(*scene.stage);
        benchmark::DoNotOptimize(renderer.framebuffer().data());
    }
}
BENCHMARK(BM_EquipPageFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
