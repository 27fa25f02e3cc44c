/*
 * Shows one ally's heroes as a row that can be refilled later. setHeros reuses the tiles it has,
 * adds or drops the difference, lets fitBackground size the picture, and takes the owner's id and
 * name from the first hero. The button reads that id at the click, so it acts on whoever the row
 * shows then.
 */
#include "view/army/ReinforceItem.h"

#include <algorithm>

#include "controller/AllianceController.h"
#include "enum/InternalLanguageEnum.h"
#include "platform/display/MouseEvent.h"
#include "platform/skin/SkinLibrary.h"
#include "view/army/ExpeditionHeroItem.h"
#include "view/utils/BitmapButton.h"
#include "view/utils/CommonButton.h"

namespace view::army {
namespace {
constexpr double TILES_X = 16, TILES_Y = 44, RETURN_X = 720, RETURN_Y = 86;
// Room left under the last row of tiles.
constexpr double TILES_BOTTOM = 12;
}  // namespace

ReinforceItem::ReinforceItem() {
    setName("ReinforceItem");
    skin_ = rt::SkinLibrary::build(SKIN);
    addChild(skin_);
    txPlayerName_ = rt::SkinLibrary::child<rt::TextField>(*skin_, "txPlayerName");
    txPlayerName_->setMouseEnabled(false);
    txPlayerName_->setText("");
    pbReturn_ = view::utils::CommonButton::red(enums::InternalLanguageEnum::RETURN, "pbReturn");
    pbReturn_->setX(RETURN_X);
    pbReturn_->setY(RETURN_Y);
    addChild(pbReturn_);
    pbReturn_->addEventListener(rt::MouseEvent::CLICK, this, "ReinforceItem.return", [this](rt::Event&) {
        // Zero stands for a row without heroes, for which no request goes out.
        if (playerID_ != 0) controller::AllianceController::getInstance()->kickReinforcement(playerID_);
    });
}

ReinforceItem::~ReinforceItem() = default;

void ReinforceItem::fitBackground() {
    auto background = skin_->getChildByName("background");
    if (!background) return;
    // Scale goes back to 1 first, or the height read next would include the stretch left by a
    // longer list.
    background->setScaleY(1);
    const double natural = background->height();
    double need = 0;
    if (!heroItems_.empty()) {
        const auto& last = heroItems_.back();
        // Tiles fill row by row, so the last one is also the lowest.
        need = last->y() + last->height() + TILES_BOTTOM;
    }
    if (natural > 0 && need > natural) background->setScaleY(need / natural);
    rowHeight_ = std::max(natural, need);
}

void ReinforceItem::setHeros(std::vector<std::shared_ptr<model::hero::ReinforceHeroVo>> value) {
    _heros = std::move(value);
    // Null entries go before tiles are counted, so tile i belongs to hero i.
    std::erase(_heros, nullptr);
    for (size_t i = 0; i < _heros.size(); ++i) {
        if (i == heroItems_.size()) {
            auto tile = std::make_shared<ExpeditionHeroItem>();
            // Index 4 lands in column 1, row 1: x = 16 + 230 = 246, y = 44 + 90 = 134.
            tile->setX(TILES_X + COLUMN_SPACE * static_cast<double>(i % COLUMNS));
            tile->setY(TILES_Y + ROW_SPACE * static_cast<double>(i / COLUMNS));
            addChild(tile);
            heroItems_.push_back(tile);
        }
        heroItems_[i]->setHero(_heros[i]);
    }
    while (heroItems_.size() > _heros.size()) {
        removeChild(heroItems_.back());
        heroItems_.pop_back();
    }
    fitBackground();
    if (_heros.empty()) {
        playerID_ = 0;
        txPlayerName_->setText("");
        return;
    }
    playerID_ = _heros.front()->playerID;
    txPlayerName_->setText(_heros.front()->playerName);
}

}  // namespace view::army
