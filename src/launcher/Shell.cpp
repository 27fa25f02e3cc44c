/*
 * Runs the start-up: shows the loading page, asks the update server for newer versions, stores the
 * patch files, loads the game module and puts its root on the stage. Control passes through
 * callbacks: checkVersion() posts the request, getCurrentVersion() goes straight to loadMain() or
 * queues downloads, and the last stored file leads through updataVersionNum() to loadMain(). The
 * version is recorded after the files are stored, so an interrupted update is requested again. An
 * attempt number separates late downloads from current ones.
 */
#include "Shell.h"

#include <algorithm>
#include <optional>

#include "BinaryLoaderManager.h"
#include "ModuleFile.h"
#include "ModuleSignature.h"
#include "Options.h"
#include "VersionFile.h"
#include "platform/Application.h"
#include "platform/IOErrorEvent.h"
#include "platform/Log.h"
#include "platform/Xml.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/display/Stage.h"

namespace launcher {
namespace {
constexpr const char* STORAGE = "app-storage:/";
constexpr const char* APP = "app:/";
constexpr const char* DEFAULT_UPDATE_SERVER = "http://127.0.0.1:12345/";

bool hasPart(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

std::vector<std::string> split(const std::string& text, char sep) {
    std::vector<std::string> out;
    size_t start = 0;
    for (;;) {
        size_t at = text.find(sep, start);
        out.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) return out;
        start = at + 1;
    }
}

// Percent-encodes everything of a relative path but unreserved characters and "/".
std::string encodePath(const std::string& path) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    // The unsigned type matters: a negative char would index outside `hex` below. A space becomes
    // "%20", and bytes above 127 are encoded one by one.
    for (unsigned char c : path) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
            c == '.' || c == '~' || c == '/') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

// Relative to the storage folder and to the patch folder of the server alike, so it serves both
// the file name and the download address.
std::string signaturePath() { return std::string(rt::module_entry::MODULE_FILE) + module_signature::SIGNATURE_SUFFIX; }
}  // namespace

// These files survive deleteOldFiles() and are refused as patch targets. A new save file has to be
// added here, or a clean-up deletes it and a patch may overwrite it.
const std::vector<std::string>& Shell::SAVE_FILES() {
    static const std::vector<std::string> files{"battle.sav", "userData.sav", "warning.sav", "userSetting.sav"};
    return files;
}

// The channel is fixed when the program is built. The result is a folder of the update server,
// joined without a separator, so it needs its closing "/"; start() also compares it to choose the
// logo.
std::string Shell::buildPlatformUrl() {
#if defined(VELMARCH_CHANNEL_PLATFORM_UC)
    return "uc/";
#elif defined(VELMARCH_CHANNEL_PLATFORM_ANZHI)
    return "az/";
#elif defined(VELMARCH_CHANNEL_PLATFORM_360)
    return "360/";
#elif defined(VELMARCH_CHANNEL_KUAIYONG)
    return "ky/";
#elif defined(VELMARCH_CHANNEL_LENGJING)
    return "lj/";
#else
    return "appstore/";
#endif
}

Shell::Config Shell::configFromSettings() {
    const rt::Settings& s = rt::Application::instance().settings();
    Config c;
    c.updateServer = s.get(options::UPDATE_URL, DEFAULT_UPDATE_SERVER);
    // Addresses are formed by plain joining, so the base has to end in "/".
    if (c.updateServer.empty() || c.updateServer.back() != '/') c.updateServer += '/';
    c.platformUrl = buildPlatformUrl();
    c.publicKeyHex = s.get(options::UPDATE_PUBLIC_KEY);
    c.manufacturer = s.get(rt::SettingsKeys::DEVICE_MANUFACTURER, rt::SettingsKeys::DEFAULT_MANUFACTURER);
    c.screenWidth = s.getInt(rt::SettingsKeys::DEVICE_SCREEN_WIDTH, rt::SettingsKeys::DEFAULT_SCREEN_WIDTH);
    c.screenHeight = s.getInt(rt::SettingsKeys::DEVICE_SCREEN_HEIGHT, rt::SettingsKeys::DEFAULT_SCREEN_HEIGHT);
    return c;
}

