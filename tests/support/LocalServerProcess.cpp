/*
 * Runs the server binary behind two pipes, one carrying control lines to its input and one
 * bringing its report lines back. What is read collects in buf_: readLine() takes the oldest line,
 * while takeLine() picks out one particular line and leaves the others for later calls. start()
 * learns the ports from the report lines, and command() and waitFor() move the lines they consume
 * to seen_. With lockstep on, each Application frame first runs sync(), which waits for this
 * process's TCP output to drain and then for two answers from the server.
 */
#include "support/LocalServerProcess.h"

#include <dirent.h>
#include <fcntl.h>
#include <linux/sockios.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <thread>

#include "platform/Application.h"

namespace testsupport {

std::string LocalServerProcess::sampleWorld() {
    return std::string(VELMARCH_SOURCE_DIR) + "/assets-src/localserver/world.json";
}

LocalServerProcess::LocalServerProcess(const std::string& worldFile) : worldFile_(worldFile) {
    ::signal(SIGPIPE, SIG_IGN);  // a dead child must fail a write, not end the test program
    // Ports below the system's ephemeral range (32768 and up), so that while restart() has them
    // free no outgoing connection of a test running beside this one is given one of them as its
    // own port, which would keep the restarted server from listening there. Taken ones are skipped.
    std::minstd_rand pick(static_cast<unsigned>(::getpid()) ^
                          static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count()));
    // A failed attempt is stopped before the next one, so neither its child nor its pipes stay
    // behind.
    for (int attempt = 0; attempt < 20 && !started(); ++attempt) {
        // The login port is even and the game port is the odd one after it. The highest pick,
        // 5999, gives 31998 and 31999, still below 32768.
        const int login = 20000 + static_cast<int>(pick() % 6000) * 2;
        start(login, login + 1);
        if (!started()) stop(true);
    }
    // The ports kept are those the child reports, not the ones passed, so 0 can be given here as a
    // last resort.
    if (!started()) start(0, 0);
}

