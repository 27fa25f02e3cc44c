#pragma once
// The player's own state. So far a stand-in holding the fields the city reads, with plain setters;
// the role replies that fill it come with the player-state screens.
#include <array>
#include <cstdint>
#include <optional>

#include "platform/Event.h"
#include "utils/Singleton.h"

namespace model::role {

class RoleDataCache : public utils::Singleton<RoleDataCache>, public rt::EventDispatcher {
    friend class utils::Singleton<RoleDataCache>;

public:
    // Diamonds of the second to the fifth builder.
    static constexpr std::array<int32_t, 4> WORKER_PRICE{50, 100, 500, 1000};

    int32_t food() const { return food_; }
    int32_t maxFood() const { return maxFood_; }
    int32_t stone() const { return stone_; }
    int32_t maxStone() const { return maxStone_; }
    int32_t goldCoins() const { return goldCoins_; }
    int32_t maxGoldCoins() const { return maxGoldCoins_; }
    int32_t diamond() const { return diamond_; }
    int32_t level() const { return level_; }
    // Build speed in percent (100 = normal); 0 until the first king record.
    int32_t buildSpeed() const { return buildSpeed_; }
    // The tutorial step saved on the server.
    int32_t guideStep() const { return guideStep_; }
    int32_t numBusyWorkers() const { return numBusyWorkers_; }
    int32_t numWorkers() const { return numWorkers_; }
    // The diamonds of the next builder; none outside one to four builders owned.
    std::optional<int32_t> nextWorkerPrice() const {
        if (numWorkers_ < 1 || numWorkers_ > static_cast<int32_t>(WORKER_PRICE.size())) return std::nullopt;
        return WORKER_PRICE[static_cast<size_t>(numWorkers_ - 1)];
    }

    void setFood(int32_t v) { food_ = v; }
    void setMaxFood(int32_t v) { maxFood_ = v; }
    void setStone(int32_t v) { stone_ = v; }
    void setMaxStone(int32_t v) { maxStone_ = v; }
    void setGoldCoins(int32_t v) { goldCoins_ = v; }
    void setMaxGoldCoins(int32_t v) { maxGoldCoins_ = v; }
    void setDiamond(int32_t v) { diamond_ = v; }
    void setLevel(int32_t v) { level_ = v; }
    void setBuildSpeed(int32_t v) { buildSpeed_ = v; }
    void setGuideStep(int32_t v) { guideStep_ = v; }
    void setNumBusyWorkers(int32_t v) { numBusyWorkers_ = v; }
    void setNumWorkers(int32_t v) { numWorkers_ = v; }

private:
    RoleDataCache() = default;
    int32_t food_ = 0;
    int32_t maxFood_ = 0;
    int32_t stone_ = 0;
    int32_t maxStone_ = 0;
    int32_t goldCoins_ = 0;
    int32_t maxGoldCoins_ = 0;
    int32_t diamond_ = 0;
    int32_t level_ = 0;
    int32_t buildSpeed_ = 0;
    int32_t guideStep_ = 0;
    int32_t numBusyWorkers_ = 0;
    int32_t numWorkers_ = 0;
};

}  // namespace model::role
