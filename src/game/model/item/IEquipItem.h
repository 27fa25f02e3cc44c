#pragma once
// A view of one item slot (a bag slot or a worn slot): the item it shows and whether it is selected.
#include <memory>

namespace model::item {

class EquipVo;

class IEquipItem {
public:
    virtual ~IEquipItem() = default;
    virtual std::shared_ptr<EquipVo> equip() const = 0;
    virtual void setEquip(std::shared_ptr<EquipVo> value) = 0;
    virtual bool selected() const = 0;
    virtual void setSelected(bool value) = 0;
};

}  // namespace model::item
