#pragma once
// The kitchen's info panel: hourly food output, storage, every kitchen as a tile; the gold-mine
// button gives no tip (there is no text for a city without one), the quarry button does.
#include "view/build/ResourceDetailInfo.h"

namespace view::build {

class KitchenDetailInfo : public ResourceDetailInfo {
public:
    static constexpr const char* SKIN = "KitchenDetailSkin";
    KitchenDetailInfo();

protected:
    std::optional<Figures> figures(const model::config::building::BuildingBase& row) const override;
};

}  // namespace view::build
