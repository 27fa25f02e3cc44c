#pragma once
// The battle window, headless on a fake clock, playing an arena battle of five lines on each side
// with the leaves of grass land drifting; the benchmarks of battle frames step it one frame at a
// time and draw it with the software renderer.
#include <array>
#include <cstdint>
#include <memory>

#include "platform/display/Stage.h"
#include "platform/render/SoftwareRenderer.h"
#include "protocol/cardBattle/RoundMessage.h"
#include "view/cardBattle/CardBattleWin.h"

namespace bench {

class BattleBench {
public:
    static constexpr int FRAME_MS = 33;
    static constexpr int LINES = 5;

    // Configuration rows whose infantry, cavalry and archer units attack with `unitCodes` and
    // whose one skill has `skillCode`, then the battle on the stage and one round played through
    // (at most `warmupFrames`), so that effect files and glyphs are loaded before timing starts.
    BattleBench(const std::array<int32_t, 3>& unitCodes, int32_t skillCode, int warmupFrames);
    ~BattleBench();

    // Each side casts the skill on all five enemies, then the five lines fight at once.
    static std::shared_ptr<protocol::cardBattle::RoundMessage> round();
    // One 33 ms frame stepped and drawn.
    void frame();

    std::shared_ptr<rt::Stage> stage;
    std::shared_ptr<view::cardBattle::CardBattleWin> win;
    rt::SoftwareRenderer renderer;
};

}  // namespace bench
