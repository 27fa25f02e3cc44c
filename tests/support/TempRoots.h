#pragma once
// Fresh "app:/" and "app-storage:/" folders for one test, installed in the running Application and
// removed afterwards. Create it after the Application was reset (inside the test or SetUp).
#include <filesystem>
#include <string>
#include <vector>

namespace testsupport {

class TempRoots {
public:
    TempRoots();
    ~TempRoots();
    TempRoots(const TempRoots&) = delete;
    TempRoots& operator=(const TempRoots&) = delete;

    const std::filesystem::path& base() const { return base_; }
    std::filesystem::path appRoot() const { return base_ / "app"; }
    std::filesystem::path storageRoot() const { return base_ / "storage"; }
    // Writes a file under the packaged folder or private storage (relative path, folders created).
    void writeApp(const std::string& rel, const std::string& bytes) const;
    void writeStorage(const std::string& rel, const std::string& bytes) const;

private:
    std::filesystem::path base_;
};

}  // namespace testsupport
