#pragma once
// Class aliases: a game class registered under an alias is written as a typed AMF3 object (the
// alias, its sealed members by name) and read back into a new instance of the class, member by
// member through the member's field or setter.
//
//   registry.registerClassAlias<LoginMessage>("protocol.login.LoginMessage", {
//       amf3::field("userID", &LoginMessage::userID),
//       amf3::property("userName", &LoginMessage::userName, &LoginMessage::setUserName)});
//   amf3::Value v = registry.write(msg);
//   std::shared_ptr<LoginMessage> back = registry.read<LoginMessage>(v);
//
// Member types: bool, integers, floating point, std::string, amf3::Value, std::shared_ptr<U> of a
// registered U, and std::vector of any of these (written as a dense array). A value that does not
// fit its member (a text where a number belongs, a number out of the member's range, an object of
// another alias) makes read() fail; a missing member keeps the instance's default.
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "platform/amf3/Array.h"
#include "platform/amf3/Object.h"
#include "platform/amf3/Reader.h"
#include "platform/amf3/Value.h"
#include "platform/amf3/Writer.h"

namespace rt::amf3 {

class ClassRegistry;

template <class T>
struct Member {
    std::string name;
    std::function<Value(const T&, const ClassRegistry&)> get;
    // False when the value does not fit the member.
    std::function<bool(T&, const Value&, const ClassRegistry&)> set;
};

namespace detail {
template <class X>
struct IsSharedPtr : std::false_type {};
template <class U>
struct IsSharedPtr<std::shared_ptr<U>> : std::true_type {};
template <class X>
struct IsVector : std::false_type {};
template <class E, class A>
struct IsVector<std::vector<E, A>> : std::true_type {};

template <class F>
Value toValue(const F& f, const ClassRegistry& reg);
template <class F>
bool fromValue(const Value& v, F& out, const ClassRegistry& reg);
}  // namespace detail

class ClassRegistry {
public:
    // Registers (or replaces) the alias of T. Sealed members are written in the order given.
    template <class T>
    void registerClassAlias(const std::string& alias, std::vector<Member<T>> members) {
        static_assert(std::is_default_constructible_v<T>, "a registered class needs a default constructor");
        const std::type_index type(typeid(T));
        // One alias per class and one class per alias: drop what either held before.
        if (auto old = byType_.find(type); old != byType_.end()) byAlias_.erase(old->second);
        if (auto other = byAlias_.find(alias); other != byAlias_.end()) {
            byType_.erase(other->second);
            entries_.erase(other->second);
        }
        Entry e{alias, std::make_shared<std::vector<Member<T>>>(std::move(members))};
        byAlias_.insert_or_assign(alias, type);
        byType_.insert_or_assign(type, alias);
        entries_.insert_or_assign(type, std::move(e));
    }

    bool isRegistered(std::string_view alias) const { return byAlias_.find(std::string(alias)) != byAlias_.end(); }
    // The alias of T, or "" when T is not registered.
    template <class T>
    std::string aliasOf() const {
        auto it = byType_.find(std::type_index(typeid(T)));
        return it == byType_.end() ? std::string() : it->second;
    }
    std::set<std::string, std::less<>> aliases() const;
    // Reader options that decode only the registered aliases.
    ReaderOptions readerOptions() const;
    void clear();

    // The typed object of `obj`. Throws EncodeError when T is not registered or nests too deeply.
    template <class T>
    Value write(const T& obj) const {
        const auto& members = membersOf<T>();
        Guard g(depth_);
        auto o = Object::typed(aliasOf<T>());
        o->sealed.reserve(members.size());
        for (const auto& m : members) o->sealed.emplace_back(m.name, m.get(obj, *this));
        return Value::object(std::move(o));
    }

    // A new T read from a typed object of T's alias; null (and `error` set) when `v` is not such an
    // object or one of its members does not fit.
    template <class T>
    std::shared_ptr<T> read(const Value& v, std::string* error = nullptr) const {
        try {
            return readOrThrow<T>(v);
        } catch (const std::exception& e) {
            if (error) *error = e.what();
            return nullptr;
        }
    }

    template <class T>
    std::shared_ptr<T> readOrThrow(const Value& v) const {
        auto o = v.asObject();
        std::string alias = aliasOf<T>();
        if (!o || alias.empty() || o->className != alias) throw std::runtime_error("not an object of alias " + alias);
        const auto& members = membersOf<T>();
        Guard g(depth_);
        auto out = std::make_shared<T>();
        for (const auto& m : members) {
            const Value* mv = o->get(m.name);
            if (mv && !m.set(*out, *mv, *this)) throw std::runtime_error("member " + m.name + " of " + alias + " does not fit");
        }
        return out;
    }

