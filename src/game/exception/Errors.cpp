/*
 * Derives each error's text and id from its code: code 1 gives 10001 for SingletonError and 40001
 * for InheritError.
 */
#include "exception/InheritError.h"
#include "exception/SingletonError.h"

namespace exception {

std::string SingletonError::messageFor(uint32_t code) {
    static const char* messages[] = {"", "singleton duplicate instance"};
    // A code past the table yields an empty message instead of an out-of-range read.
    return code < std::size(messages) ? messages[code] : "";
}

SingletonError::SingletonError(uint32_t code)
    : GameError(messageFor(code), static_cast<int>(TYPE * 10000 + code)) {}

std::string InheritError::messageFor(uint32_t code) {
    static const char* messages[] = {"", "function must be override"};
    return code < std::size(messages) ? messages[code] : "";
}

InheritError::InheritError(uint32_t code) : GameError(messageFor(code), static_cast<int>(TYPE * 10000 + code)) {}

}  // namespace exception
