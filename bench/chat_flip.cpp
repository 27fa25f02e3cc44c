// The chat window with 50 lines of a conversation while a new line swings in at the top. Frames
// drawn whole by the software renderer: the same rows flat, and with the top row halfway through
// its swing (measured in the same run; flip_ratio is the second over the first, goal at most
// 1.5). Then the window as the game runs it: a new line every 20 frames, each frame one step of
// the frame loop on a fake 33 ms clock and a render of what changed. Goal: every frame well inside
// 33 ms (a frame at 30 fps).
#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "enum/ChatChannelEnum.h"
#include "managers/HeartbeatManager.h"
#include "managers/LanguageManager.h"
#include "managers/StageManager.h"
#include "model/global/ServerTimeData.h"
#include "model/login/LoginDataCache.h"
#include "model/social/ChatDataCache.h"
#include "model/social/FriendDataCache.h"
#include "platform/Application.h"
#include "platform/Log.h"
#include "platform/display/Stage.h"
#include "platform/input/InputManager.h"
#include "platform/render/SoftwareRenderer.h"
#include "protocol/ReplyCommand.h"
#include "protocol/social/FriendMessage.h"
#include "view/social/ChatContentItem.h"
#include "view/social/ChatEffect.h"
#include "view/social/ChatWin.h"
#include "view/social/FriendItem.h"
#include "support/BenchScene.h"

namespace {

using benchsupport::FRAME_MS;
constexpr int32_t ME = 1001, PARTNER = 22;

void whisper(int n) {
    auto m = std::make_shared<protocol::social::ChatMessage>();
    m->channel = enums::ChatChannelEnum::WHISPER;
    m->senderID = PARTNER;
    m->targetID = ME;
    m->time = 100000 - n;
    m->content = "第" + std::to_string(n) + "句：明天一起出征，先打北边的矿。";
    model::social::ChatDataCache::getInstance()->receiveChatMessage(m);
}

void frame() {
    auto& app = rt::Application::instance();
    app.fakeClock()->advance(FRAME_MS);
    app.step();
}

struct Chat {
    std::shared_ptr<rt::Stage> stage;
    std::shared_ptr<view::social::ChatWin> win;
    int lines = 0;
    bool ok = false;
};

// The whisper tab with its partner selected and 50 lines, the 51st swung halfway in.
Chat& chat() {
    static Chat c = [] {
        Chat out;
        out.stage = benchsupport::headlessStage();
        if (!out.stage) return out;
        managers::StageManager::init(out.stage);
        model::global::ServerTimeData::updateServerTime(100000);
        model::login::LoginDataCache::getInstance()->roleID = ME;
        protocol::social::FriendMessage friends(protocol::ReplyCommand::CMD_S2C_REFESHATTRIB_FRIEND);
        protocol::social::FriendDetailMessage partner;
        partner.id = PARTNER;
        partner.name = "铁壁_3003";
        partner.isOnline = true;
        friends.friends.emplace_back(0, partner);
        model::social::FriendDataCache::getInstance()->updateFriendData(friends);
        for (; out.lines < 50; ++out.lines) whisper(out.lines);

        out.win = std::make_shared<view::social::ChatWin>();
        out.stage->addChild(out.win);
        out.win->selectTab(enums::ChatChannelEnum::WHISPER);
        const auto rows = out.win->rows();
        if (rows.empty()) return out;
        const rt::Rect b = rows[0]->getBounds(nullptr);
        rt::InputManager input(out.stage);
        input.pointerDown(0, b.x + b.width / 2, b.y + b.height / 2);
        input.pointerUp(0, b.x + b.width / 2, b.y + b.height / 2);
        if (out.win->selectedPlayerID() != PARTNER || out.win->lines().size() != 50) return out;
        whisper(out.lines++);
        for (int i = 0; i < 10; ++i) frame();  // the list is back at its top; 0.3 s flip begins
        for (int i = 0; i < 4; ++i) frame();   // halfway
        out.ok = out.win->lines().size() == 50 && out.win->lines()[0]->rotationX() < -10;
        return out;
    }();
    return c;
}

double flatMs = 0;

double renderWhole(benchmark::State& state, Chat& c) {
    rt::SoftwareRenderer r;
    r.setFullRedraw(true);
    double total = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        r.render(*c.stage);
        benchmark::DoNotOptimize(r.framebuffer().data());
        total += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    }
    return total / static_cast<double>(state.iterations());
}

void BM_ChatWindowFrameFlat(benchmark::State& state) {
    Chat& c = chat();
    if (!c.ok) return state.SkipWithError("the chat window could not be built");
    const auto top = c.win->lines()[0];
    const double angle = top->rotationX();
    top->setRotationX(0);
    flatMs = renderWhole(state, c);
    top->setRotationX(angle);
}

void BM_ChatWindowFrameFlipping(benchmark::State& state) {
    Chat& c = chat();
    if (!c.ok) return state.SkipWithError("the chat window could not be built");
    state.counters["angle"] = c.win->lines()[0]->rotationX();
    const double ms = renderWhole(state, c);
    if (flatMs > 0) state.counters["flip_ratio"] = ms / flatMs;
}

void BM_ChatWindowLinesSwingingIn(benchmark::State& state) {
    Chat& c = chat();
    if (!c.ok) return state.SkipWithError("the chat window could not be built");
    rt::SoftwareRenderer r;
    r.render(*c.stage);
    int n = 0;
    double worst = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        if (++n % 20 == 0) whisper(c.lines++);
        frame();
        r.render(*c.stage);
        benchmark::DoNotOptimize(r.framebuffer().data());
        worst = std::max(worst, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    state.counters["worst_ms"] = worst;
    state.counters["rows"] = static_cast<double>(c.win->lines().size());
}

}  // namespace

BENCHMARK(BM_ChatWindowFrameFlat)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChatWindowFrameFlipping)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChatWindowLinesSwingingIn)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
