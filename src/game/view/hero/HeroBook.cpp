/*
 * Hosts the pages in one window and routes taps to them. The constructor builds the tabs and the
 * pages once; after that changeTab swaps which page is a child of the book and marks its top and
 * left tab. A tap goes from the CLICK listener, if the tutorial allows it, to onTap, which calls
 * changeTab and then hands the selected hero to the hero, equipment, unit or army page. The left
 * tab is state as well as a mark: changeTab reads it to choose an equipment page and to carry the
 * item along.
 */
#include "view/hero/HeroBook.h"

#include "com/mirastel/components/core/ViewFactory.h"
#include "controller/ItemController.h"
#include "enum/GuideControlsEnum.h"
#include "enum/GuideStepEnum.h"
#include "managers/StageManager.h"
#include "model/role/RoleDataCache.h"
#include "platform/display/MouseEvent.h"
#include "platform/skin/SkinLibrary.h"
#include "view/army/ArmyWin.h"
#include "view/hero/AllocateUnitPage.h"
#include "view/hero/HeroPage.h"
#include "view/item/EquipDetailWin.h"
#include "view/item/EquipInstructionWin.h"
#include "view/item/EquipPage.h"
#include "view/item/EquipSetStoneWin.h"
#include "view/item/EquipStrengthenWin.h"
#include "view/item/MakeStoneWin.h"
#include "view/layers/TipLayer.h"
#include "view/layers/UILayer.h"

