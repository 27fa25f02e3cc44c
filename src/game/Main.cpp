/*
 * Takes the application from launch into the city as a chain in which the end of each step starts
 * the next: device, language pack, configuration, world map, login server, game server, role data.
 * loadedCount and progressTotal run through the whole chain, and the last role-data reply that
 * fills them opens the game. The socket's onConnected and onDisconnected are replaced as the
 * phases change, so the same connection event leads to a login step or to an entry request. A
 * failed load ends the chain in showLoadError. On Android, going to the background also mutes the
 * sound and starts a timer that ends the application.
 */
#include "Main.h"

#include "controller/ArenaController.h"
#include "controller/AZPlatformController.h"
#include "controller/GuideController.h"
#include "controller/KYPlatformController.h"
#include "controller/LengjingController.h"
#include "controller/LoginController.h"
#include "controller/QHPlatformController.h"
#include "controller/StatisticsController.h"
#include "controller/UCPlatformController.h"
#include "enum/MusicEnum.h"
#include "events/ConfigEvent.h"
#include "events/LoginEvent.h"
#include "events/RoleDataEvent.h"
#include "managers/ConfigDataCache.h"
#include "managers/ControllerManager.h"
#include "managers/HeartbeatManager.h"
#include "managers/KeyboardManager.h"
#include "managers/LanguageManager.h"
#include "managers/LocalSaveManager.h"
#include "managers/SocketManager.h"
#include "managers/SoundManager.h"
#include "managers/StageManager.h"
#include "model/global/GameConst.h"
#include "model/login/LoginDataCache.h"
#include "model/role/RoleDataCache.h"
#include "model/worldMap/WorldMapDataCache.h"
#include "platform/Application.h"
#include "platform/Log.h"
#include "platform/SettingsKeys.h"
#include "platform/display/Stage.h"
#include "view/layers/TipLayer.h"
#include "view/layers/UILayer.h"
#include "view/loading/LoadingLayer.h"
#include "view/login/ServerWin.h"

using managers::ConfigDataCache;
using managers::SocketManager;
using managers::SoundManager;
using managers::StageManager;
using model::global::GameConst;
using Keys = rt::SettingsKeys;

namespace {
// The replies an entry waits for. Each adds one to loadedCount on the first entry, so a longer
// list needs a READY_ENTER_GAME_DATA_COUNT that grows with it.
constexpr const char* kRoleEvents[] = {events::RoleDataEvent::BASE_INFO_UPDATE, events::RoleDataEvent::RESOURCE_UPDATE,
                                       events::RoleDataEvent::OTHER_INFO_UPDATE};
// Together with this it forms the key of the exit timer, so adding and removing must use the same
// name.
const char* const kAutoExit = "Main.autoExit";
}  // namespace

Main::Main() = default;

// The listeners and callbacks hold a bare this, so each has to be taken back under the name it was
// added with. The singletons are asked for with hasInstance first, so that teardown works only on
// those that exist.
Main::~Main() {
    auto& app = rt::Application::instance();
    app.events().removeEventListener(rt::Event::ACTIVATE, this, "onActivate");
    app.events().removeEventListener(rt::Event::DEACTIVATE, this, "onDeactivate");
    removeEventListener(rt::Event::ADDED_TO_STAGE, this, "init");
    managers::HeartbeatManager::removeTimeCall(rt::CallbackKey{this, kAutoExit});
    if (ConfigDataCache::hasInstance()) {
        auto* config = ConfigDataCache::getInstance();
        for (const char* t : {events::ConfigEvent::PROGRESS, events::ConfigEvent::COMPLETE, events::ConfigEvent::LOAD_ERROR})
            config->removeEventListener(t, this, "config");
    }
    using model::worldMap::WorldMapDataCache;
    if (WorldMapDataCache::hasInstance()) {
        WorldMapDataCache::getInstance()->removeEventListener(WorldMapDataCache::INIT_COMPLETE, this, "worldMap");
        WorldMapDataCache::getInstance()->removeEventListener(WorldMapDataCache::LOAD_ERROR, this, "worldMap");
    }
    if (model::role::RoleDataCache::hasInstance())
        for (const char* t : kRoleEvents) model::role::RoleDataCache::getInstance()->removeEventListener(t, this, "onDataProgress");
    // initializeNetwork listens to at most one channel controller, but all five are gone through
    // here, so the clean-up doesn't depend on operationPlatform.
    if (controller::UCPlatformController::hasInstance())
        controller::UCPlatformController::getInstance()->removeEventListener(controller::ChannelController::LOGIN_SUCCESS, this, "sdk");
    if (controller::AZPlatformController::hasInstance())
        controller::AZPlatformController::getInstance()->removeEventListener(controller::ChannelController::LOGIN_SUCCESS, this, "sdk");
    if (controller::QHPlatformController::hasInstance())
        controller::QHPlatformController::getInstance()->removeEventListener(controller::ChannelController::LOGIN_SUCCESS, this, "sdk");
    if (controller::KYPlatformController::hasInstance())
        controller::KYPlatformController::getInstance()->removeEventListener(controller::ChannelController::LOGIN_SUCCESS, this, "sdk");
    if (controller::LengjingController::hasInstance())
        controller::LengjingController::getInstance()->removeEventListener(controller::ChannelController::LOGIN_SUCCESS, this, "sdk");
    if (SocketManager::hasInstance()) {
        // The connection must not call into a root that is gone.
        SocketManager::getInstance()->onConnected = nullptr;
        SocketManager::getInstance()->onDisconnected = nullptr;
    }
}

