#pragma once
// The game module's root. Once on the display it detects the device, installs the key handler,
// fixes the store channel, starts the channel SDK controllers and the frame loop, then walks the
// loading chain (language pack; settings, music and layers; configuration archive; world map file;
// controllers; login server and server window). After the login it enters the game on the game
// server and shows the main game layer once the three role-data replies have come.
//
// A language pack, archive or map file that cannot be read stops the chain with its error text on
// the loading page.
#include <memory>
#include <string>
#include <utility>
#include <set>
#include <string>

#include "model/global/BuildChannel.h"
#include "platform/Event.h"
#include "platform/Settings.h"
#include "platform/display/Sprite.h"

class Main : public rt::Sprite {
public:
    static constexpr int READY_ENTER_GAME_DATA_COUNT = 5;
    static constexpr int32_t AUTO_EXIT_DELAY = 180000;
    static constexpr const char* DEFAULT_LOGIN_HOST = "127.0.0.1";
    // The login server's host and port from the settings (start-up and the logout use it).
    static std::pair<std::string, int> loginServer();

    // The store channel this module runs as (the build's; tests may set another before start).
    static inline int buildChannel = model::global::BUILD_CHANNEL;

    Main();
    ~Main() override;
    // Starts the chain when on the display, else when added to it. Call once after construction.
    void start();

    // Hand-over from the launcher.
    void setLoadingPage(std::shared_ptr<rt::DisplayObject> page);
    void setLoadType(bool isNewestVersion);

    // Device and screen detection from the device profile settings (sets GameConst's system,
    // deviceType and screen size; installs the background handlers on Android).
    void detectDevice(const rt::Settings& settings);

    int loadedCount = 0;
    int progressTotal = 0;

    // What the chain shows when a file cannot be read (empty while nothing failed).
    const std::string& loadError() const { return loadError_; }
    bool inGame() const { return inGame_; }
    bool isStarted() const { return started_; }

    // Background handling (Android).
    void onDeactivate();
    void onActivate();
    void autoExit();

private:
    void init();
    void onLanguageInitComplete();
    void onConfigProgress(int loaded, int total);
    void onConfigLoaded();
    void onWorldMapInitComplete();
    void initializeNetwork();
    void showServerWin();
    void connectLoginServer(bool sdkPath);
    void onNetworkInit();
    void onSDKNetworkInit();
    void onConnectionOpened(bool sdkPath);
    void requestLogin();
    // Listens for the three role-data replies of the entry.
    void awaitRoleData();
    void onDataProgress(const std::string& type);
    void startGuide();
    void onDisconnect();
    void showLoadError(const std::string& text);
    void setUpLayers();

    bool started_ = false;
    bool layersReady_ = false;
    bool enterGameCounted_ = false;
    bool inGame_ = false;
    bool inBackground_ = false;
    bool soundMutedBeforeBackground_ = false;
    bool backgroundHandlers_ = false;
    std::set<std::string> pendingData_;
    std::string loadError_;
};
