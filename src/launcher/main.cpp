// The launcher: reads the settings of the run, opens the window (or runs offscreen), puts the Shell
// on the stage and runs the frame loop. The game module it hands over to runs in the same loop.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "Options.h"
#include "Shell.h"
#include "platform/Application.h"
#include "platform/Log.h"
#include "platform/display/Stage.h"
#include "platform/input/InputManager.h"
#include "platform/input/SdlEventPump.h"
#include "platform/render/Png.h"
#include "platform/render/SoftwareRenderer.h"
#include "platform/render/WindowRenderer.h"

namespace {
constexpr int STAGE_WIDTH = 1136;
constexpr int STAGE_HEIGHT = 640;

std::filesystem::path executableDir() {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path(".") : exe.parent_path();
}
}  // namespace

int main(int argc, char** argv) {
    namespace opt = launcher::options;
    const opt::Parsed parsed = opt::parse(argc, argv);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "launcher: %s\n\n%s", parsed.error.c_str(), opt::helpText(argv[0]).c_str());
        return 2;
    }
    if (parsed.help) {
        std::fputs(opt::helpText(argv[0]).c_str(), stdout);
        return 0;
    }

    rt::Application& app = rt::Application::instance();
    rt::Settings& settings = app.settings();
    // The packaged folder may come from an option; its settings file comes first, the options win.
    std::string appRoot = "assets";
    for (const auto& [key, value] : parsed.values)
        if (key == opt::APP_ROOT) appRoot = value;
    settings.loadFile((std::filesystem::path(appRoot) / opt::SETTINGS_FILE).string());
    for (const auto& [key, value] : parsed.values) settings.set(key, value);

    app.storage().setAppRoot(settings.get(opt::APP_ROOT, appRoot));
    if (settings.has(opt::STORAGE_ROOT)) app.storage().setStorageRoot(settings.get(opt::STORAGE_ROOT));
    std::error_code ec;
    std::filesystem::create_directories(app.storage().storageRoot(), ec);
    if (ec) {
        std::fprintf(stderr, "launcher: cannot create the storage folder %s: %s\n",
                     app.storage().storageRoot().string().c_str(), ec.message().c_str());
        return 1;
    }

    const bool headless = settings.getBool(opt::HEADLESS, false);
    app.setHeadless(headless);
    if (headless) {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
    }
    app.setFrameRate(settings.getInt(opt::FRAME_RATE, 30));

    auto stage = rt::Stage::main();
    stage->setSize(STAGE_WIDTH, STAGE_HEIGHT);
    stage->setFrameRate(app.frameRate());

    std::unique_ptr<rt::Renderer> renderer;
    std::unique_ptr<rt::SdlEventPump> pump;
    if (!headless) {
        auto window = std::make_unique<rt::WindowRenderer>();
        std::string error;
        if (window->open("Velmarch", STAGE_WIDTH, STAGE_HEIGHT, &error)) {
            pump = std::make_unique<rt::SdlEventPump>(std::make_shared<rt::InputManager>(stage));
            pump->install();
        } else {
            rt::log::warn("launcher: no window (" + error + "); running offscreen");
        }
        renderer = std::move(window);
    } else {
        renderer = std::make_unique<rt::SoftwareRenderer>();
    }

    const std::string screenshot = settings.get(opt::SCREENSHOT);
    const int screenshotFrame = settings.getInt(opt::SCREENSHOT_FRAME, opt::DEFAULT_SCREENSHOT_FRAME);
    int exitCode = 0;
    app.addFrameHook(rt::FramePhase::Render, rt::CallbackKey{&app, "launcherRender"}, [&] {
        renderer->render(*stage);
        if (!screenshot.empty() && app.frameCount() >= static_cast<uint64_t>(screenshotFrame < 1 ? 1 : screenshotFrame)) {
            std::string error;
            if (!rt::png::write(renderer->framebuffer(), screenshot, &error)) {
                std::fprintf(stderr, "launcher: cannot write the screenshot %s: %s\n", screenshot.c_str(), error.c_str());
                exitCode = 1;
            }
            app.requestExit(exitCode);
        }
    });

    launcher::Shell::Config config = launcher::Shell::configFromSettings();
    // The packaged module lies in the packaged folder; a build tree keeps it beside the launcher.
    if (!std::filesystem::exists(app.storage().appRoot() / rt::module_entry::MODULE_FILE))
        config.packagedModule = executableDir() / rt::module_entry::MODULE_FILE;
    auto shell = launcher::Shell::create(std::move(config));
    stage->addChild(shell);

    return app.run();
}