std::shared_ptr<Shell> Shell::create(Config config) {
    auto shell = std::make_shared<Shell>(std::move(config));
    // Not part of the constructor, because loadMain() needs shared_from_this(), which works only
    // once a shared pointer owns the shell.
    shell->start();
    return shell;
}

Shell::Shell(Config config) : config_(std::move(config)) {
    if (!config_.moduleLoader) config_.moduleLoader = std::make_shared<DlopenModuleLoader>();
}

Shell::~Shell() {
    auto& loader = BinaryLoaderManager::getInstance();
    // The callback holds a bare `this`, and the loader is a singleton that can outlive the shell.
    loader.onProgress = nullptr;
}

void Shell::shutDown() {
    // The game's root leaves the display list and the shell's reference to it is dropped before
    // the module is told to release it.
    if (gameRoot_) {
        if (auto* p = gameRoot_->parent()) p->removeChild(gameRoot_);
        gameRoot_.reset();
    }
    if (module_) module_->releaseRoot();
    // The callbacks of the timers and of the version request hold a bare `this`, so they are ended
    // here as well.
    timerID_.reset();
    retryTimer_.reset();
    versionLoader_.reset();
    if (loadingPage_ && loadingPage_->parent()) loadingPage_->parent()->removeChild(loadingPage_);
    // Comes last, since the parent may hold the last reference to the shell.
    if (auto* p = parent()) p->removeChild(this);
}

// Decides which paths named by the server may be written. The version file is refused because
// updataVersionNum() writes it as the mark of a finished update; a patch containing it would set
// that mark too early.
bool Shell::isAllowedPatchPath(const std::string& path) {
    if (!rt::Storage::isSafeRelativePath(path)) return false;
    if (path == LOCAL_VERSION) return false;
    const auto& saves = SAVE_FILES();
    return std::find(saves.begin(), saves.end(), path) == saves.end();
}

void Shell::start() {
    // Screen set-up by the device profile; the stage is aligned top-left in every case.
    const std::string& m = config_.manufacturer;
    if (hasPart(m, "Windows")) {
        deltaX_ = config_.screenWidth == 960 ? -88 : 0;
    } else if (hasPart(m, "iOS")) {
        // Compares the longer side, so the orientation does not matter: 640 x 1136 and 1136 x 640
        // both give 0, and 960 x 640 gives -88. The Windows case above looks at the width alone.
        deltaX_ = std::max(config_.screenWidth, config_.screenHeight) != 1136 ? -88 : 0;
    }
    const char* logoClass = config_.platformUrl == "uc/" ? "StartLogo" : config_.platformUrl == "az/" ? "ANZHILogo" : nullptr;
    if (logoClass) {
        logo_ = std::make_shared<rt::Bitmap>(rt::AssetLibrary::getBitmap(logoClass));
        logo_->setName("logo");
        logo_->setX(deltaX_);
        addChild(logo_);
        // The timeout is held in a member because its callback uses a bare `this`; it must not
        // outlast the shell.
        timerID_ = Timer::setTimeout([this] { init(); }, LOGO_DELAY_MS);
    } else {
        init();
    }
}

void Shell::init() {
    loadingPage_ = LoadingPage::create();
    loadingPage_->setX(deltaX_);
    // Set before the page is added, so the page appears with 1.00% already in place.
    showProgress(1, 100);
    addChild(loadingPage_);
    loadingPage_->isDownloading(false);
    loadingPage_->setTip(TIP_CHECKING);
    checkVersion();
}

