#pragma once
// AMF3 decoder for outside input (save files). Everything is bounded: nesting depth, the size of the
// input, the memory the decoded value may take; a count or length larger than the bytes left, a
// reference outside its table, an unknown or unsupported type, an externalizable class or (with an
// allow-list) a class alias outside the list is an error result. Nothing reads out of bounds.
//
// Objects and arrays enter the object table before their members are read, so a member may refer
// to the object that holds it; such a link comes back as a weak link (Value::isWeak).
#include <cstddef>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/amf3/Value.h"

namespace rt::amf3 {

struct ReaderOptions {
    size_t maxDepth = 64;
    size_t maxInputBytes = 16u << 20;
    // Budget of memory the decoded value may take (nodes, member slots and texts, references
    // counted again each time they are used).
    size_t maxDecodedBytes = 64u << 20;
    // When set, an object whose class alias is not in the set is an error. Anonymous objects
    // (alias "") are plain data and always read.
    std::optional<std::set<std::string, std::less<>>> allowedAliases;
};

struct ReadResult {
    Value value;
    std::string error;
    bool ok() const { return error.empty(); }
};

class Reader {
public:
    Reader(const uint8_t* data, size_t size, ReaderOptions options = {});
    explicit Reader(const std::vector<uint8_t>& bytes, ReaderOptions options = {})
        : Reader(bytes.data(), bytes.size(), std::move(options)) {}

    // Exactly one value filling all of `bytes`.
    static ReadResult decode(const std::vector<uint8_t>& bytes, const ReaderOptions& options = {});
    static ReadResult decode(const uint8_t* data, size_t size, const ReaderOptions& options = {});

    // The next value, with fresh reference tables. After an error the reader is at its end.
    ReadResult read();
    bool atEnd() const { return pos_ >= size_; }
    size_t position() const { return pos_; }
    const ReaderOptions& options() const { return options_; }

private:
    struct Traits {
        std::string className;
        std::vector<std::string> sealed;
        bool dynamic = false;
        bool externalizable = false;
    };
    struct Entry {
        Value value;
        bool inProgress = false;
    };

    [[noreturn]] void fail(const std::string& why) const;
    void need(size_t n) const;
    size_t left() const { return size_ - pos_; }
    void charge(size_t bytes);
    uint8_t byte();
    uint32_t u29();
    double doubleBE();
    std::string string();
    Value value(size_t depth);
    Value reference(uint32_t index);
    Value readArray(size_t depth);
    Value readObject(size_t depth);
    Value readObjectVector(size_t depth);
    const Traits& traits(uint32_t header);

    const uint8_t* data_;
    size_t size_;
    size_t pos_ = 0;
    ReaderOptions options_;
    std::string inputError_;
    size_t used_ = 0;
    std::vector<std::string> strings_;
    std::vector<Entry> objects_;
    std::vector<Traits> traits_;
};

}  // namespace rt::amf3
