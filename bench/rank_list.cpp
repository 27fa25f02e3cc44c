// The arena rank pop-up over a ranking of 10 000 players, scrolled from the first row to the last,
// one row (70 px) a frame: each frame moves the list, answers the window's page requests from a
// made-up server at once, and draws the whole stage with the software renderer. Reports the frame
// cost and the requests a row scrolled. Goal: well inside 33 ms a frame; at most one request a row.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "controller/RankController.h"
#include "enum/RankTypeEnum.h"
#include "managers/SocketManager.h"
#include "model/rank/RankDataCache.h"
#include "platform/Application.h"
#include "platform/Log.h"
#include "platform/display/Stage.h"
#include "platform/net/FakeSocket.h"
#include "platform/render/SoftwareRenderer.h"
#include "protocol/rank/RankListDetailMessage.h"
#include "view/arena/ArenaRankWin.h"
#include "view/utils/VScrollPane.h"

namespace {

constexpr int RANKS = 10000;
constexpr int ROW = view::arena::ArenaRankWin::ROW_SPACE;

using protocol::rank::RankListDetailMessage;

// Answers every page request written since the last call with its rows; returns the requests.
int answer(rt::net::FakeSocket& fake) {
    const std::vector<uint8_t> written = fake.takeWritten();
    int requests = 0;
    for (size_t at = 0; at + 8 <= written.size(); at += 8) {
        ++requests;
        RankListDetailMessage page(protocol::ReplyCommand::CMD_S2C_TOPLIS);
        page.rankType = written[at + 4];
        const int count = written[at + 5];
        page.startIndex = written[at + 6] | (written[at + 7] << 8);
        page.totalCount = RANKS;
        for (int i = 0; i < count; ++i) {
            protocol::rank::RankMessage row;
            row.rank = page.startIndex + i + 1;
            row.playerID = 100000 + page.startIndex + i;
            row.playerName = "Gladiator_" + std::to_string(row.playerID);
            row.keyValue = RANKS - page.startIndex - i;
            row.updownValue = (page.startIndex + i) % 3 - 1;
            page.rankList.push_back(row);
        }
        model::rank::RankDataCache::getInstance()->updateRank(page);
    }
    return requests;
}

void BM_RankListScrolledEndToEnd(benchmark::State& state) {
    rt::Application::resetForTests();
    rt::log::setLevel(rt::log::Level::Off);
    rt::Application::instance().setHeadless(true);
    rt::Application::instance().storage().setAppRoot(VELMARCH_ASSETS);
    managers::SocketManager::resetForTests();
    controller::RankController::resetForTests();
    model::rank::RankDataCache::resetForTests();
    managers::SocketManager::setSocketFactory([] { return std::make_unique<rt::net::FakeSocket>(); });
    auto& sm = *managers::SocketManager::getInstance();
    controller::RankController::getInstance();
    sm.isLogin = false;
    sm.connect(std::string("127.0.0.1"), 1);
    auto& fake = static_cast<rt::net::FakeSocket&>(sm.socket());
    fake.acceptConnect();

    RankListDetailMessage summary(protocol::ReplyCommand::CMD_S2C_TOPLIS_INFO);
    summary.rankType = enums::RankTypeEnum::ARENA;
    summary.totalCount = RANKS;
    summary.myRank = RANKS / 2;
    model::rank::RankDataCache::getInstance()->updateAllRank({summary});

    auto stage = rt::Stage::create(1136, 640);
    auto win = std::make_shared<view::arena::ArenaRankWin>();
    stage->addChild(win);
    answer(fake);
    rt::SoftwareRenderer renderer;
    renderer.render(*stage);
    auto& pane = *win->scrollPane();
    const double last = pane.maxDragPosition();
    double position = 0;
    int64_t requests = 0, rows = 0;
    for (auto _ : state) {
        position += ROW;
        if (position > last) position = 0;  // back to the top: the next pass is all cached
        pane.setPosition(position);
        requests += answer(fake);
        ++rows;
        renderer.render(*stage);
        benchmark::DoNotOptimize(renderer.framebuffer().data());
    }
    if (model::rank::RankDataCache::getInstance()->getRankDataByType(enums::RankTypeEnum::ARENA)->rankList.size() != RANKS)
        state.SkipWithError("the list lost its places");
    state.counters["requests_per_row"] = rows ? static_cast<double>(requests) / static_cast<double>(rows) : 0;
    state.counters["rows_drawn"] = static_cast<double>(pane.rows().size());
    stage->removeChild(win.get());
    win.reset();
    controller::RankController::resetForTests();
    model::rank::RankDataCache::resetForTests();
    managers::SocketManager::resetForTests();
}
// One pass end to end: (10 000 x 70 - 323) / 70 frames.
BENCHMARK(BM_RankListScrolledEndToEnd)->Unit(benchmark::kMillisecond)->Iterations((RANKS * ROW - 323) / ROW);

}  // namespace

BENCHMARK_MAIN();
