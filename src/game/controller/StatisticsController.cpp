/*
 * Turns game operations into calls on the platform's analytics client, looking up readable names
 * in the config cache where the caller has an id. init comes first: it starts the client, names
 * the account and hooks the king's level event, after which setLevel runs by itself on each such
 * event. The started flag belongs to the class and the last account name to the object, so a
 * repeated init does no more than rename. Item and mission reports whose config row is not found
 * are dropped silently.
 */
#include "controller/StatisticsController.h"

#include <string>

#include "enum/ResourceEnum.h"
#include "events/RoleDataEvent.h"
#include "managers/ConfigDataCache.h"
#include "model/config/copy/CopyVo.h"
#include "model/config/item/EquipTypeVo.h"
#include "model/config/shop/ShopItemVo.h"
#include "model/config/shop/ShopVo.h"
#include "model/global/GameConst.h"
#include "model/login/LoginDataCache.h"
#include "model/role/RoleDataCache.h"
#include "platform/Application.h"
#include "platform/services/Services.h"

namespace controller {
namespace {
using model::global::GameConst;

rt::services::Analytics& client() { return rt::services::Services::analytics(); }

// The same text must be given when adding and removing the listener, since it is part of what
// identifies the registration.
const char* const kLevelListener = "StatisticsController.setLevel";

struct Start {
    int channel;
    const char* system;
    const char* channelText;
};
// A row counts when both channel and system match, so the UC channel on iOS starts nothing.
// channelText serves twice: as the tail of the settings key and as the channel given to the
// client.
constexpr Start kStarts[] = {
    {GameConst::KUAIYONG, GameConst::IOS, "KUAIYONG"},
    {GameConst::PLATFORM_360, GameConst::ANDROID, "qh360"},
    {GameConst::PLATFORM_ANZHI, GameConst::ANDROID, "ANZHI"},
    {GameConst::PLATFORM_UC, GameConst::ANDROID, "UC"},
};

// Empty means no config cache or no such row; the three mission reports take it as the sign to
// send nothing.
std::string copyName(int copyID) {
    if (!managers::ConfigDataCache::hasInstance()) return {};
    auto row = managers::ConfigDataCache::getInstance()->getCopyByID(copyID);
    return row ? row->name : std::string();
}
}  // namespace

std::string StatisticsController::appKeySetting(const std::string& channelText) {
    return std::string(APP_KEY_SETTING) + "." + channelText;
}

// The listener captures this, so it has to go before the object does. The hasInstance check leaves
// the role cache alone when there is none.
StatisticsController::~StatisticsController() {
    if (model::role::RoleDataCache::hasInstance())
        model::role::RoleDataCache::getInstance()->removeEventListener(events::RoleDataEvent::KING_LEVL_UP, this,
                                                                        kLevelListener);
}

void StatisticsController::init() {
    const std::string name = model::login::LoginDataCache::getInstance()->realRoleName();
    if (started_) {
        // A new account's first start had no role name yet; name it once it has one.
        if (!name.empty() && name != accountId_) nameAccount(name);
        return;
    }
    // From here on later calls take the rename branch, so the level listener is added once.
    started_ = true;
    const std::string system = GameConst::system;
    if (system == GameConst::IOS || system == GameConst::ANDROID) {
        available_ = true;
        for (const Start& s : kStarts) {
            if (s.channel != GameConst::operationPlatform || system != s.system) continue;
            client().start(rt::Application::instance().settings().get(appKeySetting(s.channelText)), s.channelText);
        }
    }
    // Runs on every system and channel, and the name may still be empty here; the branch above
    // then puts it right on a later init.
    nameAccount(name);
    model::role::RoleDataCache::getInstance()->addEventListener(events::RoleDataEvent::KING_LEVL_UP, this, kLevelListener,
                                                                [this](rt::Event&) { setLevel(); });
}

// accountId_ is what init compares against. setName changes the client's account name without
// touching it.
void StatisticsController::nameAccount(const std::string& name) {
    accountId_ = name;
    client().setAccountId(name);
    client().setAccountName(name);
}

void StatisticsController::setGender(bool male) { client().setGender(male); }
void StatisticsController::setName(const std::string& name) { client().setAccountName(name); }
void StatisticsController::setServer(const std::string& server) { client().setAccountServer(server); }
void StatisticsController::setLevel() { client().setLevel(model::role::RoleDataCache::getInstance()->level()); }

// An equip id wins over a market id, and a row with neither reports nothing. A market product has
// no name of its own here, so one is built from resource and amount: a resource named "food" with
// amount 500 is reported as "food500", or as "500" when the resource has no name.
void StatisticsController::itemPurchase(const model::config::shop::ShopItemVo& item) {
    if (!managers::ConfigDataCache::hasInstance()) return;
    auto* config = managers::ConfigDataCache::getInstance();
    if (item.equip != 0) {
        if (auto equip = config->getEquipByID(item.equip)) client().itemPurchased(equip->name, 1, item.price);
    } else if (item.market != 0) {
        auto product = config->getShopItemByID(item.market);
        if (!product) return;
        const std::string resource = enums::ResourceEnum::getName(product->resourceType).value_or("");
        client().itemPurchased(resource + std::to_string(product->amount), 1, item.price);
    }
}

void StatisticsController::itemUse(int equipID, int count) {
    if (!managers::ConfigDataCache::hasInstance()) return;
    if (auto equip = managers::ConfigDataCache::getInstance()->getEquipByID(equipID)) client().itemUsed(equip->name, count);
}

void StatisticsController::missionBegin(int copyID) {
    const std::string name = copyName(copyID);
    if (!name.empty()) client().missionBegin(name);
}
void StatisticsController::missionCompleted(int copyID) {
    const std::string name = copyName(copyID);
    if (!name.empty()) client().missionCompleted(name);
}
void StatisticsController::missionFailed(int copyID, const std::string& cause) {
    const std::string name = copyName(copyID);
    if (!name.empty()) client().missionFailed(name, cause);
}

// The bill id ties this request to the later chargeSuccess, so both must get the same text. Sale
// type and resource type go out as their numbers in text form.
void StatisticsController::chargeRequest(const model::config::shop::ShopVo& product, const std::string& billID) {
    client().currencyChargeRequest(billID, product.name, product.price, std::to_string(product.saleType), product.amount,
                                   std::to_string(product.resourceType));
}

void StatisticsController::chargeSuccess(const std::string& billID) { client().currencyChargeSuccess(billID); }

void StatisticsController::getReward(int amount, const std::string& reason) { client().currencyReward(amount, reason); }

void StatisticsController::logEvent(const std::string& name, const std::vector<std::any>&) {
    if (!available_) return;
    client().event(name, {{name, name}});
}

void StatisticsController::onDeactive() { client().applicationDeactivated(); }

}  // namespace controller
