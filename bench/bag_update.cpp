// A full bag of 180 items arriving as bag replies through the connection: refilled in place (a
// sorted bag: every slot now holds another item), then emptied and filled again, while two
// listeners follow the bag's events. Goal: well under a millisecond a reply, so that a bag update
// leaves the frame to the pages that redraw it.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "controller/ItemController.h"
#include "managers/ConfigDataCache.h"
#include "managers/SocketManager.h"
#include "model/item/ItemDataCache.h"
#include "model/item/ItemEvent.h"
#include "model/login/LoginDataCache.h"
#include "platform/Application.h"
#include "platform/Log.h"
#include "platform/net/FakeSocket.h"

namespace {

// Writes reply packets byte by byte and feeds them to a fake socket, so a timed step covers the
// way from received bytes to the listeners on the item cache. Bench prepares the config, the
// singletons and the connection; each benchmark then makes its own Bench and its packets before
// timing starts. The listeners add to counters in Bench, which keep the work observable and show
// at the end whether any reply took effect. The singletons outlive a benchmark, so Bench resets
// them before and after use.
constexpr int SLOTS = 180;
constexpr int KINDS = 40;

void fillConfig() {
    auto* c = managers::ConfigDataCache::getInstance();
    for (int32_t id = 1; id <= KINDS; ++id) {
        auto e = std::make_shared<model::config::item::EquipTypeVo>();
        e->id = id;
        e->type = id % 4;
        e->quality = id % 5;
        e->name = "Equip" + std::to_string(id);
        e->physicalAttack = 12 + id;
        e->heroLife = 30;
        // Keys are the decimal text of the id, "1" to "40", the same range of ids that bagPacket
        // writes into the slots.
        c->equipData.put(std::to_string(id), e);
    }
    auto stone = std::make_shared<model::config::item::EquipTypeVo>();
    stone->id = 501;
    stone->type = 4;
    stone->heroLife = 5;
    c->equipData.put("501", stone);
}

void put32(std::vector<uint8_t>& b, uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

// A bag reply naming all 180 slots; `shift` chooses which item each slot holds, `empty` empties them.
std::vector<uint8_t> bagPacket(int shift, bool empty = false) {
    // The slot count and each slot number take one byte, so SLOTS can't exceed 255 in this layout.
    std::vector<uint8_t> b{static_cast<uint8_t>(SLOTS)};
    for (int slot = 0; slot < SLOTS; ++slot) {
        b.push_back(static_cast<uint8_t>(slot));
        b.push_back(1);
        b.push_back(1);
        put32(b, static_cast<uint32_t>(slot + 1));
        // Slot 0 holds item 1 with shift 0 and item 8 with shift 7; slot 39 wraps round from item
        // 40 to item 7. A shift that is a multiple of KINDS would change nothing. Id 0 marks an
        // empty slot, while the other fields stay filled in.
        put32(b, empty ? 0 : static_cast<uint32_t>((slot + shift) % KINDS + 1));
        put32(b, 3);
        put32(b, 501);
        put32(b, 1);
        put32(b, 0);
    }
    // The length includes the 4 header bytes. A slot takes 27 bytes, so the body is 1 + 180 * 27 =
    // 4861 and the size 4865, sent low byte first as 1, 19.
    const size_t size = 4 + b.size();
    std::vector<uint8_t> packet;
    packet.reserve(size);
    for (uint8_t h : {uint8_t{17}, uint8_t{0}, static_cast<uint8_t>(size), static_cast<uint8_t>(size >> 8)})
        packet.push_back(h);
    for (uint8_t v : b) packet.push_back(v);
    return packet;
}

// The listeners capture this, so a Bench must stay at its address for as long as they are
// registered.
struct Bench {
    int64_t events = 0, attack = 0;
    rt::net::FakeSocket* fake = nullptr;

    Bench() {
        rt::Application::resetForTests();
        rt::log::setLevel(rt::log::Level::Off);
        managers::ConfigDataCache::resetForTests();
        managers::SocketManager::resetForTests();
        controller::ItemController::resetForTests();
        model::item::ItemDataCache::resetForTests();
        fillConfig();
        model::login::LoginDataCache::getInstance()->roleID = 1;
        // The factory has to be in place before connect, since the cast to FakeSocket below relies
        // on it.
        managers::SocketManager::setSocketFactory([] { return std::make_unique<rt::net::FakeSocket>(); });
        auto& sm = *managers::SocketManager::getInstance();
        controller::ItemController::getInstance();
        auto& cache = *model::item::ItemDataCache::getInstance();
        using model::item::ItemEvent;
        for (const char* type : {ItemEvent::ITEM_ADDED, ItemEvent::ITEM_UPDATE, ItemEvent::ITEM_REMOVED})
            cache.addEventListener(type, this, type, [this](rt::Event& e) {
                ++events;
                // The cast relies on these three event types being dispatched as ItemEvent with an
                // item set, for removals too.
                attack += static_cast<ItemEvent&>(e).item->physicalAttackAdd();
            });
        cache.addEventListener(ItemEvent::BAG_LIST_CHANGE, this, "list",
                               [this, &cache](rt::Event&) { events += static_cast<int64_t>(cache.allEquips().size()); });
        sm.isLogin = false;
        sm.connect(std::string("127.0.0.1"), 1);
        // A borrowed pointer, usable only until the socket manager is reset in the destructor.
        fake = &static_cast<rt::net::FakeSocket&>(sm.socket());
        fake->acceptConnect();
    }
    ~Bench() {
        controller::ItemController::resetForTests();
        managers::SocketManager::resetForTests();
        model::item::ItemDataCache::resetForTests();
    }
};

void BM_RefillFullBag(benchmark::State& state) {
    Bench bench;
    const std::vector<uint8_t> packets[] = {bagPacket(0), bagPacket(7)};
    // Fills the bag once outside the timing, so the first timed reply already meets a full bag.
    // From there ++turn starts with packets[1], and no reply repeats the one before it.
    bench.fake->receive(packets[0]);
    size_t turn = 0;
    for (auto _ : state) {
        bench.fake->receive(packets[++turn % 2]);
        benchmark::DoNotOptimize(bench.attack);
    }
    if (bench.events == 0) state.SkipWithError("the bag was not applied");
    state.SetItemsProcessed(state.iterations() * SLOTS);
}
BENCHMARK(BM_RefillFullBag)->Unit(benchmark::kMicrosecond);

void BM_EmptyAndFillFullBag(benchmark::State& state) {
    Bench bench;
    const std::vector<uint8_t> packets[] = {bagPacket(0), bagPacket(0, true)};
    size_t turn = 0;
    for (auto _ : state) {
        // Starts on an empty bag: even turns fill it, odd turns empty it. The reported time is
        // therefore the mean of the two kinds of reply.
        bench.fake->receive(packets[turn++ % 2]);
        benchmark::DoNotOptimize(bench.events);
    }
    if (bench.events == 0) state.SkipWithError("the bag was not applied");
    state.SetItemsProcessed(state.iterations() * SLOTS);
}
BENCHMARK(BM_EmptyAndFillFullBag)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
