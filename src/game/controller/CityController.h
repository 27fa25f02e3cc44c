#pragma once
// The city's requests: build, upgrade, finish at once, cancel, demolish, collect, buy a worker and
// buy a plot. Checks what the client can know first (workers, prerequisite, coin and stone,
// diamonds, open plots); an unaffordable cost asks to go to the shop. Also binds the four city
// replies to CityDataCache. Draws nothing: questions go through the tip layer, windows through
// the main game layer.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/Event.h"
#include "utils/Singleton.h"

namespace controller {

class CityController : public utils::Singleton<CityController> {
    friend class utils::Singleton<CityController>;

public:
    ~CityController() override;

    bool requestBuild(int32_t position, int32_t buildingID);
    bool requestLevelup(int32_t position, const std::function<void()>& callback = {});
    bool requestSpeedup(int32_t position);
    bool requestRemove(int32_t position);
    bool cancelUpgrade(int32_t position);
    bool requestCollectResource(int32_t position);
    void buyWorker();
    void buyGround(int32_t plot);

    // The plot whose speed-up question is open; 0 when none.
    int32_t watchedPosition() const { return watchedPosition_; }

private:
    CityController();
    // Workers all busy: the OK dialog with the text of result 64.
    bool workersBusy() const;
    // The prerequisite of a level row is met by the highest building of its type.
    static bool prerequisiteMet(int32_t prebuilding, int32_t prebuildingLevel);
    // Coin and stone cover the row's costs; otherwise the shortage question is open.
    bool checkResources(int32_t costCoin, int32_t costStone) const;
    void askShop(const std::string& text) const;
    void openShop() const;
    void sendBuyGround(int32_t plot);
    void watch(int32_t position);
    void unwatch();
    void onWatchedUpdate(rt::Event& e);

    int32_t watchedPosition_ = 0;
    std::weak_ptr<rt::EventDispatcher> watchedWin_;
};

}  // namespace controller