void Main::start() {
    if (stage()) {
        init();
        return;
    }
    addEventListener(rt::Event::ADDED_TO_STAGE, this, "init", [this](rt::Event& e) {
        // An event whose target is some other object, such as a child, must not start the game.
        if (e.target() != this) return;
        removeEventListener(rt::Event::ADDED_TO_STAGE, this, "init");
        init();
    });
}

void Main::setLoadingPage(std::shared_ptr<rt::DisplayObject> page) {
    if (!page) return;
    auto layer = StageManager::loadingLayer();
    layer->setLoadingPage(std::move(page));
    // No real count exists before the configuration reports, so the bar starts at 1 of 100.
    layer->setLoadingProgress(1, 100);
}

void Main::setLoadType(bool isNewestVersion) { GameConst::loadLocalFiles = isNewestVersion; }

// Looks for the system's name inside the manufacturer text, in the order Windows, iOS, Android. If
// none is found, GameConst keeps the values it had.
void Main::detectDevice(const rt::Settings& settings) {
    const std::string maker = settings.get(Keys::DEVICE_MANUFACTURER, Keys::DEFAULT_MANUFACTURER);
    const int width = settings.getInt(Keys::DEVICE_SCREEN_WIDTH, Keys::DEFAULT_SCREEN_WIDTH);
    const int height = settings.getInt(Keys::DEVICE_SCREEN_HEIGHT, Keys::DEFAULT_SCREEN_HEIGHT);
    if (maker.find(GameConst::WINDOWS) != std::string::npos) {
        GameConst::system = GameConst::WINDOWS;
        // Only these two widths keep the reported size; a window of 1920x1080 is treated as
        // 1136x640.
        if (width == 960 || width == 1136) {
            GameConst::deviceType = width == 960 ? GameConst::IPHONE4S : GameConst::IPHONE5_A1429;
            GameConst::SCREEN_WIDTH = width;
            GameConst::SCREEN_HEIGHT = height;
        } else {
            GameConst::deviceType = GameConst::IPHONE5_A1429;
            GameConst::SCREEN_WIDTH = 1136;
            GameConst::SCREEN_HEIGHT = 640;
        }
    } else if (maker.find(GameConst::IOS) != std::string::npos) {
        // The profile gives the main screen's bounds as the device reports them (portrait).
        GameConst::system = GameConst::IOS;
        // Width and height change places because the game runs in landscape: a reported 640x1136
        // becomes 1136 wide and 640 high, and the height of 1136 picks the device type.
        GameConst::SCREEN_WIDTH = height;
        GameConst::SCREEN_HEIGHT = width;
        GameConst::deviceType = height == 1136 ? GameConst::IPHONE5_A1429 : GameConst::IPHONE4S;
    } else if (maker.find(GameConst::ANDROID) != std::string::npos) {
        GameConst::system = GameConst::ANDROID;
        GameConst::deviceType = GameConst::IPHONE5_A1429;
        GameConst::SCREEN_WIDTH = 1136;
        GameConst::SCREEN_HEIGHT = 640;
        // Only Android registers these, so muting in the background and the timed exit happen on
        // no other system. The flag keeps a second call from registering again.
        if (!backgroundHandlers_) {
            backgroundHandlers_ = true;
            auto& events = rt::Application::instance().events();
            events.addEventListener(rt::Event::ACTIVATE, this, "onActivate", [this](rt::Event&) { onActivate(); });
            events.addEventListener(rt::Event::DEACTIVATE, this, "onDeactivate", [this](rt::Event&) { onDeactivate(); });
        }
    }
}

