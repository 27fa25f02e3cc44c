#pragma once
// Runs tools/localserver as a child process on ephemeral 127.0.0.1 ports and talks to its control
// lines. While waiting for a line it keeps calling `pump` (usually one client frame), since client
// and server run at the same time.
#include <sys/types.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace testsupport {

class LocalServerProcess {
public:
    // The world file given with --world; none: an empty world.
    explicit LocalServerProcess(const std::string& worldFile = "");
    // The committed sample world (assets-src/localserver/world.json).
    static std::string sampleWorld();
    ~LocalServerProcess();
    // Kills the process (its sessions and connections are gone with it) and starts a new one from
    // the same world file on the same ports; true once it is ready.
    bool restart();
    bool started() const { return pid_ > 0 && loginPort_ > 0 && gamePort_ > 0; }
    int loginPort() const { return loginPort_; }
    int gamePort() const { return gamePort_; }

    // Sends a control line and waits for its "ok"; false on "error" or timeout.
    bool command(const std::string& line, const std::function<void()>& pump = {});
    // Waits for a report line starting with `prefix`; lines before it are kept in seen().
    bool waitFor(const std::string& prefix, const std::function<void()>& pump = {},
                 std::chrono::milliseconds timeout = std::chrono::seconds(5));
    const std::vector<std::string>& seen() const { return seen_; }
    // Returns once the server has been through everything sent to it before the call: what this
    // process wrote to it is taken in by the server's system, read and answered, what a control
    // line or a tick pushed is written and taken in by this process's system, so the client's
    // next frame reads it. Two rounds of the server's loop, since a connection accepted in one
    // round is read in the next and ticks run after a round's control lines. Report lines that
    // come meanwhile stay for waitFor. False when the server does not answer (it is then not
    // asked again).
    bool sync();
    // Every frame of the Application starts with sync(), so that what a frame reads from the
    // server no longer depends on how fast the machine is, only on what was sent (until
    // stopLockstep or the destructor).
    void lockstep();
    void stopLockstep();

private:
    void start(int loginPort, int gamePort);
    void stop(bool kill);
    bool readLine(std::string& line, const std::function<void()>& pump, std::chrono::milliseconds timeout);
    // Reads the child's output until a line equal to `line` is in it and takes that line out.
    bool takeLine(const std::string& line, std::chrono::milliseconds timeout);

    std::string worldFile_;
    pid_t pid_ = -1;
    int toChild_ = -1;
    int fromChild_ = -1;
    int loginPort_ = 0;
    int gamePort_ = 0;
    std::string buf_;
    std::vector<std::string> seen_;
    bool answers_ = true;
    bool lockstep_ = false;
};

}  // namespace testsupport
