/*
 * Turns the SDK's status reports into a login call, stored account fields or the end of the
 * application. The constructor subscribes first and then starts the SDK; each report reaches
 * onStatus, which picks the action by its code. Report texts go through one parser that gives a
 * null value for bad input, so both readers share the same test before they touch a field.
 */
#include "controller/QHPlatformController.h"

#include <nlohmann/json.hpp>

#include "platform/Json.h"

#include "model/global/GameConst.h"
#include "platform/Application.h"

namespace controller {

using model::global::GameConst;

namespace {

// An SDK report's text is a small JSON object; anything larger or other is no report.
constexpr size_t kMaxReportBytes = 64 * 1024;

nlohmann::json parseObject(const std::string& text) {
    rt::JsonResult r = rt::Json::parse(text, kMaxReportBytes);
    // Both tests must pass before the value is moved out. A null json stands for every failure, so
    // callers need only is_object().
    return r.ok() && r.value.is_object() ? std::move(r.value) : nlohmann::json();
}

// A field's text: a string as it stands, a number as written; "" for anything else.
std::string textOf(const nlohmann::json& object, const char* key) {
    const auto it = object.find(key);
    if (it == object.end()) return "";
    if (it->is_string()) return it->get<std::string>();
    if (it->is_number()) return it->dump();
    return "";
}

}  // namespace

QHPlatformController::QHPlatformController() : ChannelController(GameConst::PLATFORM_360, "360", GameConst::ANDROID) {
    if (!sdkStarted_) return;
    // Subscribing comes before "init" so that a report raised during that call still finds its
    // listener.
    listen(rt::services::ChannelSdk::STATUS,
           [this](rt::services::ServiceEvent& e) { onStatus(e.field("code"), e.field("data")); });
    sdk().call("init");
}

void QHPlatformController::login() {
    if (sdkStarted_) sdk().call("login", {{"true"}});
}

void QHPlatformController::onStatus(const std::string& code, const std::string& data) {
    if (code == STATUS_INIT) {
        login();
    } else if (code == STATUS_LOGIN) {
        // The token is stored before the event is raised, so a login listener can already read it
        // through userInfo().
        if (!data.empty() && readToken(data, userInfo_)) raiseLoginSuccess();
    } else if (code == STATUS_SWITCH_ACCOUNT) {
        if (!data.empty()) readToken(data, userInfo_);
    } else if (code == STATUS_QUIT) {
        if (quits(data)) rt::Application::instance().requestExit();
    }
}

bool QHPlatformController::readToken(const std::string& report, UserInfo& info) {
    const auto j = parseObject(report);
    if (!j.is_object()) return false;
    const auto data = j.find("data");
    if (data == j.end() || !data->is_object()) return false;
    info.setAccessToken(textOf(*data, "access_token"));
    info.setExpiresIn(textOf(*data, "expires_in"));
    return true;
}

bool QHPlatformController::quits(const std::string& report) {
    const auto j = parseObject(report);
    if (!j.is_object()) return false;
    const auto which = j.find("which");
    if (which == j.end()) return false;
    // 2, 2.0 and the string "2" all count as a quit; 2.5 and "2.0" do not.
    if (which->is_number_integer()) return which->get<int64_t>() == 2;
    if (which->is_number_float()) return which->get<double>() == 2.0;
    return which->is_string() && which->get<std::string>() == "2";
}

}  // namespace controller
