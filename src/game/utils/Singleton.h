#pragma once
// The singleton convention: getInstance() constructs on first use; the constructor stores the
// instance before the subclass's own initialisation runs (so code reached from that initialisation
// gets the instance under construction); a second construction throws SingletonError. Once the
// owned instance has gone with the program's static objects, a late caller (a view destroyed after
// it at exit) gets a fresh instance that is never freed, instead of writing into the destroyed owner.
#include <memory>

#include "exception/SingletonError.h"

namespace utils {

template <class T>
class Singleton {
public:
    static T* getInstance() {
        if (!instance_) {
            // The constructor registers itself in instance_; ownership passes to owner_.
            T* created = new T();
            if (!destroyedAtExit_) owner_.reset(created);
        }
        // A downcast is only valid once T's own construction has begun, so the base pointer is
        // kept and cast here.
        return static_cast<T*>(instance_);
    }
    static bool hasInstance() { return instance_ != nullptr; }
    // Test-only: destroys the instance so the next getInstance() builds a fresh one.
    static void resetForTests() {
        std::unique_ptr<T> old = std::move(owner_);
        instance_ = nullptr;
        old.reset();
        instance_ = nullptr;
    }

    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

protected:
    Singleton() {
        if (instance_) throw exception::SingletonError(exception::SingletonError::INSTANCE_DUPLICATE);
        instance_ = this;
    }
    virtual ~Singleton() {
        // Only the owner's own destruction finds itself still registered: resetForTests() clears
        // the registration first.
        if (instance_ == this) {
            instance_ = nullptr;
            destroyedAtExit_ = true;
        }
    }

private:
    static inline Singleton* instance_ = nullptr;
    static inline std::unique_ptr<T> owner_;
    static inline bool destroyedAtExit_ = false;
};

}  // namespace utils
