/*
 * Breaks the line between the client and the local server and brings the player back. loseLine()
 * breaks it at once, or armCut() prepares a cut for a later reply; reconnect() then works the
 * disconnect window until the server reports the player in the game. Client time is moved by the
 * test's clock, so long waits pass quickly, while the server runs in real time. Calls that wait
 * for the server are given a pump that keeps client frames running.
 */
#include "support/LostLine.h"

#include <chrono>
#include <thread>

#include "Main.h"
#include "managers/SocketManager.h"
#include "managers/StageManager.h"
#include "model/config/guide/GuideStepVo.h"
#include "model/global/ServerTimeData.h"
#include "view/layers/TipLayer.h"
#include "view/login/DisconnectWin.h"
#include "view/story/GuideTalkWin.h"

namespace testsupport {

using managers::StageManager;

const char* lineLossName(LineLoss loss) {
    switch (loss) {
        case LineLoss::Restart: return "restart";
        case LineLoss::Close: return "close";
        case LineLoss::Stall: return "stall";
        case LineLoss::CutReply: return "cut reply";
    }
    return "?";
}

// `done` is asked before each step and once more at the end, so a condition that already holds
// costs no frame. 22 s of game time take 88 steps, with about 176 ms of real sleep for the server
// to answer in.
bool LostLineTest::gameTime(int ms, const std::function<bool()>& done) {
    for (int t = 0; t < ms && !done(); t += 250) {
        beforeFrame();
        clock().advance(250);
        app().step();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return done();
}

void LostLineTest::loseLine(LineLoss loss) {
    switch (loss) {
        case LineLoss::Restart: ASSERT_TRUE(server->restart()); break;
        case LineLoss::Close: ASSERT_TRUE(server->command("close game", [this] { frameAfter(33); })); break;
        case LineLoss::Stall:
            // The watchdog runs once the keep-alives are answered; then a keep-alive head that
            // promises 65531 bytes of body, which the client waits for.
            ASSERT_TRUE(gameTime(10000, [] { return model::global::ServerTimeData::watchdogRunning(); }));
            ASSERT_TRUE(server->command("send game 02 00 ff ff", [this] { frameAfter(33); }));
            // Once the head is pending the client has read it and is waiting for the body, so the
            // line really is stalled when this returns.
            ASSERT_TRUE(gameTime(2000, [] { return managers::SocketManager::getInstance()->hasPendingHead(); }));
            break;
        case LineLoss::CutReply: FAIL() << "a cut is armed with armCut"; break;
    }
}

void LostLineTest::armCut(int replyCommand, size_t bytes) {
    ASSERT_TRUE(server->command("cut game " + std::to_string(replyCommand) + " " + std::to_string(bytes),
                                [this] { frameAfter(33); }));
}

bool LostLineTest::disconnectShown() { return StageManager::tipLayer()->disconnectWinShown(); }

bool LostLineTest::reconnect() {
    // The watchdog notices a stalled line after 22 s without a keep-alive answer.
    if (!gameTime(40000, [this] { return disconnectShown(); })) return false;
    // Reconnect may be held back for a while after a fresh login was refused too.
    for (int attempt = 0; attempt < 6; ++attempt) {
        auto win = StageManager::tipLayer()->disconnectWin();
        // The window may also go away by itself; the loop then ends without a tap.
        if (!gameTime(40000, [&] { return !disconnectShown() || win->pbReconnect->visible(); })) return false;
        if (!disconnectShown()) break;
        click(win->pbReconnect);
        // The window being gone is not enough: the socket must be connected and isLogin cleared.
        // If that does not happen within 20 s, the next of the six attempts waits for the button
        // again.
        if (gameTime(20000, [this] { return !disconnectShown() && managers::SocketManager::getInstance()->connected() &&
                                            !managers::SocketManager::getInstance()->isLogin; }))
            break;
    }
    if (disconnectShown()) return false;
    // The server's own report confirms the entry, and the frames run meanwhile let the client do
    // its part.
    return server->waitFor("entered game", [this] { frameAfter(33); }, std::chrono::seconds(20));
}

bool LostLineTest::tapReaches(const rt::DisplayObjectPtr& obj) {
    const rt::Rect b = obj->getBounds(nullptr);
    const auto hit = input->hitTest(b.x + b.width / 2, b.y + b.height / 2);
    // The hit may be a child of the object, such as a label on a button, so the parents are
    // climbed until the object or the root is reached.
    for (const rt::DisplayObject* o = hit.get(); o; o = o->parent())
        if (o == obj.get()) return true;
    return false;
}

bool LostLineTest::inTalk(const view::story::GuideTalkWin& overlay) {
    // The step is tested for null before its fields are read. A completeEvent of 1 counts only
    // with window 0: 1 with window 3 is no talk, while 4 counts with any window.
    const auto& step = overlay.currentStep();
    return overlay.stage() && step && !overlay.isTweening() &&
           (step->completeEvent == 4 || (step->completeEvent == 1 && step->window == 0));
}

}  // namespace testsupport
