/*
 * Imitates a channel SDK: each operation is written to the record first and then, where it has a
 * result, answered through StandIn::answer() with the configured outcome. The named methods and
 * the generic call() share the same record, flags and event types. State is changed before the
 * answer goes out, because with immediate answers the listeners run inside answer().
 */
#include "platform/services/ChannelSdkStandIn.h"

namespace rt::services {

void ChannelSdkStandIn::init(const ChannelCredentials& c, bool landscape) {
    // The key is recorded masked, and the app secret is not recorded at all.
    record_.add("init", {c.appId, CallRecord::masked(c.appKey), c.cpId, landscape ? "landscape" : "portrait"});
    initialised_ = initSucceeds;
    answer(INIT_RESULT, initSucceeds);
}

void ChannelSdkStandIn::login() {
    record_.add("login");
    // A failed login carries no fields, so a listener cannot pick up a token from it.
    answer(LOGIN_RESULT, loginSucceeds, loginSucceeds ? loginFields : std::map<std::string, std::string>{});
}

void ChannelSdkStandIn::logout() {
    record_.add("logout");
    answer(LOGOUT, true);
}

// Sends the same event as logout() but adds nothing to the record, since the game made no call.
void ChannelSdkStandIn::reportLogout() { answer(LOGOUT, true); }

void ChannelSdkStandIn::report(const std::string& code, const std::string& data) {
    answer(STATUS, true, {{"code", code}, {"data", data}});
}

void ChannelSdkStandIn::call(const std::string& operation, const SdkArgs& args) {
    std::vector<std::string> recorded;
    recorded.reserve(args.size());
    // A secret argument still shows whether it was filled: "abc" becomes "<set>" and "" becomes
    // "<empty>".
    for (const auto& a : args) recorded.push_back(a.secret ? CallRecord::masked(a.value) : a.value);
    record_.add(operation, std::move(recorded));
    // Just these three operations are answered; another name, "pay" included, is recorded and
    // produces no event.
    if (operation == "init") {
        initialised_ = initSucceeds;
        answer(INIT_RESULT, initSucceeds);
    } else if (operation == "login") {
        answer(LOGIN_RESULT, loginSucceeds, loginSucceeds ? loginFields : std::map<std::string, std::string>{});
    } else if (operation == "exit") {
        answer(EXIT_RESULT, exitConfirmed);
    }
}

void ChannelSdkStandIn::pay(const PaymentRequest& r) {
    record_.add("pay", {r.orderId, r.productId, r.productName, std::to_string(r.amountCents), r.notifyData});
    // The order and product ids are echoed on failure too, so a listener can match either outcome
    // to its request.
    answer(PAY_RESULT, paySucceeds, {{"orderId", r.orderId}, {"productId", r.productId}});
}

void ChannelSdkStandIn::showExitDialog() {
    record_.add("showExitDialog");
    answer(EXIT_RESULT, exitConfirmed);
}

void ChannelSdkStandIn::showAccountView() { record_.add("showAccountView"); }

void ChannelSdkStandIn::release() {
    record_.add("release");
    initialised_ = false;
}

}  // namespace rt::services
