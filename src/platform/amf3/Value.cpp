/*
 * Builds and reads the tagged values of the AMF3 tree, compares them in depth, and holds the
 * lookup and update code of arrays and objects. A factory sets the type tag together with the one
 * field that belongs to it, and the accessors check that tag before they use the field. Arrays,
 * objects and byte arrays are held through shared pointers, so copies of a Value refer to the same
 * node. A weak Value keeps no node alive and reads as null once the node is gone.
 */
#include "platform/amf3/Value.h"

#include <cmath>
#include <set>
#include <utility>

#include "platform/amf3/Array.h"
#include "platform/amf3/Marker.h"
#include "platform/amf3/Object.h"

namespace rt::amf3 {

Value Value::null() {
    Value v;
    v.type_ = Type::Null;
    return v;
}
Value Value::boolean(bool b) {
    Value v;
    v.type_ = Type::Boolean;
    v.b_ = b;
    return v;
}
Value Value::integer(int64_t n) {
    // Integers outside the range become doubles, so the resulting type can be Double; beyond 2^53
    // the conversion may also round.
    if (n < kIntMin || n > kIntMax) return number(static_cast<double>(n));
    Value v;
    v.type_ = Type::Integer;
    v.i_ = static_cast<int32_t>(n);
    return v;
}
Value Value::number(double d) {
    Value v;
    v.type_ = Type::Double;
    v.d_ = d;
    return v;
}
Value Value::string(std::string s) {
    Value v;
    v.type_ = Type::String;
    v.s_ = std::move(s);
    return v;
}
Value Value::date(double ms) {
    Value v;
    v.type_ = Type::Date;
    v.d_ = ms;
    return v;
}
Value Value::array(ArrayPtr a) {
    // A null pointer becomes a Null value, so a strong Array value always has a node behind it.
    // The object and bytes factories keep the same rule.
    if (!a) return null();
    Value v;
    v.type_ = Type::Array;
    v.array_ = std::move(a);
    return v;
}
Value Value::object(ObjectPtr o) {
    if (!o) return null();
    Value v;
    v.type_ = Type::Object;
    v.object_ = std::move(o);
    return v;
}
Value Value::bytes(BytesPtr b) {
    if (!b) return null();
    Value v;
    v.type_ = Type::ByteArray;
    v.bytes_ = std::move(b);
    return v;
}
Value Value::bytes(std::vector<uint8_t> b) { return bytes(std::make_shared<std::vector<uint8_t>>(std::move(b))); }
Value Value::weakArray(const ArrayPtr& a) {
    Value v = array(a);
    // Goes through array() first so that a null pointer stays a plain Null value. Dropping the
    // strong pointer is what breaks the ownership cycle; something else must keep the array alive.
    if (v.type_ == Type::Array) {
        v.weakArray_ = v.array_;
        v.array_.reset();
        v.weak_ = true;
    }
    return v;
}
Value Value::weakObject(const ObjectPtr& o) {
    Value v = object(o);
    if (v.type_ == Type::Object) {
        v.weakObject_ = v.object_;
        v.object_.reset();
        v.weak_ = true;
    }
    return v;
}

double Value::asNumber() const {
    if (type_ == Type::Integer) return i_;
    if (type_ == Type::Double) return d_;
    // Zero also stands for "not a number type", so callers that must tell the two apart check the
    // type first.
    return 0;
}
ArrayPtr Value::asArray() const {
    if (type_ != Type::Array) return nullptr;
    // Null here means another type or a weak link whose array is gone. A successful lock() keeps
    // the array alive for as long as the caller holds the result.
    return weak_ ? weakArray_.lock() : array_;
}
ObjectPtr Value::asObject() const {
    if (type_ != Type::Object) return nullptr;
    return weak_ ? weakObject_.lock() : object_;
}
// The node's address, usable to tell whether two values share a node. It owns nothing: for a weak
// link the temporary strong pointer is released before the caller gets the address.
const void* Value::node() const {
    switch (type_) {
        case Type::Array: return asArray().get();
        case Type::Object: return asObject().get();
        case Type::ByteArray: return bytes_.get();
        default: return nullptr;
    }
}

namespace {
using Seen = std::set<std::pair<const void*, const void*>>;
// NaN equals NaN here: a value read twice is the same value.
bool sameNumber(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }
bool equal(const Value& a, const Value& b, Seen& seen);

// Order counts: the members a, b and b, a are unequal even when their values match.
bool equalMembers(const std::vector<std::pair<std::string, Value>>& a,
                  const std::vector<std::pair<std::string, Value>>& b, Seen& seen) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i].first != b[i].first || !equal(a[i].second, b[i].second, seen)) return false;
    }
    return true;
}

