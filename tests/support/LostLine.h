#pragma once
// The whole client against tools/localserver, and the ways a line gets lost in the middle of play:
// the game server restarts (it forgets every session and whatever it kept in memory), the server
// closes the line, the line stalls in a packet whose body never comes, or a reply is cut part-way
// through ("cut game <command> <n>": its first n bytes arrive, then the line closes). After each,
// the disconnect window's Reconnect takes the player back into the game.
#include <functional>
#include <string>

#include "support/GameSession.h"

namespace view::story {
class GuideTalkWin;
}

namespace testsupport {

enum class LineLoss {
    Restart,   // the game server process is killed and started again on the same ports
    Close,     // the game server closes the line ("close game")
    Stall,     // a head announcing a body that never comes; the watchdog notices the silence
    CutReply,  // the next reply of a command is cut after some bytes, then the line closes
};
const char* lineLossName(LineLoss loss);

class LostLineTest : public GameSessionTest {
protected:
    // Game time in steps of 250 ms (real time passes too, for the loopback line) until `done` or
    // `ms` of game time.
    bool gameTime(int ms, const std::function<bool()>& done);
    // Restart, Close or Stall now. A CutReply is armed instead with armCut before the request
    // whose reply it cuts.
    void loseLine(LineLoss loss);
    // The next reply `replyCommand` of the game server is cut after its first `bytes` bytes (0: it
    // is lost whole), and the line closed.
    void armCut(int replyCommand, size_t bytes);
    // Waits for the disconnect window, taps its Reconnect (as often as the window offers it) and
    // waits until the game was entered again and the window is gone. False when the client did
    // not get back in.
    bool reconnect();
    // The disconnect window is up.
    bool disconnectShown();
    // Whether a tap at the middle of the object's stage bounds reaches it, through the stage's hit
    // test (nothing lies over it that takes the tap).
    bool tapReaches(const rt::DisplayObjectPtr& obj);
    // The tutorial overlay shows a talk, settled, that a tap anywhere goes on from.
    static bool inTalk(const view::story::GuideTalkWin& overlay);
};

}  // namespace testsupport
