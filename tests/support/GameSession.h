#pragma once
// The whole client against tools/localserver (the sample world unless a test starts it from
// another world file), entered through the server window's enter button as one account ("ann"
// unless a test names another), and the helpers every whole-game test needs: tap through the
// stage's hit test, step frames until something holds, step frames with the server clock held,
// open a window from the city's main menu.
#include <functional>
#include <memory>
#include <string>

#include "Main.h"
#include "platform/display/Stage.h"
#include "platform/Geometry.h"
#include "platform/input/InputManager.h"
#include "support/LocalServerProcess.h"
#include "support/TempRoots.h"
#include "support/TestEnv.h"

namespace testsupport {

class GameSessionTest : public RuntimeTest {
protected:
    // The number of occupied bag slots the sample world's entry brings for "ann".
    static constexpr size_t SAMPLE_BAG_ITEMS = 28;

    void SetUp() override;
    void TearDown() override;

    // The account entered in SetUp; its password is "pw".
    virtual std::string userName() const { return "ann"; }
    // Whether SetUp enters the game; otherwise it stops at the server window, connected.
    virtual bool entersGame() const { return true; }
    // Whether SetUp also waits for the entry's bag and for the city scene on the stage.
    virtual bool waitForCity() const { return true; }
    // The world file the server starts from; `roots` is in place, so a test may write one below it.
    virtual std::string worldFile() { return LocalServerProcess::sampleWorld(); }
    // Runs once the server is up, before the client starts (control lines such as the server's clock).
    virtual void beforeStart() {}
    // Runs before every frame of `until` (such as holding the server clock).
    virtual void beforeFrame() {}
    // A new account instead: SetUp registers userName() with "pw", names its role roleName() and
    // stops while the opening story plays (the test skips it or waits for its end).
    virtual bool newAccount() const { return false; }
    virtual std::string roleName() const { return "Novice"; }

    // Main on the stage, up to the server window with the login server connected.
    void startClient();
    // The account the server window's enter button logs in with.
    static void saveAccount(const std::string& name, const std::string& password);

    // Frames of 33 ms until `done` or 10 s of game time.
    bool until(const std::function<bool()>& done);
    // Frames until the server refuses `request` with result code `code`.
    bool refused(int code, const std::function<void()>& request);
    // A press and release at a stage point.
    void clickAt(rt::Point p);
    // A press and release at the middle of the object's stage bounds.
    void click(const rt::DisplayObjectPtr& obj);
    // Frames with the server clock held, no more snow and the city's tweens run out.
    void settledFrames(int n);
    // The city's drawer, then the main menu's button of that name (such as "pbShop").
    void openFromMainMenu(const std::string& button);
    // The combat button's story map scrolled to `copy`, and Go in its pop-up: the copy's battle starts.
    void goToStoryCopy(int32_t copy);
    void clickConfirmOK();

    std::unique_ptr<TempRoots> roots;
    std::unique_ptr<LocalServerProcess> server;
    std::shared_ptr<rt::Stage> stage;
    std::unique_ptr<rt::InputManager> input;
    std::shared_ptr<Main> main;
};

}  // namespace testsupport
