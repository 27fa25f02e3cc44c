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

namespace {

constexpr int W = 1136, H = 640, FRAME_MS = 33;

std::vector<uint8_t> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

struct Scene {
    std::shared_ptr<rt::Stage> stage;
    bool ok = false;
};

Scene& scene() {
    static Scene s = [] {
        Scene out;
        rt::Application::resetForTests();  // headless, on a fake clock
        auto& app = rt::Application::instance();
        rt::log::setLevel(rt::log::Level::Off);
        const std::string assets = std::string(VELMARCH_SOURCE_DIR) + "/assets";
        app.storage().setAppRoot(assets);
        if (!managers::LanguageManager::handlePack(readFile(assets + "/language/zh_CN.zip"))) return out;
        out.stage = rt::Stage::create(W, H);
        managers::HeartbeatManager::init(out.stage.get());
        auto* config = managers::ConfigDataCache::getInstance();
        bool complete = false;
        config->addEventListener(events::ConfigEvent::COMPLETE, &out, "done", [&](rt::Event&) { complete = true; });
        config->init();
        for (int i = 0; i < 200 && !complete; ++i) {
            app.fakeClock()->advance(FRAME_MS);
            app.step();
        }
        if (!complete) return out;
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