namespace view::hero {
namespace {

// The book that item requests ask for the selected hero (the last one built).
HeroBook* latestBook = nullptr;

// The skin marks where a tab goes with an empty sprite of its name; the tab itself is a push
// button drawn from its layout class.
std::shared_ptr<HeroBook::Button> tabFromSkin(rt::MovieClip& skin, const std::string& name, const std::string& layout) {
    // The index is read before the placeholder is removed, so the button takes the same depth
    // among its siblings.
    auto place = rt::SkinLibrary::child<rt::DisplayObject>(skin, name);
    auto* parent = place->parent();
    const int index = parent->getChildIndex(place.get());
    auto button = com::mirastel::components::core::create<HeroBook::Button>(layout);
    button->setName(name);
    button->setX(place->x());
    button->setY(place->y());
    parent->removeChild(place.get());
    parent->addChildAt(button, index);
    return button;
}

}  // namespace

HeroBook::HeroBook() {
    setName("HeroBook");
    setScaleX(SCALE);
    setScaleY(SCALE);
    skin = rt::SkinLibrary::build(SKIN);
    addChild(skin);
    tabHero = tabFromSkin(*skin, "tabHero", "CommonTab");
    tabEquip = tabFromSkin(*skin, "tabEquip", "CommonTab");
    tabUnit = tabFromSkin(*skin, "tabUnit", "CommonTab");
    AttrTab = tabFromSkin(*skin, "AttrTab", "attrTab");
    ArmyTab = tabFromSkin(*skin, "ArmyTab", "armyTab");
    StrTab = tabFromSkin(*skin, "StrTab", "strengthTab");
    InlayTab = tabFromSkin(*skin, "InlayTab", "inlayTab");
    MSTab = tabFromSkin(*skin, "MSTab", "makeStoneTab");
    pbClose = tabFromSkin(*skin, "pbClose", "CancelButton");
    pbClose->setCooldownTime(CLOSE_COOLDOWN);
    // The close button stays above every page.
    const double closeX = pbClose->x() + skin->x(), closeY = pbClose->y() + skin->y();
    // Positions are relative to the parent, so the skin's own offset was added: a button at 700 in
    // a skin at 10 stands at 710 in the book.
    skin->removeChild(pbClose.get());
    pbClose->setX(closeX);
    pbClose->setY(closeY);
    addChild(pbClose);
    tabHero->setLabel("英雄");
    tabEquip->setLabel("装备");
    tabUnit->setLabel("士兵");

    heroPage_ = std::make_shared<HeroPage>(this);
    equipPage_ = std::make_shared<view::item::EquipPage>(this);
    allocateUnitPage_ = std::make_shared<AllocateUnitPage>(this);
    strengthPage_ = std::make_shared<view::item::EquipStrengthenWin>(this);
    inlayPage_ = std::make_shared<view::item::EquipSetStoneWin>(this);
    makeStonePage_ = std::make_shared<view::item::MakeStoneWin>(this);
    armyPage_ = std::make_shared<view::army::ArmyWin>(this);
    // Worn items in item requests belong to the book's selected hero.
    latestBook = this;
    // The function captures nothing and looks the book up at each call, so it can outlive this
    // book and gives null once there is none.
    controller::ItemController::setSelectedHeroSource([] { return latestBook ? latestBook->selectedHero() : nullptr; });

    // One tap handler for the whole book; which controls reach it depends on the tutorial.
    addEventListener(rt::MouseEvent::CLICK, this, "onTap", [this](rt::Event& e) {
        for (const auto& control : {tabHero, tabEquip, tabUnit, AttrTab, ArmyTab, StrTab, InlayTab, MSTab, pbClose})
            if (e.target() == static_cast<rt::EventDispatcher*>(control.get())) {
                // A control without the marker swallows its tap quietly until wiredAll_ is set.
                if (wiredAll_ || control->hasEventListener("wired")) onTap(control);
                return;
            }
    });
    addEventListener(rt::Event::ADDED_TO_STAGE, this, "onAdded", [this](rt::Event& e) {
        // Compares the target so that a page being added does not reset the book.
        if (e.target() == static_cast<rt::EventDispatcher*>(this)) onAdded();
    });
}

HeroBook::~HeroBook() {
    // An older book that goes after a newer one was built must not clear the newer one's entry.
    if (latestBook == this) latestBook = nullptr;
}

const std::shared_ptr<view::item::EquipDetailWin>& HeroBook::equipDetailWin() {
    if (!equipDetailWin_) {
        equipDetailWin_ = std::make_shared<view::item::EquipDetailWin>();
        equipDetailWin_->setBook(this);
    }
    return equipDetailWin_;
}

const std::shared_ptr<view::item::EquipInstructionWin>& HeroBook::equipInstructionWin() {
    if (!equipInstructionWin_) equipInstructionWin_ = std::make_shared<view::item::EquipInstructionWin>();
    return equipInstructionWin_;
}

// Moves the mark off the old tab without selecting the new one; the changeTab that follows does
// that, and already sees the new left tab when it picks a page.
void HeroBook::setLeftTab(const std::shared_ptr<Button>& tab) {
    if (leftTab_) leftTab_->setSelected(false);
    leftTab_ = tab;
}

void HeroBook::onAdded() {
    setLeftTab(AttrTab);
    changeTab(TAB_HERO);
    heroPage_->setSelectedHero(selectedHero_);
    equip_.reset();
    // changeTab hands over an item only when there is one, so clearing equip_ alone would leave
    // these two pages with their old items.
    inlayPage_->setEquip(nullptr);
    strengthPage_->setEquip(nullptr);
    // Read when the book is added, so a tutorial that ends while the book is open frees the other
    // controls at the next opening. Nothing sets the flag back.
    if (model::role::RoleDataCache::getInstance()->guideStep() >= enums::GuideStepEnum::BACK_CITY) wiredAll_ = true;
}

void HeroBook::changeTab(int tab) {
    if (tab < TAB_HERO || tab > TAB_ARMY) return;
    // The item the player moved on to in the strengthen or inlay page goes with them.
    if (leftTab_ == InlayTab && equip_) equip_ = inlayPage_->equip();
    else if (leftTab_ == StrTab && equip_) equip_ = strengthPage_->equip();

    // The old tabs lose their mark before the switch overwrites them; on the first call there is
    // no top tab or page yet.
    if (topTab_) topTab_->setSelected(false);
    if (leftTab_) leftTab_->setSelected(false);
    if (selectedPage_ && selectedPage_->parent() == this) removeChild(selectedPage_.get());

    rt::DisplayObjectPtr page;
    switch (tab) {
        case TAB_HERO:
            topTab_ = tabHero;
            leftTab_ = AttrTab;
            page = heroPage_;
            break;
        case TAB_EQUIP:
            topTab_ = tabEquip;
            // The left tab from before decides: with inlay showing, TAB_EQUIP stays on the inlay
            // page, while coming from the hero, unit or army page it opens the equipment page.
            if (leftTab_ == StrTab) page = strengthPage_;
            else if (leftTab_ == InlayTab) page = inlayPage_;
            else if (leftTab_ == MSTab) page = makeStonePage_;
            else {
                page = equipPage_;
                leftTab_ = AttrTab;
            }
            break;
        case TAB_UNIT:
            topTab_ = tabUnit;
            leftTab_ = AttrTab;
            page = allocateUnitPage_;
            break;
        case TAB_STRENGTH:
            // With no item carried the page keeps the one it had.
            if (equip_) strengthPage_->setEquip(equip_);
            leftTab_ = StrTab;
            topTab_ = tabEquip;
            page = strengthPage_;
            break;
        case TAB_INLAY:
            if (equip_) inlayPage_->setEquip(equip_);
            leftTab_ = InlayTab;
            topTab_ = tabEquip;
            page = inlayPage_;
            break;
        case TAB_MAKESTONE:
            leftTab_ = MSTab;
            topTab_ = tabEquip;
            page = makeStonePage_;
            break;
        default:
            leftTab_ = ArmyTab;
            topTab_ = tabHero;
            page = armyPage_;
            break;
    }
    topTab_->setSelected(true);
    leftTab_->setSelected(true);
    // Just below the close button, which stays on top of every page.
    selectedPage_ = page;
    // The close button's index is taken after the old page is gone: with the skin at 0 and the
    // button at 1, the page goes in at 1 and pushes the button to 2.
    addChildAt(page, getChildIndex(pbClose.get()));
}

void HeroBook::onTap(const std::shared_ptr<Button>& control) {
    if (control == tabHero) {
        changeTab(TAB_HERO);
        heroPage_->setSelectedHero(selectedHero_);
    } else if (control == tabEquip) {
        changeTab(TAB_EQUIP);
        equipPage_->setSelectedHero(selectedHero_);
    } else if (control == tabUnit) {
        changeTab(TAB_UNIT);
        allocateUnitPage_->setSelectedHero(selectedHero_);
    } else if (control == AttrTab) {
        // Set before changeTab, whose equipment branch would otherwise see the strengthen, inlay
        // or make-stone tab and stay on that page.
        setLeftTab(AttrTab);
        if (topTab_ == tabHero) {
            changeTab(TAB_HERO);
            heroPage_->setSelectedHero(selectedHero_);
        } else {
            changeTab(TAB_EQUIP);
            equipPage_->setSelectedHero(selectedHero_);
        }
    } else if (control == StrTab) {
        changeTab(TAB_STRENGTH);
    } else if (control == InlayTab) {
        changeTab(TAB_INLAY);
    } else if (control == MSTab) {
        changeTab(TAB_MAKESTONE);
    } else if (control == ArmyTab) {
        changeTab(TAB_ARMY);
        armyPage_->setSelectedHero(selectedHero_);
    } else if (control == pbClose) {
        managers::StageManager::uiLayer()->close(shared_from_this());
        managers::StageManager::tipLayer()->removeWin();
    }
}

// A control answered to the tutorial carries a marker listener; the book's tap handler lets its
// taps through.
void HeroBook::wire(const std::shared_ptr<Button>& control) {
    control->addEventListener("wired", this, "wired", [](rt::Event&) {});
}

void HeroBook::unwire(const std::shared_ptr<Button>& control) { control->removeEventListener("wired", this, "wired"); }

// Asking for a control also opens it to taps and closes another. The pairs form a ring: unit,
// army, close, equipment, inlay, attribute, make stone and back to unit, each closing the one
// before it, so following that order leaves one control open. An unknown id gives null and changes
// nothing.
rt::DisplayObjectPtr HeroBook::getControlsByID(int32_t id) {
    using enums::GuideControlsEnum;
    std::shared_ptr<Button> control, other;
    switch (id) {
        case GuideControlsEnum::HEROBOOK_ALLOCATE_UNIT_TAB: control = tabUnit, other = MSTab; break;
        case GuideControlsEnum::HEROBOOK_CLOSE_BUTTON: control = pbClose, other = ArmyTab; break;
        case GuideControlsEnum::HEROBOOK_ARMY_TAB: control = ArmyTab, other = tabUnit; break;
        case GuideControlsEnum::HEROBOOK_EQUIP_PAGE_TAB: control = tabEquip, other = pbClose; break;
        case GuideControlsEnum::HEROBOOK_INLAY_PAGE_TAB: control = InlayTab, other = tabEquip; break;
        // The tutorial's strengthen step points at the make-stone tab.
        case GuideControlsEnum::HEROBOOK_EQUIP_STRENGTH_TAB: control = MSTab, other = AttrTab; break;
        case GuideControlsEnum::HEROBOOK_EQUIP_ATTRIBUT_TAB: control = AttrTab, other = InlayTab; break;
        default: return nullptr;
    }
    wire(control);
    unwire(other);
    return control;
}

}  // namespace view::hero
