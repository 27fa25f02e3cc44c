/*
 * Turns prefixed URLs into real paths under one of two root folders and does the file work on
 * them. Each operation here that takes a URL goes through resolve(), directly or through read() or
 * the other write(), and a refused URL ends as an empty result or false. Writing and deleting also
 * demand the storage prefix before they resolve. File-system errors are mostly collected in an
 * error_code and turned into the same plain failure results, so callers cannot tell a refused path
 * from a missing file.
 */
#include "platform/Storage.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <system_error>

namespace rt {
namespace fs = std::filesystem;

// An environment variable that is set but empty counts as unset, so the search moves on to the
// next candidate.
fs::path Storage::defaultStorageRoot() {
    if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) return fs::path(x) / "velmarch";
    if (const char* h = std::getenv("HOME"); h && *h) return fs::path(h) / ".local" / "share" / "velmarch";
    return fs::temp_directory_path() / "velmarch-storage";
}

bool Storage::isSafeRelativePath(std::string_view rel, bool allowEmpty) {
    if (rel.empty()) return allowEmpty;
    if (rel.front() == '/') return false;
    if (rel.size() >= 2 && rel[1] == ':') return false;  // drive letter
    for (char c : rel)
        if (c == '\\' || c == '\0') return false;
    // Walks the segments between slashes. "a/b/" yields "a", "b" and an empty last segment whose
    // end equals the size, so it passes; "a//b" yields an empty segment ending at 2 of 4 and is
    // refused.
    size_t start = 0;
    while (start <= rel.size()) {
        size_t end = rel.find('/', start);
        if (end == std::string_view::npos) end = rel.size();
        std::string_view seg = rel.substr(start, end - start);
        // A trailing "/" (folder URL) leaves one empty last segment, which is fine.
        if (seg.empty() && end != rel.size()) return false;
        if (seg == "." || seg == "..") return false;
        start = end + 1;
    }
    return true;
}

// Checks the text of the path first, then where it really leads on disk. The file need not exist,
// so the result also serves for files about to be created.
std::optional<fs::path> Storage::resolve(std::string_view url, bool allowRoot) const {
    const fs::path* root = nullptr;
    std::string_view rel;
    if (isStorageUrl(url)) {
        root = &storageRoot_;
        rel = url.substr(STORAGE_PREFIX.size());
    } else if (isAppUrl(url)) {
        root = &appRoot_;
        rel = url.substr(APP_PREFIX.size());
    } else {
        return std::nullopt;
    }
    if (!isSafeRelativePath(rel, allowRoot)) return std::nullopt;
    fs::path p = *root / fs::path(std::string(rel));
    // Links inside the root may not lead out of it.
    std::error_code ec;
    // weakly_canonical follows links in the part that exists and keeps the rest as written, which
    // lets a new file pass this check.
    fs::path canonRoot = fs::weakly_canonical(*root, ec);
    if (ec) return std::nullopt;
    fs::path canon = fs::weakly_canonical(p, ec);
    if (ec) return std::nullopt;
    auto rootStr = canonRoot.generic_string();
    auto pStr = canon.generic_string();
    // The slash is appended so that a root "/data/app" does not accept "/data/app2/x", which
    // shares its first characters. A root that already ends in a slash is used as it is.
    if (pStr != rootStr && pStr.rfind(rootStr.back() == '/' ? rootStr : rootStr + "/", 0) != 0) return std::nullopt;
    return p;
}

std::optional<std::vector<uint8_t>> Storage::read(std::string_view url) const {
    auto p = resolve(url);
    if (!p) return std::nullopt;
    std::error_code ec;
    // Folders are turned away here, because opening one as a stream can succeed on some systems.
    if (!fs::is_regular_file(*p, ec)) return std::nullopt;
    std::ifstream in(*p, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<uint8_t> out((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return out;
}

std::optional<std::string> Storage::readText(std::string_view url) const {
    auto b = read(url);
    if (!b) return std::nullopt;
    return std::string(b->begin(), b->end());
}

bool Storage::write(std::string_view url, const std::vector<uint8_t>& bytes) const {
    return write(url, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

bool Storage::write(std::string_view url, std::string_view bytes) const {
    if (!isStorageUrl(url)) return false;
    auto p = resolve(url);
    if (!p) return false;
    std::error_code ec;
    // The error is not looked at: without the folder the open below fails and reports it.
    fs::create_directories(p->parent_path(), ec);
    // Write a temporary file first, then rename, so a failed write never leaves half a file.
    fs::path tmp = *p;
    // The temporary file sits beside its target, so the rename stays on one file system and can
    // replace an existing file in one step.
    tmp += ".part";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out) return false;
    }
    fs::rename(tmp, *p, ec);
    if (ec) {
        fs::remove(tmp, ec);
        return false;
    }
    return true;
}

bool Storage::exists(std::string_view url) const {
    auto p = resolve(url, true);
    std::error_code ec;
    return p && fs::exists(*p, ec);
}

bool Storage::isDirectory(std::string_view url) const {
    auto p = resolve(url, true);
    std::error_code ec;
    return p && fs::is_directory(*p, ec);
}

// The root itself cannot be deleted, since resolve() without allowRoot refuses an empty path.
// Returns false also when nothing existed to delete.
bool Storage::remove(std::string_view url) const {
    if (!isStorageUrl(url)) return false;
    auto p = resolve(url);
    if (!p) return false;
    std::error_code ec;
    return fs::remove_all(*p, ec) > 0 && !ec;
}

std::vector<std::string> Storage::list(std::string_view url) const {
    std::vector<std::string> out;
    auto p = resolve(url, true);
    if (!p) return out;
    std::error_code ec;
    // A missing folder sets the error code and ends the loop at once, giving an empty list. The
    // iterator's order is unspecified, hence the sort.
    for (fs::directory_iterator it(*p, ec), end; !ec && it != end; it.increment(ec))
        out.push_back(it->path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
}

std::optional<int64_t> Storage::modificationTime(std::string_view url) const {
    auto p = resolve(url, true);
    if (!p) return std::nullopt;
    std::error_code ec;
    auto t = fs::last_write_time(*p, ec);
    if (ec) return std::nullopt;
    // The file clock may count from another epoch than the system clock, so the time is converted
    // before it becomes milliseconds.
    auto sys = std::chrono::file_clock::to_sys(t);
    return std::chrono::duration_cast<std::chrono::milliseconds>(sys.time_since_epoch()).count();
}

}  // namespace rt
