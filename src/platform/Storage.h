#pragma once
// The two file roots of the application: "app:/" (the packaged folder, read-only) and
// "app-storage:/" (private storage). Every path is confined to its root: no absolute path,
// no ".." segment, no backslash, no empty segment, and the resolved file must stay under the root.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

class Storage {
public:
    static constexpr std::string_view APP_PREFIX = "app:/";
    static constexpr std::string_view STORAGE_PREFIX = "app-storage:/";

    void setAppRoot(const std::filesystem::path& p) { appRoot_ = p; }
    void setStorageRoot(const std::filesystem::path& p) { storageRoot_ = p; }
    const std::filesystem::path& appRoot() const { return appRoot_; }
    const std::filesystem::path& storageRoot() const { return storageRoot_; }
    // The default private storage folder: $XDG_DATA_HOME/velmarch or ~/.local/share/velmarch.
    static std::filesystem::path defaultStorageRoot();

    // True for a relative path made of non-empty segments, none of them "." or "..", with no
    // backslash, NUL or drive letter. The empty path (the root itself) is allowed when `allowEmpty`.
    static bool isSafeRelativePath(std::string_view rel, bool allowEmpty = false);

    // Maps a URL with one of the two prefixes to a file path under its root; none when the URL
    // has another prefix or breaks the rules above.
    std::optional<std::filesystem::path> resolve(std::string_view url, bool allowRoot = false) const;
    static bool isStorageUrl(std::string_view url) { return url.substr(0, STORAGE_PREFIX.size()) == STORAGE_PREFIX; }
    static bool isAppUrl(std::string_view url) { return url.substr(0, APP_PREFIX.size()) == APP_PREFIX; }

    std::optional<std::vector<uint8_t>> read(std::string_view url) const;
    std::optional<std::string> readText(std::string_view url) const;
    // Writes into private storage only (creating folders); false for "app:/" or a refused path.
    bool write(std::string_view url, const std::vector<uint8_t>& bytes) const;
    bool write(std::string_view url, std::string_view bytes) const;
    bool exists(std::string_view url) const;
    bool isDirectory(std::string_view url) const;
    // Deletes a file or a folder with its contents (private storage only).
    bool remove(std::string_view url) const;
    // Names of the entries directly inside a folder, sorted.
    std::vector<std::string> list(std::string_view url) const;
    // Modification time in ms since the epoch, none when absent.
    std::optional<int64_t> modificationTime(std::string_view url) const;

private:
    std::filesystem::path appRoot_{"assets"};
    std::filesystem::path storageRoot_{defaultStorageRoot()};
};

}  // namespace rt
