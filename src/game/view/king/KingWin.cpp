/*
 * Shows the player's level row, with name, experience and stars, beside a preview of the next
 * level. The constructor builds the window and replaces the layout's bar clip; onAdded subscribes
 * to the role and login caches and fills everything in. A role event redraws the whole window
 * through refresh, a name event just the name through refreshName. Where a configuration row is
 * absent, clear or clearNext blanks the parts that depend on it.
 */
#include "view/king/KingWin.h"

#include "com/mirastel/components/button/PushButtonFromSkin.h"
#include "com/mirastel/components/core/ViewFactory.h"
#include "com/mirastel/components/progressBar/MaskHProgressBar.h"
#include "com/mirastel/utils/BitmapNumeric.h"
#include "enum/InternalLanguageEnum.h"
#include "enum/ResourceEnum.h"
#include "events/RoleDataEvent.h"
#include "managers/ConfigDataCache.h"
#include "managers/LanguageManager.h"
#include "managers/StageManager.h"
#include "model/login/LoginDataCache.h"
#include "model/role/RoleDataCache.h"
#include "platform/display/MouseEvent.h"
#include "platform/skin/SkinLibrary.h"
#include "view/layers/UILayer.h"
#include "view/utils/FullScreenWin.h"
#include "view/utils/SkinText.h"