// The ports are zeroed first and set only from the child's report, so started() stays false when
// the child dies or stays silent. Old output is dropped from buf_ so that lines of an earlier
// child are not taken for this one's.
void LocalServerProcess::start(int loginPort, int gamePort) {
    loginPort_ = gamePort_ = 0;
    buf_.clear();
    int in[2], out[2];
    // O_CLOEXEC keeps these descriptors out of the server and of other programs started later. The
    // copies dup2() makes in the child do not carry the flag, so its standard input and output
    // survive the exec.
    if (::pipe2(in, O_CLOEXEC) != 0) return;
    if (::pipe2(out, O_CLOEXEC) != 0) return;
    const std::string exe = std::string(VELMARCH_BINARY_DIR) + "/localserver";
    const std::string login = std::to_string(loginPort), game = std::to_string(gamePort);
    pid_ = ::fork();
    if (pid_ == 0) {
        ::dup2(in[0], STDIN_FILENO);
        ::dup2(out[1], STDOUT_FILENO);
        if (worldFile_.empty())
            ::execl(exe.c_str(), exe.c_str(), "--login-port", login.c_str(), "--game-port", game.c_str(),
                    static_cast<char*>(nullptr));
        else
            ::execl(exe.c_str(), exe.c_str(), "--world", worldFile_.c_str(), "--login-port", login.c_str(),
                    "--game-port", game.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(in[0]);
    ::close(out[1]);
    toChild_ = in[1];
    fromChild_ = out[0];
    if (pid_ < 0) return;
    std::string line;
    // Each line may take up to 10 s. The loop ends at "ready", on a timeout, or when the child
    // exits and its end of the pipe closes. A line "login 20010" sets loginPort_ to 20010.
    while (readLine(line, {}, std::chrono::seconds(10))) {
        if (line.rfind("login ", 0) == 0) loginPort_ = std::stoi(line.substr(6));
        if (line.rfind("game ", 0) == 0) gamePort_ = std::stoi(line.substr(5));
        if (line == "ready") break;
    }
}

LocalServerProcess::~LocalServerProcess() {
    // The frame hook captures this object, so it has to go before the object does.
    stopLockstep();
    stop(false);
}

bool LocalServerProcess::restart() {
    // Saved first, because start() sets both to 0.
    const int login = loginPort_, game = gamePort_;
    stop(true);
    // A port can stay taken for a moment after the kill; the server is tried again then.
    for (int attempt = 0; attempt < 10; ++attempt) {
        start(login, game);
        if (started()) break;
        stop(true);
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    // A server that came up on other ports counts as a failure, since clients go on using the old
    // ones.
    return started() && loginPort_ == login && gamePort_ == game;
}

// With `kill` the child is ended at once; otherwise "quit" and the closed input ask it to end, and
// it gets about 2 s (200 rounds of 10 ms) before it is killed after all. Either way it is waited
// for, so no zombie remains. Calling this again does nothing, since the pid and both descriptors
// are then -1.
void LocalServerProcess::stop(bool kill) {
    if (kill && pid_ > 0) ::kill(pid_, SIGKILL);
    if (toChild_ >= 0) {
        const char quit[] = "quit\n";
        (void)!::write(toChild_, quit, sizeof quit - 1);
        ::close(toChild_);
        toChild_ = -1;
    }
    if (pid_ > 0) {
        int status = 0;
        for (int i = 0; i < 200; ++i) {
            if (::waitpid(pid_, &status, WNOHANG) == pid_) {
                pid_ = -1;
                break;
            }
            ::usleep(10000);
        }
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, &status, 0);
            pid_ = -1;
        }
    }
    // Closed only after the child has ended, so that a last report line does not hit a broken
    // pipe.
    if (fromChild_ >= 0) ::close(fromChild_);
    fromChild_ = -1;
}

// The buffer is looked at before the deadline, so a line that is already there is returned even
// when the timeout is zero or negative. With a pump the poll lasts 1 ms instead of 50, so that
// client frames keep running while the server is silent.
bool LocalServerProcess::readLine(std::string& line, const std::function<void()>& pump,
                                  std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        const size_t nl = buf_.find('\n');
        if (nl != std::string::npos) {
            line = buf_.substr(0, nl);
            buf_.erase(0, nl + 1);
            return true;
        }
        if (std::chrono::steady_clock::now() > deadline || fromChild_ < 0) return false;
        if (pump) pump();
        pollfd p{fromChild_, POLLIN, 0};
        if (::poll(&p, 1, pump ? 1 : 50) > 0) {
            char b[4096];
            ssize_t n = ::read(fromChild_, b, sizeof b);
            // Zero bytes mean that the child has closed its output, usually by exiting.
            if (n <= 0) return false;
            buf_.append(b, static_cast<size_t>(n));
        }
    }
}

bool LocalServerProcess::waitFor(const std::string& prefix, const std::function<void()>& pump,
                                 std::chrono::milliseconds timeout) {
    std::string line;
    // One deadline covers all lines: if the first takes 2 of 5 s, the next has 3 s left. The
    // matching line goes to seen_ as well.
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (readLine(line, pump, std::chrono::duration_cast<std::chrono::milliseconds>(
                                    deadline - std::chrono::steady_clock::now()))) {
        seen_.push_back(line);
        if (line.rfind(prefix, 0) == 0) return true;
    }
    return false;
}

// The answer repeats the line, so report lines that come before it are not mistaken for it. Those
// lines move to seen_, where a later waitFor() no longer looks for them.
bool LocalServerProcess::command(const std::string& line, const std::function<void()>& pump) {
    const std::string l = line + "\n";
    if (::write(toChild_, l.data(), l.size()) != static_cast<ssize_t>(l.size())) return false;
    // Its answer: "ok <line>", or "error <line>" for a line the server refuses.
    std::string answer;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (readLine(answer, pump, std::chrono::duration_cast<std::chrono::milliseconds>(
                                      deadline - std::chrono::steady_clock::now()))) {
        seen_.push_back(answer);
        if (answer == "ok " + line) return true;
        if (answer == "error " + line) return false;
    }
    return false;
}

}  // namespace testsupport

