// The launcher: reads the settings of the run, opens the window (or runs offscreen), puts the Shell
// on the stage and runs the frame loop. The game module it hands over to runs in the same loop.
// When the loop ends, everything is taken down in order before main returns: the game module's
// objects first (while its own statics still exist), then the shell, the renderer and the window.
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "InputScript.h"
#include "Options.h"
#include "ScreenshotPlan.h"
#include "Shell.h"
#include "StageText.h"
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
namespace opt = launcher::options;

std::filesystem::path executableDir() {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path(".") : exe.parent_path();
}

// What the run does besides playing: screenshots and descriptions of the stage to take, input to feed.
struct RunPlan {
    launcher::ScreenshotPlan screenshots;
    launcher::ScreenshotPlan stageTexts;
    std::optional<launcher::InputScript> input;
    // The run ends after the last screenshot or description; 0: it runs until the window closes.
    uint64_t lastFrame() const { return std::max(screenshots.lastFrame(), stageTexts.lastFrame()); }
};

bool writeStageText(const rt::DisplayObject& stage, const std::string& path) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << launcher::describeStage(stage);
    return static_cast<bool>(out.flush());
}

// Reads and checks the screenshots and the input file before anything starts; prints the error.
std::optional<RunPlan> planRun(const opt::Parsed& parsed, const rt::Settings& settings) {
    std::vector<std::string> shots, texts;
    for (const auto& [key, value] : parsed.values) {
        if (key == opt::SCREENSHOT) shots.push_back(value);
        if (key == opt::STAGE_TEXT) texts.push_back(value);
    }
    if (shots.empty() && settings.has(opt::SCREENSHOT)) shots.push_back(settings.get(opt::SCREENSHOT));
    std::string error;
    auto screenshots = launcher::ScreenshotPlan::parse(
        shots, settings.getInt(opt::SCREENSHOT_FRAME, opt::DEFAULT_SCREENSHOT_FRAME), &error);
    if (!screenshots) {
        std::fprintf(stderr, "launcher: %s\n", error.c_str());
        return std::nullopt;
    }
    auto stageTexts = launcher::ScreenshotPlan::parse(texts, opt::DEFAULT_SCREENSHOT_FRAME, &error, "stage text");
    if (!stageTexts) {
        std::fprintf(stderr, "launcher: %s\n", error.c_str());
        return std::nullopt;
    }
    RunPlan plan{std::move(*screenshots), std::move(*stageTexts), std::nullopt};
    if (settings.has(opt::INPUT)) {
        const std::string file = settings.get(opt::INPUT);
        plan.input = launcher::InputScript::load(file, &error);
        if (!plan.input) {
            std::fprintf(stderr, "launcher: input file %s: %s\n", file.c_str(), error.c_str());
            return std::nullopt;
        }
    }
    return plan;
}

int runClient(rt::Application& app, const RunPlan& plan) {
    rt::Settings& settings = app.settings();
    const bool headless = settings.getBool(opt::HEADLESS, false);
    app.setHeadless(headless);
    if (headless) {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
    }
    app.setFrameRate(settings.getInt(opt::FRAME_RATE, rt::SettingsKeys::DEFAULT_FRAME_RATE));

    auto stage = rt::Stage::main();
    stage->setSize(STAGE_WIDTH, STAGE_HEIGHT);
    stage->setFrameRate(app.frameRate());

    // The window's events and scripted input take the same way in: the event pump.
    auto pump = std::make_unique<rt::SdlEventPump>(std::make_shared<rt::InputManager>(stage));
    std::unique_ptr<rt::Renderer> renderer;
    if (!headless) {
        auto window = std::make_unique<rt::WindowRenderer>();
        std::string error;
        if (window->open("Velmarch", STAGE_WIDTH, STAGE_HEIGHT, &error)) pump->install();
        else rt::log::warn("launcher: no window (" + error + "); running offscreen");
        renderer = std::move(window);
    } else {
        renderer = std::make_unique<rt::SoftwareRenderer>();
    }

    const rt::CallbackKey inputKey{&app, "launcherInput"};
    if (plan.input && !plan.input->empty()) {
        app.addFrameHook(rt::FramePhase::Input, inputKey, [&] {
            for (const SDL_Event& e : plan.input->eventsAt(app.frameCount())) pump->handle(e);
        });
    }

    int exitCode = 0;
    const rt::CallbackKey renderKey{&app, "launcherRender"};
    app.addFrameHook(rt::FramePhase::Render, renderKey, [&] {
        renderer->render(*stage);
        if (plan.screenshots.empty() && plan.stageTexts.empty()) return;
        const uint64_t frame = app.frameCount();
        for (const std::string& path : plan.screenshots.dueAt(frame)) {
            std::string error;
            if (!rt::png::write(renderer->framebuffer(), path, &error)) {
                std::fprintf(stderr, "launcher: cannot write the screenshot %s: %s\n", path.c_str(), error.c_str());
                exitCode = 1;
            }
        }
        for (const std::string& path : plan.stageTexts.dueAt(frame)) {
            if (!writeStageText(*stage, path)) {
                std::fprintf(stderr, "launcher: cannot write the stage text %s\n", path.c_str());
                exitCode = 1;
            }
        }
        if (frame >= plan.lastFrame()) app.requestExit(exitCode);
    });

    launcher::Shell::Config config = launcher::Shell::configFromSettings();
    // The packaged module lies in the packaged folder; a build tree keeps it beside the launcher.
    if (!std::filesystem::exists(app.storage().appRoot() / rt::module_entry::MODULE_FILE))
        config.packagedModule = executableDir() / rt::module_entry::MODULE_FILE;
    auto shell = launcher::Shell::create(std::move(config));
    stage->addChild(shell);

    const int code = app.run();

    // Orderly shutdown: no more frames run, so nothing calls into what goes away below.
    app.removeFrameHook(rt::FramePhase::Render, renderKey);
    app.removeFrameHook(rt::FramePhase::Input, inputKey);
    pump->uninstall();
    shell->shutDown();
    stage->removeChildren();
    shell.reset();
    pump.reset();
    renderer.reset();
    return code;
}
}  // namespace

int main(int argc, char** argv) {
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

    const std::optional<RunPlan> plan = planRun(parsed, settings);
    if (!plan) return 2;

    app.storage().setAppRoot(settings.get(opt::APP_ROOT, appRoot));
    if (settings.has(opt::STORAGE_ROOT)) app.storage().setStorageRoot(settings.get(opt::STORAGE_ROOT));
    std::error_code ec;
    std::filesystem::create_directories(app.storage().storageRoot(), ec);
    if (ec) {
        std::fprintf(stderr, "launcher: cannot create the storage folder %s: %s\n",
                     app.storage().storageRoot().string().c_str(), ec.message().c_str());
        return 1;
    }
    return runClient(app, *plan);
}
