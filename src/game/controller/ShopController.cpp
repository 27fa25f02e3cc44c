/*
 * Prices shortages in diamonds, sends purchases to the server and carries a channel payment from
 * bill to result. Replies are bound once, in the constructor, and the build's channel decides
 * which bill reply is heard. A channel payment runs from sendShopExchange to the bill reply, then
 * to the channel controller's buy, then to onPayResult; both reply steps look the Market row up by
 * its goods id. The purchase counters are static, but roleID_ ties them to one role. On iOS the
 * same object also listens to the product store until it is destroyed.
 */
#include "controller/ShopController.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "controller/AZPlatformController.h"
#include "controller/LengjingController.h"
#include "controller/StatisticsController.h"
#include "controller/UCPlatformController.h"
#include "enum/InternalLanguageEnum.h"
#include "enum/LogEventEnum.h"
#include "enum/ResourceEnum.h"
#include "managers/ConfigDataCache.h"
#include "managers/LanguageManager.h"
#include "managers/SocketManager.h"
#include "managers/StageManager.h"
#include "model/config/item/EquipTypeVo.h"
#include "model/config/shop/ShopVo.h"
#include "model/global/GameConst.h"
#include "model/login/LoginDataCache.h"
#include "model/role/RoleDataCache.h"
#include "platform/services/AppStore.h"
#include "platform/services/ServiceEvent.h"
#include "platform/services/Services.h"
#include "protocol/EmptyMessage.h"
#include "protocol/ReplyCommand.h"
#include "protocol/RequestCommand.h"
#include "protocol/shop/BillMessage.h"
#include "protocol/shop/PayResultMessage.h"
#include "protocol/shop/QuaryShopTimesMessage.h"
#include "protocol/shop/ShopMessage.h"
#include "view/layers/TipLayer.h"

