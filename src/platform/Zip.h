#pragma once
// Zip archives held in memory (libzip). Reading is bounded: the number of entries and the inflated
// size of an entry are capped, and an entry that inflates to more than it declares is refused.
// Entry names are only ever used as keys into the archive, never as file paths.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

struct ZipLimits {
    size_t maxEntries = 4096;
    uint64_t maxEntrySize = 32u * 1024u * 1024u;
};

class ZipReader {
public:
    ~ZipReader();
    ZipReader(const ZipReader&) = delete;
    ZipReader& operator=(const ZipReader&) = delete;

    // Opens an archive from its bytes; none when they are no readable zip or break the limits.
    // `error` (when given) receives a short reason for developers.
    static std::unique_ptr<ZipReader> open(std::vector<uint8_t> bytes, const ZipLimits& limits = {},
                                           std::string* error = nullptr);

    // Entry names in the archive's own order (folders included, as stored).
    const std::vector<std::string>& entries() const { return names_; }
    bool has(std::string_view name) const;
    // The inflated bytes of the entry with exactly this name; none when absent, damaged or too large.
    std::optional<std::vector<uint8_t>> read(std::string_view name) const;

private:
    ZipReader() = default;
    struct Impl;
    std::unique_ptr<Impl> impl_;
    std::vector<std::string> names_;
    ZipLimits limits_;
};

// Builds an archive in memory (the packers). Entries keep the order they were added in; every entry
// carries the same fixed time stamp, so the same input always gives the same bytes.
class ZipWriter {
public:
    void add(std::string name, std::vector<uint8_t> bytes);
    void add(std::string name, std::string_view bytes) { add(std::move(name), std::vector<uint8_t>(bytes.begin(), bytes.end())); }
    // The finished archive; none when libzip fails.
    std::optional<std::vector<uint8_t>> finish() const;

private:
    std::vector<std::pair<std::string, std::vector<uint8_t>>> entries_;
};

}  // namespace rt
