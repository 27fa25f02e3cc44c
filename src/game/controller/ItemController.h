#pragma once
// Item actions as requests, and the item replies as bag updates, events and floating tips.
// A worn item is named by its worn slot (its type, 0 to 3) with the id of the hero book's selected
// hero, a bag item by its bag slot. Every request answers whether it was sent: false without a
// connection, when refused here, or when a value would not fit its byte (nothing is truncated).
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "utils/Singleton.h"

namespace model::hero {
class HeroVo;
}
namespace protocol {
class EmptyMessage;
}
namespace protocol::item {
class BagMessage;
class BoxMessage;
class StoneMessage;
}  // namespace protocol::item

namespace controller {

class ItemController : public utils::Singleton<ItemController> {
    friend class utils::Singleton<ItemController>;

public:
    using HeroSource = std::function<std::shared_ptr<model::hero::HeroVo>()>;

    bool putOnItem(int32_t heroIndex, int32_t itemIndex);
    // Refused with the tip of result code 77 while the bag has no free slot.
    bool takeOffItem(int32_t heroIndex, int32_t itemIndex);
    // Nothing for an empty list.
    bool sellItem(const std::vector<int32_t>& sellList);
    // Sends the current bag size.
    bool expandBag();
    bool orderBag();
    // Reports the lucky stones used once the request went out.
    bool strengthEquip(bool isHeroEquip, int32_t itemIndex, int32_t luckyStone, bool isDiamond);
    // goodsIndex: the bag slot of the hammer, or -1 to take the stone out of that hole.
    bool enableHole(bool isHeroEquip, int32_t itemIndex, int32_t holeIndex, int32_t goodsIndex = -1);
    // stone: for holes 0, 1, 2 the bag slot of the stone to set, -1 for none.
    bool setStone(bool isHeroEquip, int32_t itemIndex, const std::array<int32_t, 3>& stone);
    bool makeStone(bool useDiamond, int32_t guide);
    bool clearStrengthTime();
    bool openPandola(int32_t goodsIndex);

    void onBagNotify(protocol::item::BagMessage& message);
    void onOpenBox(protocol::item::BoxMessage& message);
    void onProgressChange(protocol::item::StoneMessage& message);
    void onStrengthSuccess(protocol::EmptyMessage& message);

    // Where the hero of worn items comes from: the hero book's selected hero. The hero book sets
    // it when it is built; until then no worn item can be named.
    static void setSelectedHeroSource(HeroSource source) { selectedHero_ = std::move(source); }

private:
    ItemController();
    // Fills the worn flag and hero byte of a request; false when a worn item has no hero.
    static bool fillItem(protocol::item::BagMessage& message, bool isHeroEquip, int32_t itemIndex);

    static inline HeroSource selectedHero_;
};

}  // namespace controller
