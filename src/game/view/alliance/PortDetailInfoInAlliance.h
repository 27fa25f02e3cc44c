#pragma once
// The port's info panel for a player in an alliance; an empty panel until the alliance screens fill it.
#include "view/build/BaseBuildingDetailInfo.h"

namespace view::alliance {

class PortDetailInfoInAlliance : public view::build::BaseBuildingDetailInfo {
public:
    PortDetailInfoInAlliance();
};

}  // namespace view::alliance
