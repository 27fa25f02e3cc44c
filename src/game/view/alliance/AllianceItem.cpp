/*
 * Draws one alliance record as a list row and empties the row when there is no record. Redraws go
 * through setData, which setAlliance also uses: it keeps the raw value, derives the typed record
 * from it, then fills or clears the display parts together. Children are added in drawing order,
 * so the skin lies above the emblem and the count above the skin.
 */
#include "view/alliance/AllianceItem.h"

#include "com/mirastel/utils/BitmapNumeric.h"
#include "model/alliance/AllianceDataCache.h"
#include "platform/skin/SkinLibrary.h"
#include "utils/GameResource.h"
#include "view/alliance/AllianceMemberItem.h"

namespace view::alliance {
namespace {
constexpr double EMBLEM_X = 6, EMBLEM_Y = 3, COUNT_Y = 10;
}  // namespace

AllianceItem::AllianceItem() {
    setName("AllianceItem");
    setMouseChildren(false);
    background_ = std::make_shared<rt::Bitmap>();
    addChild(background_);
    emblem_ = std::make_shared<rt::Bitmap>();
    emblem_->setX(EMBLEM_X);
    emblem_->setY(EMBLEM_Y);
    emblem_->setScaleX(EMBLEM_SCALE);
    emblem_->setScaleY(EMBLEM_SCALE);
    addChild(emblem_);
    skin_ = rt::SkinLibrary::build(SKIN);
    addChild(skin_);
    txName_ = rt::SkinLibrary::child<rt::TextField>(*skin_, "txName");
    txName_->setText("");
    memberCount_ = std::make_shared<rt::Bitmap>();
    memberCount_->setY(COUNT_Y);
    addChild(memberCount_);
}

void AllianceItem::show(rt::DisplayObjectContainer* container) {
    // shared_from_this needs a row already owned by a shared_ptr, so a row on the stack can't be
    // shown this way.
    if (container) container->addChild(std::static_pointer_cast<rt::DisplayObject>(shared_from_this()));
}

void AllianceItem::remove() {
    if (auto* p = parent()) p->removeChild(this);
}

void AllianceItem::setData(const std::any& value) {
    data_ = value;
    // Reset first: the cast gives null for an empty value or another type, and the previous record
    // would otherwise stay.
    _alliance = nullptr;
    if (const auto* a = std::any_cast<std::shared_ptr<protocol::alliance::AllianceMessage>>(&data_)) _alliance = *a;
    // A list entry or find result without data (id 0) shows nothing.
    if (_alliance && _alliance->id == 0) _alliance = nullptr;
    if (!_alliance) {
        background_->setBitmapData(nullptr);
        emblem_->setBitmapData(nullptr);
        memberCount_->setBitmapData(nullptr);
        txName_->setText("");
        return;
    }
    const auto& a = *_alliance;
    background_->setBitmapData(::utils::GameResource::getBitmapResource(AllianceMemberItem::LIST_BACKGROUND));
    emblem_->setBitmapData(::utils::GameResource::getResourceByID(::utils::GameResource::ALLIANCE_ICON_CLASS, a.icon));
    const auto max = model::alliance::AllianceDataCache::getInstance()->allianceMaxMemberCount();
    auto digits = com::mirastel::utils::BitmapNumeric::generate(std::to_string(a.memberCount()) + "/" + std::to_string(max));
    memberCount_->setBitmapData(digits);
    // Centres the count by its own width: a bitmap 40 wide gets x = 270 - 20 = 250.
    memberCount_->setX(COUNT_CENTRE_X - (digits ? digits->width() / 2.0 : 0));
    txName_->setText(a.name);
}

}  // namespace view::alliance