namespace controller {
namespace {
using model::global::GameConst;
using protocol::ReplyCommand;
using protocol::RequestCommand;
using protocol::shop::BillMessage;
using protocol::shop::PayResultMessage;
using protocol::shop::QuaryShopTimesMessage;
using ShopVoPtr = std::shared_ptr<model::config::shop::ShopVo>;

const char* const kDetails = "ShopController.onProductDetails";
const char* const kPurchase = "ShopController.onPurchase";

std::string text(int32_t id) { return managers::LanguageManager::getInternalString(id).value_or(""); }

managers::SocketManager& socket() { return *managers::SocketManager::getInstance(); }

ShopVoPtr marketRow(int32_t id) {
    // Null when no configuration exists yet; callers treat that like an unknown row and stop.
    if (!managers::ConfigDataCache::hasInstance()) return nullptr;
    return managers::ConfigDataCache::getInstance()->getShopItemByID(id);
}

// A price in whole yuan, the fraction cut off; 0 for a price that is no number or out of range.
int wholeYuan(double price) {
    // The range test comes before the cast because casting a double that int cannot hold is
    // undefined. 6.99 gives 6; a negative price or NaN gives 0.
    if (!std::isfinite(price) || price < 0 || price >= static_cast<double>(std::numeric_limits<int32_t>::max()))
        return 0;
    return static_cast<int>(price);
}

int32_t atLeastOne(double price) {
    double rounded = std::round(price);
    // Written as a negated test so that NaN, which fails >=, also gives 1. std::round takes halves
    // away from zero: 0.5 becomes 1 and 5.56 becomes 6. Values past the int32 range stop at its
    // maximum.
    if (!(rounded >= 1)) return 1;
    return rounded >= 2147483647.0 ? 2147483647 : static_cast<int32_t>(rounded);
}
}  // namespace

ShopController::ShopController() {
    auto& sm = socket();
    sm.registerMessage<protocol::EmptyMessage>(ReplyCommand::CMD_S2C_BUY_ITEM_SUCCESS,
                                               [this](protocol::EmptyMessage&) { onBuySuccess(); });
    sm.registerMessage<QuaryShopTimesMessage>(ReplyCommand::CMD_S2C_RET_BUY_PHSCL_POWER_TIMES,
                                              [this](QuaryShopTimesMessage& m) {
                                                  // The role check must come before the assignment:
                                                  // after it, a change of role would wipe the count
                                                  // just received.
                                                  ensureRole();
                                                  buyPowerTimes = m.times;
                                              });
    sm.registerMessage<QuaryShopTimesMessage>(ReplyCommand::CMD_S2C_RET_BUY_STARLEVEL_TIMES,
                                              [this](QuaryShopTimesMessage& m) {
                                                  ensureRole();
                                                  buyStarLevelTimes = m.times;
                                              });

    const int channel = GameConst::operationPlatform;
    // The outer lambda may hold sm by reference because it runs only within this constructor; the
    // stored handler keeps just this and the member pointer.
    auto bindBill = [&sm, this](int command, void (ShopController::*handler)(const BillMessage&)) {
        sm.registerMessage<BillMessage>(command, [this, handler](BillMessage& m) { (this->*handler)(m); });
    };
    if (channel == GameConst::PLATFORM_UC) bindBill(ReplyCommand::CMD_S2C_RET_UC_EXCHANGE_BILL, &ShopController::onUCExchangeBillGet);
    if (channel == GameConst::PLATFORM_ANZHI)
        bindBill(ReplyCommand::CMD_S2C_RET_ANZHI_EXCHANGE_BILL, &ShopController::onAZExchangeBillGet);
    if (channel == GameConst::LENGJING)
        bindBill(ReplyCommand::CMD_S2C_RET_LT_EXCHANGE_BILL, &ShopController::onLengjingExchangeBillGet);
    // KUAIYONG hears pay results although no bill reply is bound for it above.
    if (channel == GameConst::PLATFORM_UC || channel == GameConst::PLATFORM_ANZHI || channel == GameConst::KUAIYONG ||
        channel == GameConst::LENGJING)
        sm.registerMessage<PayResultMessage>(ReplyCommand::CMD_S2C_SDK_BUY_RESULT,
                                             [this](PayResultMessage& m) { onPayResult(m); });

    if (GameConst::system == GameConst::IOS) initProductStore();
}

ShopController::~ShopController() {
    // The flag is set once both listeners are added. They are removed by the same type, owner and
    // name, since their lambdas hold this and must not run after it is gone.
    if (!storeListened_) return;
    auto& store = rt::services::Services::appStore();
    store.removeEventListener(rt::services::AppStore::PRODUCT_DETAILS, this, kDetails);
    store.removeEventListener(rt::services::AppStore::PURCHASE, this, kPurchase);
}

void ShopController::ensureRole() {
    const int32_t id = model::login::LoginDataCache::getInstance()->roleID;
    // Id 0 means no role is known yet, so nothing changes.
    if (id == 0 || id == roleID_) return;
    // The first role is adopted with the counters as they are. Going from role 7 to role 9 clears
    // both, so the one whose reply has not come yet reads 0 and not the former role's count.
    if (roleID_ != 0) {
        buyPowerTimes = 0;
        buyStarLevelTimes = 0;
    }
    roleID_ = id;
}

int32_t ShopController::getResourcePrice(int32_t amount) {
    // A negative amount counts as 0 and so costs the minimum of 1. For 1000 the power is 100, and
    // 100 / 18 = 5.56 rounds to 6.
    const double a = static_cast<double>(std::max(amount, 0));
    return atLeastOne(std::pow(a, 2.0 / 3.0) / 18.0);
}

int32_t ShopController::getTimePrice(int32_t seconds) {
    // Part of a minute counts as a whole one: 1861 seconds are 32 minutes, and 32^0.8 gives 16
    // diamonds. Dividing by 60.0 keeps the fraction that ceil needs. Zero or negative time ends at
    // the minimum of 1.
    const double minutes = std::ceil(static_cast<double>(seconds) / 60.0);
    return atLeastOne(std::pow(std::max(minutes, 0.0), 0.8));
}

void ShopController::buyStar() {
    using enums::InternalLanguageEnum;
    const auto* role = model::role::RoleDataCache::getInstance();
    const int32_t missing = role->maxStar() - role->star();
    auto tips = managers::StageManager::tipLayer();
    // Without a tip layer there is nowhere to ask, so nothing is bought.
    if (!tips) return;
    // The test also covers a player who holds more stars than the maximum, which would give a
    // negative price.
    if (missing <= 0) {
        tips->addFloatTip(text(InternalLanguageEnum::STAR_IS_FULL));
        return;
    }
    // Three missing stars ask for 6 diamonds. The purchase is sent from the callback; nothing
    // leaves the client here.
    tips->showConfirmWin(managers::LanguageManager::fill(text(InternalLanguageEnum::BUY_STAR_CONFIRM),
                                                         {{"diamond", std::to_string(missing * DIAMONDS_PER_STAR)}}),
                         rt::Callback::of(this, "ShopController.buyStar", [this] { onBuyStarConfirm(); }));
}

void ShopController::onBuyStarConfirm() {
    // The request holds no star count or price, so the figure shown in the confirmation is not
    // part of it.
    socket().sendMessage(protocol::EmptyMessage(RequestCommand::CMD_C2S_REQ_BUY_STARLEVEL));
}

void ShopController::buyProduct(const model::config::shop::ShopVo& row) {
    // Tested before the log and the request, so a diamond package reaches neither.
    if (row.resourceType == enums::ResourceEnum::DIAMOND) {
        if (auto tips = managers::StageManager::tipLayer()) tips->addFloatTip(TOP_UP_CLOSED);
        return;
    }
    StatisticsController::getInstance()->logEvent(enums::LogEventEnum::SHOP_BUY_RESOURCE,
                                                  {std::string("item"), std::to_string(row.id), std::string("amount"),
                                                   std::to_string(row.amount)});
    socket().sendMessage(protocol::shop::ShopMessage(RequestCommand::CMD_C2S_BUY_ITEM,
                                                     protocol::shop::ShopMessage::TYPE_MARKET, row.id));
}

void ShopController::buyEquip(int32_t goodsID) {
    // The name serves the log only. It stays empty when the configuration or the item is missing,
    // and the purchase still goes out by goodsID.
    std::string name;
    if (managers::ConfigDataCache::hasInstance())
        if (auto equip = managers::ConfigDataCache::getInstance()->getEquipByID(goodsID)) name = equip->name;
    StatisticsController::getInstance()->logEvent(enums::LogEventEnum::SHOP_BUY_RESOURCE, {std::string("item"), name});
    socket().sendMessage(protocol::shop::ShopMessage(RequestCommand::CMD_C2S_BUY_ITEM,
                                                     protocol::shop::ShopMessage::TYPE_GOODS, goodsID));
}

void ShopController::sendShopExchange(int32_t goodsID) {
    int command = 0;
    switch (GameConst::operationPlatform) {
        case GameConst::LENGJING: command = RequestCommand::CMD_C2S_REQ_LT_EXCHANGE_GOODS; break;
        case GameConst::PLATFORM_UC: command = RequestCommand::CMD_C2S_REQ_UC_EXCHANGE_GOODS; break;
        case GameConst::PLATFORM_ANZHI: command = RequestCommand::CMD_C2S_REQ_ANZHI_EXCHANGE_GOODS; break;
        // Returning here keeps command 0 from being sent for a channel without an exchange.
        default: return;
    }
    socket().sendMessage(protocol::shop::ShopMessage(command, protocol::shop::ShopMessage::TYPE_MARKET, goodsID));
}

void ShopController::onBuySuccess() {
    if (auto tips = managers::StageManager::tipLayer())
        tips->addFloatTip(text(enums::InternalLanguageEnum::BUY_SUCCESS), SUCCESS_TIP_COLOR);
}

void ShopController::onUCExchangeBillGet(const BillMessage& m) {
    auto row = marketRow(m.goodsID);
    // A bill for an unknown row is dropped before it is logged or paid.
    if (!row) return;
    // The charge is logged before the payment starts, under the bill that the pay result later
    // brings back for chargeSuccess.
    StatisticsController::getInstance()->chargeRequest(*row, m.bill);
    UCPlatformController::getInstance()->buy(*row, m.bill);
}

void ShopController::onAZExchangeBillGet(const BillMessage& m) {
    auto row = marketRow(m.goodsID);
    if (!row) return;
    StatisticsController::getInstance()->chargeRequest(*row, m.bill);
    // The amount goes in whole yuan here, while the Lengjing call below takes it in fen; the two
    // must not be swapped.
    AZPlatformController::getInstance()->buy(m.bill, wholeYuan(row->price), row->name);
}

void ShopController::onLengjingExchangeBillGet(const BillMessage& m) {
    auto row = marketRow(m.goodsID);
    if (!row) return;
    auto* lengjing = LengjingController::getInstance();
    lengjing->buy(row->getPriceInFen(), row->displayName(), 1, m.bill, lengjing->payNotifyUrl());
}

void ShopController::onPayResult(const PayResultMessage& m) {
    auto tips = managers::StageManager::tipLayer();
    // A failure needs no row: the player is told and no charge is logged.
    if (!m.success) {
        if (tips) tips->showTipWin(text(enums::InternalLanguageEnum::PAY_FAILED));
        return;
    }
    auto row = marketRow(m.goodsID);
    if (!row) return;
    // The layer is optional: without it the window is skipped, but the charge is still logged
    // below.
    if (tips)
        tips->showTipWin(managers::LanguageManager::fill(text(enums::InternalLanguageEnum::PAY_SUCCESS),
                                                         {{"diamond", std::to_string(row->amount)}}));
    StatisticsController::getInstance()->chargeSuccess(m.bill);
}

void ShopController::initProductStore() {
    std::vector<std::string> ids;
    // Null rows and rows with an empty product id are left out, so the store is asked only for
    // named products.
    if (managers::ConfigDataCache::hasInstance())
        for (const auto& row : managers::ConfigDataCache::getInstance()->getShopItems())
            if (row && !row->product.empty()) ids.push_back(row->product);
    auto& store = rt::services::Services::appStore();
    isAvailable_ = store.supported();
    if (!isAvailable_) return;
    // Both listeners are in place before requestProducts, so that no answer can arrive unheard.
    store.addEventListener(rt::services::AppStore::PRODUCT_DETAILS, this, kDetails,
                           [this](rt::Event& e) { onProductDetails(e); });
    store.addEventListener(rt::services::AppStore::PURCHASE, this, kPurchase, [this](rt::Event& e) { onPurchase(e); });
    storeListened_ = true;
    store.requestProducts(ids);
}

void ShopController::onProductDetails(rt::Event& e) {
    auto* details = dynamic_cast<rt::services::ServiceEvent*>(&e);
    // Failed events and events of another type are ignored, leaving details received earlier as
    // they were.
    if (!details || !details->ok()) return;
    Product product{details->field("productId"), details->field("title"), details->field("description"),
                    details->field("price")};
    // allProductIDs_ and allProducts_ run in parallel: index i in both means the same product. A
    // repeated answer replaces the entry in place, so the indexes do not shift.
    auto known = std::find(allProductIDs_.begin(), allProductIDs_.end(), product.productId);
    if (known != allProductIDs_.end()) {
        allProducts_[static_cast<size_t>(known - allProductIDs_.begin())] = std::move(product);
        return;
    }
    // The id is copied first, because the move below may leave product's strings empty.
    allProductIDs_.push_back(product.productId);
    allProducts_.push_back(std::move(product));
}

void ShopController::onPurchase(rt::Event& e) {
    auto* purchase = dynamic_cast<rt::services::ServiceEvent*>(&e);
    if (!purchase) return;
    // A purchased transaction stays open: nothing here delivers it, and finishing it would lose
    // what the player paid for. Cancelled and failed ones are closed.
    const std::string state = purchase->field("state");
    const std::string transaction = purchase->field("transactionId");
    // Without a transaction id there is nothing to name to the store, so such an event is passed
    // over.
    if ((state == "cancelled" || state == "failed") && !transaction.empty())
        rt::services::Services::appStore().finishTransaction(transaction);
}

}  // namespace controller
