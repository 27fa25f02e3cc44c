#pragma once
// The set-up the game benchmarks share: a headless runtime on a fake clock with the packaged assets
// and the language pack, a 1136 x 640 stage, the configuration tables, and the first city as the
// game server reports it.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/Stage.h"
#include "protocol/city/BuildingMessage.h"

namespace benchsupport {

constexpr int W = 1136, H = 640, FRAME_MS = 33;

std::vector<uint8_t> readFile(const std::string& path);
// The runtime reset (headless, fake clock, no log), the packaged assets and the language pack, a
// stage with the frame calls on it; null when the language pack does not load.
std::shared_ptr<rt::Stage> headlessStage();
// The configuration tables loaded over the frames they take; false when 200 frames are not enough.
bool loadConfig();
// A building's record as the game server sends it, built on its land, 3600 s left at time 100000.
std::shared_ptr<protocol::city::BuildingMessage> buildingRecord(int32_t position, int32_t id, int32_t status, int32_t level);
// The role past the tutorial with five builders, the town hall, wall, port and every plot
// upgrading, the boat's three mineral icons, and the city's UI layer shown.
void showUpgradingCity();

}  // namespace benchsupport
