#include "controller/ResultController.h"

#include <algorithm>

#include "managers/LanguageManager.h"
#include "managers/StageManager.h"

namespace controller {

void ResultController::receiveResult(int code) {
    const std::optional<std::string> tip =
        tipSource_ ? tipSource_(code) : managers::LanguageManager::getResultCodeTip(code);
    if (tip && !tip->empty()) {
        if (auto tips = managers::StageManager::tipLayer()) tips->addFloatTip(*tip);
    }
    auto it = RESULT_LISTENERS.find(code);
    if (it == RESULT_LISTENERS.end()) return;
    // A listener may add or remove listeners: run the list as it was.
    const std::vector<rt::Callback> listeners = it->second;
    for (const rt::Callback& listener : listeners) listener();
}

void ResultController::addResultNotify(int code, const rt::Callback& listener) {
    if (!listener) return;
    auto& list = RESULT_LISTENERS[code];
    const bool present =
        std::any_of(list.begin(), list.end(), [&](const rt::Callback& c) { return c.sameAs(listener); });
    if (!present) list.push_back(listener);
}

void ResultController::removeResultNotify(int code, const rt::Callback& listener) {
    if (!listener) return;
    auto it = RESULT_LISTENERS.find(code);
    if (it == RESULT_LISTENERS.end()) return;
    auto& list = it->second;
    list.erase(std::remove_if(list.begin(), list.end(), [&](const rt::Callback& c) { return c.sameAs(listener); }),
               list.end());
}

bool ResultController::hasResultNotify(int code, const rt::Callback& listener) {
    auto it = RESULT_LISTENERS.find(code);
    if (it == RESULT_LISTENERS.end()) return false;
    return std::any_of(it->second.begin(), it->second.end(),
                       [&](const rt::Callback& c) { return c.sameAs(listener); });
}

void ResultController::setTipSource(TipSource source) { tipSource_ = std::move(source); }

void ResultController::resetForTests() {
    RESULT_LISTENERS.clear();
    tipSource_ = nullptr;
}

}  // namespace controller
