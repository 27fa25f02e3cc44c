#pragma once
// One AMF3 value. Arrays, objects and byte arrays are shared nodes (the format keeps references to
// them, so one node may be reached from several places, itself included). A link that closes a cycle
// is held weakly so that a decoded graph frees itself; the root keeps everything alive.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace rt::amf3 {

struct Array;
struct Object;
using ArrayPtr = std::shared_ptr<Array>;
using ObjectPtr = std::shared_ptr<Object>;
using BytesPtr = std::shared_ptr<std::vector<uint8_t>>;

enum class Type { Undefined, Null, Boolean, Integer, Double, String, Date, Array, Object, ByteArray };

class Value {
public:
    Value() = default;  // undefined
    static Value undefined() { return Value(); }
    static Value null();
    static Value boolean(bool b);
    // A whole number: kept as an integer when it fits the 29-bit range, else as a double.
    static Value integer(int64_t v);
    static Value number(double d);
    static Value string(std::string s);
    // Milliseconds since 1970-01-01 UTC.
    static Value date(double ms);
    static Value array(ArrayPtr a);
    static Value object(ObjectPtr o);
    static Value bytes(BytesPtr b);
    static Value bytes(std::vector<uint8_t> b);
    // A link to a node that does not own it (used for links that close a cycle).
    static Value weakArray(const ArrayPtr& a);
    static Value weakObject(const ObjectPtr& o);

    Type type() const { return type_; }
    bool isUndefined() const { return type_ == Type::Undefined; }
    bool isNull() const { return type_ == Type::Null; }
    bool isNumber() const { return type_ == Type::Integer || type_ == Type::Double; }
    bool isWeak() const { return weak_; }

    bool asBool() const { return b_; }
    int32_t asInt() const { return i_; }
    // Integer or double as a double; 0 for other types.
    double asNumber() const;
    const std::string& asString() const { return s_; }
    double asDate() const { return d_; }
    // The node, or null when the value is of another type (or a weak link whose node is gone).
    ArrayPtr asArray() const;
    ObjectPtr asObject() const;
    BytesPtr asBytes() const { return bytes_; }
    // Raw pointer of the node (identity), or null.
    const void* node() const;

    // Deep comparison (cycles compared by position).
    bool operator==(const Value& o) const;
    bool operator!=(const Value& o) const { return !(*this == o); }

private:
    Type type_ = Type::Undefined;
    bool b_ = false;
    bool weak_ = false;
    int32_t i_ = 0;
    double d_ = 0;
    std::string s_;
    ArrayPtr array_;
    ObjectPtr object_;
    std::weak_ptr<Array> weakArray_;
    std::weak_ptr<Object> weakObject_;
    BytesPtr bytes_;
};

const char* typeName(Type t);

}  // namespace rt::amf3