    static constexpr int kMaxDepth = 64;

private:
    struct Entry {
        std::string alias;
        std::shared_ptr<void> members;  // std::vector<Member<T>>
    };
    struct Guard {
        explicit Guard(int& d) : depth(d) {
            if (++depth > kMaxDepth) {
                --depth;
                throw EncodeError("typed objects nested too deeply");
            }
        }
        ~Guard() { --depth; }
        int& depth;
    };
    template <class T>
    const std::vector<Member<T>>& membersOf() const {
        auto it = entries_.find(std::type_index(typeid(T)));
        if (it == entries_.end()) throw EncodeError(std::string("class has no alias: ") + typeid(T).name());
        return *static_cast<const std::vector<Member<T>>*>(it->second.members.get());
    }

    std::map<std::type_index, Entry> entries_;
    std::map<std::string, std::type_index, std::less<>> byAlias_;
    std::map<std::type_index, std::string> byType_;
    mutable int depth_ = 0;
};

// A member that is a plain field of T.
template <class T, class F>
Member<T> field(std::string name, F T::*ptr) {
    return Member<T>{std::move(name),
                     [ptr](const T& obj, const ClassRegistry& reg) { return detail::toValue(obj.*ptr, reg); },
                     [ptr](T& obj, const Value& v, const ClassRegistry& reg) { return detail::fromValue(v, obj.*ptr, reg); }};
}

// A member read through a getter and written through a setter of T.
template <class T, class F, class S>
Member<T> property(std::string name, F T::*ptr, void (T::*setter)(S)) {
    using Plain = std::remove_cv_t<std::remove_reference_t<S>>;
    return Member<T>{std::move(name),
                     [ptr](const T& obj, const ClassRegistry& reg) { return detail::toValue(obj.*ptr, reg); },
                     [setter](T& obj, const Value& v, const ClassRegistry& reg) {
                         Plain tmp{};
                         if (!detail::fromValue(v, tmp, reg)) return false;
                         (obj.*setter)(std::move(tmp));
                         return true;
                     }};
}

namespace detail {

template <class F>
Value toValue(const F& f, const ClassRegistry& reg) {
    if constexpr (std::is_same_v<F, Value>) {
        return f;
    } else if constexpr (std::is_same_v<F, bool>) {
        return Value::boolean(f);
    } else if constexpr (std::is_integral_v<F>) {
        if constexpr (std::is_unsigned_v<F> && sizeof(F) >= sizeof(int64_t)) {
            if (f > static_cast<F>(std::numeric_limits<int64_t>::max())) return Value::number(static_cast<double>(f));
        }
        return Value::integer(static_cast<int64_t>(f));
    } else if constexpr (std::is_floating_point_v<F>) {
        return Value::number(static_cast<double>(f));
    } else if constexpr (std::is_same_v<F, std::string>) {
        return Value::string(f);
    } else if constexpr (IsSharedPtr<F>::value) {
        return f ? reg.write(*f) : Value::null();
    } else if constexpr (IsVector<F>::value) {
        auto a = Array::make();
        a->dense.reserve(f.size());
        for (const auto& e : f) a->dense.push_back(toValue(e, reg));
        return Value::array(std::move(a));
    } else {
        static_assert(sizeof(F) == 0, "member type not supported by AMF3 class aliases");
    }
}

template <class F>
bool fromValue(const Value& v, F& out, const ClassRegistry& reg) {
    if constexpr (std::is_same_v<F, Value>) {
        out = v;
        return true;
    } else {
        if (v.isNull() || v.isUndefined()) {
            out = F{};
            return true;
        }
        if constexpr (std::is_same_v<F, bool>) {
            if (v.type() != Type::Boolean) return false;
            out = v.asBool();
            return true;
        } else if constexpr (std::is_integral_v<F>) {
            if (!v.isNumber()) return false;
            double d = v.asNumber();
            if (!std::isfinite(d) || d != std::floor(d)) return false;
            if (d < static_cast<double>(std::numeric_limits<F>::min()) ||
                d >= static_cast<double>(std::numeric_limits<F>::max()) + 1.0) {
                return false;
            }
            out = static_cast<F>(d);
            return true;
        } else if constexpr (std::is_floating_point_v<F>) {
            if (!v.isNumber()) return false;
            out = static_cast<F>(v.asNumber());
            return true;
        } else if constexpr (std::is_same_v<F, std::string>) {
            if (v.type() != Type::String) return false;
            out = v.asString();
            return true;
        } else if constexpr (IsSharedPtr<F>::value) {
            using U = typename F::element_type;
            out = reg.template readOrThrow<U>(v);
            return true;
        } else if constexpr (IsVector<F>::value) {
            auto a = v.asArray();
            if (!a) return false;
            F list;
            list.reserve(a->dense.size());
            for (const auto& e : a->dense) {
                typename F::value_type item{};
                if (!fromValue(e, item, reg)) return false;
                list.push_back(std::move(item));
            }
            out = std::move(list);
            return true;
        } else {
            static_assert(sizeof(F) == 0, "member type not supported by AMF3 class aliases");
        }
    }
}

}  // namespace detail
}  // namespace rt::amf3