void Main::init() {
    // start can reach this directly or through the stage event; the chain must run once only.
    if (started_) return;
    started_ = true;
    detectDevice(rt::Application::instance().settings());
    managers::KeyboardManager::init();
    // Settled before initializeNetwork chooses the login path by it and autoExit tests it.
    GameConst::operationPlatform = buildChannel;
    managers::ControllerManager::initSDK();
    managers::HeartbeatManager::init(this);
    // Comes last because its callback carries on with start-up: even if it is called before init
    // returns, everything above is in place.
    managers::LanguageManager::init(rt::Callback::of(this, "onLanguageInitComplete", [this] { onLanguageInitComplete(); }),
                                    rt::Callback::of(this, "onLanguageError", [this](const rt::Args& args) {
                                        // The error text is optional: without an argument the
                                        // manager's standard text is shown. An argument of a type
                                        // other than std::string would make the cast throw.
                                        showLoadError(args.empty() ? std::string(managers::LanguageManager::PACK_ERROR_TEXT)
                                                                   : std::any_cast<std::string>(args[0]));
                                    }));
}

// Called on the normal path and from showLoadError, which may come first when the language pack
// fails; the flag lets either be the one that builds the layers.
void Main::setUpLayers() {
    if (layersReady_) return;
    layersReady_ = true;
    std::shared_ptr<rt::DisplayObjectContainer> root;
    // The stage is the root when there is one, otherwise this object. Both ways need an object
    // already owned by a shared_ptr, or shared_from_this throws.
    if (rt::Stage* s = stage()) root = std::static_pointer_cast<rt::DisplayObjectContainer>(s->shared_from_this());
    else root = std::static_pointer_cast<rt::DisplayObjectContainer>(shared_from_this());
    StageManager::init(root);
    StageManager::loadingLayer()->showLoadingProgress();
}

void Main::onLanguageInitComplete() {
    managers::LocalSaveManager::init();
    SoundManager::playMusic(enums::MusicEnum::LOGIN);
    setUpLayers();
    auto* config = ConfigDataCache::getInstance();
    // The three listeners share the name "config" and differ by event type; the destructor removes
    // them by that same pair.
    config->addEventListener(events::ConfigEvent::PROGRESS, this, "config", [this](rt::Event& e) {
        auto& ce = static_cast<events::ConfigEvent&>(e);
        onConfigProgress(ce.loaded, ce.total);
    });
    config->addEventListener(events::ConfigEvent::COMPLETE, this, "config", [this](rt::Event&) { onConfigLoaded(); });
    config->addEventListener(events::ConfigEvent::LOAD_ERROR, this, "config",
                             [this](rt::Event& e) { showLoadError(static_cast<events::ConfigEvent&>(e).message); });
    // Started only after the listeners are in place, so that an event sent from within init is not
    // missed.
    config->init();
}

void Main::onConfigProgress(int loaded, int total) {
    loadedCount = loaded;
    // Room is kept for the steps after the configuration, so the bar isn't full when the files
    // are. If 40 of 40 files are loaded, the map makes it 41, the entry request 42 and the three
    // role replies 45; the entry in onDataProgress needs progressTotal to be exactly that.
    progressTotal = total + READY_ENTER_GAME_DATA_COUNT;
    StageManager::loadingLayer()->setLoadingProgress(loadedCount, progressTotal);
}

void Main::onConfigLoaded() {
    using model::worldMap::WorldMapDataCache;
    auto* map = WorldMapDataCache::getInstance();
    map->addEventListener(WorldMapDataCache::INIT_COMPLETE, this, "worldMap", [this](rt::Event&) { onWorldMapInitComplete(); });
    map->addEventListener(WorldMapDataCache::LOAD_ERROR, this, "worldMap", [this](rt::Event& e) {
        showLoadError(static_cast<WorldMapDataCache::LoadErrorEvent&>(e).message);
    });
    map->init();
}

void Main::onWorldMapInitComplete() {
    loadedCount += 1;
    StageManager::loadingLayer()->setLoadingProgress(loadedCount, progressTotal);
    // The controllers come before the network, which asks ControllerManager for the channel's
    // controller.
    managers::ControllerManager::init();
    initializeNetwork();
}

