/*
 * Supplies the shared resource panel with the gold mine's skin, type, tips and figures.
 */
#include "view/build/GoldMineDetailInfo.h"

#include "enum/BuildingEnum.h"
#include "model/config/building/GoldMineVo.h"

namespace view::build {

using enums::BuildingEnum;

GoldMineDetailInfo::GoldMineDetailInfo() : ResourceDetailInfo(SKIN, BuildingEnum::GOLD_MINE, {{BuildingEnum::KITCHEN, std::string("您没有厨房")}, {BuildingEnum::QUARRY, std::string("您没有石矿")}}) {}

std::optional<ResourceDetailInfo::Figures> GoldMineDetailInfo::figures(const model::config::building::BuildingBase& row) const {
    // The cast of a pointer gives null for a row of another building type, which becomes an empty
    // result and not an exception.
    const auto* r = dynamic_cast<const model::config::building::GoldMineVo*>(&row);
    if (!r) return std::nullopt;
    return Figures{r->coinIncrement, r->goldCoinsProtect};
}

}  // namespace view::build
