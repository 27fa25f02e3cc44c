/*
 * Announces a result code: first its tip text, then the listeners. All state is static, so there
 * is no object to own, and a listener stays registered until it is removed with a callback that
 * sameAs() finds equal. Listeners get no argument, so one registered for several codes is not told
 * which code came.
 */
#include "controller/ResultController.h"

#include <algorithm>

#include "managers/LanguageManager.h"
#include "managers/StageManager.h"

namespace controller {

void ResultController::receiveResult(int code) {
    // A source set through setTipSource replaces the language pack. No text, or an empty one,
    // shows no tip, yet the listeners still run.
    const std::optional<std::string> tip =
        tipSource_ ? tipSource_(code) : managers::LanguageManager::getResultCodeTip(code);
    if (tip && !tip->empty()) {
        if (auto tips = managers::StageManager::tipLayer()) tips->addFloatTip(*tip);
    }
    // A listener may add or remove listeners: run the lists as they were.
    auto it = RESULT_LISTENERS.find(code);
    // Because of the copy, a listener removed during the run is still called this once, and one
    // added waits for the next result.
    std::vector<rt::Callback> listeners = it == RESULT_LISTENERS.end() ? std::vector<rt::Callback>{} : it->second;
    listeners.insert(listeners.end(), ANY_LISTENERS.begin(), ANY_LISTENERS.end());
    for (const rt::Callback& listener : listeners) listener();
}

void ResultController::addAnyResultNotify(const rt::Callback& listener) {
    if (!listener) return;
    if (std::none_of(ANY_LISTENERS.begin(), ANY_LISTENERS.end(), [&](const rt::Callback& c) { return c.sameAs(listener); }))
        ANY_LISTENERS.push_back(listener);
}

void ResultController::removeAnyResultNotify(const rt::Callback& listener) {
    std::erase_if(ANY_LISTENERS, [&](const rt::Callback& c) { return c.sameAs(listener); });
}

void ResultController::addResultNotify(int code, const rt::Callback& listener) {
    if (!listener) return;
    // operator[] creates the code's list on first use; the lookups elsewhere use find() and so add
    // no empty lists.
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
    ANY_LISTENERS.clear();
    // With an empty source, receiveResult goes back to the language pack.
    tipSource_ = nullptr;
}

}  // namespace controller
