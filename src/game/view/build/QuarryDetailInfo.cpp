/*
 * Sets up the shared resource panel for quarries and supplies the stone figures it draws.
 */
#include "view/build/QuarryDetailInfo.h"

#include "enum/BuildingEnum.h"
#include "model/config/building/QuarryVo.h"

namespace view::build {

using enums::BuildingEnum;

QuarryDetailInfo::QuarryDetailInfo() : ResourceDetailInfo(SKIN, BuildingEnum::QUARRY, {{BuildingEnum::GOLD_MINE, std::nullopt}, {BuildingEnum::KITCHEN, std::string("您没有厨房")}}) {}

std::optional<ResourceDetailInfo::Figures> QuarryDetailInfo::figures(const model::config::building::BuildingBase& row) const {
    // A row of another type yields no figures, and the base panel then blanks both the output and
    // the storage image.
    const auto* r = dynamic_cast<const model::config::building::QuarryVo*>(&row);
    if (!r) return std::nullopt;
    return Figures{r->stoneIncrement, r->stoneProtect};
}

}  // namespace view::build
