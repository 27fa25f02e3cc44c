#pragma once
// A callable with identity. The frame loop, timers, loaders, dialogs and tweens key their entries on
// "the same method of the same object": a std::function has no identity, so each Callback carries a
// key made of an owner pointer and a name.
#include <any>
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace rt {

// Argument list of an action: the receiver calls the function with these as its arguments.
using Args = std::vector<std::any>;

struct CallbackKey {
    const void* owner = nullptr;
    std::string name;
    bool operator==(const CallbackKey& o) const { return owner == o.owner && name == o.name; }
    bool operator<(const CallbackKey& o) const {
        if (owner != o.owner) return std::less<const void*>()(owner, o.owner);
        return name < o.name;
    }
    // A key no other call returns; for anonymous callbacks.
    static CallbackKey unique();
};

struct CallbackKeyHash {
    size_t operator()(const CallbackKey& k) const {
        return std::hash<const void*>()(k.owner) ^ (std::hash<std::string>()(k.name) * 31u);
    }
};

class Callback {
public:
    using Fn = std::function<void(const Args&)>;
    Callback() = default;
    Callback(CallbackKey key, Fn fn) : key_(std::move(key)), fn_(std::move(fn)) {}

    // Wraps `f`, which takes either nothing or `const Args&`.
    template <class F>
    static Callback of(const void* owner, std::string name, F&& f) {
        if constexpr (std::is_invocable_v<F, const Args&>) {
            return Callback(CallbackKey{owner, std::move(name)}, Fn(std::forward<F>(f)));
        } else {
            return Callback(CallbackKey{owner, std::move(name)},
                            [g = std::forward<F>(f)](const Args&) mutable { g(); });
        }
    }
    template <class F>
    static Callback anonymous(F&& f) {
        Callback c = of(nullptr, "", std::forward<F>(f));
        c.key_ = CallbackKey::unique();
        return c;
    }

    explicit operator bool() const { return static_cast<bool>(fn_); }
    void operator()(const Args& args = {}) const {
        if (fn_) fn_(args);
    }
    const CallbackKey& key() const { return key_; }
    bool sameAs(const Callback& o) const { return key_ == o.key_; }

private:
    CallbackKey key_;
    Fn fn_;
};

// Reads argument `i` as T, or `fallback` when absent or of another type.
template <class T>
T arg(const Args& a, size_t i, T fallback = T{}) {
    if (i >= a.size()) return fallback;
    if (const T* p = std::any_cast<T>(&a[i])) return *p;
    return fallback;
}

}  // namespace rt
