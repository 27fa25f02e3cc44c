/*
 * Fills BuildingEnum's tables with factories, so that a panel is built when a building type is
 * shown and not at registration. Each info panel is filed under a type and a flag, each upgrade
 * preview under its type alone. The two templates turn a panel class into such a factory, and
 * registerAll is the one list that ties types to classes.
 */
#include "view/build/BuildingPanels.h"

#include "enum/BuildingEnum.h"
#include "view/alliance/PortDetailInfo.h"
#include "view/alliance/PortDetailInfoInAlliance.h"
#include "view/build/BarrackDetailInfo.h"
#include "view/build/BarrackUpgradeDetail.h"
#include "view/build/ScienceDetailInfo.h"
#include "view/build/ScienceUpgradeDetail.h"
#include "view/build/TavernDetailInfo.h"
#include "view/build/TavernUpgradeDetail.h"
#include "view/build/TownHallDetailInfo.h"
#include "view/build/GoldMineDetailInfo.h"
#include "view/build/GoldMineUpgradeDetail.h"
#include "view/build/KitchenDetailInfo.h"
#include "view/build/QuarryDetailInfo.h"
#include "view/build/KitchenUpgradeDetail.h"
#include "view/build/PortUpgradeDetail.h"
#include "view/build/QuarryUpgradeDetail.h"
#include "view/build/WallDetailInfo.h"
#include "view/build/WallUpgradeDetail.h"
#include "view/build/TownHallUpgradeDetail.h"

namespace view::build {

namespace {
// The returned lambda captures nothing and makes a new Panel on each call, so no state passes from
// one showing to the next. Panel needs a constructor without arguments.
template <class Panel>
enums::BuildingEnum::DetailFactory detail() {
    return [] { return std::make_shared<Panel>(); };
}
// Works as detail does, but yields the factory type of the upgrade previews, so the two kinds
// cannot share one template.
template <class Panel>
enums::BuildingEnum::UpgradeFactory upgrade() {
    return [] { return std::make_shared<Panel>(); };
}
}  // namespace

// A new building type needs its include above and two entries here, one for the info panel and one
// for the preview. The entries do not depend on each other's order.
void BuildingPanels::registerAll() {
    using enums::BuildingEnum;
    BuildingEnum::registerBuildingDetail(BuildingEnum::TOWN_HALL, "", detail<TownHallDetailInfo>());
    BuildingEnum::registerUpgradeDetail(BuildingEnum::TOWN_HALL, upgrade<TownHallUpgradeDetail>());
    BuildingEnum::registerBuildingDetail(BuildingEnum::TAVERN, "", detail<TavernDetailInfo>());
    BuildingEnum::registerUpgradeDetail(BuildingEnum::TAVERN, upgrade<TavernUpgradeDetail>());
    BuildingEnum::registerBuildingDetail(BuildingEnum::BARRACK, "", detail<BarrackDetailInfo>());
    BuildingEnum::registerUpgradeDetail(BuildingEnum::BARRACK, upgrade<BarrackUpgradeDetail>());
    BuildingEnum::registerBuildingDetail(BuildingEnum::SCIENCE_CENTER, "", detail<ScienceDetailInfo>());
    BuildingEnum::registerUpgradeDetail(BuildingEnum::SCIENCE_CENTER, upgrade<ScienceUpgradeDetail>());
    // The three resource buildings have their info panels here and their previews further down,
    // after the port's.
    BuildingEnum::registerBuildingDetail(BuildingEnum::GOLD_MINE, "", detail<GoldMineDetailInfo>());
    BuildingEnum::registerBuildingDetail(BuildingEnum::QUARRY, "", detail<QuarryDetailInfo>());
    BuildingEnum::registerBuildingDetail(BuildingEnum::KITCHEN, "", detail<KitchenDetailInfo>());
    BuildingEnum::registerBuildingDetail(BuildingEnum::WALL, "", detail<WallDetailInfo>());
    BuildingEnum::registerUpgradeDetail(BuildingEnum::WALL, upgrade<WallUpgradeDetail>());
    BuildingEnum::registerUpgradeDetail(BuildingEnum::PORT, upgrade<PortUpgradeDetail>());
    BuildingEnum::registerUpgradeDetail(BuildingEnum::GOLD_MINE, upgrade<GoldMineUpgradeDetail>());
    BuildingEnum::registerUpgradeDetail(BuildingEnum::QUARRY, upgrade<QuarryUpgradeDetail>());
    BuildingEnum::registerUpgradeDetail(BuildingEnum::KITCHEN, upgrade<KitchenUpgradeDetail>());
    // The port is the one type with two info panels, told apart by the flag: PORT_UNJOIN gives
    // PortDetailInfo and PORT_HADJOIN gives PortDetailInfoInAlliance. Its single preview above
    // serves both cases.
    BuildingEnum::registerBuildingDetail(BuildingEnum::PORT, BuildingEnum::PORT_UNJOIN, detail<alliance::PortDetailInfo>());
    BuildingEnum::registerBuildingDetail(BuildingEnum::PORT, BuildingEnum::PORT_HADJOIN, detail<alliance::PortDetailInfoInAlliance>());
}

}  // namespace view::build
