/*
 * Decodes one AMF3 value at a time by recursive descent over a byte range. read() starts with
 * empty reference tables and a zero budget, then value() takes a marker byte and goes to the
 * branch for that type, which may call value() again one level deeper. Strings, objects and traits
 * are numbered in the order they are met, so table entries must be added exactly when the format
 * numbers them. Helpers report bad input by throwing through fail(), and read() turns that
 * exception into an error result. Sizes are checked against the bytes left and the memory budget
 * before storage is reserved.
 */
#include "platform/amf3/Reader.h"

#include <cstdio>
#include <cstring>
#include <stdexcept>

#include "platform/amf3/Array.h"
#include "platform/amf3/Marker.h"
#include "platform/amf3/Object.h"

namespace rt::amf3 {
namespace {
// Private to this file, so the catch in read() takes only decoding failures; an exception such as
// std::bad_alloc still reaches the caller.
struct DecodeError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// An alias for an error message: bounded, printable.
std::string shown(const std::string& s) {
    std::string out;
    // The cast matters where char is signed: a UTF-8 byte such as 0xC3 would be negative there,
    // compare below 0x20 and turn into a question mark.
    for (char c : s.substr(0, 64)) out.push_back(static_cast<unsigned char>(c) < 0x20 ? '?' : c);
    if (s.size() > 64) out += "...";
    return out;
}
}  // namespace

Reader::Reader(const uint8_t* data, size_t size, ReaderOptions options)
    : data_(data), size_(size), options_(std::move(options)) {
    // A constructor has no result to return, so the error is kept and each read() reports it
    // without looking at the data.
    if (size_ > options_.maxInputBytes) {
        inputError_ = "AMF3 input too large";
    }
    if (!data_) size_ = 0;
}

ReadResult Reader::decode(const std::vector<uint8_t>& bytes, const ReaderOptions& options) {
    return decode(bytes.data(), bytes.size(), options);
}

ReadResult Reader::decode(const uint8_t* data, size_t size, const ReaderOptions& options) {
    Reader r(data, size, options);
    ReadResult res = r.read();
    // Checked only on success, since a failed read has already moved to the end.
    if (res.ok() && !r.atEnd()) return {Value(), "trailing bytes after the AMF3 value"};
    return res;
}

void Reader::fail(const std::string& why) const { throw DecodeError(why); }

void Reader::need(size_t n) const {
    if (n > left()) fail("AMF3 data ends early");
}

void Reader::charge(size_t bytes) {
    // used_ never exceeds the limit, so the subtraction cannot wrap, whereas used_ + bytes might.
    // With a limit of 100 and 90 used, 10 more pass and 11 fail.
    if (bytes > options_.maxDecodedBytes - used_) fail("decoded AMF3 value too large");
    used_ += bytes;
}

uint8_t Reader::byte() {
    need(1);
    return data_[pos_++];
}

// Reads 1 to 4 bytes, high bits first. The first three give 7 bits each and use the top bit to say
// that another byte follows; a fourth gives all 8, making 29. For example 0x81 0x00 is (1 << 7) |
// 0 = 128.
uint32_t Reader::u29() {
    uint32_t v = 0;
    for (int i = 0; i < 3; ++i) {
        uint8_t b = byte();
        if (!(b & 0x80)) return (v << 7) | b;
        v = (v << 7) | (b & 0x7F);
    }
    return (v << 8) | byte();
}

double Reader::doubleBE() {
    need(8);
    uint64_t bits = 0;
    for (int i = 0; i < 8; ++i) bits = (bits << 8) | data_[pos_++];
    double d;
    std::memcpy(&d, &bits, sizeof d);
    return d;
}

std::string Reader::string() {
    uint32_t h = u29();
    // The low bit tells the two forms apart: 0 means the rest is a table index, 1 means it is a
    // byte length. A header of 7 announces 3 bytes inline; a header of 6 refers to entry 3.
    if (!(h & 1)) {
        uint32_t index = h >> 1;
        if (index >= strings_.size()) fail("AMF3 string reference out of range");
        charge(strings_[index].size());
        return strings_[index];
    }
    size_t len = h >> 1;
    // The empty string takes no table slot; storing it would shift the index of every later
    // string. No reference can therefore yield an empty key, and the key loops can use one as
    // their end mark.
    if (len == 0) return {};
    need(len);
    charge(len);
    std::string s(reinterpret_cast<const char*>(data_ + pos_), len);
    pos_ += len;
    charge(len + sizeof(std::string));  // the table's copy
    strings_.push_back(s);
    return s;
}

ReadResult Reader::read() {
    if (!inputError_.empty()) {
        pos_ = size_;
        return {Value(), inputError_};
    }
    strings_.clear();
    objects_.clear();
    traits_.clear();
    used_ = 0;
    try {
        if (atEnd()) fail("no AMF3 value");
        return {value(0), {}};
    } catch (const DecodeError& e) {
        // The failure may lie in the middle of a value, where no next value could be found.
        // Clearing the tables also releases half-built nodes.
        pos_ = size_;
        strings_.clear();
        objects_.clear();
        traits_.clear();
        return {Value(), e.what()};
    }
}

Value Reader::reference(uint32_t index) {
    if (index >= objects_.size()) fail("AMF3 object reference out of range");
    const Entry& e = objects_[index];
    charge(sizeof(Value));
    // A finished node is shared, not copied, so two references to one array give Values that point
    // to the same Array. Only arrays, vectors and objects are ever in progress, which is why the
    // two weak cases below are enough.
    if (!e.inProgress) return e.value;
    // A link back into a node still being read closes a cycle: hold it weakly.
    if (e.value.type() == Type::Array) return Value::weakArray(e.value.asArray());
    return Value::weakObject(e.value.asObject());
}

Value Reader::value(size_t depth) {
    if (depth > options_.maxDepth) fail("AMF3 value nested too deeply");
    uint8_t m = byte();
    switch (static_cast<Marker>(m)) {
        case Marker::Undefined: return Value();
        case Marker::Null: return Value::null();
        case Marker::False: return Value::boolean(false);
        case Marker::True: return Value::boolean(true);
        case Marker::Integer: {
            uint32_t v = u29();
            // Bit 28 is the sign of the 29-bit number, so 2^29 is subtracted when it is set:
            // 0x1FFFFFFF becomes -1 and 0x10000000 becomes -268435456.
            int32_t i = (v & 0x10000000) ? static_cast<int32_t>(v) - 0x20000000 : static_cast<int32_t>(v);
            return Value::integer(i);
        }
        case Marker::Double: return Value::number(doubleBE());
        case Marker::String: return Value::string(string());
        case Marker::Date: {
            uint32_t h = u29();
            if (!(h & 1)) return reference(h >> 1);
            Value d = Value::date(doubleBE());
            charge(sizeof(Entry));
            // A date has no members that could refer back to it, so it enters the table already
            // finished. It still needs its slot to keep later object indexes right.
            objects_.push_back({d, false});
            return d;
        }
        case Marker::ByteArray: {
            uint32_t h = u29();
            if (!(h & 1)) return reference(h >> 1);
            size_t len = h >> 1;
            need(len);
            charge(len + sizeof(Entry));
            Value b = Value::bytes(std::vector<uint8_t>(data_ + pos_, data_ + pos_ + len));
            pos_ += len;
            objects_.push_back({b, false});
            return b;
        }
        case Marker::Array: return readArray(depth);
        case Marker::Object: return readObject(depth);
        case Marker::VectorObject: return readObjectVector(depth);
        case Marker::XmlDocument:
        case Marker::Xml:
        case Marker::VectorInt:
        case Marker::VectorUint:
        case Marker::VectorDouble:
        case Marker::Dictionary: {
            char buf[64];
            std::snprintf(buf, sizeof buf, "unsupported AMF3 type 0x%02X", m);
            fail(buf);
        }
    }
    char buf[64];
    std::snprintf(buf, sizeof buf, "unknown AMF3 type 0x%02X", m);
    fail(buf);
}

Value Reader::readArray(size_t depth) {
    uint32_t h = u29();
    if (!(h & 1)) return reference(h >> 1);
    size_t count = h >> 1;
    auto a = std::make_shared<Array>();
    charge(sizeof(Array) + sizeof(Entry));
    // The slot is kept as an index because nested reads push to objects_ and may move its entries,
    // which would leave a reference dangling.
    size_t slot = objects_.size();
    objects_.push_back({Value::array(a), true});
    // The named part comes first and ends at an empty key; the dense elements counted in the
    // header follow it.
    for (std::string key = string(); !key.empty(); key = string()) {
        charge(sizeof(std::pair<std::string, Value>));
        Value v = value(depth + 1);
        a->associative.emplace_back(std::move(key), std::move(v));
    }
    // Every element takes at least one byte.
    if (count > left()) fail("AMF3 array count larger than the data left");
    // Charged before the reserve: one input byte per element can stand for a whole Value in
    // memory, so the count check alone does not bound the allocation.
    charge(count * sizeof(Value));
    a->dense.reserve(count);
    for (size_t i = 0; i < count; ++i) a->dense.push_back(value(depth + 1));
    objects_[slot].inProgress = false;
    return objects_[slot].value;
}

Value Reader::readObjectVector(size_t depth) {
    uint32_t h = u29();
    if (!(h & 1)) {
        Value v = reference(h >> 1);
        auto a = v.asArray();
        // The object table is shared by all node types, so the index may lead to a plain array or
        // an object; only an Array with vectorOf set is accepted here.
        if (!a || !a->vectorOf) fail("AMF3 vector reference to another type");
        return v;
    }
    size_t count = h >> 1;
    bool fixed = byte() != 0;
    std::string alias = string();
    if (alias.empty()) alias = "*";
    // "*" names no class and skips the list. Objects among the elements still have their own
    // aliases checked in readObject().
    if (options_.allowedAliases && alias != "*" && !options_.allowedAliases->count(alias)) {
        fail("AMF3 class alias not allowed: " + shown(alias));
    }
    auto a = Array::makeVector(alias);
    a->fixed = fixed;
    charge(sizeof(Array) + sizeof(Entry) + alias.size());
    size_t slot = objects_.size();
    objects_.push_back({Value::array(a), true});
    // Every element takes at least one byte.
    if (count > left()) fail("AMF3 vector count larger than the data left");
    charge(count * sizeof(Value));
    a->dense.reserve(count);
    for (size_t i = 0; i < count; ++i) a->dense.push_back(value(depth + 1));
    objects_[slot].inProgress = false;
    return objects_[slot].value;
}

// Bit 1 clear means the rest of the header is an index into the traits table. Otherwise bits 2 and
// 3 are flags and the rest is the member count: 0x2B is inline traits, dynamic, with 2 sealed
// names. The returned reference holds only until traits_ grows.
const Reader::Traits& Reader::traits(uint32_t h) {
    // h: the object header with its inline-object bit already known to be set.
    if (!(h & 2)) {
        uint32_t index = h >> 2;
        if (index >= traits_.size()) fail("AMF3 traits reference out of range");
        return traits_[index];
    }
    Traits t;
    t.externalizable = (h & 4) != 0;
    t.dynamic = (h & 8) != 0;
    size_t count = h >> 4;
    t.className = string();
    if (count > left()) fail("AMF3 member count larger than the data left");
    charge(sizeof(Traits) + count * sizeof(std::string));
    t.sealed.reserve(count);
    for (size_t i = 0; i < count; ++i) t.sealed.push_back(string());
    traits_.push_back(std::move(t));
    return traits_.back();
}

Value Reader::readObject(size_t depth) {
    uint32_t h = u29();
    if (!(h & 1)) return reference(h >> 1);
    auto o = std::make_shared<Object>();
    charge(sizeof(Object) + sizeof(Entry));
    size_t slot = objects_.size();
    objects_.push_back({Value::object(o), true});
    // Copied: reading members may grow the traits table.
    Traits t = traits(h);
    if (t.externalizable) fail("externalizable AMF3 class not supported: " + shown(t.className));
    if (options_.allowedAliases && !t.className.empty() && !options_.allowedAliases->count(t.className)) {
        fail("AMF3 class alias not allowed: " + shown(t.className));
    }
    o->className = t.className;
    o->dynamic = t.dynamic;
    size_t names = 0;
    for (const auto& n : t.sealed) names += n.size();
    // Charged for each object, even when its traits came by reference: a header of a few bytes can
    // repeat a long list of names, and each object stores its own copy.
    charge(names + t.sealed.size() * sizeof(std::pair<std::string, Value>));
    o->sealed.reserve(t.sealed.size());
    // Only values follow here, in the order of the trait names. The names can be moved out because
    // t is this call's own copy.
    for (auto& name : t.sealed) {
        Value v = value(depth + 1);
        o->sealed.emplace_back(std::move(name), std::move(v));
    }
    if (t.dynamic) {
        for (std::string key = string(); !key.empty(); key = string()) {
            charge(sizeof(std::pair<std::string, Value>));
            Value v = value(depth + 1);
            o->dynamicMembers.emplace_back(std::move(key), std::move(v));
        }
    }
    objects_[slot].inProgress = false;
    return objects_[slot].value;
}

}  // namespace rt::amf3
