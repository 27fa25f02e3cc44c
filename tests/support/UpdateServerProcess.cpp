/*
 * Runs the server as a child process joined by two pipes and writes the files it serves. The
 * constructor starts the child and waits for its ready line; drain() turns the child's output into
 * the port, the ready flag and the reports, and reports() and downloads() call it again for news.
 * The destructor asks the child to quit and kills it if it stays.
 */
#include "support/UpdateServerProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>

namespace testsupport {
namespace {
std::string escapeXml(const std::string& s) {
    std::string out;
    // Each character is looked at once, so the ampersand of an inserted entity is not escaped
    // again.
    for (char c : s) {
        if (c == '&') out += "&amp;";
        else if (c == '<') out += "&lt;";
        else if (c == '>') out += "&gt;";
        else if (c == '"') out += "&quot;";
        else out += c;
    }
    return out;
}
}  // namespace

UpdateServerProcess::UpdateServerProcess(std::filesystem::path folder) : folder_(std::move(folder)) {
    ::signal(SIGPIPE, SIG_IGN);
    std::filesystem::create_directories(folder_);
    int in[2], out[2];
    // Close-on-exec drops the child's copies of all four pipe ends; dup2 clears the flag on its
    // standard input and output, which stay open.
    if (::pipe2(in, O_CLOEXEC) != 0) return;
    if (::pipe2(out, O_CLOEXEC) != 0) return;
    const std::string exe = std::string(VELMARCH_BINARY_DIR) + "/localserver";
    const std::string root = folder_.string();
    pid_ = ::fork();
    if (pid_ == 0) {
        ::dup2(in[0], STDIN_FILENO);
        ::dup2(out[1], STDOUT_FILENO);
        ::execl(exe.c_str(), exe.c_str(), "--update-root", root.c_str(), "--update-port", "0",
                static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(in[0]);
    ::close(out[1]);
    toChild_ = in[1];
    fromChild_ = out[0];
    if (pid_ < 0) return;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Ready ends the wait; after ten seconds the constructor returns without an error, and
    // started() tells whether a port came.
    while (std::chrono::steady_clock::now() < deadline) {
        drain(50);
        if (ready_) break;
    }
}

UpdateServerProcess::~UpdateServerProcess() {
    if (toChild_ >= 0) {
        const char quit[] = "quit\n";
        (void)!::write(toChild_, quit, sizeof quit - 1);
        ::close(toChild_);
    }
    if (pid_ > 0) {
        int status = 0;
        // 200 checks 10 ms apart give the child about two seconds; once it is reaped, pid_ is -1
        // and the kill is skipped.
        for (int i = 0; i < 200 && pid_ > 0; ++i) {
            if (::waitpid(pid_, &status, WNOHANG) == pid_) pid_ = -1;
            else ::usleep(10000);
        }
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, &status, 0);
        }
    }
    if (fromChild_ >= 0) ::close(fromChild_);
}

std::string UpdateServerProcess::baseUrl() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

void UpdateServerProcess::drain(int waitMs) {
    pollfd p{fromChild_, POLLIN, 0};
    while (fromChild_ >= 0 && ::poll(&p, 1, waitMs) > 0) {
        char b[4096];
        ssize_t n = ::read(fromChild_, b, sizeof b);
        if (n <= 0) break;
        buf_.append(b, static_cast<size_t>(n));
        // Only the first poll may wait; the rest of the output is taken as long as it is there.
        waitMs = 0;
    }
    size_t nl;
    // An unfinished line stays in buf_ until a later read brings its newline.
    while ((nl = buf_.find('\n')) != std::string::npos) {
        std::string line = buf_.substr(0, nl);
        if (line.rfind("update ", 0) == 0) {
            std::string rest = line.substr(7);
            // The first one-word value is the port: update 8080 sets port_, while update get main
            // a.zip 200 is stored as get main a.zip 200.
            if (port_ == 0 && rest.find(' ') == std::string::npos) port_ = std::stoi(rest);
            else reports_.push_back(rest);
        }
        if (line == "ready") ready_ = true;
        buf_.erase(0, nl + 1);
    }
}

std::vector<std::string> UpdateServerProcess::reports() {
    drain(20);
    return reports_;
}

std::vector<std::string> UpdateServerProcess::downloads() {
    std::vector<std::string> out;
    for (const std::string& r : reports()) {
        std::istringstream in(r);
        std::string kind, channel, path, status;
        in >> kind >> channel >> path >> status;
        if (kind == "get" && status == "200") out.push_back(path);
    }
    return out;
}

void UpdateServerProcess::writeVersions(const std::string& channel, const std::vector<Version>& versions) const {
    std::filesystem::create_directories(folder_ / channel);
    std::ofstream f(folder_ / channel / "versions.xml", std::ios::binary | std::ios::trunc);
    f << "<versions>";
    for (const Version& v : versions)
        f << "<version num=\"" << escapeXml(v.num) << "\"><fileList>" << escapeXml(v.fileList) << "</fileList><log>"
          << escapeXml(v.log) << "</log></version>";
    f << "</versions>";
}

void UpdateServerProcess::writePatch(const std::string& channel, const std::string& rel, const std::string& bytes) const {
    const auto path = folder_ / channel / "patches" / rel;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

void UpdateServerProcess::removePatch(const std::string& channel, const std::string& rel) const {
    // Removing a patch that does not exist is no error.
    std::filesystem::remove(folder_ / channel / "patches" / rel);
}

}  // namespace testsupport
