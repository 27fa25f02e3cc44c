#pragma once
#include "exception/SingletonError.h"

namespace exception {

// Thrown by an operation that a subclass must provide.
class InheritError : public GameError {
public:
    static constexpr uint32_t TYPE = 4;
    static constexpr uint32_t MUST_OVERRIDE = 1;
    explicit InheritError(uint32_t code = MUST_OVERRIDE);
    static std::string messageFor(uint32_t code);
};

}  // namespace exception
