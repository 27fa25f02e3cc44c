// Builds the configuration archive from its readable sources:
//   cfgpack <source folder> <output .cfg>
// The source folder holds the 43 entries under their entry names (tables in GB2312 with CR LF line
// ends, "StaticConfig.xml" in UTF-8). They are stored in load order and the archive is scrambled
// the way the client unscrambles it. A table with a bare LF line end is refused: the client would
// read it as one line and the table would come out empty.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "managers/ConfigDataCache.h"
#include "platform/Zip.h"

namespace {

bool readFile(const std::filesystem::path& p, std::vector<uint8_t>& out) {
    std::ifstream in(p, std::ios::binary);
    if (!in) return false;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

bool hasBareLf(const std::vector<uint8_t>& b) {
    for (size_t i = 0; i < b.size(); ++i)
        if (b[i] == '\n' && (i == 0 || b[i - 1] != '\r')) return true;
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: cfgpack <source folder> <output .cfg>\n";
        return 2;
    }
    std::filesystem::path src = argv[1];
    rt::ZipWriter zip;
    for (const char* name : managers::ConfigDataCache::CONFIG_FILES) {
        std::vector<uint8_t> bytes;
        if (!readFile(src / name, bytes)) {
            std::cerr << "cfgpack: missing entry " << name << "\n";
            return 1;
        }
        if (std::string(name).ends_with(".txt") && hasBareLf(bytes)) {
            std::cerr << "cfgpack: " << name << " has a line ending in LF alone (tables need CR LF)\n";
            return 1;
        }
        zip.add(name, std::move(bytes));
    }
    auto archive = zip.finish();
    if (!archive) {
        std::cerr << "cfgpack: could not build the archive\n";
        return 1;
    }
    std::vector<uint8_t> stored = managers::ConfigDataCache::encryptionConfigZip(std::move(*archive));
    std::filesystem::path out = argv[2];
    std::filesystem::create_directories(out.parent_path());
    std::filesystem::path tmp = out;
    tmp += ".tmp";
    {
        std::ofstream f(tmp, std::ios::binary | std::ios::trunc);
        f.write(reinterpret_cast<const char*>(stored.data()), static_cast<std::streamsize>(stored.size()));
        if (!f) {
            std::cerr << "cfgpack: cannot write " << tmp << "\n";
            return 1;
        }
    }
    std::filesystem::rename(tmp, out);
    return 0;
}
