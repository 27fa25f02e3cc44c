#pragma once
// Per-class free lists of reusable objects (the city scene recycles its overlays and snowflakes).
// A list is keyed by a class; getObject hands out the instance returned last, or a new one.
// disposeObject files an object under its exact run-time class (or the class given), and resets a
// display object's transform to the identity and removes its filters; nothing else is reset.
// The pools have no size limit and do not track what they handed out.
#include <map>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace rt {
class DisplayObject;
}

namespace utils {

class ObjectPool {
public:
    ObjectPool() = delete;

    template <class T>
    static std::shared_ptr<T> getObject() {
        static_assert(std::is_default_constructible_v<T>, "pooled classes are built without arguments");
        auto& list = pools()[std::type_index(typeid(T))];
        if (list.empty()) return std::make_shared<T>();
        std::shared_ptr<void> last = std::move(list.back());
        list.pop_back();
        return std::static_pointer_cast<T>(last);
    }

    // Files `obj` under the class of the object itself (its most-derived class).
    template <class T>
    static void disposeObject(const std::shared_ptr<T>& obj) {
        if (!obj) return;
        prepare(obj);
        if constexpr (std::is_polymorphic_v<T>) {
            // The pointer stored is the most-derived object's, matching its list's class.
            put(std::type_index(typeid(*obj)), std::shared_ptr<void>(obj, dynamic_cast<void*>(obj.get())));
        } else {
            put(std::type_index(typeid(T)), std::static_pointer_cast<void>(obj));
        }
    }
    // Names a pool class: disposeObject(obj, ObjectPool::Class<Base>{}).
    template <class C>
    struct Class {};
    // Files `obj` under the class `As` (a base or the class itself); an object that is not an
    // instance of `As` is refused.
    template <class As, class T>
    static void disposeObject(const std::shared_ptr<T>& obj, Class<As>) {
        static_assert(std::is_base_of_v<As, T> || std::is_base_of_v<T, As>, "unrelated pool class");
        if (!obj) return;
        std::shared_ptr<As> as;
        if constexpr (std::is_base_of_v<As, T>) as = obj;
        else as = std::dynamic_pointer_cast<As>(obj);
        if (!as) return;  // not an instance of that class
        prepare(obj);
        put(std::type_index(typeid(As)), std::static_pointer_cast<void>(as));
    }

    // Forgets every list; instances held only by the pool are released.
    static void clear();
    // Number of free instances of class T (tests).
    template <class T>
    static size_t count() {
        auto it = pools().find(std::type_index(typeid(T)));
        return it == pools().end() ? 0 : it->second.size();
    }

private:
    static std::map<std::type_index, std::vector<std::shared_ptr<void>>>& pools();
    static void put(std::type_index cls, std::shared_ptr<void> obj);
    template <class T>
    static void prepare(const std::shared_ptr<T>& obj) {
        if constexpr (std::is_base_of_v<rt::DisplayObject, T>) {
            resetDisplay(*obj);
        } else if constexpr (std::is_polymorphic_v<T>) {
            if (auto* d = dynamic_cast<rt::DisplayObject*>(obj.get())) resetDisplay(*d);
        }
    }
    static void resetDisplay(rt::DisplayObject& d);
};

}  // namespace utils
