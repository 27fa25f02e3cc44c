/*
 * Packs entry texts into zip bytes, and builds from them a scrambled configuration archive whose
 * entries follow CONFIG_FILES.
 */
#include "support/PackFixture.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "managers/ConfigDataCache.h"
#include "platform/Zip.h"

namespace testsupport {

std::vector<uint8_t> makeZip(const Entries& entries) {
    rt::ZipWriter w;
    for (const auto& [name, bytes] : entries) w.add(name, std::string_view(bytes));
    // A zip that can't be finished comes back as an empty vector, not as an error.
    return w.finish().value_or(std::vector<uint8_t>{});
}

std::string tableText(const std::string& header, const std::vector<std::string>& rows) {
    // Header "id" with the row "1" gives four lines: title, comment, #id and 1.
    std::string t = "title\r\ncomment\r\n#" + header + "\r\n";
    for (const auto& r : rows) t += r + "\r\n";
    return t;
}

std::vector<uint8_t> makeConfigArchive(const std::map<std::string, std::string>& overrides,
                                       const std::vector<std::string>& omit) {
    Entries entries;
    for (const char* name : managers::ConfigDataCache::CONFIG_FILES) {
        // Checked before the overrides, so a name in both lists is left out. Names outside
        // CONFIG_FILES have no effect in either.
        if (std::find(omit.begin(), omit.end(), name) != omit.end()) continue;
        auto it = overrides.find(name);
        std::string body;
        if (it != overrides.end()) body = it->second;
        else if (std::string(name) == "StaticConfig.xml") body = "<configs/>";
        else body = tableText("id", {"1"});
        entries.emplace_back(name, body);
    }
    return managers::ConfigDataCache::encryptionConfigZip(makeZip(entries));
}

std::vector<uint8_t> readAsset(const std::string& relative) {
    // A file that can't be opened gives an empty vector.
    std::ifstream in(std::string(VELMARCH_ASSETS) + "/" + relative, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace testsupport
