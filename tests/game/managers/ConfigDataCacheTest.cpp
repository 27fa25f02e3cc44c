/*
 * Loads configuration archives through ConfigDataCache and checks the events, lookups and error
 * texts that follow. The first fixture replaces the asset loader with one that answers from
 * memory, records requests and events, and advances the app frame by frame, because the cache
 * parses its tables over many frames. Tests set up whichever of language pack, loader and
 * listeners they need before init(), and run frames before they look at results. The derived
 * fixture works on the packaged archive instead and compares it byte for byte with its source
 * tables.
 */
#include "managers/ConfigDataCache.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <unistd.h>

#include "events/ConfigEvent.h"
#include "managers/AssetAccess.h"
#include "managers/LanguageManager.h"
#include "model/global/GameConst.h"
#include "platform/Encoding.h"
#include "support/PackFixture.h"
#include "support/TestEnv.h"

using events::ConfigEvent;
using managers::AssetAccess;
using managers::ConfigDataCache;
using managers::LanguageManager;
using testsupport::makeConfigArchive;
using testsupport::tableText;

namespace {

class ConfigDataCacheTest : public testsupport::RuntimeTest {
protected:
    // One event as it arrived. The frame number is stored with it so that a test can tell events
    // of one frame from events of successive frames.
    struct Seen {
        std::string type;
        int loaded;
        int total;
        uint64_t frame;
        std::string message;
    };
    ConfigDataCache* cache() { return ConfigDataCache::getInstance(); }
    void listen() {
        for (const char* type : {ConfigEvent::PROGRESS, ConfigEvent::COMPLETE, ConfigEvent::LOAD_ERROR}) {
            // The event type is also passed as the third argument, which gives each of the three
            // registrations under this owner a name of its own.
            cache()->addEventListener(type, this, type, [this](rt::Event& e) {
                auto& c = static_cast<ConfigEvent&>(e);
                seen.push_back({c.type(), c.loaded, c.total, app().frameCount(), c.message});
            });
        }
    }
    // Installs a loader that holds its own copy of the bytes, so the caller's vector may go away.
    // With present set to false it answers with a null pointer, which stands for a file that could
    // not be read.
    void serve(std::vector<uint8_t> bytes, bool present = true) {
        AssetAccess::setLoader([bytes, present, this](const std::string& url, AssetAccess::Done done) {
            requests.push_back(url);
            // The answer is posted rather than given inside the call, so the cache receives it
            // after its request has returned and frames must run before anything is parsed.
            app().post([=] { done(present ? std::make_shared<rt::ByteArray>(bytes) : nullptr); });
        });
    }
    void runFrames(int n) {
        for (int i = 0; i < n; ++i) frameAfter(33);
    }
    // Builds a pack from three fixed entries plus the extras. A failed ASSERT here leaves only
    // this helper; the calling test records the failure and carries on.
    void loadLanguage(testsupport::Entries extra = {}) {
        testsupport::Entries e = {{"Func.txt", "101\t食物\r\n"}, {"ResultCode.txt", ""}, {"SmallTip.txt", ""}};
        e.insert(e.end(), extra.begin(), extra.end());
        ASSERT_TRUE(LanguageManager::handlePack(testsupport::makeZip(e)));
    }
    std::vector<Seen> seen;
    // URLs in the order they were asked for. Its size shows whether a repeated init() started
    // another load.
    std::vector<std::string> requests;
};

TEST_F(ConfigDataCacheTest, UnscramblingIsAFixedPerByteMap) {
    // The first two results, 0x50 and 0x4B, are the letters PK that open a zip file. Fixed values
    // are needed here because the round trip below would also pass if both directions changed
    // together.
    EXPECT_EQ(ConfigDataCache::decryptionConfigZip({0x7D, 0xA5, 0xFF, 0x00}),
              (std::vector<uint8_t>{0x50, 0x4B, 0x00, 0xFF}));
    // Each possible byte value occurs once, so the round trip also proves that no two values are
    // scrambled to the same byte.
    std::vector<uint8_t> all(256);
    for (int i = 0; i < 256; ++i) all[static_cast<size_t>(i)] = static_cast<uint8_t>(i);
    EXPECT_EQ(ConfigDataCache::decryptionConfigZip(ConfigDataCache::encryptionConfigZip(all)), all);
}

TEST_F(ConfigDataCacheTest, ProgressStepsOneEntryPerFrameThenCompletes) {
    serve(makeConfigArchive());
    listen();
    cache()->init();
    // The second call comes while the first load is still pending and must join it: one request is
    // expected below, not two.
    cache()->init();
    runFrames(60);
    ASSERT_EQ(requests, std::vector<std::string>{"app:/config/config.cfg"});
    // 44 progress events, one for each entry, and one final COMPLETE.
    ASSERT_EQ(seen.size(), 45u);
    for (int k = 1; k <= 44; ++k) {
        const Seen& s = seen[static_cast<size_t>(k - 1)];
        EXPECT_EQ(s.type, ConfigEvent::PROGRESS);
        EXPECT_EQ(s.loaded, k);
        EXPECT_EQ(s.total, 44);
        // The first event has no predecessor to compare with. From the second on, each must come
        // exactly one frame later, which shows that a frame parses a single entry.
        if (k > 1) {
            EXPECT_EQ(s.frame, seen[static_cast<size_t>(k - 2)].frame + 1) << k;
        }
    }
    EXPECT_EQ(seen[44].type, ConfigEvent::COMPLETE);
    // COMPLETE is sent in the frame of the last progress event, not one frame later.
    EXPECT_EQ(seen[44].frame, seen[43].frame);
    EXPECT_TRUE(cache()->isComplete());
    cache()->init();  // after completion too
    runFrames(3);
    EXPECT_EQ(requests.size(), 1u);
    EXPECT_EQ(seen.size(), 45u);
}

TEST_F(ConfigDataCacheTest, LookupsSeeOnlyTheTablesParsedSoFar) {
    // The building table comes first in parse order and the unit table later, so there is a moment
    // when one answers and the other does not.
    serve(makeConfigArchive({{"Build/AllBuild.txt", tableText("id\tbuildLimit", {"6\t1"})},
                             {"Bing.txt", tableText("id\tlevel", {"101\t0"})}}));
    cache()->init();
    runFrames(2);  // archive arrives, then entry 1
    EXPECT_TRUE(cache()->getBuildingByID(6));
    EXPECT_FALSE(cache()->getUnitByID(101));
    runFrames(60);
    EXPECT_TRUE(cache()->getUnitByID(101));
}

TEST_F(ConfigDataCacheTest, TextCellsFollowTheLanguageRule) {
    loadLanguage({{"Build.txt", "3\t兵营\r\n4\t\r\n"}});
    struct Case {
        const char* cell;
        const char* result;
    };
    // A cell resolves when it has the form file_number and that row has a text: Build_3 gives row
    // 3 of Build.txt. A second underscore, an unknown file or row, an empty text (row 4) or an
    // empty file name leaves the cell as it was. The number is cut to an integer, so Build_3.9
    // also finds row 3.
    const Case cases[] = {
        {"Build_3", "兵营"},    {"Build_3_4", "Build_3_4"}, {"Build_99", "Build_99"}, {"Build_4", "Build_4"},
        {"Nothing_1", "Nothing_1"}, {"plain", "plain"},    {"_3", "_3"},             {"Build_3.9", "兵营"},
    };
    for (const auto& c : cases) EXPECT_EQ(ConfigDataCache::getLanguageString(c.cell), c.result) << c.cell;

    serve(makeConfigArchive({{"Build/AllBuild.txt",
                              tableText("id\tname\tdescription\tcanBuild", {"6\tBuild_3\tBuild_3_4\ttrue", "6\tBuild_3\tx\t2"})}}));
    cache()->init();
    runFrames(3);
    auto row = cache()->getBuildingByID(6);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->name, "兵营");
    EXPECT_EQ(row->description, "x");  // the later row with the same id wins
    // The winning row has 2 in this column, so a number other than 1 also reads as true.
    EXPECT_TRUE(row->canBuild);
}

