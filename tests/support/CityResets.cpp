// Test-only resets of the city: its controller, its cache, the world map's requests, the
// building panels registered and the scene's random numbers (so snow falls alike in every test).
#include "controller/CityController.h"
#include "controller/WorldMapController.h"
#include "enum/BuildingEnum.h"
#include "model/city/CityDataCache.h"
#include "support/ResetRegistry.h"
#include "view/city/CityMap.h"

static testsupport::ResetRegistrar cityResets([] {
    controller::CityController::resetForTests();
    controller::WorldMapController::resetForTests();
    model::city::CityDataCache::resetForTests();
    enums::BuildingEnum::resetForTests();
    view::city::CityMap::seedRandom(20151);
});
