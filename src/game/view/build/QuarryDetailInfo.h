#pragma once
// The quarry's info panel: hourly stone output, storage, every quarry as a tile; the gold-mine
// button gives no tip (there is no text for a city without one), the kitchen button does.
#include "view/build/ResourceDetailInfo.h"

namespace view::build {

class QuarryDetailInfo : public ResourceDetailInfo {
public:
    static constexpr const char* SKIN = "QuarryDetailSkin";
    QuarryDetailInfo();

protected:
    std::optional<Figures> figures(const model::config::building::BuildingBase& row) const override;
};

}  // namespace view::build
