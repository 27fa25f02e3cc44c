/*
 * Shows an alliance emblem centred on a background picture that all icons share. The constructor
 * leaves the emblem empty until setId chooses one.
 */
#include "view/alliance/AllianceIcon.h"

#include "utils/GameResource.h"

namespace view::alliance {
namespace {
// One background picture shared by every emblem.
rt::BitmapDataPtr background() {
    // Fetched for the first icon and reused; a null result is not final, as the next icon tries
    // again.
    static rt::BitmapDataPtr shared;
    if (!shared) shared = utils::GameResource::getBitmapResource(std::string(AllianceIcon::BACKGROUND));
    return shared;
}
}  // namespace

AllianceIcon::AllianceIcon() {
    setMouseChildren(false);
    background_ = std::make_shared<rt::Bitmap>(background());
    emblem_ = std::make_shared<rt::Bitmap>();
    addChild(background_);
    addChild(emblem_);
}

void AllianceIcon::setId(int id) {
    _id = id;
    auto data = utils::GameResource::getResourceByID(utils::GameResource::ALLIANCE_ICON_CLASS, id);
    emblem_->setBitmapData(data);
    // An id without a picture leaves the background alone on view, with the new id still stored.
    if (!data) return;
    const double w = background_->width(), h = background_->height();
    // Halved to whole pixels: 15 spare pixels give an offset of 7.
    emblem_->setX(static_cast<int>(w - emblem_->width()) >> 1);
    emblem_->setY(static_cast<int>(h - emblem_->height()) >> 1);
}

}  // namespace view::alliance
