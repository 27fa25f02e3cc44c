/*
 * Reads and builds zip archives entirely in memory through libzip. Opening takes over the archive
 * bytes, checks the entry count and records the names; reading an entry then finds its index from
 * that list. The writer only collects entries until finish() builds the whole archive. Much of the
 * care goes into who owns a libzip source at each point, because that changes when an open or add
 * succeeds.
 */
#include "platform/Zip.h"

#include <zip.h>

#include <algorithm>
#include <cstring>

namespace rt {

// The archive reads straight from bytes, which must not change or move while it is open. The
// destructor body closes the archive before the vector is freed.
struct ZipReader::Impl {
    std::vector<uint8_t> bytes;
    zip_t* archive = nullptr;
    ~Impl() {
        if (archive) zip_discard(archive);
    }
};

ZipReader::~ZipReader() = default;

std::unique_ptr<ZipReader> ZipReader::open(std::vector<uint8_t> bytes, const ZipLimits& limits, std::string* error) {
    auto fail = [&](const char* why) -> std::unique_ptr<ZipReader> {
        if (error) *error = why;
        return nullptr;
    };
    if (bytes.empty()) return fail("empty archive");
    std::unique_ptr<ZipReader> reader(new ZipReader());
    reader->limits_ = limits;
    reader->impl_ = std::make_unique<Impl>();
    // Moved into place before libzip gets the pointer; the 0 passed below as the free flag leaves
    // the memory with the vector.
    reader->impl_->bytes = std::move(bytes);
    zip_error_t err;
    zip_error_init(&err);
    zip_source_t* src =
        zip_source_buffer_create(reader->impl_->bytes.data(), reader->impl_->bytes.size(), 0, &err);
    if (!src) {
        zip_error_fini(&err);
        return fail("cannot read archive");
    }
    zip_t* za = zip_open_from_source(src, ZIP_RDONLY | ZIP_CHECKCONS, &err);
    zip_error_fini(&err);
    if (!za) {
        // A failed open leaves the source with the caller, while a successful one hands it to the
        // archive.
        zip_source_free(src);
        return fail("not a zip archive");
    }
    // Stored before the remaining checks, so that their early returns close the archive along with
    // the reader.
    reader->impl_->archive = za;
    zip_int64_t n = zip_get_num_entries(za, 0);
    if (n < 0 || static_cast<uint64_t>(n) > limits.maxEntries) return fail("too many entries");
    reader->names_.reserve(static_cast<size_t>(n));
    for (zip_int64_t i = 0; i < n; ++i) {
        const char* name = zip_get_name(za, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_RAW);
        if (!name) return fail("unreadable entry name");
        // Names are added in archive order without gaps, so a position in names_ is also the
        // entry's index in libzip.
        reader->names_.emplace_back(name);
    }
    return reader;
}

bool ZipReader::has(std::string_view name) const {
    return std::find(names_.begin(), names_.end(), name) != names_.end();
}

// Returns an entry complete or not at all. With duplicate names the first one is found.
std::optional<std::vector<uint8_t>> ZipReader::read(std::string_view name) const {
    auto it = std::find(names_.begin(), names_.end(), name);
    if (it == names_.end()) return std::nullopt;
    auto index = static_cast<zip_uint64_t>(it - names_.begin());
    zip_t* za = impl_->archive;
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat_index(za, index, ZIP_FL_ENC_RAW, &st) != 0 || !(st.valid & ZIP_STAT_SIZE)) return std::nullopt;
    // The declared size is checked before it decides the allocation, so a huge claim costs no
    // memory.
    if (st.size > limits_.maxEntrySize) return std::nullopt;
    zip_file_t* f = zip_fopen_index(za, index, 0);
    if (!f) return std::nullopt;
    std::vector<uint8_t> out(static_cast<size_t>(st.size));
    size_t got = 0;
    bool ok = true;
    // zip_fread may return less than asked, so the loop goes on from the bytes already held: after
    // 400 of 1000 it asks for the other 600.
    while (got < out.size()) {
        zip_int64_t r = zip_fread(f, out.data() + got, out.size() - got);
        if (r <= 0) {
            ok = false;  // shorter than declared, or damaged
            break;
        }
        got += static_cast<size_t>(r);
    }
    if (ok && got == out.size()) {
        // An entry that inflates to more than its declared size is damaged.
        uint8_t extra;
        if (zip_fread(f, &extra, 1) != 0) ok = false;
    } else {
        ok = false;
    }
    zip_fclose(f);
    if (!ok) return std::nullopt;
    return out;
}

void ZipWriter::add(std::string name, std::vector<uint8_t> bytes) { entries_.emplace_back(std::move(name), std::move(bytes)); }

std::optional<std::vector<uint8_t>> ZipWriter::finish() const {
    zip_error_t err;
    zip_error_init(&err);
    // With no initial data, this source is a buffer that libzip fills as it writes the archive.
    zip_source_t* out = zip_source_buffer_create(nullptr, 0, 0, &err);
    if (!out) {
        zip_error_fini(&err);
        return std::nullopt;
    }
    // Adds a second reference, because zip_close() releases the archive's own and the finished
    // bytes are read afterwards.
    zip_source_keep(out);
    zip_t* za = zip_open_from_source(out, ZIP_TRUNCATE, &err);
    zip_error_fini(&err);
    if (!za) {
        // The archive never took its reference, so both are released here.
        zip_source_free(out);
        zip_source_free(out);
        return std::nullopt;
    }
    bool ok = true;
    for (const auto& [name, bytes] : entries_) {
        // The bytes are not copied, and libzip reads them as late as zip_close(), so entries_ must
        // stay unchanged until then.
        zip_source_t* s = zip_source_buffer(za, bytes.data(), bytes.size(), 0);
        if (!s) { ok = false; break; }
        // With the overwrite flag, a name added twice keeps the later content.
        zip_int64_t idx = zip_file_add(za, name.c_str(), s, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
        if (idx < 0) {
            // The source passes to the archive only when the add succeeds.
            zip_source_free(s);
            ok = false;
            break;
        }
        // 1 January 2020, 00:00 in DOS form: independent of the clock and the time zone.
        zip_file_set_dostime(za, static_cast<zip_uint64_t>(idx), 0, (40 << 9) | (1 << 5) | 1, 0);
        zip_set_file_compression(za, static_cast<zip_uint64_t>(idx), ZIP_CM_DEFLATE, 9);
    }
    if (!ok) {
        // Discarding releases the archive's reference to out; the next line releases the one kept
        // above.
        zip_discard(za);
        zip_source_free(out);
        return std::nullopt;
    }
    if (zip_close(za) != 0) {
        // A failed zip_close() leaves the archive open, so it still has to be discarded.
        zip_discard(za);
        zip_source_free(out);
        return std::nullopt;
    }
    std::vector<uint8_t> result;
    if (zip_source_open(out) == 0) {
        // Seeking to the end gives the size, and the position is then reset for reading.
        zip_source_seek(out, 0, SEEK_END);
        zip_int64_t size = zip_source_tell(out);
        zip_source_seek(out, 0, SEEK_SET);
        if (size > 0) {
            result.resize(static_cast<size_t>(size));
            zip_int64_t r = zip_source_read(out, result.data(), result.size());
            // A short read empties the result, so a partial archive is reported as a failure
            // below.
            if (r != size) result.clear();
        }
        zip_source_close(out);
    }
    zip_source_free(out);
    // This also covers a writer without entries, for which libzip produces no archive.
    if (result.empty()) return std::nullopt;
    return result;
}

}  // namespace rt
