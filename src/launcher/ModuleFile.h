#pragma once
// A game module file held open by its descriptor: what is checked and what is loaded are the bytes
// behind that one descriptor, never a second look-up of the file's name.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace launcher {

class ModuleFile {
public:
    // Opens the file where it lies (read-only). None, with `error` set, when it is no readable
    // regular file or is empty.
    static std::optional<ModuleFile> open(const std::filesystem::path& path, std::string& error);
    // Copies the file once into a private in-memory file and seals that copy against every change,
    // so that the copy checked is the copy loaded, whatever happens to the file afterwards. The
    // copy is made in the kernel, without a buffer of the file's size in the process.
    static std::optional<ModuleFile> sealedCopy(const std::filesystem::path& path, std::string& error);

    ModuleFile(ModuleFile&& other) noexcept;
    ModuleFile& operator=(ModuleFile&& other) noexcept;
    ModuleFile(const ModuleFile&) = delete;
    ModuleFile& operator=(const ModuleFile&) = delete;
    ~ModuleFile();

    int fd() const { return fd_; }
    uint64_t size() const { return size_; }
    // The descriptor's path for loaders that open by name ("/proc/self/fd/N").
    std::string procPath() const;
    // Calls `use` with the content mapped read-only (not copied) and unmaps it afterwards; false
    // when the content cannot be mapped. Pages are read as `use` touches them.
    bool withContent(const std::function<void(const uint8_t* bytes, size_t size)>& use) const;

private:
    ModuleFile(int fd, uint64_t size) : fd_(fd), size_(size) {}
    int fd_ = -1;
    uint64_t size_ = 0;
};

}  // namespace launcher
