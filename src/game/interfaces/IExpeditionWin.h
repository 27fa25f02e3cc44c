#pragma once
// The expedition window as other windows see it, whichever layout was built: its tabs, its pages,
// the chapter switch of the story map and the dispatch of an army by the page shown.
#include <cstdint>
#include <memory>

namespace interfaces {
class IArenaPage;
}
namespace view::army {
class StoryCopyPage;
}
namespace view::worldMap {
class WorldMap;
}

namespace interfaces {

class IExpeditionWin {
public:
    static constexpr int32_t TAB_STORYCOPY = 1;
    static constexpr int32_t TAB_ARENA = 2;
    static constexpr int32_t TAB_WORLDCONQUER = 3;

    virtual ~IExpeditionWin() = default;
    virtual void changeTab(int32_t tab) = 0;
    virtual void clearSelectedHero() = 0;
    virtual const std::shared_ptr<view::army::StoryCopyPage>& storyCopyPage() const = 0;
    virtual std::shared_ptr<IArenaPage> arenaPage() const = 0;
    // None until the map file has been read.
    virtual const std::shared_ptr<view::worldMap::WorldMap>& worldConquerPage() = 0;
    virtual void changeCopyTab(int32_t chapter) = 0;
    // Sends the army to the target of the page shown.
    virtual void goExpedition(int32_t armyIndex) = 0;
};

}  // namespace interfaces
