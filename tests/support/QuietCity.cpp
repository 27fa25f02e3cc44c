/*
 * Stops what moves by itself in a city map, so that pictures of it don't depend on the frame
 * count.
 */
#include "support/QuietCity.h"

#include <vector>

#include "effect/BlinkEffect.h"
#include "managers/HeartbeatManager.h"
#include "view/city/CityMap.h"
#include "view/city/Snow.h"

namespace testsupport {

void quietCity(view::city::CityMap& map) {
    managers::HeartbeatManager::removeFrameCall(rt::CallbackKey{&map, "CityMap.addSnow"});
    for (const auto& flake : map.randomSnow()) flake->setVisible(false);
    // Gathered first, so EFFECT_LIST isn't being walked while blinks are stopped.
    std::vector<rt::DisplayObjectPtr> pulsing;
    for (const auto& [key, entry] : effect::BlinkEffect::EFFECT_LIST)
        if (auto obj = entry.obj.lock()) pulsing.push_back(obj);
    for (const auto& obj : pulsing) effect::BlinkEffect::stopBlink(obj);
}

}  // namespace testsupport
