#pragma once
// The hero book: one window, built once, that hosts seven pages and shows one at a time (hero,
// equipment, unit allocation, strengthen, inlay, make stone, army), chosen by three top tabs and
// five left tabs. It keeps the hero its pages work on and an item carried into the strengthen and
// inlay pages. Until the tutorial is over only the controls the tutorial asked for react.
#include <memory>

#include "com/mirastel/components/button/PushButton.h"
#include "interfaces/IGuideWindow.h"
#include "model/hero/HeroVo.h"
#include "model/item/EquipVo.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"

namespace view::item {
class EquipPage;
class EquipStrengthenWin;
class EquipSetStoneWin;
class MakeStoneWin;
class EquipDetailWin;
class EquipInstructionWin;
}  // namespace view::item
namespace view::army {
class ArmyWin;
}

namespace view::hero {

class HeroPage;
class AllocateUnitPage;

class HeroBook : public rt::Sprite, public interfaces::IGuideWindow {
public:
    using Button = com::mirastel::components::button::PushButton;
    using HeroPtr = std::shared_ptr<model::hero::HeroVo>;
    using EquipPtr = std::shared_ptr<model::item::EquipVo>;

    static constexpr int TAB_HERO = 1;
    static constexpr int TAB_EQUIP = 2;
    static constexpr int TAB_UNIT = 3;
    static constexpr int TAB_STRENGTH = 4;
    static constexpr int TAB_INLAY = 5;
    static constexpr int TAB_MAKESTONE = 6;
    static constexpr int TAB_ARMY = 7;
    static constexpr const char* SKIN = "HeroSkin";
    // The main game layer shows the book at this scale.
    static constexpr double SCALE = 0.9;
    static constexpr uint32_t CLOSE_COOLDOWN = 300;

    HeroBook();
    ~HeroBook() override;

    void changeTab(int tab);

    const HeroPtr& selectedHero() const { return selectedHero_; }
    void setSelectedHero(HeroPtr hero) { selectedHero_ = std::move(hero); }
    const EquipPtr& equip() const { return equip_; }
    void setEquip(EquipPtr value) { equip_ = std::move(value); }

    const std::shared_ptr<HeroPage>& heroPage() const { return heroPage_; }
    const std::shared_ptr<view::item::EquipPage>& equipPage() const { return equipPage_; }
    const std::shared_ptr<AllocateUnitPage>& allocateUnitPage() const { return allocateUnitPage_; }
    const std::shared_ptr<view::item::EquipStrengthenWin>& strengthPage() const { return strengthPage_; }
    const std::shared_ptr<view::item::EquipSetStoneWin>& inlayPage() const { return inlayPage_; }
    const std::shared_ptr<view::item::MakeStoneWin>& makeStonePage() const { return makeStonePage_; }
    const std::shared_ptr<view::army::ArmyWin>& armyPage() const { return armyPage_; }
    const rt::DisplayObjectPtr& selectedPage() const { return selectedPage_; }

    // The item pop-ups the pages open; the main game layer's own once it holds them.
    const std::shared_ptr<view::item::EquipDetailWin>& equipDetailWin();
    const std::shared_ptr<view::item::EquipInstructionWin>& equipInstructionWin();

    rt::DisplayObjectPtr getControlsByID(int32_t id) override;
    void scrollToControls(const rt::DisplayObjectPtr&) override {}
    void setScrollEnabled(bool) override {}

    std::shared_ptr<rt::MovieClip> skin;
    std::shared_ptr<Button> tabHero, tabEquip, tabUnit;
    std::shared_ptr<Button> AttrTab, ArmyTab, StrTab, InlayTab, MSTab;
    std::shared_ptr<Button> pbClose;

    const std::shared_ptr<Button>& topTab() const { return topTab_; }
    const std::shared_ptr<Button>& leftTab() const { return leftTab_; }

private:
    void onAdded();
    void onTap(const std::shared_ptr<Button>& control);
    void wire(const std::shared_ptr<Button>& control);
    void unwire(const std::shared_ptr<Button>& control);
    void setLeftTab(const std::shared_ptr<Button>& tab);

    HeroPtr selectedHero_;
    EquipPtr equip_;
    std::shared_ptr<Button> topTab_, leftTab_;
    rt::DisplayObjectPtr selectedPage_;
    bool wiredAll_ = false;
    std::shared_ptr<HeroPage> heroPage_;
    std::shared_ptr<view::item::EquipPage> equipPage_;
    std::shared_ptr<AllocateUnitPage> allocateUnitPage_;
    std::shared_ptr<view::item::EquipStrengthenWin> strengthPage_;
    std::shared_ptr<view::item::EquipSetStoneWin> inlayPage_;
    std::shared_ptr<view::item::MakeStoneWin> makeStonePage_;
    std::shared_ptr<view::army::ArmyWin> armyPage_;
    std::shared_ptr<view::item::EquipDetailWin> equipDetailWin_;
    std::shared_ptr<view::item::EquipInstructionWin> equipInstructionWin_;
};

}  // namespace view::hero
