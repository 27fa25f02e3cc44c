// The shop window's first opening at 1136 x 640: the window built (real-money rows of the build's
// channel) and put on the stage (12 VIP cards made, the hot tab's goods rows, the resource and
// VIP digits), then the same followed by a software render of the stage. Goal: within one frame
// at 30 fps (33 ms).
#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "events/ConfigEvent.h"
#include "managers/ConfigDataCache.h"
#include "managers/HeartbeatManager.h"
#include "managers/LanguageManager.h"
#include "managers/StageManager.h"
#include "model/global/GameConst.h"
#include "model/role/RoleDataCache.h"
#include "platform/Application.h"
#include "platform/ByteArray.h"
#include "platform/Log.h"
#include "platform/display/Stage.h"
#include "platform/render/SoftwareRenderer.h"
#include "protocol/ReplyCommand.h"
#include "protocol/role/RoleMessage.h"
#include "view/shop/ShopWin.h"
#include "support/BenchScene.h"

namespace {

struct Scene {
    std::shared_ptr<rt::Stage> stage;
    bool ok = false;
};

Scene& scene() {
    static Scene s = [] {
        Scene out;
        out.stage = benchsupport::headlessStage();
        if (!out.stage || !benchsupport::loadConfig()) return out;
        managers::StageManager::init(out.stage);
        // Resources of five and six digits, as a resource refresh sends them.
        rt::ByteArray body;
        body.writeUnsignedInt(0x0F);
        for (uint32_t v : {12345u, 234567u, 34567u, 456789u}) body.writeUnsignedInt(v);
        body.setPosition(0);
        protocol::role::RoleMessage res(protocol::ReplyCommand::CMD_S2C_REFESHATTRIB_BASEINFO);
        res.read(body);
        model::role::RoleDataCache::getInstance()->updateResource(res);
        out.ok = true;
        return out;
    }();
    return s;
}

void BM_ShopFirstOpening(benchmark::State& state) {
    Scene& s = scene();
    if (!s.ok) {
        state.SkipWithError("the configuration could not be loaded");
        return;
    }
    for (auto _ : state) {
        auto win = std::make_shared<view::shop::ShopWin>();
        s.stage->addChild(win);
        benchmark::DoNotOptimize(win->cardList().size());
        s.stage->removeChild(win.get());
    }
}
BENCHMARK(BM_ShopFirstOpening)->Unit(benchmark::kMillisecond);

void BM_ShopFirstOpeningAndRender(benchmark::State& state) {
    Scene& s = scene();
    if (!s.ok) {
        state.SkipWithError("the configuration could not be loaded");
        return;
    }
    rt::SoftwareRenderer r;
    for (auto _ : state) {
        auto win = std::make_shared<view::shop::ShopWin>();
        s.stage->addChild(win);
        r.render(*s.stage);
        benchmark::DoNotOptimize(r.framebuffer().data());
        s.stage->removeChild(win.get());
    }
}
BENCHMARK(BM_ShopFirstOpeningAndRender)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
