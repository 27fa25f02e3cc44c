/*
 * Draws one ranking row from a RankMessage kept in a std::any. The constructor builds the parts
 * once and puts just the skin and the hidden medal on the row. setData stores the value and runs
 * redraw, which gives the same parts new pictures and text and puts them on the row, or takes them
 * off when there is no message.
 */
#include "view/arena/ArenaRankItem.h"

#include <string>

#include "com/mirastel/utils/BitmapNumeric.h"
#include "model/login/LoginDataCache.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/skin/SkinLibrary.h"
#include "protocol/rank/RankMessage.h"

namespace view::arena {
namespace {
constexpr double BACKGROUND_Y = 2;
constexpr double RANK_X = 24;
constexpr double MEDAL_X = 372;
constexpr double SCORE_GAP = 6;
constexpr double ARROW_X = 530;

rt::BitmapDataPtr picture(const char* name) {
    return rt::AssetLibrary::getBitmap(std::string("com.mirastel.ui.arena.") + name);
}

// Top edge that centres a picture in the row: one 30 high gives (70 - 30) / 2 = 20. A null picture
// gives 0.
double middle(const rt::BitmapDataPtr& data) { return data ? (ArenaRankItem::ROW_HEIGHT - data->height()) / 2 : 0; }

// Does nothing without a parent, so a part that is already off can be detached again.
void detach(rt::DisplayObject& obj) {
    if (auto* p = obj.parent()) p->removeChild(&obj);
}
}  // namespace

rt::BitmapDataPtr ArenaRankItem::ICO_MEDAL() { return picture("ArenaMedalIcon"); }
rt::BitmapDataPtr ArenaRankItem::SELF_BACKGROUND() { return picture("SelfPlayerBackground"); }
rt::BitmapDataPtr ArenaRankItem::OTHER_BACKGROUND() { return picture("OtherPlayerBackground"); }
rt::BitmapDataPtr ArenaRankItem::RANK_UP() { return picture("RankUp"); }
rt::BitmapDataPtr ArenaRankItem::RANK_DOWN() { return picture("RankDown"); }
rt::BitmapDataPtr ArenaRankItem::RANK_KEEP() { return picture("RankKeep"); }

ArenaRankItem::ArenaRankItem() {
    setName("ArenaRankItem");
    background_ = std::make_shared<rt::Bitmap>();
    background_->setY(BACKGROUND_Y);
    rankImage_ = std::make_shared<rt::Bitmap>();
    rankImage_->setX(RANK_X);
    scoreImage_ = std::make_shared<rt::Bitmap>();
    arrow_ = std::make_shared<rt::Bitmap>();
    arrow_->setX(ARROW_X);
    skin_ = rt::SkinLibrary::build(SKIN);
    txPlayerName_ = rt::SkinLibrary::child<rt::TextField>(*skin_, "txPlayerName");
    medal_ = std::make_shared<rt::Bitmap>(ICO_MEDAL());
    medal_->setX(MEDAL_X);
    medal_->setY(middle(ICO_MEDAL()));
    medal_->setVisible(false);
    addChild(skin_);
    addChild(medal_);
}

void ArenaRankItem::show(rt::DisplayObjectContainer* container) {
    if (container) container->addChild(shared_from_this());
}

void ArenaRankItem::remove() { detach(*this); }

void ArenaRankItem::setData(const std::any& value) {
    _data = value;
    redraw();
}

void ArenaRankItem::redraw() {
    // The pointer form of any_cast gives null instead of throwing. The type must match exactly: a
    // shared_ptr to a non-const RankMessage would count as no row.
    const auto* row = std::any_cast<std::shared_ptr<const protocol::rank::RankMessage>>(&_data);
    if (!row || !*row) {
        txPlayerName_->setText("");
        medal_->setVisible(false);
        for (auto* part : {background_.get(), rankImage_.get(), arrow_.get(), scoreImage_.get()}) detach(*part);
        return;
    }
    const auto& r = **row;
    const bool self = r.playerID == model::login::LoginDataCache::getInstance()->roleID;
    background_->setBitmapData(self ? SELF_BACKGROUND() : OTHER_BACKGROUND());
    // Index 0 keeps the background beneath the skin and the medal, which the constructor added
    // earlier.
    addChildAt(background_, 0);

    auto rank = com::mirastel::utils::BitmapNumeric::generate(std::to_string(r.rank) + ".");
    rankImage_->setBitmapData(rank);
    rankImage_->setY(middle(rank));
    addChild(rankImage_);

    txPlayerName_->setText(r.playerName);
    medal_->setVisible(true);

    auto score = com::mirastel::utils::BitmapNumeric::generate(std::to_string(r.keyValue));
    scoreImage_->setBitmapData(score);
    const auto medal = ICO_MEDAL();
    // The score follows the medal's width: a medal 40 wide puts it at 372 + 40 + 6 = 418.
    scoreImage_->setX(MEDAL_X + (medal ? medal->width() : 0) + SCORE_GAP);
    scoreImage_->setY(middle(score));
    addChild(scoreImage_);

    // Only the sign counts: 3 shows the up arrow, -2 the down arrow and 0 the keep picture.
    const auto arrow = r.updownValue > 0 ? RANK_UP() : r.updownValue < 0 ? RANK_DOWN() : RANK_KEEP();
    arrow_->setBitmapData(arrow);
    arrow_->setY(middle(arrow));
    addChild(arrow_);
}

}  // namespace view::arena
