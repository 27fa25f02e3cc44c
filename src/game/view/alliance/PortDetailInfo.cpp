#include "view/alliance/PortDetailInfo.h"

namespace view::alliance {

PortDetailInfo::PortDetailInfo() {
    viewComponent_ = std::make_shared<rt::Sprite>();
    viewComponent_->setName("PortDetailInfo");
}

}  // namespace view::alliance
