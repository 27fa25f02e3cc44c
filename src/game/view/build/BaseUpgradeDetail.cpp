#include "view/build/BaseUpgradeDetail.h"

#include "platform/skin/SkinLibrary.h"

namespace view::build {
namespace {
constexpr double FIGURE_X = 150, FIGURE_Y = 20, FIGURE_SPACE = 40;
}

BaseUpgradeDetail::BaseUpgradeDetail(const std::string& skin, int figures) {
    auto layout = rt::SkinLibrary::build(skin);
    addChild(layout);
    setMouseEnabled(false);
    setMouseChildren(false);
    // Figures go in pairs (a value and its gain, the gain placed after it when drawn) and a
    // last one alone.
    for (int i = 0; i < figures; ++i) {
        auto figure = std::make_shared<rt::Bitmap>();
        figure->setX(FIGURE_X);
        figure->setY(FIGURE_Y + FIGURE_SPACE * (i / 2));
        addChild(figure);
        images_.push_back(figure);
    }
}

void BaseUpgradeDetail::setBuilding(protocol::city::BuildingPtr b) {
    building_ = std::move(b);
    for (const auto& figure : images_) figure->setBitmapData(nullptr);
    if (building_) redraw(*building_);
}

void BaseUpgradeDetail::show(rt::DisplayObjectContainer* container) {
    if (container) container->addChild(std::static_pointer_cast<rt::DisplayObject>(shared_from_this()));
}

void BaseUpgradeDetail::remove() {
    if (parent()) parent()->removeChild(this);
}

}  // namespace view::build
