#pragma once
// The common part of the next-level previews: a layout that takes no presses, a row of number
// images added to it, the building it previews and redraw on every set.
#include <memory>
#include <string>
#include <vector>

#include "interfaces/IUpgradeDetailInfo.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"

namespace view::build {

class BaseUpgradeDetail : public rt::Sprite, public interfaces::IUpgradeDetailInfo {
public:
    // `figures` number images stacked from the top of the layout.
    BaseUpgradeDetail(const std::string& skin, int figures);

    const protocol::city::BuildingPtr& building() const override { return building_; }
    // Empties every figure, then redraws for the building (nothing without one).
    void setBuilding(protocol::city::BuildingPtr b) override;
    void show(rt::DisplayObjectContainer* container) override;
    void remove() override;

    const std::vector<std::shared_ptr<rt::Bitmap>>& images() const { return images_; }

protected:
    virtual void redraw(const protocol::city::BuildingMessage& b) = 0;

    protocol::city::BuildingPtr building_;
    std::vector<std::shared_ptr<rt::Bitmap>> images_;
};

}  // namespace view::build
