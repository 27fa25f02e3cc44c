/*
 * Opens a module file, checks it through its descriptor and hands out an object that owns that
 * descriptor. open() uses the file in place, while sealedCopy() copies it into an anonymous memory
 * file and has the kernel freeze size and content. Failures come back as an empty optional with a
 * message in error, after the descriptors opened so far are closed.
 */
#include "ModuleFile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/sendfile.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace launcher {
namespace {

// Reads errno, so it has to be called before another system call, such as close(), can change it.
std::string why(const std::string& what, const std::filesystem::path& path) {
    return what + " " + path.string() + ": " + std::strerror(errno);
}

// The size of a regular, non-empty file behind `fd`; none otherwise (error set).
std::optional<uint64_t> regularSize(int fd, const std::filesystem::path& path, std::string& error) {
    // Examines the open descriptor and not the path, so another file renamed over the path in the
    // meantime does not change the answer.
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        error = why("cannot examine", path);
        return std::nullopt;
    }
    if (!S_ISREG(st.st_mode)) {
        error = path.string() + " is not a regular file";
        return std::nullopt;
    }
    if (st.st_size <= 0) {
        error = path.string() + " is empty";
        return std::nullopt;
    }
    return static_cast<uint64_t>(st.st_size);
}

// On success the caller owns the descriptor and has to close it or hand it to a ModuleFile.
int openReadOnly(const std::filesystem::path& path, std::string& error) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) error = why("cannot open", path);
    return fd;
}

// Copies everything `from` holds, to its end, into `to`; the count copied, or none (errno set).
std::optional<uint64_t> copyToEnd(int from, int to) {
    uint64_t copied = 0;
    bool kernelCopy = true;
    std::vector<char> buffer;
    for (;;) {
        ssize_t n;
        if (kernelCopy) {
            // One call may move less than asked for, so the loop goes on until 0 reports the end
            // of the file. The null offset makes the call advance the file position of `from`.
            n = ::sendfile(to, from, nullptr, size_t{1} << 30);
            // Falls back to read and write where sendfile does not support these descriptors. This
            // is done only before the first byte is copied, and the 64 KiB buffer is allocated
            // just for this case.
            if (n < 0 && (errno == EINVAL || errno == ENOSYS) && copied == 0) {
                kernelCopy = false;
                buffer.resize(size_t{1} << 16);
                continue;
            }
        } else {
            n = ::read(from, buffer.data(), buffer.size());
            if (n > 0) {
                ssize_t done = 0;
                // write may take fewer bytes than offered: if 40000 of 65536 are taken, the next
                // call starts at 40000 with 25536 left.
                while (done < n) {
                    ssize_t w = ::write(to, buffer.data() + done, static_cast<size_t>(n - done));
                    if (w < 0 && errno == EINTR) continue;
                    if (w < 0) return std::nullopt;
                    done += w;
                }
            }
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return std::nullopt;
        if (n == 0) return copied;
        copied += static_cast<uint64_t>(n);
    }
}

}  // namespace

std::optional<ModuleFile> ModuleFile::open(const std::filesystem::path& path, std::string& error) {
    int fd = openReadOnly(path, error);
    if (fd < 0) return std::nullopt;
    auto size = regularSize(fd, path, error);
    if (!size) {
        ::close(fd);
        return std::nullopt;
    }
    return ModuleFile(fd, *size);
}

std::optional<ModuleFile> ModuleFile::sealedCopy(const std::filesystem::path& path, std::string& error) {
    int from = openReadOnly(path, error);
    if (from < 0) return std::nullopt;
    // The size serves as a check only. The object gets the count really copied, since the file can
    // change between this check and the end of the copy.
    if (!regularSize(from, path, error)) {
        ::close(from);
        return std::nullopt;
    }
    // Without MFD_ALLOW_SEALING the seals added below would be refused.
    int to = ::memfd_create("Velmarch.so", MFD_CLOEXEC | MFD_ALLOW_SEALING);
    if (to < 0) {
        error = why("cannot make a private copy of", path);
        ::close(from);
        return std::nullopt;
    }
    auto copied = copyToEnd(from, to);
    // Saved because close() may overwrite the errno that the message needs.
    const int copyErrno = errno;
    ::close(from);
    if (!copied) {
        errno = copyErrno;
        error = why("cannot copy", path);
        ::close(to);
        return std::nullopt;
    }
    // The file can have been cut to nothing after the size check.
    if (*copied == 0) {
        error = path.string() + " is empty";
        ::close(to);
        return std::nullopt;
    }
    // From here on nobody, this process included, can change the copy.
    if (::fcntl(to, F_ADD_SEALS, F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_WRITE | F_SEAL_SEAL) != 0) {
        error = why("cannot seal the private copy of", path);
        ::close(to);
        return std::nullopt;
    }
    return ModuleFile(to, *copied);
}

ModuleFile::ModuleFile(ModuleFile&& other) noexcept : fd_(other.fd_), size_(other.size_) {
    // With -1 the destructor of the moved-from object leaves the descriptor alone, which now
    // belongs to this one.
    other.fd_ = -1;
    other.size_ = 0;
}

ModuleFile& ModuleFile::operator=(ModuleFile&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = other.fd_;
        size_ = other.size_;
        other.fd_ = -1;
        other.size_ = 0;
    }
    return *this;
}

ModuleFile::~ModuleFile() {
    if (fd_ >= 0) ::close(fd_);
}

// The path works as long as this object keeps the descriptor open.
std::string ModuleFile::procPath() const { return "/proc/self/fd/" + std::to_string(fd_); }

bool ModuleFile::withContent(const std::function<void(const uint8_t*, size_t)>& use) const {
    // A moved-from object has no descriptor, and mmap rejects a length of 0. In both cases `use`
    // is not called.
    if (fd_ < 0 || size_ == 0) return false;
    void* at = ::mmap(nullptr, size_, PROT_READ, MAP_PRIVATE, fd_, 0);
    if (at == MAP_FAILED) return false;
    ::madvise(at, size_, MADV_SEQUENTIAL);
    // The pointer is valid during this call only; `use` must not keep it.
    use(static_cast<const uint8_t*>(at), size_);
    ::munmap(at, size_);
    return true;
}

}  // namespace launcher