void Shell::checkVersion() {
    // Called for its side effects too: it sets isNewestVersion_ and may clear old patches before
    // the server is asked.
    const std::string localVersion = getVersion();
    // A retry comes through here again. Loader and listeners are set up once, as a second set
    // would handle one reply twice.
    if (!versionLoader_) {
        versionLoader_ = std::make_unique<rt::UrlLoader>();
        versionLoader_->setDataFormat(rt::UrlLoader::TEXT);
        versionLoader_->addEventListener(rt::Event::COMPLETE, this, "getCurrentVersion",
                                         [this](rt::Event&) { getCurrentVersion(versionLoader_->text()); });
        versionLoader_->addEventListener(rt::Event::IO_ERROR, this, "onUpdateError", [this](rt::Event&) {
            rt::log::warn("launcher: version check failed: " + versionLoader_->errorText());
            onUpdateError();
        });
    }
    versionLoader_->post(config_.updateServer + config_.platformUrl + "checkVersion.php", {{"localVersion", localVersion}});
}

// Gives the recorded version when it is greater than the packaged one, and the packaged one
// otherwise. isNewestVersion_ is set to match: true makes loadMain() pass over a patched module. A
// recorded version equal to the packaged one counts as old, so its patches are cleared. Without a
// version file nothing is deleted.
std::string Shell::getVersion() {
    std::string local = PUBLISH_VERSION;
    isNewestVersion_ = true;
    const rt::Storage& storage = rt::Application::instance().storage();
    const std::string url = std::string(STORAGE) + LOCAL_VERSION;
    if (storage.exists(url)) {
        auto bytes = storage.read(url);
        // A file shorter than its count reads as no number: it counts as 0 and is cleared.
        std::string stored = bytes ? version_file::decode(*bytes).value_or("") : "";
        if (version_file::greaterThan(stored, PUBLISH_VERSION)) {
            local = stored;
            isNewestVersion_ = false;
        } else {
            deleteOldFiles();
        }
    }
    return local;
}

void Shell::deleteOldFiles() {
    const rt::Storage& storage = rt::Application::instance().storage();
    const auto& saves = SAVE_FILES();
    for (const std::string& name : storage.list(STORAGE)) {
        const std::string url = std::string(STORAGE) + name;
        // Spares plain files with a save's name; a directory of that name is removed like the
        // rest.
        if (!storage.isDirectory(url) && std::find(saves.begin(), saves.end(), name) != saves.end()) continue;
        if (!storage.remove(url)) rt::log::warn("launcher: cannot delete old file " + name);
    }
}

