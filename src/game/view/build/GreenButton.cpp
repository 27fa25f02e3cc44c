/*
 * Gets a green button from CommonButton, then places it and scales both axes by the same factor,
 * which keeps the label's proportions.
 */
#include "view/build/GreenButton.h"

#include "view/utils/CommonButton.h"

namespace view::build {

std::shared_ptr<utils::BitmapButton> GreenButton::make(int32_t labelId, const std::string& name, double x, double y,
                                                       double scale) {
    auto b = utils::CommonButton::green(labelId, name, true);
    b->setX(x);
    b->setY(y);
    b->setScaleX(scale);
    b->setScaleY(scale);
    return b;
}

}  // namespace view::build