namespace view::king {

namespace {
using com::mirastel::components::progressBar::MaskHProgressBar;
using enums::InternalLanguageEnum;

const char* const kFullColon = "：";

std::string text(int32_t id) { return managers::LanguageManager::getInternalString(id).value_or(""); }
model::role::RoleDataCache& role() { return *model::role::RoleDataCache::getInstance(); }
model::login::LoginDataCache& login() { return *model::login::LoginDataCache::getInstance(); }

// A level below 1 has no row and is not looked up, so callers need to test only for null.
std::shared_ptr<model::config::king::KingVo> kingRow(int32_t level) {
    if (level < 1) return nullptr;
    return managers::ConfigDataCache::getInstance()->getKingDataByLevel(level);
}
}  // namespace

KingWin::KingWin() {
    setName("KingWin");
    skin = rt::SkinLibrary::build(SKIN);
    addChild(skin);
    using view::utils::skinText;
    txInformation = skinText(*skin, "txInformation");
    txName = skinText(*skin, "txName");
    txCurrent = skinText(*skin, "txCurrent");
    txNext = skinText(*skin, "txNext");
    txInformation->setText(text(InternalLanguageEnum::KING_STAR_LEVEL_INFOMATION));

    // The layout's bar clip becomes a toolkit bar in its place.
    auto clip = rt::SkinLibrary::find(*skin, "pbExp");
    pbExp = com::mirastel::components::core::create<MaskHProgressBar>("com.mirastel.ui.common.HProgressBarSkin");
    pbExp->setName("pbExp");
    if (clip && clip->parent()) {
        auto* owner = clip->parent();
        pbExp->setX(clip->x());
        pbExp->setY(clip->y());
        // The index has to be read while the clip is still a child. With the clip at index 4 the
        // bar goes in at 4 and pushes the clip to 5; once the clip is removed, the bar keeps the
        // clip's old depth.
        owner->addChildAt(pbExp, owner->getChildIndex(clip.get()));
        owner->removeChild(clip.get());
    } else {
        skin->addChild(pbExp);
    }

    pbClose = com::mirastel::components::button::pushButtonFromSkin(*skin, "pbClose");
    pbClose->addEventListener(rt::MouseEvent::CLICK, this, "KingWin.close", [this](rt::Event&) {
        // The UI layer closes the window and takes it as a shared pointer, so the window itself
        // must be owned by one.
        if (auto l = managers::StageManager::uiLayer()) l->close(std::static_pointer_cast<rt::DisplayObject>(shared_from_this()));
    });

    head = std::make_shared<effect::EffectPlayer>();
    head->setName("head");
    head->setMouseEnabled(false);
    head->setEffectFile(HEAD_FILE);
    head->setX(45);
    head->setY(40);
    head->setScaleX(2);
    head->setScaleY(2);
    skin->addChild(head);

    currentStars = std::make_shared<StarLevelIcon>();
    currentStars->setName("currentStars");
    currentStars->setX(30);
    currentStars->setY(190);
    nextStars = std::make_shared<StarLevelIcon>();
    nextStars->setName("nextStars");
    nextStars->setX(370);
    nextStars->setY(190);
    nextPowerIcon = std::make_shared<rt::Bitmap>();
    nextPowerIcon->setName("nextPowerIcon");
    nextPowerIcon->setX(380);
    nextPowerIcon->setY(256);
    nextPowerNumber = std::make_shared<rt::Bitmap>();
    nextPowerNumber->setName("nextPowerNumber");
    nextPowerNumber->setX(430);
    nextPowerNumber->setY(262);
    // The star icons are cast to their base type so that all four pictures fit in one list. They
    // are added after the head and so lie above it.
    for (const auto& b : {std::static_pointer_cast<rt::Bitmap>(currentStars), std::static_pointer_cast<rt::Bitmap>(nextStars),
                          nextPowerIcon, nextPowerNumber}) {
        b->setMouseEnabled(false);
        skin->addChild(b);
    }

    // Centred on the layout.
    setX((view::utils::FullScreenWin::LAYOUT_WIDTH - skin->width()) / 2);
    // The skin's size takes in its children, so the window is centred after the bar, the head and
    // the pictures have been added.
    setY((view::utils::FullScreenWin::LAYOUT_HEIGHT - skin->height()) / 2);

    // Only the window's own event counts; one that comes from a child must not subscribe again.
    addEventListener(rt::Event::ADDED_TO_STAGE, this, "KingWin.added", [this](rt::Event& e) {
        if (e.target() == static_cast<rt::EventDispatcher*>(this)) onAdded();
    });
    addEventListener(rt::Event::REMOVED_FROM_STAGE, this, "KingWin.removed", [this](rt::Event& e) {
        if (e.target() == static_cast<rt::EventDispatcher*>(this)) onRemoved();
    });
}

// Covers a window destroyed without leaving the stage first: the caches would otherwise keep
// listeners with a dangling this.
KingWin::~KingWin() { onRemoved(); }

void KingWin::onAdded() {
    role().addEventListener(events::RoleDataEvent::BASE_INFO_UPDATE, this, "KingWin.baseInfo", [this](rt::Event&) { refresh(); });
    // The name is kept in the login cache and not with the role data, so it needs a subscription
    // of its own.
    login().addEventListener(events::RoleDataEvent::ROLE_NAME_UPDATE, this, "KingWin.roleName", [this](rt::Event&) { refreshName(); });
    refresh();
}

void KingWin::onRemoved() {
    // Either cache may already be gone at shutdown, so each is checked before it is used.
    if (model::role::RoleDataCache::hasInstance())
        role().removeEventListener(events::RoleDataEvent::BASE_INFO_UPDATE, this, "KingWin.baseInfo");
    if (model::login::LoginDataCache::hasInstance())
        login().removeEventListener(events::RoleDataEvent::ROLE_NAME_UPDATE, this, "KingWin.roleName");
}

void KingWin::refresh() {
    auto& r = role();
    // Set before the row is looked up, so the head follows the role even when there is no row;
    // clear leaves it alone.
    head->setCurrentFrame(r.headID());
    const auto row = kingRow(r.level());
    if (!row) {
        clear();
        return;
    }
    txName->setText(row->name + "." + login().roleName());
    pbExp->setMax(row->maxExp);
    pbExp->setCurrent(r.experience());
    txCurrent->setText(text(InternalLanguageEnum::CURRENT) + kFullColon + row->name);
    currentStars->setLevel(r.star(), row->maxStarLevel);
    // The block shows whenever the next row exists.
    const auto next = kingRow(r.level() + 1);
    // The last level has no next row: its own data stays visible and the preview alone is emptied.
    if (!next) {
        clearNext();
        return;
    }
    txNext->setText(text(InternalLanguageEnum::NEXT_LEVEL) + kFullColon + next->name);
    // The preview shows the next level with all its stars, so one number serves as both value and
    // maximum: 5 of 5 where the maximum is 5.
    nextStars->setLevel(next->maxStarLevel, next->maxStarLevel);
    nextPowerIcon->setBitmapData(enums::ResourceEnum::getResourceIcon(enums::ResourceEnum::PHYSICAL_POWER));
    nextPowerNumber->setBitmapData(com::mirastel::utils::BitmapNumeric::generate(std::to_string(next->maxPhysicalPower)));
}

void KingWin::refreshName() {
    const auto row = kingRow(role().level());
    // Without a row the name is blank, the same result as in clear, so it does not matter which of
    // the two events comes first.
    txName->setText(row ? row->name + "." + login().roleName() : "");
}

void KingWin::clear() {
    // A maximum and a value of 0 stand for no data; the bar stays in the window.
    pbExp->setMax(0);
    pbExp->setCurrent(0);
    txName->setText("");
    txCurrent->setText("");
    currentStars->setLevel(0, 0);
    clearNext();
}

// Also called while the current level's row is valid, so it must touch nothing outside the
// preview.
void KingWin::clearNext() {
    txNext->setText("");
    nextStars->setLevel(0, 0);
    nextPowerIcon->setBitmapData(nullptr);
    nextPowerNumber->setBitmapData(nullptr);
}

}  // namespace view::king
