// Test-only resets of the city: its controller, its cache, the world map's requests and the
// building panels registered.
#include "controller/CityController.h"
#include "controller/WorldMapController.h"
#include "enum/BuildingEnum.h"
#include "model/city/CityDataCache.h"
#include "support/ResetRegistry.h"

static testsupport::ResetRegistrar cityResets([] {
    controller::CityController::resetForTests();
    controller::WorldMapController::resetForTests();
    model::city::CityDataCache::resetForTests();
    enums::BuildingEnum::resetForTests();
});