bool equal(const Value& a, const Value& b, Seen& seen) {
    // No conversion between number types: integer(5) and number(5.0) are unequal.
    if (a.type() != b.type()) return false;
    switch (a.type()) {
        case Type::Undefined:
        case Type::Null: return true;
        case Type::Boolean: return a.asBool() == b.asBool();
        case Type::Integer: return a.asInt() == b.asInt();
        case Type::Double: return sameNumber(a.asNumber(), b.asNumber());
        case Type::String: return a.asString() == b.asString();
        case Type::Date: return sameNumber(a.asDate(), b.asDate());
        case Type::ByteArray: return *a.asBytes() == *b.asBytes();
        case Type::Array: {
            auto x = a.asArray(), y = b.asArray();
            // Reached when a weak link has expired: two expired links are equal, an expired and a
            // live one are not.
            if (!x || !y) return x == y;
            // A pair already under comparison is taken as equal: the rest of the walk decides.
            if (!seen.insert({x.get(), y.get()}).second) return true;
            if (x->dense.size() != y->dense.size() || x->vectorOf != y->vectorOf || x->fixed != y->fixed) return false;
            for (size_t i = 0; i < x->dense.size(); ++i) {
                if (!equal(x->dense[i], y->dense[i], seen)) return false;
            }
            return equalMembers(x->associative, y->associative, seen);
        }
        case Type::Object: {
            auto x = a.asObject(), y = b.asObject();
            if (!x || !y) return x == y;
            // Ends the walk on cycles. If x and y each hold a link to themselves, the link leads
            // back to the pair (x, y), which is already in the set. Pairs are never removed,
            // because one mismatch makes the whole result false anyway.
            if (!seen.insert({x.get(), y.get()}).second) return true;
            return x->className == y->className && x->dynamic == y->dynamic &&
                   equalMembers(x->sealed, y->sealed, seen) &&
                   equalMembers(x->dynamicMembers, y->dynamicMembers, seen);
        }
    }
    return false;
}
}  // namespace

bool Value::operator==(const Value& o) const {
    // A fresh set for each comparison, since node addresses may be reused and contents may change
    // between calls.
    Seen seen;
    return equal(*this, o, seen);
}

const char* typeName(Type t) {
    switch (t) {
        case Type::Undefined: return "undefined";
        case Type::Null: return "null";
        case Type::Boolean: return "boolean";
        case Type::Integer: return "integer";
        case Type::Double: return "double";
        case Type::String: return "string";
        case Type::Date: return "date";
        case Type::Array: return "array";
        case Type::Object: return "object";
        case Type::ByteArray: return "byte array";
    }
    return "?";
}

const Value* Array::find(std::string_view key) const {
    for (const auto& [k, v] : associative) {
        // The first match wins if a key occurs twice. The pointer is into the vector and goes
        // stale when entries are added.
        if (k == key) return &v;
    }
    return nullptr;
}

ObjectPtr Object::anonymous() {
    auto o = std::make_shared<Object>();
    o->dynamic = true;
    return o;
}
ObjectPtr Object::typed(std::string alias) {
    auto o = std::make_shared<Object>();
    o->className = std::move(alias);
    return o;
}
const Value* Object::get(std::string_view name) const {
    for (const auto& [k, v] : sealed) {
        if (k == name) return &v;
    }
    for (const auto& [k, v] : dynamicMembers) {
        if (k == name) return &v;
    }
    return nullptr;
}
void Object::set(const std::string& name, Value v) {
    for (auto& [k, old] : sealed) {
        if (k == name) {
            // Replacing in place keeps the member's position, on which comparison depends.
            old = std::move(v);
            return;
        }
    }
    if (dynamic) {
        for (auto& [k, old] : dynamicMembers) {
            if (k == name) {
                old = std::move(v);
                return;
            }
        }
        dynamicMembers.emplace_back(name, std::move(v));
        return;
    }
    // A non-dynamic object grows its sealed list instead, so setting x and then y on a new typed
    // object gives the sealed order x, y.
    sealed.emplace_back(name, std::move(v));
}

}  // namespace rt::amf3
