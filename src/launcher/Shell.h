#pragma once
// The launcher's root: the channel's start logo, the loading page, the update check against the
// update server, the patch downloads into private storage, the version file, then the hand-over to
// the game module (Velmarch.so).
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/ByteArray.h"
#include "platform/UrlLoader.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"
#include "GameModule.h"
#include "LoadingPage.h"
#include "Timer.h"

namespace launcher {

class Shell : public rt::Sprite {
public:
    static constexpr const char* PATCHES_URL = "patches/";
    static constexpr const char* PUBLISH_VERSION = "20150108";
    static constexpr const char* LOCAL_VERSION = "Orvane.vsn";
    static constexpr int LOGO_DELAY_MS = 3000;
    static constexpr int FIRST_RETRY_DELAY_MS = 3000;
    static constexpr int MAX_RETRY_DELAY_MS = 60000;
    // Kept when storage is cleared, never written by a patch.
    static const std::vector<std::string>& SAVE_FILES();

    static constexpr const char* TIP_CHECKING = "正在检查版本更新";
    static constexpr const char* TIP_CHECK_FAILED = "检查更新失败";
    static constexpr const char* TIP_UPDATE_FAILED = "更新失败";
    static constexpr const char* TIP_MODULE_FAILED = "游戏加载失败";

    struct Config {
        std::string updateServer;   // UPDATE_SERVER: base address, ends in "/"
        std::string platformUrl;    // PLATFORM_URL: the channel's segment, e.g. "uc/"
        std::string publicKeyHex;   // key that patched game modules must be signed with
        std::string manufacturer;   // device profile
        int screenWidth = 1136;
        int screenHeight = 640;
        // The packaged game module; empty: app:/Velmarch.so.
        std::filesystem::path packagedModule;
        std::shared_ptr<ModuleLoader> moduleLoader;  // null: the real dlopen loader
    };
    // The build's channel segment and the run's settings (Options.h, rt::SettingsKeys).
    static Config configFromSettings();
    // The channel segment of this build.
    static std::string buildPlatformUrl();

    // Builds the shell and starts it (logo or init at once).
    static std::shared_ptr<Shell> create(Config config);
    // The end of the run: takes the game's root off the stage and lets the module release what it
    // made, then stops the shell's own timers and loads. The module stays loaded.
    void shutDown();
    explicit Shell(Config config);
    ~Shell() override;

    // Patch paths from the update server: safe relative paths that are not a save file or the
    // version file.
    static bool isAllowedPatchPath(const std::string& path);

    // State, for the game's hand-over and for tests.
    bool isNewestVersion() const { return isNewestVersion_; }
    int deltaX() const { return deltaX_; }
    const std::shared_ptr<rt::Bitmap>& logo() const { return logo_; }
    const std::shared_ptr<LoadingPage>& loadingPage() const { return loadingPage_; }
    int totalFiles() const { return totalFiles_; }
    int loadedFiles() const { return loadedFiles_; }
    const std::string& newVersionNum() const { return newVersionNum_; }
    // Every progress shown on the page, as (done, total).
    const std::vector<std::pair<double, double>>& progressShown() const { return progressShown_; }
    // The root of the game module once it is handed over (null before).
    const std::shared_ptr<rt::DisplayObject>& gameRoot() const { return gameRoot_; }
    // Which module file was loaded ("app:/Velmarch.so" or "app-storage:/Velmarch.so").
    const std::string& loadedModule() const { return loadedModule_; }
    bool handedOver() const { return static_cast<bool>(gameRoot_); }
    int nextRetryDelayMs() const { return retryDelayMs_; }

private:
    void start();
    void init();
    void checkVersion();
    std::string getVersion();
    void deleteOldFiles();
    void getCurrentVersion(const std::string& replyText);
    void onUpdateError();
    void onUpdateProgress(double bytesLoaded, double bytesTotal);
    void getUpdata(const std::shared_ptr<rt::ByteArray>& bytes, const std::string& path, uint64_t attempt);
    void getSignature(const std::shared_ptr<rt::ByteArray>& bytes, const std::string& path, uint64_t attempt);
    void fileStored();
    void onPatchError();
    void updataVersionNum();
    void loadMain();
    void onLoaded(std::unique_ptr<GameModule> module);
    void showProgress(double n, double total);
    void removeLogo();
    std::string patchUrl(const std::string& path) const;

    Config config_;
    bool isNewestVersion_ = true;
    int deltaX_ = 0;
    std::shared_ptr<rt::Bitmap> logo_;
    std::shared_ptr<LoadingPage> loadingPage_;
    int totalFiles_ = 0;
    int loadedFiles_ = 0;
    std::string newVersionNum_;
    std::unique_ptr<Timer> timerID_;
    std::unique_ptr<Timer> retryTimer_;
    std::unique_ptr<rt::UrlLoader> versionLoader_;
    // Each version check starts a new attempt; files of an older attempt are still stored when they
    // arrive, but count for nothing.
    uint64_t attempt_ = 0;
    bool attemptFailed_ = false;
    int retryDelayMs_ = FIRST_RETRY_DELAY_MS;
    std::vector<std::pair<double, double>> progressShown_;
    std::unique_ptr<GameModule> module_;
    std::shared_ptr<rt::DisplayObject> gameRoot_;
    std::string loadedModule_;
    bool loadingMain_ = false;
};

}  // namespace launcher
