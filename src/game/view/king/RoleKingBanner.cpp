/*
 * Builds the banner's display tree once, then repaints parts of it from three shared caches: role,
 * login and city data. The constructor registers the stage and click listeners. Coming onto the
 * stage subscribes to the caches and runs the same refresh methods that their events call; leaving
 * the stage or being destroyed unsubscribes. A click is matched against the two city buttons first
 * and against the background's rectangle last.
 */
#include "view/king/RoleKingBanner.h"

#include "com/mirastel/components/button/PushButtonFromSkin.h"
#include "com/mirastel/utils/BitmapNumeric.h"
#include "enum/BuildingEnum.h"
#include "events/CityEvent.h"
#include "events/RoleDataEvent.h"
#include "managers/ConfigDataCache.h"
#include "managers/StageManager.h"
#include "model/city/CityDataCache.h"
#include "model/global/GameConst.h"
#include "model/login/LoginDataCache.h"
#include "model/role/RoleDataCache.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/display/MouseEvent.h"
#include "platform/skin/SkinLibrary.h"
#include "platform/text/TextLayout.h"
#include "view/city/CityMap.h"
#include "view/king/KingWin.h"
#include "view/layers/UILayer.h"
#include "view/utils/BitmapTextPainter.h"

namespace view::king {

namespace {
using model::global::GameConst;

// These accessors dereference getInstance() unchecked, which is why onRemoved asks hasInstance()
// before using them.
model::role::RoleDataCache& role() { return *model::role::RoleDataCache::getInstance(); }
model::login::LoginDataCache& login() { return *model::login::LoginDataCache::getInstance(); }
model::city::CityDataCache& city() { return *model::city::CityDataCache::getInstance(); }

void switchCity() {
    auto l = managers::StageManager::uiLayer();
    if (l && l->cityMap()) l->cityMap()->switchCity();
}
}  // namespace

// Counts and cuts in UTF-32, so a character of several UTF-8 bytes is never split. With a limit of
// 6, "Alexander" (9 characters) becomes "Alexan..", while a name of exactly 6 comes back
// unchanged.
std::string RoleKingBanner::shortName(const std::string& name) {
    const std::u32string chars = rt::TextLayout::toUtf32(name);
    if (chars.size() <= NAME_LENGTH) return name;
    return rt::TextLayout::toUtf8(chars.substr(0, NAME_LENGTH)) + "..";
}

RoleKingBanner::RoleKingBanner() {
    setName("RoleKingBanner");
    skin = rt::SkinLibrary::build(SKIN);
    addChild(skin);
    pbMainCity = com::mirastel::components::button::pushButtonFromSkin(*skin, "pbMainCity");
    pbSecondCity = com::mirastel::components::button::pushButtonFromSkin(*skin, "pbSecondCity");
    nullPlace = rt::SkinLibrary::child<rt::DisplayObject>(*skin, "nullPlace");
    nullPlace->setMouseEnabled(false);
    txPlayerName = rt::SkinLibrary::child<rt::TextField>(*skin, "txPlayerName");
    txPlayerName->setMouseEnabled(false);
    txStarLevel = rt::SkinLibrary::child<rt::TextField>(*skin, "txStarLevel");
    pbMainCity->setSelected(true);

    // Behind everything.
    background = std::make_shared<rt::Bitmap>(rt::AssetLibrary::getBitmap(BACKGROUND), true);
    background->setName("background");
    background->setX(BACKGROUND_X);
    // Index 0 pushes the skin up; the portrait then goes in at index 1, between the background and
    // the skin.
    addChildAt(background, 0);
    // The portrait, centred on the background, just above it.
    headContainer = std::make_shared<rt::Sprite>();
    headContainer->setName("headContainer");
    headContainer->setMouseEnabled(false);
    headContainer->setMouseChildren(false);
    headContainer->setScaleX(HEAD_SCALE);
    headContainer->setScaleY(HEAD_SCALE);
    headContainer->setX(BACKGROUND_X + background->width() / 2);
    headContainer->setY(background->height() / 2);
    head = std::make_shared<effect::EffectPlayer>();
    head->setSmoothing(true);
    head->setEffectFile(HEAD_FILE);
    headContainer->addChild(head);
    addChildAt(headContainer, 1);

    vipNumber = std::make_shared<rt::Bitmap>();
    vipNumber->setName("vipNumber");
    vipNumber->setScaleX(0.5);
    vipNumber->setScaleY(0.5);
    vipNumber->setX(BACKGROUND_X + 4);
    vipNumber->setY(background->height() - 22);
    kingLevel = std::make_shared<rt::Bitmap>();
    kingLevel->setName("kingLevel");
    kingLevel->setX(108);
    kingLevel->setY(28);
    star = std::make_shared<StarLevelIcon>();
    star->setName("star");
    star->setX(232);
    star->setY(-4);
    // The cast gives the list a single element type, as star is a StarLevelIcon pointer and the
    // other two are plain bitmaps.
    for (const auto& b : {vipNumber, kingLevel, std::static_pointer_cast<rt::Bitmap>(star)}) {
        b->setMouseEnabled(false);
        addChild(b);
    }

    addEventListener(rt::MouseEvent::CLICK, this, "RoleKingBanner.click",
                     [this](rt::Event& e) { onClick(static_cast<rt::MouseEvent&>(e)); });
    // The target check ignores an event meant for another object, so a descendant's stage event
    // cannot subscribe the banner.
    addEventListener(rt::Event::ADDED_TO_STAGE, this, "RoleKingBanner.added", [this](rt::Event& e) {
        if (e.target() == static_cast<rt::EventDispatcher*>(this)) onAdded();
    });
    addEventListener(rt::Event::REMOVED_FROM_STAGE, this, "RoleKingBanner.removed", [this](rt::Event& e) {
        if (e.target() == static_cast<rt::EventDispatcher*>(this)) onRemoved();
    });
}

// The cache listeners capture a raw this, so they must be gone before the banner's memory is, even
// if it dies while still on the stage.
RoleKingBanner::~RoleKingBanner() { onRemoved(); }

void RoleKingBanner::onAdded() {
    role().addEventListener(events::RoleDataEvent::BASE_INFO_UPDATE, this, "RoleKingBanner.baseInfo",
                            [this](rt::Event&) { refreshRole(); });
    login().addEventListener(events::RoleDataEvent::ROLE_NAME_UPDATE, this, "RoleKingBanner.roleName",
                             [this](rt::Event&) { refreshName(); });
    // The event may carry no building; updates of anything but the town hall do not affect the
    // second city.
    city().addEventListener(events::CityEvent::BUILDING_UPDATE, this, "RoleKingBanner.building", [this](rt::Event& e) {
        const auto& b = static_cast<events::CityEvent&>(e).building;
        if (b && b->id == enums::BuildingEnum::TOWN_HALL) checkSecondCity(b);
    });
    // Changes made while the banner was off the stage raised no call here, so everything is read
    // afresh after subscribing. With no town hall known yet, the second city's place stays as it
    // is until a building update arrives.
    refreshRole();
    refreshName();
    if (city().townHall()) checkSecondCity(city().townHall());
}

void RoleKingBanner::onRemoved() {
    // Each removal repeats the event, owner and name used in onAdded; change them in both places.
    // A cache without an instance is skipped, so teardown does not go through its accessor.
    if (model::role::RoleDataCache::hasInstance())
        role().removeEventListener(events::RoleDataEvent::BASE_INFO_UPDATE, this, "RoleKingBanner.baseInfo");
    if (model::login::LoginDataCache::hasInstance())
        login().removeEventListener(events::RoleDataEvent::ROLE_NAME_UPDATE, this, "RoleKingBanner.roleName");
    if (model::city::CityDataCache::hasInstance())
        city().removeEventListener(events::CityEvent::BUILDING_UPDATE, this, "RoleKingBanner.building");
}

void RoleKingBanner::refreshRole() {
    auto& r = role();
    // Portrait frames start after an offset: head ID 1 shows frame 7.
    head->setCurrentFrame(r.headID() + HEAD_FRAME_OFFSET);
    setChildIndex(headContainer.get(), getChildIndex(background.get()) + 1);
    vipNumber->setBitmapData(com::mirastel::utils::BitmapNumeric::generatePlus(std::to_string(r.vipLevel()), true));
    // The VIP number above needs no config row, so it is updated even when the lookup is skipped
    // for a level of 0 or less, or finds nothing. Without a row the star icon gets zero slots and
    // shows no picture.
    const auto row = r.level() > 0 ? managers::ConfigDataCache::getInstance()->getKingDataByLevel(r.level()) : nullptr;
    if (!row) {
        star->setLevel(0, 0);
        return;
    }
    rt::TextFormat format = view::utils::BitmapTextPainter::defaultFormat();
    format.font = GameConst::DEFAULT_FONT;
    format.size = 16;
    format.color = 0xFFFFFF;
    const rt::FilterList stroke{GameConst::TEXT_STROKE};
    kingLevel->setBitmapData(
        view::utils::BitmapTextPainter::paintText("lv" + std::to_string(row->level) + row->name, &format, &stroke));
    // The single slot says just whether there are any stars; the text carries the count. With 3
    // stars of at most 5 it is one full star and "3/5"; with none, an empty star and "0/5".
    star->setLevel(r.star() != 0 ? 1 : 0, 1);
    txStarLevel->setText(std::to_string(r.star()) + "/" + std::to_string(row->maxStarLevel));
}

void RoleKingBanner::refreshName() { txPlayerName->setText(shortName(login().realRoleName())); }

void RoleKingBanner::checkSecondCity(const protocol::city::BuildingPtr& townHall) {
    // Reaching the threshold is enough: if the second city opens at level 5, a town hall of level
    // 5 shows the button and one of level 4 the placeholder.
    const bool open = townHall->level >= city().secondCityOpenLevel();
    const rt::DisplayObjectPtr shown = open ? std::static_pointer_cast<rt::DisplayObject>(pbSecondCity) : nullPlace;
    const rt::DisplayObjectPtr hidden = open ? nullPlace : std::static_pointer_cast<rt::DisplayObject>(pbSecondCity);
    // The members keep shared ownership, so the object taken out of the tree survives and can
    // return later. Adding the other one only when it has no parent leaves the child order alone
    // on repeated updates.
    if (hidden->parent()) hidden->parent()->removeChild(hidden.get());
    if (!shown->parent()) skin->addChild(shown);
}

// The buttons are tested first and return, so a click on one does not also open the king window
// where it lies over the background.
void RoleKingBanner::onClick(rt::MouseEvent& e) {
    auto* target = e.target();
    auto isIn = [target](const rt::DisplayObjectPtr& button) {
        // Walks from the clicked object up through its parents, so a click on a part inside the
        // button counts as the button. A target that is no display object gives null and matches
        // nothing.
        for (auto* o = dynamic_cast<rt::DisplayObject*>(target); o; o = o->parent())
            if (o == button.get()) return true;
        return false;
    };
    if (isIn(pbMainCity)) {
        switchCity();
        pbMainCity->setSelected(true);
        pbSecondCity->setSelected(false);
        return;
    }
    if (isIn(pbSecondCity)) {
        switchCity();
        pbMainCity->setSelected(false);
        pbSecondCity->setSelected(true);
        return;
    }
    const rt::Rect area = background->getBounds(nullptr);
    if (!area.contains(e.stageX, e.stageY)) return;
    auto l = managers::StageManager::uiLayer();
    if (l && l->kingWin()) l->open(l->kingWin(), true);
}

}  // namespace view::king
