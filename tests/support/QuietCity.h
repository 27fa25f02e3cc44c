#pragma once
// For pictures of the city taken through the real start-up chain: how many frames a login takes
// depends on the machine, so whatever moves on its own is stopped before the picture — the snow
// (no new flakes, the present ones hidden) and the brightness pulses of buildings under upgrade
// (back to their neutral colour).
namespace view::city {
class CityMap;
}

namespace testsupport {

void quietCity(view::city::CityMap& map);

}  // namespace testsupport
