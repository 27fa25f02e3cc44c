/*
 * Fills an owned item from a server record and its config row, and works out what it gives its
 * wearer. Each attribute passes through three stages: the row's raw value, the value strengthened
 * to the item's level, and the final bonus, to which stones may add. The level and the stones must
 * therefore be in place before the attribute loop runs. A record that names no known item resets
 * the object, which stays usable by its holders.
 */
#include "model/item/EquipVo.h"

#include "enum/AttributeEnum.h"
#include "enum/GoodsTypeEnum.h"
#include "enum/HoleTypeEnum.h"
#include "managers/ConfigDataCache.h"
#include "protocol/item/EquipMessage.h"
#include "utils/IntMath.h"

namespace model::item {
using utils::IntMath::add;
using utils::IntMath::mul;

// From 10 up, each level adds a tenth of the value, rounded down: 57 at level 3 gains 5 x 3 and
// gives 72. Below 10 that tenth would be 0, so each level adds 1 instead: 7 at level 3 gives 10. A
// value of 0 stays 0, so strengthening never creates an attribute the row lacks.
int32_t EquipVo::strengthen(int32_t v, int32_t level) {
    if (v == 0) return 0;
    if (v >= 10) return add(v, mul(v / 10, level));
    return add(v, level);
}

void EquipVo::changeFromEquipMessage(const protocol::item::EquipMessage* message) {
    if (!message || message->id == 0) {
        clear();
        return;
    }
    auto* config = managers::ConfigDataCache::getInstance();
    auto row = config->getEquipByID(message->id);
    if (!row) {
        clear();
        return;
    }
    id = message->id;
    serial = message->serial;
    strengthLevel = message->level;
    holes = {message->hole0, message->hole1, message->hole2};
    // A hole's number is either a state or the id of the stone in it, and holdsStone tells them
    // apart. Other holes get a null stone, which also removes one left from the previous record.
    for (size_t i = 0; i < holes.size(); ++i)
        stone[i] = enums::HoleTypeEnum::holdsStone(holes[i]) ? config->getEquipByID(holes[i]) : nullptr;
    quality = row->quality;
    type = row->type;
    name = row->name;
    detail.clear();
    // Only ids from STONE_START up get a detail text; for the others it stays empty.
    if (id >= enums::GoodsTypeEnum::STONE_START) {
        // Every backslash-n pair of the row's text is a line break.
        const std::string& text = row->detail;
        detail.reserve(text.size());
        for (size_t i = 0; i < text.size(); ++i) {
            // The length check keeps a backslash at the very end as an ordinary character. The
            // extra step of i skips the n of a converted pair.
            if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
                detail += '\n';
                ++i;
            } else {
                detail += text[i];
            }
        }
    }
    icon = row->icon;
    setSets(row->sets());
    // Set id 0 means no set. The hero compares these pointers to decide on a set bonus, so an old
    // one must not remain.
    setsVo = sets() != 0 ? config->getEquipsetsByID(sets()) : nullptr;
    level = row->level;
    sellprice = row->sellprice;
    attrValueType = row->attrValueType;

    // Sums one attribute over the stones, passing over empty holes. Stones count with their plain
    // row values; the item's strengthening does not raise them.
    auto gems = [this](int32_t model::config::item::EquipTypeVo::*field) {
        int32_t sum = 0;
        for (auto& s : stone)
            if (s) sum = add(sum, (*s).*field);
        return sum;
    };
    using Row = model::config::item::EquipTypeVo;
    // Ties together the three stages of one attribute, so that a single loop can compute them all.
    // `gemBearing` is false for the leaderships, whose bonus leaves the stones out.
    struct Attr {
        int32_t Row::*raw;
        int32_t EquipVo::*streng;
        int32_t EquipVo::*bonus;
        bool gemBearing;
    };
    static const Attr attrs[] = {
        {&Row::heroLife, &EquipVo::heroLifeStreng_, &EquipVo::heroLifeAdd_, true},
        {&Row::physicalAttack, &EquipVo::physicalAttackStreng_, &EquipVo::physicalAttackAdd_, true},
        {&Row::magicAttack, &EquipVo::magicAttackStreng_, &EquipVo::magicAttackAdd_, true},
        {&Row::physicalDefense, &EquipVo::physicalDefenseStreng_, &EquipVo::physicalDefenseAdd_, true},
        {&Row::magicDefense, &EquipVo::magicDefenseStreng_, &EquipVo::magicDefenseAdd_, true},
        {&Row::movespeed, &EquipVo::movespeedStreng_, &EquipVo::movespeedAdd_, true},
        {&Row::infantryLeadership, &EquipVo::infantryLeadershipStreng_, &EquipVo::infantryLeadershipAdd_, false},
        {&Row::archerLeadership, &EquipVo::archerLeadershipStreng_, &EquipVo::archerLeadershipAdd_, false},
        {&Row::cavalryLeadership, &EquipVo::cavalryLeadershipStreng_, &EquipVo::cavalryLeadershipAdd_, false},
    };
    // Each stage reads the one before it, so the order matters. Raw 57 at level 3 gives a
    // strengthened 72, and stones worth 10 and 4 bring the bonus to 86.
    for (const auto& a : attrs) {
        this->*a.raw = (*row).*a.raw;
        this->*a.streng = strengthen(this->*a.raw, strengthLevel);
        this->*a.bonus = a.gemBearing ? add(this->*a.streng, gems(a.raw)) : this->*a.streng;
    }
}

