#pragma once
// A role of the sample world, as the game server holds it for the run.
#include <array>
#include <cstdint>
#include <string>

namespace localserver::world {

struct Role {
    int64_t id = 0;
    // With its "_" suffix, as the client receives it.
    std::string name;
    // King record.
    int64_t portrait = 1, sex = 1, kingLevel = 1, stars = 0, maxStar = 0, experience = 0, rank = 0;
    int64_t mapX = 0, mapY = 0, protectTime = 0, usedGround = 0, availableGround = 0;
    // The server second of the last relocation of the city (0: never).
    int64_t lastRelocateTime = 0;
    // Resources with rates and caps.
    int64_t diamond = 0, food = 0, stone = 0, gold = 0;
    int64_t foodRate = 0, stoneRate = 0, goldRate = 0;
    int64_t maxFood = 0, maxStone = 0, maxGold = 0;
    int64_t population = 0, maxPopulation = 0, friends = 0, heroes = 0, bag = 0;
    std::array<int64_t, 9> missions{};
    // Other data.
    int64_t guideStep = 0, workers = 1, busyWorkers = 0, arenaScore = 0, unreadReports = 0;
    int64_t vipExp = 0, potionsToday = 0, physicalPower = 0, vipGiftCanGet = 0;
    // Gem smelting value in percent, and the server second at which strengthening cools down.
    int64_t stonePercent = 0, lastStrengthTime = 0;
    bool hasModifyAccount = false;
};

}  // namespace localserver::world