TEST_F(ConfigDataCacheTest, TablesAreDecodedAsGb2312) {
    // The table is converted to GB2312 bytes before packing, while the lookup below is compared
    // with a UTF-8 literal. The test passes only if the cache converts the text back while
    // loading.
    std::string gb = rt::encoding::fromUtf8(tableText("id\tname", {"1\t金矿"}), model::global::GameConst::GB2312);
    serve(makeConfigArchive({{"Build/AllBuild.txt", gb}}));
    cache()->init();
    runFrames(3);
    ASSERT_TRUE(cache()->getBuildingByID(1));
    EXPECT_EQ(cache()->getBuildingByID(1)->name, "金矿");
}

TEST_F(ConfigDataCacheTest, UnusableArchiveIsAnErrorWithAText) {
    // A valid zip that was never scrambled. Unscrambling turns it into bytes that no longer open
    // as a zip, so it fails like a file that is not a zip at all.
    std::vector<uint8_t> plainZip = testsupport::makeZip({{"Build/AllBuild.txt", "x"}});
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        bool present;
        // Chooses between the texts of a language pack and the built-in ones, which have to work
        // when no pack could be loaded.
        bool withPack;
        std::string message;
        // Progress events expected before the error. A missing entry is noticed before parsing
        // starts and gives 0, whereas damaged content shows only when its turn comes:
        // StaticConfig.xml fails after 13 entries.
        int stepsBefore;
    };
    const Case cases[] = {
        {"file missing, no pack", {}, false, false, "配置文件无法读取，请重新安装游戏。", 0},
        {"file missing, pack text", {}, false, true, "无法读取配置", 0},
        {"not a zip", {'x', 'y', 'z'}, true, true, "无法读取配置", 0},
        {"zip without scrambling", plainZip, true, true, "无法读取配置", 0},
        {"entry missing", makeConfigArchive({}, {"Gift.txt"}), true, true, "缺少Gift.txt", 0},
        {"entry missing, no pack", makeConfigArchive({}, {"Gift.txt"}), true, false, "配置文件缺少Gift.txt，请重新安装游戏。", 0},
        {"damaged StaticConfig.xml", makeConfigArchive({{"StaticConfig.xml", "<configs"}}), true, true,
         "StaticConfig.xml已损坏", 13},
    };
    for (const auto& c : cases) {
        // Adds the case's description to each failure message inside the loop.
        SCOPED_TRACE(c.what);
        // Each case needs a cache that has neither loaded nor failed. The reset covers the game
        // state, but the recorded events belong to the fixture and are cleared separately.
        testsupport::resetGameState();
        seen.clear();
        if (c.withPack)
            loadLanguage({{"LoadError.txt", "1\t无法读取配置\r\n2\t缺少{file}\r\n3\t{file}已损坏\r\n"}});
        serve(c.bytes, c.present);
        listen();
        cache()->init();
        runFrames(50);
        // Stops here when no event came, because back() on an empty vector is undefined.
        ASSERT_FALSE(seen.empty());
        EXPECT_EQ(seen.back().type, ConfigEvent::LOAD_ERROR);
        EXPECT_EQ(seen.back().message, c.message);
        EXPECT_EQ(static_cast<int>(seen.size()) - 1, c.stepsBefore);  // progress events before the error
        EXPECT_TRUE(cache()->hasFailed());
        EXPECT_FALSE(cache()->isComplete());
    }
}