// The table's order decides which attributes win. With magic attack 30, physical defence 12, life
// 200 and the rest 0, magic attack and physical defence are appended and life is left out.
void EquipVo::getLevelEquipValidAttrs(model::config::IntList& attrs, model::config::IntList& values, bool strengthOnly) const {
    using enums::AttributeEnum;
    const std::pair<int32_t, int32_t> order[] = {
        {strengthOnly ? physicalAttackStreng_ : physicalAttackAdd_, AttributeEnum::SKILL_PHYSICAL_ATTACK},
        {strengthOnly ? magicAttackStreng_ : magicAttackAdd_, AttributeEnum::SKILL_MAGIC_ATTACK},
        {strengthOnly ? physicalDefenseStreng_ : physicalDefenseAdd_, AttributeEnum::PHYSICAL_DEFENSE},
        {strengthOnly ? magicDefenseStreng_ : magicDefenseAdd_, AttributeEnum::MAGIC_DEFENSE},
        {strengthOnly ? movespeedStreng_ : movespeedAdd_, AttributeEnum::MOVE_SPEED},
        {strengthOnly ? infantryLeadershipStreng_ : infantryLeadershipAdd_, AttributeEnum::INFANTRY_LEADERSHIP},
        {strengthOnly ? cavalryLeadershipStreng_ : cavalryLeadershipAdd_, AttributeEnum::CAVALRY_LEADERSHIP},
        {strengthOnly ? archerLeadershipStreng_ : archerLeadershipAdd_, AttributeEnum::ARCHER_LEADERSHIP},
        {strengthOnly ? heroLifeStreng_ : heroLifeAdd_, AttributeEnum::LIFE},
    };
    for (const auto& [value, attr] : order) {
        // The limit counts entries the caller's list already holds, so a list that comes in with
        // one entry gains at most one more.
        if (attrs.size() >= 2) break;
        if (value == 0) continue;
        attrs.push_back(attr);
        values.push_back(value);
    }
}

// Returns the item to an empty state with the first hole open and the other two closed. `index` is
// left alone, because the slot belongs to the owner and not to the item's contents.
void EquipVo::clear() {
    id = 0;
    serial.reset();
    strengthLevel = 0;
    holes = {enums::HoleTypeEnum::HOLE_OPEN, enums::HoleTypeEnum::HOLE_CLOSED, enums::HoleTypeEnum::HOLE_CLOSED};
    stone = {};
    quality = type = level = sellprice = attrValueType = 0;
    setSets(0);
    name.clear();
    detail.clear();
    icon.clear();
    setsVo.reset();
    heroLife = physicalAttack = magicAttack = physicalDefense = magicDefense = movespeed = 0;
    infantryLeadership = archerLeadership = cavalryLeadership = 0;
    heroLifeAdd_ = physicalAttackAdd_ = magicAttackAdd_ = physicalDefenseAdd_ = magicDefenseAdd_ = movespeedAdd_ = 0;
    infantryLeadershipAdd_ = archerLeadershipAdd_ = cavalryLeadershipAdd_ = 0;
    heroLifeStreng_ = physicalAttackStreng_ = magicAttackStreng_ = physicalDefenseStreng_ = magicDefenseStreng_ = 0;
    movespeedStreng_ = infantryLeadershipStreng_ = archerLeadershipStreng_ = cavalryLeadershipStreng_ = 0;
}

}  // namespace model::item