// Handles the server's reply. One without version elements means there is nothing to update;
// otherwise the files of all listed versions are gathered, queued and counted for this attempt.
void Shell::getCurrentVersion(const std::string& replyText) {
    rt::XmlResult xml = rt::Xml::parse(replyText);
    if (!xml.ok()) {
        rt::log::warn("launcher: the update server's reply is not XML: " + xml.error);
        onUpdateError();
        return;
    }
    std::vector<pugi::xml_node> versions;
    for (pugi::xml_node v : xml.root().children("version")) versions.push_back(v);
    // Tested before anything is downloaded, because updataVersionNum() has to encode the same
    // number at the end. If that failed, the update would stay unrecorded and be fetched again at
    // the next start.
    if (!versions.empty() && !version_file::encode(versions.front().attribute("num").value())) {
        rt::log::warn("launcher: the update server's version number is too long to record");
        onUpdateError();
        return;
    }
    showProgress(10, 100);
    if (versions.empty()) {
        showProgress(100, 100);
        loadMain();
        return;
    }

    removeLogo();
    // Lets loadMain() consider the patched module even if getVersion() found no newer version
    // recorded.
    isNewestVersion_ = false;
    loadingPage_->isDownloading(true);
    // The number recorded is that of the first element, though files are taken from all of them.
    newVersionNum_ = versions.front().attribute("num").value();

    // Downloads of a failed attempt can still arrive after the retry began. The new number lets
    // their callbacks recognise them, so they do not disturb the counters restarted here.
    ++attempt_;
    attemptFailed_ = false;
    totalFiles_ = 0;
    loadedFiles_ = 0;
    std::vector<std::string> paths;
    std::set<std::string> seen;
    std::string notes;
    for (const pugi::xml_node& v : versions) {
        const std::string list = v.child("fileList").text().get();
        // A version without files is passed over together with its log text.
        if (list.empty()) continue;
        for (const std::string& p : split(list, '|')) {
            // A file listed by several versions is fetched once: "a|b" and "b|c" give three
            // downloads. Refused paths are entered too, so the warning appears once per path.
            if (!seen.insert(p).second) continue;
            if (!isAllowedPatchPath(p)) {
                rt::log::warn("launcher: refused patch path \"" + p + "\"");
                continue;
            }
            paths.push_back(p);
        }
        notes += v.child("log").text().get();
        notes += '|';
    }
    // Drops the last separator, which would otherwise show as a blank note: "A|B|" splits into
    // three pieces.
    if (!notes.empty()) notes.pop_back();
    loadingPage_->loadUpdata(notes);

    // A patched game module comes with its detached signature from the same folder.
    const bool moduleListed = std::find(paths.begin(), paths.end(), rt::module_entry::MODULE_FILE) != paths.end();
    const bool signatureListed = seen.count(signaturePath()) != 0;

    auto& loader = BinaryLoaderManager::getInstance();
    loader.onProgress = [this](double loaded, double total) { onUpdateProgress(loaded, total); };
    for (const std::string& p : paths) {
        ++totalFiles_;
        // The path and the attempt number travel with the request and come back as arguments 1 and
        // 2 of the callback.
        loader.queueLoad(patchUrl(p), BinaryLoaderManager::BINARY,
                         rt::Callback::of(this, "getUpdata",
                                          [this](const rt::Args& a) {
                                              getUpdata(BinaryLoaderManager::dataOf(a), rt::arg<std::string>(a, 1),
                                                        rt::arg<uint64_t>(a, 2));
                                          }),
                         rt::Args{p, attempt_});
    }
    // A signature the server did not list is requested on its own. It goes to getSignature(),
    // which counts a failed download as done, whereas getUpdata() treats one as a failed attempt.
    if (moduleListed && !signatureListed) {
        ++totalFiles_;
        loader.queueLoad(patchUrl(signaturePath()), BinaryLoaderManager::BINARY,
                         rt::Callback::of(this, "getSignature",
                                          [this](const rt::Args& a) {
                                              getSignature(BinaryLoaderManager::dataOf(a), rt::arg<std::string>(a, 1),
                                                           rt::arg<uint64_t>(a, 2));
                                          }),
                         rt::Args{signaturePath(), attempt_});
    }
    // Without downloads no callback would come to finish the update, for example when all paths
    // were refused.
    if (totalFiles_ == 0) updataVersionNum();
}

void Shell::onUpdateError() {
    if (loadingPage_) loadingPage_->setTip(TIP_CHECK_FAILED);
}

void Shell::onUpdateProgress(double bytesLoaded, double bytesTotal) {
    if (totalFiles_ <= 0) return;
    // A reply without a length counts as not yet received, instead of a ratio that is not a number.
    double part = bytesTotal > 0 ? std::min(bytesLoaded / bytesTotal, 1.0) : 0.0;
    // The first 10 percent stand for the version check, and the files share the other 90 equally,
    // whatever their size. With one of four files stored and half of the next received, this gives
    // 10 + (0.25 + 0.125) * 90 = 43.75.
    showProgress(10 + (static_cast<double>(loadedFiles_) / totalFiles_ + part / totalFiles_) * 90, 100);
}

void Shell::getUpdata(const std::shared_ptr<rt::ByteArray>& bytes, const std::string& path, uint64_t attempt) {
    const rt::Storage& storage = rt::Application::instance().storage();
    const std::string url = std::string(STORAGE) + path;
    // A late file without data is ignored and does not fail the current attempt.
    if (attempt != attempt_) {
        // A file of an earlier attempt: stored, but this attempt counts its own.
        if (bytes) storage.write(url, bytes->bytes());
        return;
    }
    if (!bytes) {
        onPatchError();
        return;
    }
    // A file counts once it is written, so the version is not recorded while one is missing from
    // storage.
    if (!storage.write(url, bytes->bytes())) {
        rt::log::error("launcher: cannot store the patch file " + path);
        onPatchError();
        return;
    }
    fileStored();
}

