#pragma once
// The expedition window's two layouts: the tab to show when it opens.
#include <cstdint>

namespace interfaces {

class IExpeditionWin {
public:
    static constexpr int32_t TAB_STORYCOPY = 1;
    static constexpr int32_t TAB_ARENA = 2;
    static constexpr int32_t TAB_WORLDCONQUER = 3;

    virtual ~IExpeditionWin() = default;
    virtual void changeTab(int32_t tab) = 0;
    // Sends the army by the current page: on the world tab to the map's selection.
    virtual void goExpedition(int32_t armyIndex) = 0;
};

}  // namespace interfaces