namespace testsupport {

// Only the matching line is erased: from "entered game\nok sync\n", taking "ok sync" leaves
// "entered game\n" for waitFor(). The text must start a line, so a longer line that merely ends in
// it does not match.
bool LocalServerProcess::takeLine(const std::string& line, std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        // A whole line equal to `line`: at the start of the buffer or after a newline.
        for (size_t at = 0; (at = buf_.find(line + '\n', at)) != std::string::npos; ++at)
            if (at == 0 || buf_[at - 1] == '\n') {
                buf_.erase(at, line.size() + 1);
                return true;
            }
        if (fromChild_ < 0 || std::chrono::steady_clock::now() > deadline) return false;
        pollfd p{fromChild_, POLLIN, 0};
        if (::poll(&p, 1, 10) > 0) {
            char b[4096];
            ssize_t n = ::read(fromChild_, b, sizeof b);
            if (n <= 0) return false;
            buf_.append(b, static_cast<size_t>(n));
        }
    }
}

namespace {
// Waits up to a second until what this process wrote to its TCP connections has been taken in
// by the other end's system, so that the server sees it at its next look.
void drainOwnSockets() {
    // Listing the process's own descriptors finds every open connection without the clients having
    // to register theirs.
    DIR* dir = ::opendir("/proc/self/fd");
    if (!dir) return;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    while (const dirent* e = ::readdir(dir)) {
        char* end = nullptr;
        const long fd = std::strtol(e->d_name, &end, 10);
        // Passes over "." and "..", which are not numbers, and the descriptor of this listing
        // itself.
        if (end == e->d_name || *end || fd == ::dirfd(dir)) continue;
        struct stat st {};
        int protocol = 0;
        socklen_t len = sizeof protocol;
        if (::fstat(static_cast<int>(fd), &st) != 0 || !S_ISSOCK(st.st_mode) ||
            ::getsockopt(static_cast<int>(fd), SOL_SOCKET, SO_PROTOCOL, &protocol, &len) != 0 || protocol != IPPROTO_TCP)
            continue;
        int queued = 0;
        // SIOCOUTQ gives the bytes the other end has not acknowledged yet. An ioctl error ends the
        // wait too, as on a listening socket, and the one-second deadline is shared by all
        // sockets.
        while (::ioctl(static_cast<int>(fd), SIOCOUTQ, &queued) == 0 && queued > 0 &&
               std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    ::closedir(dir);
}
}  // namespace

bool LocalServerProcess::sync() {
    if (!answers_ || toChild_ < 0) return false;
    const auto start = std::chrono::steady_clock::now();
    // Drained before "sync" is written, so that the client's bytes have reached the server's
    // system by the time it reads that line.
    drainOwnSockets();
    // "sync" is answered once the server's own writes to its clients have been taken in.
    for (int round = 0; round < 2 && answers_; ++round)
        answers_ = ::write(toChild_, "sync\n", 5) == 5 && takeLine("ok sync", std::chrono::seconds(5));
    // After one missing answer answers_ stays false and later calls return at once; otherwise each
    // frame in lockstep could wait 5 s again.
    if (!answers_) std::fputs("local server: no answer to a sync; frames no longer wait for the server\n", stderr);
    const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    if (took.count() > 500) std::fprintf(stderr, "local server: a sync took %lld ms\n", static_cast<long long>(took.count()));
    return answers_;
}

void LocalServerProcess::lockstep() {
    // stopLockstep() must build the same key, this object with the same name, for the hook to be
    // found and removed.
    lockstep_ = true;
    rt::Application::instance().addFrameHook(rt::FramePhase::Input, rt::CallbackKey{this, "LocalServerProcess.sync"},
                                              [this] { sync(); });
}

void LocalServerProcess::stopLockstep() {
    // Makes the call harmless when lockstep is off, which the destructor relies on.
    if (!lockstep_) return;
    lockstep_ = false;
    rt::Application::instance().removeFrameHook(rt::FramePhase::Input, rt::CallbackKey{this, "LocalServerProcess.sync"});
}

}  // namespace testsupport
