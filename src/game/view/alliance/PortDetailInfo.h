#pragma once
// The port's info panel for a player in no alliance; an empty panel until the alliance screens fill it.
#include "view/build/BaseBuildingDetailInfo.h"

namespace view::alliance {

class PortDetailInfo : public view::build::BaseBuildingDetailInfo {
public:
    PortDetailInfo();
};

}  // namespace view::alliance
