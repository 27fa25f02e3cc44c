#pragma once
// What a tile of the new-building list shows for one building type: its landscape picture standing
// on a common base line, the description, the level-1 build time, up to two costs (a single cost
// always in the second slot) and, on top and hidden until asked for, the building it needs first.
#include <cstdint>
#include <memory>

#include "platform/display/Bitmap.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"

namespace view::build {

class NewBuildingButtonView : public rt::Sprite {
public:
    static constexpr const char* SKIN = "NewBuildingButtonSkin";
    // The pictures' bottom edge, so that buildings of different heights share one base line.
    static constexpr double PICTURE_BASE = 70;
    static constexpr double COST_SCALE = 0.7;
    static constexpr double TIME_X = 60, TIME_Y = 126;
    static constexpr double SLOT_Y = 166, SLOT1_X = 12, SLOT2_X = 108, ICON_SPACE = 36;

    NewBuildingButtonView();

    int32_t buildingID() const { return buildingID_; }
    void setBuildingID(int32_t id);
    bool showRequire() const;
    void setShowRequire(bool show);

    // The parts, for the tile and the tests; a slot holds an icon and its figure.
    struct Slot {
        std::shared_ptr<rt::Bitmap> icon, figure;
    };
    const std::shared_ptr<rt::Bitmap>& picture() const { return picture_; }
    const std::shared_ptr<rt::TextField>& txDesc() const { return txDesc_; }
    const std::shared_ptr<rt::TextField>& txRequire() const { return txRequire_; }
    const std::shared_ptr<rt::Bitmap>& timeImage() const { return timeImage_; }
    const Slot& slot(int index) const { return index == 1 ? slot1_ : slot2_; }
    // The width of the layout's background: the tile's width.
    double layoutWidth() const;

private:
    void redraw();
    static void fillSlot(Slot& slot, int32_t resource, int32_t amount);
    static void clearSlot(Slot& slot);

    std::shared_ptr<rt::MovieClip> skin_;
    std::shared_ptr<rt::Bitmap> picture_, timeImage_;
    std::shared_ptr<rt::TextField> txDesc_, txRequire_;
    Slot slot1_, slot2_;
    int32_t buildingID_ = 0;
};

}  // namespace view::build