TEST_F(ConfigDataCacheTest, ServerNamesByChannelAndStatus) {
    serve(makeConfigArchive({{"ServerList.txt", tableText("id\tplatform\tserver\tstatus",
                                                          {"1\t2\tA\t1", "2\t4\tB\t0", "3\t4\tbad", "4\t2\tD\t0"})}}));
    cache()->init();
    runFrames(50);
    auto names = cache()->getServerName(2);
    // The result has one position for each row of the server table, whatever its channel. Rows of
    // other channels stay as empty positions, so an index still identifies the server: D is at 3,
    // and the status lookups below use the same index.
    ASSERT_EQ(names.size(), 4u);
    EXPECT_EQ(names[0], "A");
    EXPECT_FALSE(names[1]);
    EXPECT_FALSE(names[2]);
    EXPECT_EQ(names[3], "D");
    EXPECT_EQ(cache()->getServerStatusById(0), 1);
    EXPECT_EQ(cache()->getServerStatusById(3), 0);
    // A channel that no row names gives an empty vector, not four empty positions.
    EXPECT_TRUE(cache()->getServerName(64).empty());
}

// ---- the packaged files -------------------------------------------------------------------------

class PackagedConfigTest : public ConfigDataCacheTest {
protected:
    // Reads in binary mode so that line endings stay as they are. A file that cannot be opened
    // gives an empty vector, which then shows up as a difference in the comparisons.
    static std::vector<uint8_t> readFile(const std::filesystem::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    static std::filesystem::path sources() { return std::filesystem::path(VELMARCH_SOURCE_DIR) / "assets-src"; }
};

TEST_F(PackagedConfigTest, LoadsThroughTheFileRootsWithEveryTableFilled) {
    app().storage().setAppRoot(VELMARCH_ASSETS);
    ASSERT_TRUE(LanguageManager::handlePack(testsupport::readAsset("language/zh_CN.zip")));
    listen();
    cache()->init();
    runFrames(60);
    ASSERT_FALSE(seen.empty());
    // Fatal, because the lookups below mean nothing without a complete load. On an error event the
    // printed message says which entry failed.
    ASSERT_EQ(seen.back().type, ConfigEvent::COMPLETE) << seen.back().message;
    for (const char* entry : ConfigDataCache::CONFIG_FILES) EXPECT_GT(cache()->rowCount(entry), 0u) << entry;

    auto barrack = cache()->getBuildingByID(6);
    ASSERT_TRUE(barrack);
    EXPECT_EQ(barrack->name, "兵营");
    EXPECT_EQ(cache()->getAllBuildings().size(), 9u);
    ASSERT_TRUE(cache()->getUnitByID(101));
    EXPECT_EQ(cache()->getUnitByID(101)->name, "刀兵");
    EXPECT_GT(cache()->getHeroLeveupExpByLevel(1), 0);
    EXPECT_EQ(cache()->getHeroLeveupExpByLevel(0), 0);
    using model::global::GameConst;
    for (int channel : {GameConst::APP_STORE, GameConst::PLATFORM_UC, GameConst::PLATFORM_360, GameConst::PLATFORM_ANZHI,
                        GameConst::KUAIYONG, GameConst::LENGJING})
        EXPECT_FALSE(cache()->getServerName(channel).empty()) << channel;
    for (const char* key : {"defaultHeroSpeed", "distancePerGrid", "protectDurationTime", "worldMapOpenReqireTownHall",
                            "relocateCooldownTime", "allianceMaxMemberCount", "allianceNameMinSize", "allianceNameMaxSize",
                            "allianceAnnounceMaxSize", "allianceIconCount", "inviteRewardsNumber", "receiveRewardsNumber",
                            "secondCityOpenLevel", "lotteryOpenLevel", "maxLotteryLevel", "dailyReward"})
        EXPECT_GT(cache()->getStaticConfig(key).asInt(), 0) << key;
    // asList() returns a pointer, so it is checked for null before the size and the elements are
    // read.
    const auto* cost = cache()->getStaticConfig("createAllianceCost").asList();
    ASSERT_TRUE(cost);
    ASSERT_GE(cost->size(), 3u);
    for (size_t i = 0; i < 3; ++i) EXPECT_GT((*cost)[i].asInt(), 0);
}

TEST_F(PackagedConfigTest, ArchiveIsInStepWithItsSources) {
    auto zip = rt::ZipReader::open(ConfigDataCache::decryptionConfigZip(testsupport::readAsset("config/config.cfg")));
    ASSERT_TRUE(zip);
    ASSERT_EQ(zip->entries().size(), ConfigDataCache::ENTRY_COUNT);
    for (size_t i = 0; i < ConfigDataCache::ENTRY_COUNT; ++i) {
        const char* name = ConfigDataCache::CONFIG_FILES[i];
        // The position is checked as well as the name, so the archive must hold the entries in the
        // order of CONFIG_FILES.
        EXPECT_EQ(zip->entries()[i], name);
        EXPECT_EQ(zip->read(name), readFile(sources() / "config" / name)) << name << " is stale: rebuild the assets";
    }
    auto pack = rt::ZipReader::open(testsupport::readAsset("language/zh_CN.zip"));
    ASSERT_TRUE(pack);
    size_t files = 0;
    for (const auto& e : std::filesystem::directory_iterator(sources() / "language")) {
        if (e.path().extension() != ".txt") continue;
        ++files;
        // Looked up by name, because directory iteration has no defined order.
        EXPECT_EQ(pack->read(e.path().filename().string()), readFile(e.path())) << e.path().filename();
    }
    // The loop proves that each source file is in the pack; equal counts then rule out entries
    // without a source.
    EXPECT_EQ(pack->entries().size(), files);
}

TEST_F(PackagedConfigTest, SourceTablesUseCrLfOnly) {
    for (const char* name : ConfigDataCache::CONFIG_FILES) {
        auto bytes = readFile(sources() / "config" / name);
        for (size_t i = 0; i < bytes.size(); ++i)
            if (bytes[i] == '\n') {
                // The test for i > 0 comes first so that a line feed at the very start fails
                // instead of reading before the buffer.
                ASSERT_TRUE(i > 0 && bytes[i - 1] == '\r') << name << " at byte " << i;
            }
    }
}

TEST_F(PackagedConfigTest, AnIndependentUnzipListsTheEntries) {
    auto plain = ConfigDataCache::decryptionConfigZip(testsupport::readAsset("config/config.cfg"));
    // The process id keeps test runs at the same time from writing to the same file.
    auto path = std::filesystem::temp_directory_path() / ("velmarch_cfg_" + std::to_string(::getpid()) + ".zip");
    // The stream is a temporary, destroyed at the end of this statement. That flushes and closes
    // the file before Python opens it.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(plain.data()),
                                                static_cast<std::streamsize>(plain.size()));
    // testzip() reads each member and returns None when all checksums match. The names are then
    // printed one to a line, in archive order.
    std::string cmd = "python3 -c \"import zipfile,sys; z=zipfile.ZipFile(sys.argv[1]); "
                      "assert z.testzip() is None; print('\\n'.join(z.namelist()))\" " + path.string() + " 2>/dev/null";
    FILE* p = popen(cmd.c_str(), "r");
    ASSERT_TRUE(p);
    std::vector<std::string> names;
    char buf[512];
    while (fgets(buf, sizeof buf, p)) {
        std::string line = buf;
        // fgets keeps the line feed, which would make each comparison with CONFIG_FILES fail.
        if (!line.empty() && line.back() == '\n') line.pop_back();
        names.push_back(line);
    }
    int rc = pclose(p);
    // Removed only after pclose() has waited for the child process, which reads this file.
    std::filesystem::remove(path);
    if (rc != 0 && names.empty()) GTEST_SKIP() << "python3 not available";
    ASSERT_EQ(names.size(), ConfigDataCache::ENTRY_COUNT);
    for (size_t i = 0; i < names.size(); ++i) EXPECT_EQ(names[i], ConfigDataCache::CONFIG_FILES[i]);
}

}  // namespace
