/*
 * Forks a child that sends its output to the log and becomes the launcher; the caller gets the pid
 * at once and has to wait for the child itself.
 */
#include "support/LauncherProcess.h"

#include <fcntl.h>
#include <unistd.h>

namespace testsupport {

pid_t spawnLauncher(const std::vector<std::string>& args, const std::filesystem::path& log) {
    const std::string exe = std::string(VELMARCH_BINARY_DIR) + "/launcher";
    const pid_t pid = ::fork();
    // The child never leaves this branch: a failed exec ends in _exit(127), without running the
    // parent's exit handlers.
    if (pid == 0) {
        int fd = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd >= 0) {
            ::dup2(fd, STDOUT_FILENO);
            ::dup2(fd, STDERR_FILENO);
        }
        std::vector<char*> argv{const_cast<char*>(exe.c_str())};
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        ::execv(exe.c_str(), argv.data());
        ::_exit(127);
    }
    return pid;
}

}  // namespace testsupport
