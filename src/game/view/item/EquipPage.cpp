#include "view/item/EquipPage.h"

#include "model/hero/HeroDataCache.h"
#include "view/hero/HeroBook.h"

namespace view::item {

EquipPage::EquipPage(view::hero::HeroBook* book) : book_(book) {
    setName("EquipPage");
    txName = rt::TextField::create();
    txName->setDefaultTextFormat(rt::TextFormat("黑体", 24, 0xFFFFFF));
    txName->setWidth(400);
    txName->setHeight(32);
    txName->setX(200);
    txName->setY(120);
    txName->setMouseEnabled(false);
    addChild(txName);
    addEventListener(rt::Event::ADDED_TO_STAGE, this, "onAdded", [this](rt::Event& e) {
        if (e.target() != static_cast<rt::EventDispatcher*>(this)) return;
        selectedHero_ = book_->selectedHero();
        if (!selectedHero_) {
            const auto recruits = model::hero::HeroDataCache::getInstance()->getAllRecruitHeros();
            if (!recruits.empty()) selectedHero_ = recruits.front();
        }
        book_->setSelectedHero(selectedHero_);
        txName->setText(selectedHero_ ? selectedHero_->nickname : "");
    });
}

}  // namespace view::item
