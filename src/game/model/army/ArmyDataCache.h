#pragma once
// The player's armies by index (0 to 14) and the story copies' progress. Army batches are applied
// whole, then announced: added, removed, updated, and the list event after every batch.
//
// At an entry into the game the server lists every army and all copy progress. After beginEntry
// the entry's first copy-progress reply replaces the progress held; the army notice is split into
// batches by ArmyController, which asks takeArmyEntry once per notice and then marks the armies
// the notice leaves out as removed. What is held stays shown until those lists come.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "model/army/ArmyVo.h"
#include "platform/Event.h"
#include "protocol/army/ArmyDetailMessage.h"
#include "protocol/army/CopyProgressMessage.h"
#include "utils/Singleton.h"

namespace model::army {

class ArmyDataCache : public utils::Singleton<ArmyDataCache>, public rt::EventDispatcher {
    friend class utils::Singleton<ArmyDataCache>;

public:
    using ArmyPtr = std::shared_ptr<ArmyVo>;
    static constexpr int MAX_HERO_IN_ARMY = 5;
    static constexpr int MAX_ARMY_COUNT = 15;

    // Applies army records by index; indexes outside 0..14 are ignored.
    void updateArmyList(const std::map<int32_t, protocol::army::ArmyDetailMessage>& armies);
    void updateCopyProgress(const std::vector<protocol::army::CopyProgressMessage>& list);
    void updateWallArmy();

    ArmyPtr getArmyByIndex(int32_t index) const;
    std::vector<ArmyPtr> armyList() const;
    ArmyPtr arenaArmy() const;
    bool copyIsFinished(int32_t copyID) const;

    // A new entry into the game begins: its army notice and copy progress are whole lists.
    void beginEntry();
    // True for the first army notice after beginEntry (once).
    bool takeArmyEntry();

    // Logout: no armies, no copy progress.
    void CleanUp();

private:
    ArmyDataCache() = default;

    std::array<ArmyPtr, MAX_ARMY_COUNT> armies_{};
    std::map<int32_t, protocol::army::CopyProgressMessage> copyProgress_;
    bool armyEntryPending_ = false;
    bool copyEntryPending_ = false;
};

}  // namespace model::army
