/*
 * Gives each instance its own folder pair and points the Application's storage at it.
 */
#include "support/TempRoots.h"

#include <unistd.h>

#include <atomic>
#include <fstream>

#include "platform/Application.h"

namespace testsupport {
namespace fs = std::filesystem;
namespace {
void writeFile(const fs::path& p, const std::string& bytes) {
    fs::create_directories(p.parent_path());
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}
}  // namespace

TempRoots::TempRoots() {
    static std::atomic<int> counter{0};
    // The process id keeps test programs running side by side apart, the counter the instances
    // within one: process 4711 names its third folder velmarch-roots-4711-2.
    base_ = fs::temp_directory_path() /
            ("velmarch-roots-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    // Clears leftovers of an earlier process that had the same id.
    fs::remove_all(base_);
    fs::create_directories(appRoot());
    fs::create_directories(storageRoot());
    auto& storage = rt::Application::instance().storage();
    storage.setAppRoot(appRoot());
    storage.setStorageRoot(storageRoot());
}

TempRoots::~TempRoots() {
    std::error_code ec;
    // With an error code the removal reports failure without a filesystem exception, which must
    // not leave a destructor.
    fs::remove_all(base_, ec);
}

void TempRoots::writeApp(const std::string& rel, const std::string& bytes) const { writeFile(appRoot() / rel, bytes); }
void TempRoots::writeStorage(const std::string& rel, const std::string& bytes) const {
    writeFile(storageRoot() / rel, bytes);
}

}  // namespace testsupport
