#pragma once
// Sparks of a collected resource: each bursts out of the start point on a random arc, then flies
// in a curve to the target while it fades, and is gone. Fire and forget.
#include <memory>
#include <string>

#include "platform/display/DisplayObjectContainer.h"

namespace effect {

class CollectResourceEffect {
public:
    static constexpr const char* COLLECT_GOLD_EFFECT = "app:/effect/collectGold.eff";
    static constexpr const char* COLLECT_FOOD_EFFECT = "app:/effect/collectFood.eff";
    static constexpr const char* COLLECT_STONE_EFFECT = "app:/effect/collectStone.eff";
    static constexpr const char* COLLECT_DIAMOND_EFFECT = "app:/effect/collectDiamond.eff";
    static constexpr double SPARK_FRAME_RATE = 10;
    static constexpr double SPARK_SCALE = 1.5;

    // Any other effect file, or a count below 1, shows nothing.
    static void startEffect(const std::string& effectFile, const std::shared_ptr<rt::DisplayObjectContainer>& container,
                            double startX, double startY, double targetX, double targetY, int count);

    // Half of a value as the sparks' arcs use it: cut to a 32-bit integer, then halved towards
    // minus infinity (-75.6 gives -38).
    static int32_t half(double v);
};

}  // namespace effect
