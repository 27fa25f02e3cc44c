/*
 * Holds the option table together with the parser and the help text that are driven by it, so an
 * entry added to all() is understood and listed without further code. Null fields tell the kinds
 * apart: no key means help, no value name means a plain flag, and otherwise a value is required.
 * parse() stops at the first mistake and leaves its message in error.
 */
#include "Options.h"

namespace launcher::options {

const std::vector<Option>& all() {
    static const std::vector<Option> list{
        {"--help", nullptr, nullptr, "show these options and exit"},
        {"--app-root", APP_ROOT, "PATH", "the packaged application folder (app:/); its settings.cfg is read first"},
        {"--storage-root", STORAGE_ROOT, "PATH", "the private storage folder (app-storage:/)"},
        {"--update-url", UPDATE_URL, "URL", "base address of the update server, e.g. http://127.0.0.1:12345/"},
        {"--update-public-key", UPDATE_PUBLIC_KEY, "HEX", "Ed25519 public key (64 hex digits) of patched game modules"},
        {"--login-host", LOGIN_HOST, "HOST", "host of the login server"},
        {"--login-port", LOGIN_PORT, "PORT", "port of the login server (54300)"},
        {"--frame-rate", FRAME_RATE, "FPS", "nominal frames per second (30)"},
        {"--headless", HEADLESS, nullptr, "no window and no audio device: the offscreen renderer"},
        {"--screenshot", SCREENSHOT, "[FRAME:]PATH",
         "write frame FRAME as a PNG file; may be given several times; after the last one, exit"},
        {"--screenshot-frame", SCREENSHOT_FRAME, "N", "the frame of a screenshot given without FRAME (60)"},
        {"--stage-text", STAGE_TEXT, "FRAME:PATH",
         "write what the stage shows at frame FRAME as text (each visible object's type, name, bounds "
         "and text, one a line); may be given several times; after the last one, exit"},
        {"--input", INPUT, "FILE", "play the scripted input of FILE (lines \"<frame> tap|drag|key|text ...\")"},
        {"--placeholder-names", PLACEHOLDER_NAMES, nullptr, "write their picture names on placeholder pictures"},
    };
    return list;
}

Parsed parse(int argc, const char* const* argv) {
    Parsed out;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        std::string value;
        bool hasValue = false;
        // Cuts at the first "=", so the value may contain more of them: "--input=a=b.txt" gives
        // "--input" and "a=b.txt".
        if (auto eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = arg.substr(eq + 1);
            arg = arg.substr(0, eq);
            hasValue = true;
        }
        const Option* found = nullptr;
        for (const Option& o : all())
            if (arg == o.flag) found = &o;
        if (!found) {
            out.error = "unknown option: " + std::string(argv[i]);
            return out;
        }
        if (!found->key) {
            if (hasValue) {
                out.error = arg + " takes no value";
                return out;
            }
            // Parsing goes on after --help, so a mistake later in the line is still reported.
            out.help = true;
            continue;
        }
        if (!found->value) {
            // A plain flag also accepts an explicit value: "--headless=false" records "false".
            out.values.emplace_back(found->key, hasValue ? value : "true");
            continue;
        }
        // Tests hasValue and not an empty value, so "--input=" records an empty text and does not
        // take the next argument.
        if (!hasValue) {
            if (i + 1 >= argc) {
                out.error = arg + " needs a value (" + found->value + ")";
                return out;
            }
            // Moving i on keeps the loop from reading the value as an option. The argument is
            // taken as it is, even when it starts with "--".
            value = argv[++i];
        }
        // A repeated option is added again and replaces nothing, which is what lets --screenshot
        // be given several times.
        out.values.emplace_back(found->key, value);
    }
    return out;
}

std::string helpText(std::string_view program) {
    std::string text = "usage: " + std::string(program) + " [options]\n\noptions:\n";
    for (const Option& o : all()) {
        std::string left = std::string("  ") + o.flag + (o.value ? std::string(" ") + o.value : "");
        // Pads to column 28 so that the descriptions line up: "  --headless" has 12 characters and
        // gets 16 spaces. A longer left part gets two spaces, so it does not run into its
        // description.
        if (left.size() < 28) left.resize(28, ' ');
        else left += "  ";
        text += left + o.help + "\n";
    }
    text += "\nEvery option sets the setting of the same name in " + std::string(SETTINGS_FILE) +
            " (e.g. " + APP_ROOT + ", " + UPDATE_URL + ", " + LOGIN_PORT + ").\n";
    return text;
}

}  // namespace launcher::options
