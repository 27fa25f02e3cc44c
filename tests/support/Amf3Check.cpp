/*
 * Runs the amf3check.js script under node as a child process, handing data over through files in a
 * temporary directory. Decoding and encoding share one runner, which gives no value on a non-zero
 * exit. The script's stderr is dropped, so a failed call carries no reason.
 */
#include "support/Amf3Check.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace testsupport {
namespace fs = std::filesystem;

namespace {

const fs::path kTool = fs::path(VELMARCH_SOURCE_DIR) / "tools" / "amf3check";

std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::optional<std::string> run(const std::string& mode, const std::string& input) {
    // The process id keeps test processes that run side by side out of each other's directory.
    // Calls within one process share the name, so they must not overlap.
    fs::path dir = fs::temp_directory_path() / ("velmarch-amf3check-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    fs::path in = dir / "in", out = dir / "out";
    {
        // The inner block closes the stream, and so flushes it, before the shell opens the file.
        std::ofstream f(in, std::ios::binary);
        f << input;
    }
    std::string cmd = "node '" + (kTool / "amf3check.js").string() + "' " + mode + " < '" + in.string() + "' > '" +
                      out.string() + "' 2>/dev/null";
    int rc = std::system(cmd.c_str());
    std::optional<std::string> result;
    if (rc == 0) result = slurp(out);
    std::error_code ec;
    fs::remove_all(dir, ec);
    return result;
}

}  // namespace

std::optional<std::string> amf3checkMissing() {
    if (std::system("node --version >/dev/null 2>&1") != 0) return "node is missing: run scripts/setup";
    if (!fs::exists(kTool / "node_modules" / "amfjs" / "package.json"))
        return "amfjs is missing in tools/amf3check: run scripts/setup";
    return std::nullopt;
}

nlohmann::json amf3checkDecode(const std::vector<uint8_t>& bytes) {
    auto out = run("decode", std::string(bytes.begin(), bytes.end()));
    if (!out) return nullptr;
    // With exceptions off, output that is not JSON gives a discarded value, which differs from the
    // null of a failed run.
    return nlohmann::json::parse(*out, nullptr, false);
}

std::vector<uint8_t> amf3checkEncode(const nlohmann::json& value) {
    auto out = run("encode", value.dump());
    if (!out) return {};
    return std::vector<uint8_t>(out->begin(), out->end());
}

}  // namespace testsupport
