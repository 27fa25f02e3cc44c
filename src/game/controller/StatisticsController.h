#pragma once
// The analytics facade: starts the analytics client once per run for the build and system, names
// the analytics account after the role, keeps its level current on "king_levl_up" and passes one
// report per operation. Reporting never changes play and never waits.
//
// Application ids are build settings "analytics.appKey.<channel text>" (never in source or logs).
#include <any>
#include <string>
#include <vector>

#include "utils/Singleton.h"

namespace model::config::shop {
class ShopItemVo;
class ShopVo;
}  // namespace model::config::shop

namespace controller {

class StatisticsController : public utils::Singleton<StatisticsController> {
    friend class utils::Singleton<StatisticsController>;

public:
    static constexpr const char* APP_KEY_SETTING = "analytics.appKey";

    // The setting of a channel's application id ("analytics.appKey.UC", ...).
    static std::string appKeySetting(const std::string& channelText);

    // The first call of the run starts the client (Kuaiyong on iOS; 360, Anzhi, UC on Android),
    // marks analytics available on iOS and Android, names the account after the full role name and
    // follows the king's level. A later call names the account again when the role name is now
    // set and differs.
    void init();
    bool isInit() const { return started_; }
    bool available() const { return available_; }

    void setGender(bool male);
    void setName(const std::string& name);
    void setServer(const std::string& server);
    void setLevel();
    void itemPurchase(const model::config::shop::ShopItemVo& item);
    void itemUse(int equipID, int count = 1);
    void missionBegin(int copyID);
    void missionCompleted(int copyID);
    void missionFailed(int copyID, const std::string& cause);
    void chargeRequest(const model::config::shop::ShopVo& product, const std::string& billID);
    void chargeSuccess(const std::string& billID);
    void getReward(int amount, const std::string& reason);
    // Sent only while analytics is available, with the one entry name=name; `extra` is not sent.
    void logEvent(const std::string& name, const std::vector<std::any>& extra = {});
    void onDeactive();

    ~StatisticsController() override;

    // Test-only: forgets that the client was started.
    static void resetStartedForTests() { started_ = false; }

private:
    StatisticsController() = default;
    void nameAccount(const std::string& name);

    // Shared by the whole run: the class starts once.
    static inline bool started_ = false;
    bool available_ = false;
    bool accountNamed_ = false;
    std::string accountId_;
};

}  // namespace controller
