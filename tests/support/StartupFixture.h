#pragma once
// The game module's root on a 1136 x 640 stage with the packaged files, private storage in a
// temporary folder, a fake connection, a recording loading page handed over as the launcher does,
// and clicks through the stage's hit test.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Main.h"
#include "platform/ModuleEntry.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/input/InputManager.h"
#include "support/FakeWire.h"
#include "support/TempRoots.h"

namespace testsupport {

// A launcher page that records what the module tells it.
class RecordingLoadingPage : public rt::Sprite, public rt::LoadingPageControl {
public:
    void setProgress(double n, double total) override { progress.emplace_back(int(n), int(total)); }
    void setTip(const std::string& text) override { tips.push_back(text); }
    std::vector<std::pair<int, int>> progress;
    std::vector<std::string> tips;
};

class StartupTest : public FakeWireTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Builds the root, hands over the page and the load type as the launcher does (neither without
    // the launcher), and puts the root on the stage.
    void startMain(bool withPage = true);
    // Steps frames until the server window is the current layer (false after `frames`).
    bool runUntilServerWin(int frames = 400);
    // The login chain's switch to the game server, as the login controller does it.
    void connectGameServer(int roleID, uint32_t sessionID);
    void click(const rt::DisplayObjectPtr& obj);

    std::unique_ptr<TempRoots> roots;
    std::shared_ptr<rt::Stage> stage;
    std::unique_ptr<rt::InputManager> input;
    std::shared_ptr<Main> main;
    std::shared_ptr<RecordingLoadingPage> page;
};

}  // namespace testsupport
