#include "view/alliance/PortDetailInfoInAlliance.h"

namespace view::alliance {

PortDetailInfoInAlliance::PortDetailInfoInAlliance() {
    viewComponent_ = std::make_shared<rt::Sprite>();
    viewComponent_->setName("PortDetailInfoInAlliance");
}

}  // namespace view::alliance
