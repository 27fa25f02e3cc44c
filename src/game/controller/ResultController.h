#pragma once
// Result notices: a packet of command 0 carries a bare result code in its head. Its text becomes a
// red floating tip; the functions registered for the code run after it, in the order added.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/Callback.h"

namespace controller {

class ResultController {
public:
    static void receiveResult(int code);
    // Adds `listener` for `code`; an empty one, or one already there (same key), is ignored.
    static void addResultNotify(int code, const rt::Callback& listener);
    static void removeResultNotify(int code, const rt::Callback& listener);
    static bool hasResultNotify(int code, const rt::Callback& listener);
    // Listeners for every code; they run after those of the code itself.
    static void addAnyResultNotify(const rt::Callback& listener);
    static void removeAnyResultNotify(const rt::Callback& listener);

    // Where the texts of result codes come from: the language pack.
    using TipSource = std::function<std::optional<std::string>(int32_t)>;
    static void setTipSource(TipSource source);
    static void resetForTests();

private:
    static inline std::map<int, std::vector<rt::Callback>> RESULT_LISTENERS;
    static inline std::vector<rt::Callback> ANY_LISTENERS;
    static inline TipSource tipSource_;
};

}  // namespace controller
