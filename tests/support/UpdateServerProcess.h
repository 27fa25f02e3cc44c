#pragma once
// Runs tools/localserver with its update server on a folder of the test (127.0.0.1, ephemeral
// ports). The folder holds <channel>/versions.xml and <channel>/patches/...; helpers write them.
#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace testsupport {

class UpdateServerProcess {
public:
    explicit UpdateServerProcess(std::filesystem::path folder);
    ~UpdateServerProcess();
    UpdateServerProcess(const UpdateServerProcess&) = delete;
    UpdateServerProcess& operator=(const UpdateServerProcess&) = delete;

    bool started() const { return pid_ > 0 && port_ > 0; }
    int port() const { return port_; }
    // "http://127.0.0.1:<port>/"
    std::string baseUrl() const;
    const std::filesystem::path& folder() const { return folder_; }

    // <channel>/versions.xml with these `version` elements: {num, fileList, log}.
    struct Version {
        std::string num, fileList, log;
    };
    void writeVersions(const std::string& channel, const std::vector<Version>& versions) const;
    void writePatch(const std::string& channel, const std::string& rel, const std::string& bytes) const;
    void removePatch(const std::string& channel, const std::string& rel) const;

    // The server's request reports so far without their "update " prefix: "check <channel>
    // <localVersion> <count>", "get <channel> <path> <status>".
    std::vector<std::string> reports();
    // Only the "get" reports with status 200, as paths.
    std::vector<std::string> downloads();

private:
    void drain(int waitMs);

    std::filesystem::path folder_;
    pid_t pid_ = -1;
    int toChild_ = -1;
    int fromChild_ = -1;
    int port_ = 0;
    bool ready_ = false;
    std::string buf_;
    std::vector<std::string> reports_;
};

}  // namespace testsupport
