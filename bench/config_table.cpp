// Parsing cost of configuration entries, as one frame's parse step does it: GB2312 decoding, the
// table reader and the language rule of text cells (through the packaged language pack).
//   BM_LargestTableTimesTen  the largest sample table with ten times its data lines
//   BM_PackagedEntry/k       entry k of the packaged archive, each on its own
#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "managers/ConfigDataCache.h"
#include "managers/LanguageManager.h"
#include "model/config/TableReader.h"
#include "model/global/GameConst.h"
#include "platform/Encoding.h"
#include "platform/Zip.h"

namespace {

using managers::ConfigDataCache;
using model::config::TableReader;

// Reads the whole file as bytes. A path that does not open gives an empty vector instead of an
// error.
std::vector<uint8_t> readAsset(const std::string& rel) {
    std::ifstream in(std::string(VELMARCH_SOURCE_DIR) + "/assets/" + rel, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Built once and shared by both benchmarks. If the archive does not open, the constructor returns
// early, and entries and largestTimesTen stay empty.
struct Data {
    std::unique_ptr<rt::ZipReader> archive;
    // Kept in the order of CONFIG_FILES, so the index here is the argument k of BM_PackagedEntry.
    std::vector<std::pair<std::string, std::vector<uint8_t>>> entries;
    std::string largestName;
    std::string largestTimesTen;  // GB2312, as stored
    Data() {
        managers::LanguageManager::handlePack(readAsset("language/zh_CN.zip"));
        archive = rt::ZipReader::open(ConfigDataCache::decryptionConfigZip(readAsset("config/config.cfg")));
        if (!archive) return;
        size_t largest = 0;
        for (const char* name : ConfigDataCache::CONFIG_FILES) {
            // A name the archive cannot deliver still gets an entry, with no bytes, so that later
            // entries keep their index.
            auto bytes = archive->read(name).value_or(std::vector<uint8_t>{});
            // Only .txt entries compete, and the first one wins a tie.
            if (std::string(name).ends_with(".txt") && bytes.size() > largest) {
                largest = bytes.size();
                largestName = name;
            }
            entries.emplace_back(name, std::move(bytes));
        }
        std::string text;
        // The bytes were moved into entries above, so the largest table is found again by its
        // name.
        for (auto& [name, bytes] : entries)
            if (name == largestName) text.assign(bytes.begin(), bytes.end());
        auto lines = TableReader::splitLines(text);
        std::string out;
        // The first three lines are copied once and the rest ten times: a table of 103 lines
        // becomes 3 + 10 * 100 = 1003.
        for (size_t i = 0; i < 3 && i < lines.size(); ++i) out.append(lines[i]).append("\r\n");
        for (int copy = 0; copy < 10; ++copy) {
            for (size_t i = 3; i < lines.size(); ++i) {
                std::string line(lines[i]);
                // a distinct id per copy, so the keyed table really holds ten times the rows
                size_t tab = line.find('\t');
                // The prefix is joined as text, not added: id 12 becomes 012 in copy 0 and
                // 30000012 in copy 3. The rest of the line, from its first tab on, is unchanged.
                out += std::to_string(copy * 100000) + line.substr(0, tab) + line.substr(tab) + "\r\n";
            }
        }
        largestTimesTen = out;
    }
};

Data& data() {
    // Built at the first call, which both benchmarks make before their timed loop, so loading the
    // files is not measured.
    static Data d;
    return d;
}

std::string decode(const std::string& gb) { return rt::encoding::toUtf8(gb, model::global::GameConst::GB2312); }

void BM_LargestTableTimesTen(benchmark::State& state) {
    ConfigDataCache* cache = ConfigDataCache::getInstance();
    const std::string& stored = data().largestTimesTen;
    size_t rows = 0;
    for (auto _ : state) {
        // Decoding stands inside the loop on purpose: its cost belongs to the parse step being
        // measured.
        auto table = cache->readConfig<model::config::unit::UnitTypeVo>(decode(stored));
        rows = table.filledCount();
        benchmark::DoNotOptimize(table);
    }
    state.SetLabel(data().largestName + " x10, " + std::to_string(rows) + " rows, " +
                   std::to_string(stored.size()) + " bytes");
}
BENCHMARK(BM_LargestTableTimesTen)->Unit(benchmark::kMicrosecond);

void BM_PackagedEntry(benchmark::State& state) {
    ConfigDataCache* cache = ConfigDataCache::getInstance();
    const auto& [name, bytes] = data().entries.at(static_cast<size_t>(state.range(0)));
    // Copied once, before timing, because decode takes a string while the entry holds bytes.
    std::string stored(bytes.begin(), bytes.end());
    for (auto _ : state) {
        // The name picks the reader: the XML entry is handed over as raw bytes, the hero level
        // table is read as an array, and every other entry goes through the table reader with
        // untyped rows.
        if (name == "StaticConfig.xml") {
            benchmark::DoNotOptimize(model::config::StaticConfig::createFromByte(bytes));
        } else if (name == "HeroLevelUp.txt") {
            benchmark::DoNotOptimize(ConfigDataCache::readAsArray(decode(stored)));
        } else {
            benchmark::DoNotOptimize(cache->readConfig<model::config::UntypedRow>(decode(stored)));
        }
    }
    state.SetLabel(name);
}
// DenseRange includes its upper end, hence the minus one.
BENCHMARK(BM_PackagedEntry)->DenseRange(0, static_cast<int>(ConfigDataCache::ENTRY_COUNT) - 1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
