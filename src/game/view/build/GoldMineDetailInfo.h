#pragma once
// The gold mine's info panel: hourly gold output, storage, every gold mine as a tile; the kitchen
// and quarry buttons tell when the city has none.
#include "view/build/ResourceDetailInfo.h"

namespace view::build {

class GoldMineDetailInfo : public ResourceDetailInfo {
public:
    static constexpr const char* SKIN = "GoldMineDetailSkin";
    GoldMineDetailInfo();

protected:
    std::optional<Figures> figures(const model::config::building::BuildingBase& row) const override;
};

}  // namespace view::build
