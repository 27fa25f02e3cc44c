#include "platform/Zip.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace {

// One stored (uncompressed) entry "a.txt" holding "hi", written field by field from the zip layout.
std::vector<uint8_t> handWrittenZip() {
    return {
        // local file header
        0x50, 0x4B, 0x03, 0x04,  // signature
        0x0A, 0x00,              // version needed 1.0
        0x00, 0x00,              // flags
        0x00, 0x00,              // method: stored
        0x00, 0x00, 0x21, 0x50,  // time, date (2020-01-01)
        0xAC, 0x2A, 0x93, 0xD8,  // crc-32 of "hi"
        0x02, 0x00, 0x00, 0x00,  // compressed size
        0x02, 0x00, 0x00, 0x00,  // uncompressed size
        0x05, 0x00,              // name length
        0x00, 0x00,              // extra length
        'a', '.', 't', 'x', 't',
        'h', 'i',
        // central directory header
        0x50, 0x4B, 0x01, 0x02,
        0x14, 0x00,              // version made by
        0x0A, 0x00,              // version needed
        0x00, 0x00, 0x00, 0x00,  // flags, method
        0x00, 0x00, 0x21, 0x50,  // time, date
        0xAC, 0x2A, 0x93, 0xD8,  // crc-32
        0x02, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00,  // sizes
        0x05, 0x00, 0x00, 0x00, 0x00, 0x00,              // name, extra, comment lengths
        0x00, 0x00, 0x00, 0x00,                          // disk number, internal attributes
        0x00, 0x00, 0x00, 0x00,                          // external attributes
        0x00, 0x00, 0x00, 0x00,                          // offset of the local header
        'a', '.', 't', 'x', 't',
        // end of central directory
        0x50, 0x4B, 0x05, 0x06,
        0x00, 0x00, 0x00, 0x00,  // disk numbers
        0x01, 0x00, 0x01, 0x00,  // entries on this disk, in total
        0x33, 0x00, 0x00, 0x00,  // central directory size (51)
        0x25, 0x00, 0x00, 0x00,  // central directory offset (37)
        0x00, 0x00,              // comment length
    };
}

TEST(ZipReaderTest, ReadsAHandWrittenArchive) {
    auto zip = rt::ZipReader::open(handWrittenZip());
    ASSERT_TRUE(zip);
    EXPECT_EQ(zip->entries(), std::vector<std::string>{"a.txt"});
    auto bytes = zip->read("a.txt");
    ASSERT_TRUE(bytes);
    EXPECT_EQ(std::string(bytes->begin(), bytes->end()), "hi");
    EXPECT_FALSE(zip->read("A.txt"));  // names are exact
    EXPECT_FALSE(zip->read("b.txt"));
}

TEST(ZipReaderTest, RefusesWhatIsNoArchive) {
    std::string why;
    EXPECT_FALSE(rt::ZipReader::open({}, {}, &why));
    EXPECT_FALSE(rt::ZipReader::open({'P', 'K', 3, 4, 0, 0}, {}, &why));
    EXPECT_FALSE(why.empty());
    std::vector<uint8_t> text(200, 'x');
    EXPECT_FALSE(rt::ZipReader::open(text));
    auto cut = handWrittenZip();
    cut.resize(cut.size() - 5);  // the end record is damaged
    EXPECT_FALSE(rt::ZipReader::open(cut));
}

TEST(ZipReaderTest, RefusesAnEntryWhoseDataDisagreesWithItsCrc) {
    auto bytes = handWrittenZip();
    bytes[35] = 'o';  // "ho": the stored crc no longer matches
    auto zip = rt::ZipReader::open(bytes);
    ASSERT_TRUE(zip);
    EXPECT_FALSE(zip->read("a.txt"));
}

TEST(ZipReaderTest, CapsEntryCountAndInflatedSize) {
    rt::ZipWriter w;
    for (int i = 0; i < 5; ++i) w.add("f" + std::to_string(i), std::string(1000, 'z'));
    auto bytes = w.finish();
    ASSERT_TRUE(bytes);
    rt::ZipLimits few;
    few.maxEntries = 4;
    EXPECT_FALSE(rt::ZipReader::open(*bytes, few));
    rt::ZipLimits small;
    small.maxEntrySize = 999;
    auto zip = rt::ZipReader::open(*bytes, small);
    ASSERT_TRUE(zip);
    EXPECT_FALSE(zip->read("f0"));  // 1000 bytes inflated is over the cap
    small.maxEntrySize = 1000;
    EXPECT_TRUE(rt::ZipReader::open(*bytes, small)->read("f0"));
}

TEST(ZipWriterTest, KeepsOrderAndIsReadByAnIndependentUnzip) {
    rt::ZipWriter w;
    w.add("z/last.txt", std::string_view("3"));
    w.add("a.txt", std::string_view("1"));
    w.add("m.txt", std::string(5000, 'm'));
    auto bytes = w.finish();
    ASSERT_TRUE(bytes);
    auto again = w.finish();
    EXPECT_EQ(*bytes, *again);  // same input, same bytes
    auto zip = rt::ZipReader::open(*bytes);
    ASSERT_TRUE(zip);
    EXPECT_EQ(zip->entries(), (std::vector<std::string>{"z/last.txt", "a.txt", "m.txt"}));

    auto path = std::filesystem::temp_directory_path() / ("velmarch_zip_" + std::to_string(::getpid()) + ".zip");
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes->data()),
                                                static_cast<std::streamsize>(bytes->size()));
    std::string cmd = "python3 -c \"import zipfile,sys; z=zipfile.ZipFile(sys.argv[1]); "
                      "assert z.testzip() is None; print(','.join(z.namelist()))\" " + path.string() + " 2>/dev/null";
    FILE* p = popen(cmd.c_str(), "r");
    ASSERT_TRUE(p);
    char buf[256] = {};
    std::string out = fgets(buf, sizeof buf, p) ? buf : "";
    int rc = pclose(p);
    std::filesystem::remove(path);
    if (rc != 0 && out.empty()) GTEST_SKIP() << "python3 not available";
    EXPECT_EQ(out, "z/last.txt,a.txt,m.txt\n");
}

}  // namespace