void Shell::getSignature(const std::shared_ptr<rt::ByteArray>& bytes, const std::string& path, uint64_t attempt) {
    const rt::Storage& storage = rt::Application::instance().storage();
    const std::string url = std::string(STORAGE) + path;
    // No signature is no download failure: the patched module is then refused when it is loaded.
    if (bytes) {
        // If the new signature cannot be written, the file is removed, so that none from an
        // earlier patch stays beside the new module.
        if (!storage.write(url, bytes->bytes())) storage.remove(url);
    } else {
        rt::log::warn("launcher: no signature for the patched game module");
        storage.remove(url);
    }
    // A late reply of an earlier attempt changes the file but not the count.
    if (attempt == attempt_) fileStored();
}

void Shell::fileStored() {
    ++loadedFiles_;
    showProgress(10 + static_cast<double>(loadedFiles_) / totalFiles_ * 90, 100);
    // A failed file is not counted, so an attempt with a failure does not get here and its version
    // stays unrecorded.
    if (loadedFiles_ == totalFiles_ && !attemptFailed_) updataVersionNum();
}

void Shell::onPatchError() {
    // Several files of one attempt can fail; the first one sets the retry, and the others must not
    // double the delay again.
    if (attemptFailed_) return;
    attemptFailed_ = true;
    loadingPage_->setTip(TIP_UPDATE_FAILED);
    // Checks again after a pause that doubles with each failure, up to a minute.
    const int delay = retryDelayMs_;
    retryDelayMs_ = std::min(retryDelayMs_ * 2, MAX_RETRY_DELAY_MS);
    retryTimer_ = Timer::setTimeout([this] { checkVersion(); }, delay);
}

void Shell::updataVersionNum() {
    const rt::Storage& storage = rt::Application::instance().storage();
    auto bytes = version_file::encode(newVersionNum_);
    // Failing to record the version does not stop the game. The next start then reports the old
    // version and is offered the update again.
    if (!bytes || !storage.write(std::string(STORAGE) + LOCAL_VERSION, *bytes))
        rt::log::error("launcher: cannot record the version " + newVersionNum_);
    BinaryLoaderManager::getInstance().onProgress = nullptr;
    loadMain();
}

