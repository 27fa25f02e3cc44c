#pragma once
// The square icon of any item (a row or an owned item): the item's picture on the background of
// its quality under the common border, with "Lv" and the level for the four equipment types; on
// demand a star that twinkles at random spots of the icon. Nothing shows for no item or id 0.
#include <cstdint>
#include <memory>

#include "model/config/item/EquipTypeVo.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"

namespace view::item {

class EquipIcon : public rt::Sprite {
public:
    static constexpr const char* BORDER_CLASS = "EquipIconBorder";
    static constexpr const char* STAR_CLASS = "StarBlink";
    // The star's spots lie within 0 .. STAR_AREA px on both axes.
    static constexpr double STAR_AREA = 48;

    EquipIcon();
    ~EquipIcon() override;

    const std::shared_ptr<model::config::item::EquipTypeVo>& equip() const { return equip_; }
    void setEquip(std::shared_ptr<model::config::item::EquipTypeVo> value);
    bool blink() const { return blink_; }
    void setBlink(bool on);

    // Restarts the random spots of the stars from a fixed seed (tests and screenshots).
    static void seedStarSpots(uint32_t seed);

    // The star while it shows, else none.
    const std::shared_ptr<rt::Bitmap>& star() const { return star_; }

private:
    void redraw();
    void onFrame();
    void moveStar();

    std::shared_ptr<model::config::item::EquipTypeVo> equip_;
    std::shared_ptr<rt::Bitmap> background_, picture_, border_, number_;
    std::shared_ptr<rt::Bitmap> star_;
    bool blink_ = false;
    double starScale_ = 0.3;
    bool starGrowing_ = true;
    double starX_ = 0, starY_ = 0;
};

}  // namespace view::item
