#pragma once
// One army: up to five heroes by slot, where it is, and for a march or a port its leave time and
// target. Every hero in its list names it in `armyIndex`.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/hero/HeroVo.h"

namespace protocol::army {
class ArmyDetailMessage;
}

namespace model::army {

class ArmyVo {
public:
    static constexpr int HERO_SLOTS = 5;

    int32_t index() const { return index_; }
    // Also names the army (ARMY_NAME0 + index).
    void setIndex(int32_t value);
    const std::string& name() const { return name_; }

    // Refreshes the army from a record: the heroes it held leave it first.
    void changeFromArmyMessage(const protocol::army::ArmyDetailMessage& record);
    // The ids of the heroes in the list, in slot order.
    std::vector<int32_t> heroIDList() const;

    int32_t status = 0;
    std::array<std::shared_ptr<model::hero::HeroVo>, HERO_SLOTS> heroList{};
    int32_t leaveTime = 0;
    int32_t targetX = 0;
    int32_t targetY = 0;
    int32_t targetID = 0;
    std::string targetName;

private:
    int32_t index_ = 0;
    std::string name_;
};

}  // namespace model::army
