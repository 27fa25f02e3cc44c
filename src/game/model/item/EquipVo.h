#pragma once
// One owned item: its row's values, this copy's serial, strengthening level and holes, and the
// bonuses it gives the hero wearing it (strengthened value plus the stones in its holes; the
// leaderships take the strengthened value alone). Refilled in place whenever the server reports
// its slot again, so views may keep it.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "model/config/item/EquipSetsVo.h"
#include "model/config/item/EquipTypeVo.h"
#include "protocol/item/SerialMessage.h"

namespace protocol::item {
class EquipMessage;
}

namespace model::item {

class EquipVo : public model::config::item::EquipTypeVo {
public:
    EquipVo() = default;

    // Fills the item from a record; no record, id 0 or an id without a row clears it.
    void changeFromEquipMessage(const protocol::item::EquipMessage* message);
    // The value v strengthened to level `level`.
    static int32_t strengthen(int32_t v, int32_t level);
    // Appends the first two non-zero bonuses (AttributeEnum ids and values), Streng values when
    // `strengthOnly`, else Add values.
    void getLevelEquipValidAttrs(model::config::IntList& attrs, model::config::IntList& values, bool strengthOnly = false) const;

    int32_t heroLifeAdd() const { return heroLifeAdd_; }
    int32_t physicalAttackAdd() const { return physicalAttackAdd_; }
    int32_t magicAttackAdd() const { return magicAttackAdd_; }
    int32_t physicalDefenseAdd() const { return physicalDefenseAdd_; }
    int32_t magicDefenseAdd() const { return magicDefenseAdd_; }
    int32_t movespeedAdd() const { return movespeedAdd_; }
    int32_t infantryLeadershipAdd() const { return infantryLeadershipAdd_; }
    int32_t archerLeadershipAdd() const { return archerLeadershipAdd_; }
    int32_t cavalryLeadershipAdd() const { return cavalryLeadershipAdd_; }
    int32_t heroLifeStreng() const { return heroLifeStreng_; }

    std::optional<protocol::item::SerialMessage> serial;
    // Bag slot from 0; -1 for a worn item. Written by the owner only.
    int32_t index = 0;
    std::shared_ptr<model::config::item::EquipSetsVo> setsVo;
    int32_t strengthLevel = 0;
    std::array<int32_t, 3> holes{};
    std::array<std::shared_ptr<model::config::item::EquipTypeVo>, 3> stone{};

protected:
    // An owned item joins no set's member list.
    void onSetKnown() override {}

private:
    void clear();

    int32_t heroLifeAdd_ = 0, physicalAttackAdd_ = 0, magicAttackAdd_ = 0, physicalDefenseAdd_ = 0,
            magicDefenseAdd_ = 0, movespeedAdd_ = 0, infantryLeadershipAdd_ = 0, archerLeadershipAdd_ = 0,
            cavalryLeadershipAdd_ = 0;
    int32_t heroLifeStreng_ = 0, physicalAttackStreng_ = 0, magicAttackStreng_ = 0, physicalDefenseStreng_ = 0,
            magicDefenseStreng_ = 0, movespeedStreng_ = 0, infantryLeadershipStreng_ = 0,
            archerLeadershipStreng_ = 0, cavalryLeadershipStreng_ = 0;
};

}  // namespace model::item
