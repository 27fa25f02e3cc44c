#pragma once
// The detail pop-up of one owned item: its name in its quality's colour, level, description, two
// strengthened attributes, the gems in its holes and its set (the other pieces, how many the hero
// book's selected hero wears, the bonuses in force), with the actions that suit the item and where
// it lies: put on, take off, sell, strengthen, inlay, use. Until the tutorial is over only the
// buttons a guide step asks for react.
#include <array>
#include <memory>

#include "interfaces/IGuideWindow.h"
#include "model/item/EquipVo.h"
#include "platform/display/Bitmap.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "view/item/EquipIcon.h"
#include "view/item/EquipItem.h"
#include "view/utils/BitmapButton.h"

namespace view::hero {
class HeroBook;
}

namespace view::item {

class EquipDetailWin : public rt::Sprite, public interfaces::IGuideWindow {
public:
    using Button = std::shared_ptr<view::utils::BitmapButton>;
    static constexpr const char* SKIN = "EquipDetailSkin";
    static constexpr double BUTTON_SCALE = 0.8, BUTTON_Y = 452, PIECE_SPACE = 110;
    static constexpr std::array<double, 4> PLACES{8, 140, 272, 404};
    static constexpr const char* BOX_ICON_CLASS = "EffectBox";
    // Where an opened box's resources start flying.
    static constexpr double BOX_RESOURCES_X = 415, BOX_RESOURCES_Y = 306;

    EquipDetailWin();
    ~EquipDetailWin() override;

    const std::shared_ptr<model::item::EquipVo>& equip() const { return equip_; }
    void setEquip(std::shared_ptr<model::item::EquipVo> value);
    // The hero book whose selected hero, pages and tabs the window uses (none: the main game
    // layer's book).
    void setBook(view::hero::HeroBook* book) { book_ = book; }

    rt::DisplayObjectPtr getControlsByID(int32_t id) override;
    void scrollToControls(const rt::DisplayObjectPtr&) override {}
    void setScrollEnabled(bool) override {}

    std::shared_ptr<rt::MovieClip> skin;
    std::shared_ptr<EquipItem> icon;
    std::array<std::shared_ptr<EquipIcon>, 3> pieceIcons;
    std::shared_ptr<rt::TextField> txEquipName, txLevel, txEquipDesc, txSetsName;
    std::array<std::shared_ptr<rt::TextField>, 2> txAttr, txNum;
    std::array<std::shared_ptr<rt::TextField>, 3> txStone, txSNum, txSetsEquip, setAttr, setNum;
    rt::DisplayObjectPtr pbClose;
    Button pbPutOn, pbTakeOff, pbStrengthen, pbSell, pbInlay, pbUseStone, pbUseGoods;
    // The box picture the box-opening effect flies; never on the window.
    std::shared_ptr<rt::Bitmap> boxIcon;

private:
    view::hero::HeroBook* book() const;
    bool guideDone() const;
    void redraw();
    void updateSets();
    void clearSets();
    void onClick(const rt::DisplayObject* target);
    void useGoods();
    void openBox(bool listen);

    view::hero::HeroBook* book_ = nullptr;
    std::shared_ptr<model::item::EquipVo> equip_;
    // Buttons a guide step made react before the tutorial is over.
    std::array<const rt::DisplayObject*, 3> guided_{};
};

}  // namespace view::item
