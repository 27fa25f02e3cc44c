/*
 * Supplies the shared resource panel with the kitchen's skin, type, tips and figures; nullopt
 * marks the neighbour that has no tip text.
 */
#include "view/build/KitchenDetailInfo.h"

#include "enum/BuildingEnum.h"
#include "model/config/building/KitchenVo.h"

namespace view::build {

using enums::BuildingEnum;

KitchenDetailInfo::KitchenDetailInfo() : ResourceDetailInfo(SKIN, BuildingEnum::KITCHEN, {{BuildingEnum::GOLD_MINE, std::nullopt}, {BuildingEnum::QUARRY, std::string("您没有石矿")}}) {}

std::optional<ResourceDetailInfo::Figures> KitchenDetailInfo::figures(const model::config::building::BuildingBase& row) const {
    const auto* r = dynamic_cast<const model::config::building::KitchenVo*>(&row);
    // A row that is not a kitchen's yields no figures.
    if (!r) return std::nullopt;
    return Figures{r->foodIncrement, r->foodProtect};
}

}  // namespace view::build
