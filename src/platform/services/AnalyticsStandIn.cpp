/*
 * Turns each analytics call into an entry of the call record: the method's name followed by its
 * arguments as text. Nothing else happens to the data, and arguments are not checked, so a mission
 * can be completed without having begun. Numbers and flags are converted here, which makes the
 * text forms below part of what a reader of the record compares against.
 */
#include "platform/services/AnalyticsStandIn.h"

#include <sstream>

namespace rt::services {
namespace {
// Uses the stream's default format of six significant digits without trailing zeros: 5.0 becomes
// "5", 0.99 stays "0.99" and 1234567.0 becomes "1.23457e+06". std::to_string would give "5.000000"
// for the first.
std::string num(double d) {
    std::ostringstream s;
    s << d;
    return s.str();
}
}  // namespace

void AnalyticsStandIn::start(const std::string& appKey, const std::string& channel) {
    // The key goes through masked() before it is recorded; the channel is kept as given.
    record_.add("start", {CallRecord::masked(appKey), channel});
}
void AnalyticsStandIn::setAccountId(const std::string& id) { record_.add("setAccountId", {id}); }
void AnalyticsStandIn::setAccountName(const std::string& name) { record_.add("setAccountName", {name}); }
void AnalyticsStandIn::setAccountServer(const std::string& server) { record_.add("setAccountServer", {server}); }
void AnalyticsStandIn::setGender(bool male) { record_.add("setGender", {male ? "male" : "female"}); }
void AnalyticsStandIn::setLevel(int level) { record_.add("setLevel", {std::to_string(level)}); }
void AnalyticsStandIn::missionBegin(const std::string& m) { record_.add("missionBegin", {m}); }
void AnalyticsStandIn::missionCompleted(const std::string& m) { record_.add("missionCompleted", {m}); }
void AnalyticsStandIn::missionFailed(const std::string& m, const std::string& cause) {
    record_.add("missionFailed", {m, cause});
}
void AnalyticsStandIn::itemPurchased(const std::string& item, int count, double unitPrice) {
    record_.add("itemPurchased", {item, std::to_string(count), num(unitPrice)});
}
void AnalyticsStandIn::itemUsed(const std::string& item, int count) {
    record_.add("itemUsed", {item, std::to_string(count)});
}
void AnalyticsStandIn::currencyChargeRequest(const std::string& orderId, const std::string& productId, double amount,
                                             const std::string& currency, double virtualAmount,
                                             const std::string& paymentType) {
    record_.add("currencyChargeRequest", {orderId, productId, num(amount), currency, num(virtualAmount), paymentType});
}
void AnalyticsStandIn::currencyChargeSuccess(const std::string& orderId) {
    record_.add("currencyChargeSuccess", {orderId});
}
void AnalyticsStandIn::currencyReward(double virtualAmount, const std::string& reason) {
    record_.add("currencyReward", {num(virtualAmount), reason});
}
void AnalyticsStandIn::event(const std::string& name, const std::map<std::string, std::string>& values) {
    // The event's name comes first, then one "key=value" text per entry in the map's key order,
    // whatever order the caller filled it in. Event "buy" with b=2 and a=1 gives "buy", "a=1",
    // "b=2".
    std::vector<std::string> args{name};
    for (const auto& [k, v] : values) args.push_back(k + "=" + v);
    record_.add("event", std::move(args));
}
void AnalyticsStandIn::applicationDeactivated() { record_.add("applicationDeactivated"); }

}  // namespace rt::services