void Shell::loadMain() {
    // The flag is not cleared afterwards, so a second call cannot load the module twice.
    if (loadingMain_) return;
    loadingMain_ = true;
    loadingPage_->isDownloading(false);

    const rt::Storage& storage = rt::Application::instance().storage();
    const std::string packaged = std::string(APP) + rt::module_entry::MODULE_FILE;
    const std::string patched = std::string(STORAGE) + rt::module_entry::MODULE_FILE;
    // ModuleFile cannot be copied, so the list sits behind a shared pointer and the lambda below
    // stays copyable. The order is the order of preference.
    auto candidates = std::make_shared<std::vector<std::pair<std::string, ModuleFile>>>();
    if (!isNewestVersion_ && storage.exists(patched)) {
        // The check runs on a sealed private copy, and that copy is what gets loaded.
        std::string error;
        auto path = storage.resolve(patched);
        auto code = path ? ModuleFile::sealedCopy(*path, error) : std::nullopt;
        auto signature = storage.read(std::string(STORAGE) + signaturePath());
        bool valid = false;
        // `valid` stays false when the copy or the signature is missing, or when the content
        // cannot be mapped.
        if (code && signature)
            code->withContent([&](const uint8_t* bytes, size_t size) {
                valid = module_signature::verify(bytes, size, *signature, config_.publicKeyHex);
            });
        if (valid) {
            candidates->emplace_back(patched, std::move(*code));
        } else {
            if (!error.empty()) rt::log::warn("launcher: " + error);
            rt::log::warn("launcher: the patched game module has no valid signature; loading the packaged one");
        }
    }
    {
        // The packaged module is loaded where it lies.
        std::string error;
        // A path set in the configuration takes precedence over the one in the application folder.
        auto path = config_.packagedModule.empty() ? storage.resolve(packaged) : std::optional(config_.packagedModule);
        auto code = path ? ModuleFile::open(*path, error) : std::nullopt;
        if (code) candidates->emplace_back(packaged, std::move(*code));
        else if (!error.empty()) rt::log::error("launcher: " + error);
    }

    // Loaded in the next frame, so the page shows its state first.
    std::weak_ptr<Shell> weak = std::static_pointer_cast<Shell>(shared_from_this());
    // The job can run after the shell is gone; the weak pointer then makes it do nothing.
    rt::Application::instance().post([weak, candidates] {
        auto self = weak.lock();
        if (!self) return;
        std::unique_ptr<GameModule> module;
        std::string origin;
        // A patched module with a valid signature can still fail to load, and the packaged one is
        // tried next.
        for (const auto& [from, code] : *candidates) {
            std::string error;
            module = self->config_.moduleLoader->load(code, from, error);
            if (module) {
                origin = from;
                break;
            }
            rt::log::error("launcher: " + error);
        }
        // Noted before the list is cleared, to tell "nothing could be opened" from "nothing could
        // be loaded".
        const bool none = candidates->empty();
        // The descriptors close; what is loaded stays mapped.
        candidates->clear();
        if (module) {
            self->loadedModule_ = origin;
            self->onLoaded(std::move(module));
            return;
        }
        if (none) rt::log::error("launcher: the game module cannot be read");
        self->loadingPage_->setTip(TIP_MODULE_FAILED);
    });
}

// Takes over the loaded module, creates the game's root and swaps it in for the shell. An
// exception and a null root end the same way: the tip reports the failure, the page stays, and the
// module is kept in module_.
void Shell::onLoaded(std::unique_ptr<GameModule> module) {
    rt::DisplayObject* root = nullptr;
    try {
        root = module->createRoot();
    } catch (const std::exception& e) {
        rt::log::error(std::string("launcher: the game module failed to start: ") + e.what());
    }
    if (!root) {
        loadingPage_->setTip(TIP_MODULE_FAILED);
        module_ = std::move(module);
        return;
    }
    // Leaving the parent at the end may drop the last other reference; this one keeps the shell
    // alive until the method returns.
    auto self = shared_from_this();
    gameRoot_ = root->shared_from_this();
    module_ = std::move(module);
    // The page and the load type are handed over before the root enters the stage, so they are in
    // place when it does.
    module_->setLoadingPage(loadingPage_.get());
    module_->setLoadType(isNewestVersion_);
    rt::DisplayObjectContainer* stage = this->stage();
    std::shared_ptr<rt::Stage> mainStage;
    if (!stage) {
        // A shell that is not on a stage itself uses the main one; the shared pointer holds it
        // while the bare pointer is in use.
        mainStage = rt::Stage::main();
        stage = mainStage.get();
    }
    stage->addChild(gameRoot_);
    if (parent()) parent()->removeChild(this);
}

void Shell::showProgress(double n, double total) {
    // The values are recorded even while there is no page to show them.
    progressShown_.emplace_back(n, total);
    if (loadingPage_) loadingPage_->setProgress(n, total);
}

void Shell::removeLogo() {
    if (!logo_) return;
    timerID_.reset();
    removeChild(logo_);
    logo_.reset();
}

// Encodes the path alone, so "a b/c.png" is requested as "a%20b/c.png" below the channel's patch
// folder.
std::string Shell::patchUrl(const std::string& path) const {
    return config_.updateServer + config_.platformUrl + PATCHES_URL + encodePath(path);
}

}  // namespace launcher