// Chooses who opens the login connection. A channel build waits for its controller's
// LOGIN_SUCCESS, while any other connects at once. The server window is shown either way, without
// waiting for the login or the connection.
void Main::initializeNetwork() {
    auto onSdkLogin = [this](rt::Event&) { connectLoginServer(true); };
    const char* success = controller::ChannelController::LOGIN_SUCCESS;
    switch (GameConst::operationPlatform) {
        case GameConst::KUAIYONG:
            managers::ControllerManager::kyPlatformController()->addEventListener(success, this, "sdk", onSdkLogin);
            break;
        case GameConst::LENGJING:
            managers::ControllerManager::lengjingformController()->addEventListener(success, this, "sdk", onSdkLogin);
            break;
        case GameConst::PLATFORM_UC:
            managers::ControllerManager::ucController()->addEventListener(success, this, "sdk", onSdkLogin);
            // Called after the listener is added, so a success reported during the call still
            // reaches it. The other two channels that call login keep the same order.
            managers::ControllerManager::ucController()->login();
            break;
        case GameConst::PLATFORM_ANZHI:
            managers::ControllerManager::azController()->addEventListener(success, this, "sdk", onSdkLogin);
            managers::ControllerManager::azController()->login();
            break;
        case GameConst::PLATFORM_360:
            managers::ControllerManager::qhController()->addEventListener(success, this, "sdk", onSdkLogin);
            managers::ControllerManager::qhController()->login();
            break;
        default: connectLoginServer(false); break;
    }
    showServerWin();
}

void Main::showServerWin() {
    // Fills the bar for the eye only: loadedCount stays where it was and goes on counting in
    // requestLogin.
    StageManager::loadingLayer()->setLoadingProgress(1, 1);
    StageManager::hideLoading();
    StageManager::showLayer(StageManager::serverWin());
}

// Mode and handler are set before connect, since opening the line is what calls onConnected. The
// first opening goes straight to the init method of the chosen path; later ones pass through
// onConnectionOpened.
void Main::connectLoginServer(bool sdkPath) {
    auto* socket = SocketManager::getInstance();
    socket->isLogin = true;
    if (sdkPath) socket->onConnected = [this] { onSDKNetworkInit(); };
    else socket->onConnected = [this] { onNetworkInit(); };
    const auto [host, port] = loginServer();
    socket->connect(host, port);
}

// Host and port can each be overridden in the settings; one that is missing there falls back to
// its own default.
std::pair<std::string, int> Main::loginServer() {
    const rt::Settings& settings = rt::Application::instance().settings();
    return {settings.get(Keys::LOGIN_HOST, DEFAULT_LOGIN_HOST), settings.getInt(Keys::LOGIN_PORT, Keys::DEFAULT_LOGIN_PORT)};
}

void Main::onNetworkInit() {
    // The login itself starts from the server window; the next connection is the game server's.
    // A lost login connection shows the disconnect window too, whose Reconnect opens the login
    // server again (still in login mode).
    auto* socket = SocketManager::getInstance();
    socket->onConnected = [this] { onConnectionOpened(false); };
    socket->onDisconnected = [this] { onDisconnect(); };
}

// Does what onNetworkInit does and also announces PREPARE_LOGIN. As onConnectionOpened comes back
// here while isLogin is set, a reopened login line announces it again.
void Main::onSDKNetworkInit() {
    auto* socket = SocketManager::getInstance();
    socket->onConnected = [this] { onConnectionOpened(true); };
    socket->onDisconnected = [this] { onDisconnect(); };
    model::login::LoginDataCache::getInstance()->dispatchEvent(events::LoginEvent(events::LoginEvent::PREPARE_LOGIN));
}

// isLogin tells which server has answered. While it is true the login server was opened again and
// its handlers are set anew; once it is false this is the game server, and the role is requested.
void Main::onConnectionOpened(bool sdkPath) {
    if (!SocketManager::getInstance()->isLogin) return requestLogin();
    if (sdkPath) onSDKNetworkInit();
    else onNetworkInit();
}

