/*
 * Sends the bag, equipment and stone requests and turns their replies into cache updates or
 * floating tips. A request is a message filled from the arguments and handed to the socket; some
 * are refused locally first, for a full bag, an empty sale or a missing hero. False therefore
 * means that nothing went out, for whichever reason, and true says nothing about the server's
 * decision. Bag contents change here through the bag reply, never through a request.
 */
#include "controller/ItemController.h"

#include <string>

#include "controller/StatisticsController.h"
#include "enum/GoodsTypeEnum.h"
#include "enum/InternalLanguageEnum.h"
#include "managers/LanguageManager.h"
#include "managers/SocketManager.h"
#include "managers/StageManager.h"
#include "model/hero/HeroVo.h"
#include "model/item/ItemDataCache.h"
#include "model/role/RoleDataCache.h"
#include "protocol/ReplyCommand.h"
#include "protocol/RequestCommand.h"
#include "protocol/item/BagMessage.h"
#include "protocol/item/BoxMessage.h"
#include "protocol/item/StoneMessage.h"
#include "view/layers/TipLayer.h"

namespace controller {

using protocol::ReplyCommand;
using protocol::RequestCommand;
using protocol::item::BagMessage;

namespace {
constexpr uint32_t GREEN = 0x00FF00;
constexpr uint32_t CRIT_COLOR = 0x3FEEF3;
constexpr int32_t BAG_FULL_RESULT = 77;
constexpr const char* SMELT_GAIN = "矿石熔炼值加";
constexpr const char* CRIT = "倍暴击!";

bool send(const protocol::IMessage& message) { return managers::SocketManager::getInstance()->sendMessage(message); }
// Without a tip layer the text is dropped, so replies can be handled before the layer exists.
void floatTip(const std::string& text, uint32_t color) {
    if (auto tips = managers::StageManager::tipLayer()) tips->addFloatTip(text, color);
}
}  // namespace

ItemController::ItemController() {
    // Creates the cache before the bag and box handlers can be called.
    model::item::ItemDataCache::getInstance();
    auto* socket = managers::SocketManager::getInstance();
    socket->registerMessage<BagMessage>(ReplyCommand::CMD_S2C_REFESHATTRIB_BAG,
                                        [this](BagMessage& m) { onBagNotify(m); });
    socket->registerMessage<protocol::item::BoxMessage>(ReplyCommand::CMD_S2C_OPEN_CHEST_SUCCESS,
                                                        [this](protocol::item::BoxMessage& m) { onOpenBox(m); });
    socket->registerMessage<protocol::item::StoneMessage>(
        ReplyCommand::CMD_S2C_PROGRESS_LIST_CHANGE, [this](protocol::item::StoneMessage& m) { onProgressChange(m); });
    socket->registerMessage<protocol::EmptyMessage>(ReplyCommand::CMD_S2C_RET_STRENTHEN_SUCCESS,
                                                    [this](protocol::EmptyMessage& m) { onStrengthSuccess(m); });
}

void ItemController::onBagNotify(BagMessage& message) {
    model::item::ItemDataCache::getInstance()->updateItemList(message.equipList);
}

void ItemController::onOpenBox(protocol::item::BoxMessage& message) {
    model::item::ItemDataCache::getInstance()->dispatchBoxOpen(message.rewardNum);
}

void ItemController::onProgressChange(protocol::item::StoneMessage& message) {
    // A multiplier of 1 is an ordinary smelt and shows the step alone: Step 20 gives a green tip
    // ending in 20. Other multipliers take the critical form below.
    if (message.Crit == 1) {
        floatTip(SMELT_GAIN + std::to_string(message.Step), GREEN);
        return;
    }
    // Both factors are widened before multiplying, so a large product does not overflow 32 bits.
    // With Crit 3 and Step 20 the gain is 60, and the tip names the multiplier 3 first and the
    // total 60 last.
    const int64_t gain = int64_t{message.Crit} * int64_t{message.Step};
    floatTip(std::to_string(message.Crit) + CRIT + SMELT_GAIN + std::to_string(gain), CRIT_COLOR);
}

void ItemController::onStrengthSuccess(protocol::EmptyMessage&) {
    floatTip(managers::LanguageManager::getInternalString(enums::InternalLanguageEnum::STRENGTH_SUCCESS).value_or(""),
             GREEN);
}

// Fills the part shared by the strengthen, hole and inlay requests. An item in the bag needs no
// hero, so heroIndex keeps the message's default. A worn item takes the id of the selected hero;
// with no selector set, or none selected, the result is false. The message is half filled by then,
// so the caller must not send it.
bool ItemController::fillItem(BagMessage& message, bool isHeroEquip, int32_t itemIndex) {
    message.isHeroEquip = isHeroEquip;
    message.itemIndex = itemIndex;
    if (!isHeroEquip) return true;
    auto hero = selectedHero_ ? selectedHero_() : nullptr;
    if (!hero) return false;
    message.heroIndex = hero->id;
    return true;
}

bool ItemController::putOnItem(int32_t heroIndex, int32_t itemIndex) {
    BagMessage message(RequestCommand::CMD_C2S_EQUIP_ITEM);
    message.heroIndex = heroIndex;
    message.itemIndex = itemIndex;
    return send(message);
}

bool ItemController::takeOffItem(int32_t heroIndex, int32_t itemIndex) {
    // Without a connection nothing is shown, not even the bag-full tip.
    if (!managers::SocketManager::getInstance()->connected()) return false;
    const auto occupied = model::item::ItemDataCache::getInstance()->allEquips().size();
    // Taking an item off needs a free bag place, so equal numbers already refuse: with 40 places,
    // 39 items pass and 40 show the tip. Both sides are cast to a signed 64-bit type because
    // size() is unsigned, and a negative count would otherwise compare as a huge one.
    if (static_cast<int64_t>(model::role::RoleDataCache::getInstance()->bagCount()) <= static_cast<int64_t>(occupied)) {
        floatTip(managers::LanguageManager::getResultCodeTip(BAG_FULL_RESULT).value_or(""),
                 view::layers::TipLayer::DEFAULT_TIP_COLOR);
        return false;
    }
    BagMessage message(RequestCommand::CMD_C2S_UN_EQUIP_ITEM);
    message.heroIndex = heroIndex;
    message.itemIndex = itemIndex;
    return send(message);
}

bool ItemController::sellItem(const std::vector<int32_t>& sellList) {
    // An empty selection is not sent, and the caller sees the same false as for a failed send.
    if (sellList.empty()) return false;
    BagMessage message(RequestCommand::CMD_C2S_SELL_ITEM);
    message.sellList = sellList;
    return send(message);
}

bool ItemController::expandBag() {
    BagMessage message(RequestCommand::CMD_C2S_EXPAND_BAG);
    // The request carries the present bag size in pageId, not the size wanted.
    message.pageId = model::role::RoleDataCache::getInstance()->bagCount();
    return send(message);
}

bool ItemController::orderBag() { return send(protocol::EmptyMessage(RequestCommand::CMD_C2S_SORT_BAG)); }

bool ItemController::strengthEquip(bool isHeroEquip, int32_t itemIndex, int32_t luckyStone, bool isDiamond) {
    BagMessage message(RequestCommand::CMD_C2S_STRENGTH_EQUIP);
    // Leaving here comes before the usage report, so a worn item without a selected hero neither
    // counts stones nor sends anything.
    if (!fillItem(message, isHeroEquip, itemIndex)) return false;
    message.luckyStone = luckyStone;
    message.isDiamond = isDiamond;
    // Reported before the request goes out, whether or not it gets through (0 stones included).
    StatisticsController::getInstance()->itemUse(enums::GoodsTypeEnum::LUCKY_STONE, luckyStone);
    return send(message);
}

bool ItemController::enableHole(bool isHeroEquip, int32_t itemIndex, int32_t holeIndex, int32_t goodsIndex) {
    BagMessage message(RequestCommand::CMD_C2S_EQUIP_HOLE_ENABLE);
    if (!fillItem(message, isHeroEquip, itemIndex)) return false;
    message.holeIndex = holeIndex;
    message.goodsIndex = goodsIndex;
    return send(message);
}

bool ItemController::setStone(bool isHeroEquip, int32_t itemIndex, const std::array<int32_t, 3>& stone) {
    BagMessage message(RequestCommand::CMD_C2S_EQUIP_INLAY);
    if (!fillItem(message, isHeroEquip, itemIndex)) return false;
    // The array goes out whole, so the caller must fill all three entries even to change one.
    message.stone = stone;
    return send(message);
}

bool ItemController::makeStone(bool useDiamond, int32_t guide) {
    protocol::item::StoneMessage message(RequestCommand::CMD_C2S_MAKE_SSTONE);
    message.useDiamond = useDiamond;
    // Passed through unchanged; nothing on this side depends on its value.
    message.guide = guide;
    return send(message);
}

bool ItemController::clearStrengthTime() {
    return send(protocol::EmptyMessage(RequestCommand::CMD_C2S_ZERO_STRENGTH_TIME));
}

bool ItemController::openPandola(int32_t goodsIndex) {
    BagMessage message(RequestCommand::CMS_C2S_OPEN_CHEST);
    message.goodsIndex = goodsIndex;
    return send(message);
}

}  // namespace controller
