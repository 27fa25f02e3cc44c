/*
 * Turns one Value tree into AMF3 bytes: value() writes a marker, then the body for the type, and
 * calls itself for the contents of arrays and objects. Tables for strings, nodes and traits,
 * filled along the way, supply the index under which a repeat is written. These indexes are not in
 * the output; a reader gets them by counting in the same order, so moving a table insertion or a
 * counter step changes what later references mean. write() clears the tables first, while the
 * output buffer grows from call to call until take() moves it out.
 */
#include "platform/amf3/Writer.h"

#include <cstring>

#include "platform/amf3/Array.h"
#include "platform/amf3/Marker.h"
#include "platform/amf3/Object.h"

namespace rt::amf3 {
namespace {
constexpr uint32_t kU29Max = (1u << 29) - 1;
// One bit less than kU29Max, since a length is shifted left to make room for the inline flag in
// bit 0.
constexpr uint32_t kLengthMax = (1u << 28) - 1;

uint32_t lengthField(size_t n) {
    if (n > kLengthMax) throw EncodeError("value too long for AMF3");
    return static_cast<uint32_t>(n);
}
void put(std::vector<uint8_t>& out, Marker m) { out.push_back(static_cast<uint8_t>(m)); }

// Key of a traits-table entry: everything that makes two traits the same.
std::string traitsKey(const Object& o) {
    // Lengths go before the names so that they cannot run together: members "ab", "c" give
    // 2:ab1:c, while "a", "bc" give 1:a2:bc.
    std::string k = o.dynamic ? "d" : "s";
    k += std::to_string(o.className.size());
    k += ':';
    k += o.className;
    k += '|';
    for (const auto& m : o.sealed) {
        k += std::to_string(m.first.size());
        k += ':';
        k += m.first;
    }
    return k;
}
}  // namespace

std::vector<uint8_t> Writer::encode(const Value& v) {
    Writer w;
    w.write(v);
    return w.take();
}

void Writer::writeU29(std::vector<uint8_t>& out, uint32_t v) {
    if (v > kU29Max) throw EncodeError("integer out of 29-bit range");
    if (v < 0x80) {
        out.push_back(static_cast<uint8_t>(v));
    } else if (v < 0x4000) {
        // Seven bits per byte, high group first, 0x80 meaning that another byte follows: 300
        // becomes 0x82 0x2C.
        out.push_back(static_cast<uint8_t>((v >> 7) | 0x80));
        out.push_back(static_cast<uint8_t>(v & 0x7F));
    } else if (v < 0x200000) {
        out.push_back(static_cast<uint8_t>((v >> 14) | 0x80));
        out.push_back(static_cast<uint8_t>(((v >> 7) & 0x7F) | 0x80));
        out.push_back(static_cast<uint8_t>(v & 0x7F));
    } else {
        // The fourth byte has no continuation flag and carries eight bits, hence shifts of 22, 15
        // and 8: 7 + 7 + 7 + 8 = 29.
        out.push_back(static_cast<uint8_t>((v >> 22) | 0x80));
        out.push_back(static_cast<uint8_t>(((v >> 15) & 0x7F) | 0x80));
        out.push_back(static_cast<uint8_t>(((v >> 8) & 0x7F) | 0x80));
        out.push_back(static_cast<uint8_t>(v & 0xFF));
    }
}

void Writer::write(const Value& v) {
    strings_.clear();
    objects_.clear();
    // Counted apart from objects_.size(), because a date uses up an index without an entry in the
    // map.
    objectCount_ = 0;
    traits_.clear();
    value(v, 0);
}

void Writer::doubleBE(double d) {
    uint64_t bits;
    std::memcpy(&bits, &d, sizeof bits);
    for (int i = 7; i >= 0; --i) out_.push_back(static_cast<uint8_t>(bits >> (i * 8)));
}

void Writer::stringBody(const std::string& s) {
    if (s.empty()) {
        u29(1);  // the empty string is never a reference
        return;
    }
    auto it = strings_.find(s);
    if (it != strings_.end()) {
        // Bit 0 clear marks a reference: index 3 is written as 6, an inline string of length 3 as
        // 7.
        u29(it->second << 1);
        return;
    }
    u29((lengthField(s.size()) << 1) | 1);
    out_.insert(out_.end(), s.begin(), s.end());
    strings_.emplace(s, static_cast<uint32_t>(strings_.size()));
}

// The caller must have written the marker already, and on false must write the header and contents
// itself.
bool Writer::reference(const void* node) {
    auto it = objects_.find(node);
    if (it != objects_.end()) {
        u29(it->second << 1);
        return true;
    }
    // Registered before its contents, so a node inside itself becomes a reference.
    objects_.emplace(node, objectCount_++);
    return false;
}

void Writer::value(const Value& v, int depth) {
    if (depth > kMaxDepth) throw EncodeError("value nested too deeply");
    switch (v.type()) {
        case Type::Undefined: put(out_, Marker::Undefined); return;
        case Type::Null: put(out_, Marker::Null); return;
        case Type::Boolean: put(out_, v.asBool() ? Marker::True : Marker::False); return;
        case Type::Integer:
            put(out_, Marker::Integer);
            // The mask keeps the low 29 bits of the two's complement form, so -1 goes out as
            // 0x1FFFFFFF.
            u29(static_cast<uint32_t>(v.asInt()) & kU29Max);
            return;
        case Type::Double:
            put(out_, Marker::Double);
            doubleBE(v.asNumber());
            return;
        case Type::String:
            put(out_, Marker::String);
            stringBody(v.asString());
            return;
        case Type::Date:
            // Dates are never shared here, but each takes a place in the object table.
            put(out_, Marker::Date);
            u29(1);
            objectCount_++;
            doubleBE(v.asDate());
            return;
        case Type::ByteArray: {
            put(out_, Marker::ByteArray);
            const auto& b = *v.asBytes();
            if (reference(&b)) return;
            u29((lengthField(b.size()) << 1) | 1);
            out_.insert(out_.end(), b.begin(), b.end());
            return;
        }
        case Type::Array: {
            auto a = v.asArray();
            if (!a) {  // a weak link whose node is gone
                put(out_, Marker::Null);
                return;
            }
            if (a->vectorOf) {
                if (!a->associative.empty()) throw EncodeError("a vector has no named members");
                put(out_, Marker::VectorObject);
                if (reference(a.get())) return;
                u29((lengthField(a->dense.size()) << 1) | 1);
                out_.push_back(a->fixed ? 1 : 0);
                stringBody(*a->vectorOf);
                for (const auto& item : a->dense) value(item, depth + 1);
                return;
            }
            put(out_, Marker::Array);
            if (reference(a.get())) return;
            u29((lengthField(a->dense.size()) << 1) | 1);
            for (const auto& [k, item] : a->associative) {
                // An empty key would be read as the end of the named members, which the empty
                // string below marks.
                if (k.empty()) throw EncodeError("empty associative key");
                stringBody(k);
                value(item, depth + 1);
            }
            stringBody("");
            for (const auto& item : a->dense) value(item, depth + 1);
            return;
        }
        case Type::Object: {
            auto o = v.asObject();
            if (!o) {
                put(out_, Marker::Null);
                return;
            }
            put(out_, Marker::Object);
            if (reference(o.get())) return;
            std::string key = traitsKey(*o);
            auto t = traits_.find(key);
            if (t != traits_.end()) {
                // Low bits 01 mean an inline object with referenced traits: index 2 gives 9.
                u29((t->second << 2) | 1);
            } else {
                uint32_t count = lengthField(o->sealed.size());
                if (count > (kU29Max >> 4)) throw EncodeError("too many sealed members");
                // Low bits 11 mean that object and traits are both inline, and 0x08 marks a
                // dynamic object: two sealed members on a dynamic object give 0x2B.
                u29((count << 4) | (o->dynamic ? 0x08 : 0) | 0x03);
                stringBody(o->className);
                for (const auto& m : o->sealed) stringBody(m.first);
                // Entered before the member values are written, so a nested object with the same
                // traits can already refer to them.
                traits_.emplace(key, static_cast<uint32_t>(traits_.size()));
            }
            // The values carry no names and must follow the order of the sealed names, also for
            // referenced traits; that is why the key holds the names in order.
            for (const auto& m : o->sealed) value(m.second, depth + 1);
            if (o->dynamic) {
                for (const auto& [k, item] : o->dynamicMembers) {
                    if (k.empty()) throw EncodeError("empty dynamic member name");
                    stringBody(k);
                    value(item, depth + 1);
                }
                stringBody("");
            }
            return;
        }
    }
}

}  // namespace rt::amf3
