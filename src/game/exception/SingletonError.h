#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>

namespace exception {

// Base of the game's error types: a message and a numeric id (error type x 10000 + code).
class GameError : public std::runtime_error {
public:
    GameError(const std::string& message, int errorID) : std::runtime_error(message), errorID_(errorID) {}
    int errorID() const { return errorID_; }

private:
    int errorID_;
};

// Thrown by a second construction of a class that must exist once.
class SingletonError : public GameError {
public:
    static constexpr uint32_t TYPE = 1;
    static constexpr uint32_t INSTANCE_DUPLICATE = 1;
    explicit SingletonError(uint32_t code = INSTANCE_DUPLICATE);
    static std::string messageFor(uint32_t code);
};

}  // namespace exception