// Runs at every opening of the game server's line, with three outcomes: the first entry counts and
// waits for role data, a whole entry waits again without counting, and a plain reconnect only
// sends the request and leaves the game as it stands.
void Main::requestLogin() {
    auto* login = controller::LoginController::getInstance();
    // The replies come in later frames, so the request may go first: sending it ends what the lost
    // line left (a battle), which can ask for a whole entry too.
    login->requestEnterGame(model::login::LoginDataCache::getInstance()->roleID);
    bool whole = login->takeWholeEntry();
    auto* guide = controller::GuideController::getInstance();
    if (inGame_ && guide->inCityTutorial()) {
        // Entered again while the tutorial runs: what it led the player to may be gone with the
        // line, so it starts again at the step the server holds, over the city as at a fresh start.
        guide->restartAtEntry();
        if (const auto& ui = StageManager::builtUILayer()) ui->closeAll();
        whole = true;
    }
    // If the line drops after one of three replies, the next call skips this branch, and the one
    // below too as inGame_ is still false. The two open types stay in pendingData_ with their
    // listeners, so the replies to the new request complete the first entry.
    if (loadedCount < progressTotal && !enterGameCounted_) {
        // The first entry: the request counts once, and each role-data reply once, however often
        // the connection is made again before they have all come.
        enterGameCounted_ = true;
        loadedCount += 1;
        awaitRoleData();
    } else if (whole && inGame_) {
        // After a refused login the account window brought the player back, or the line was lost
        // during the tutorial: entered again as on the first entry, main game layer and tutorial
        // (at the step the server holds) included.
        inGame_ = false;
        awaitRoleData();
    }
    SocketManager::getInstance()->onDisconnected = [this] { onDisconnect(); };
}

// pendingData_ and the listeners are filled together; onDataProgress takes one type out of both at
// a time.
void Main::awaitRoleData() {
    auto* role = model::role::RoleDataCache::getInstance();
    for (const char* type : kRoleEvents) {
        pendingData_.insert(type);
        std::string t = type;
        role->addEventListener(type, this, "onDataProgress", [this, t](rt::Event&) { onDataProgress(t); });
    }
}

// Counts only the first event of each type. These are ordinary update events that may come again
// during play, so the listener goes with the first one.
void Main::onDataProgress(const std::string& type) {
    model::role::RoleDataCache::getInstance()->removeEventListener(type, this, "onDataProgress");
    if (pendingData_.erase(type) == 0) return;
    // On a repeated whole entry the count is already full, say 45 of 45, and must stay there, or
    // the equality below would fail. Then pendingData_ alone decides when the entry is complete.
    if (loadedCount < progressTotal) loadedCount += 1;
    if (!pendingData_.empty() || loadedCount != progressTotal || inGame_) return;
    inGame_ = true;
    StageManager::showUILayer();
    // The guide starts from the callback of hideSwitch, so startGuide reads the guide step at that
    // moment and not when the reply came.
    StageManager::loadingLayer()->hideSwitch(rt::Callback::of(this, "startGuide", [this] { startGuide(); }));
    controller::StatisticsController::getInstance()->init();
    controller::ArenaController::getInstance()->getArenaTime();
}

void Main::startGuide() {
    controller::GuideController::getInstance()->startCityGuide(model::role::RoleDataCache::getInstance()->guideStep());
}

void Main::onDisconnect() { StageManager::tipLayer()->showDisconnectWin(); }

// End of the line for a failed start: the text is kept in loadError_, logged and shown, and no
// further step is started from here.
void Main::showLoadError(const std::string& text) {
    loadError_ = text;
    rt::log::error("start-up stopped: " + text);
    // A language failure comes before the layers exist, and both ways of showing the text need
    // them.
    setUpLayers();
    auto layer = StageManager::loadingLayer();
    if (layer->loadingPage()) {
        layer->setLoadingTip(text);
    } else {
        // Started without the launcher: no page to write on, so the tip layer says it.
        StageManager::tipLayer()->showTipWin(text, {}, std::nullopt, true, false);
    }
}

void Main::onDeactivate() {
    // Only the first of several DEACTIVATE events saves the setting. A second would read back the
    // mute set below and later restore that as the player's choice.
    if (!inBackground_) {
        inBackground_ = true;
        soundMutedBeforeBackground_ = SoundManager::soundIsMuted();
    }
    SoundManager::setSoundEnable(false);
    SoundManager::setSoundIsMuted(true);
    managers::HeartbeatManager::addTimeCall(AUTO_EXIT_DELAY, rt::Callback::of(this, kAutoExit, [this] { autoExit(); }), 0);
}

// Undoes onDeactivate and cancels the pending exit. Without a DEACTIVATE before it, the mute
// setting is left alone, as nothing was saved.
void Main::onActivate() {
    SoundManager::setSoundEnable(true);
    // The player's own choice for sound effects comes back with the application.
    if (inBackground_) SoundManager::setSoundIsMuted(soundMutedBeforeBackground_);
    inBackground_ = false;
    managers::HeartbeatManager::removeTimeCall(rt::CallbackKey{this, kAutoExit});
}

void Main::autoExit() {
    // The UC channel has its own exit, which must be called before the application is asked to
    // end.
    if (GameConst::operationPlatform == GameConst::PLATFORM_UC) controller::UCPlatformController::getInstance()->exitSDK();
    rt::Application::instance().requestExit();
}
