/*
 * Checks how LanguageManager turns a zip of text files into lookup tables and fills placeholders
 * in the texts. The fixture builds packs in memory and can stand in for the asset loader, so tests
 * either pass the bytes directly to handlePack or go through init and wait a frame for the
 * callback. Lookups distinguish an empty text from an absent one, and many checks rest on that
 * difference. The tables belong to the class and not to an instance, so a test that loads several
 * packs resets them in between.
 */
#include "managers/LanguageManager.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "managers/AssetAccess.h"
#include "support/PackFixture.h"
#include "support/TestEnv.h"

using managers::AssetAccess;
using managers::LanguageManager;
using testsupport::makeZip;

namespace {

// Offers a small valid pack and a replaceable loader, and keeps the last requested URL for
// checking.
class LanguageManagerTest : public testsupport::RuntimeTest {
protected:
    // Builds a pack with the three start-up files; extra entries go after them. Func.txt holds one
    // sample for each line rule.
    static std::vector<uint8_t> pack(testsupport::Entries extra = {}) {
        // The byte-order mark is a separate literal because a hex escape takes in all hex digits
        // that follow, and the text after it starts with 101.
        testsupport::Entries e = {
            {"Func.txt", "\xEF\xBB\xBF" "101\t食物\r\n106\t\r\n107\t需要{name}Lv{level}\r\n108\ta\tb\r\n"
                         "no tab line\r\n\r\n0109\tpadded\r\n110\tfirst\r\n110\tlater\r\n"},
            {"ResultCode.txt", "15\t账号已失效\r\n"},
            {"SmallTip.txt", "1\t一\r\n2\t二\r\n5\t五\r\nx\t丢弃\r\n"},
        };
        e.insert(e.end(), extra.begin(), extra.end());
        return makeZip(e);
    }
    // Installs a loader that answers through app().post, so the reply comes in a later frame and
    // not inside init. The bytes are captured by value because the loader outlives this call. With
    // present false, the reply is a null pointer, as for a missing file.
    void serve(std::vector<uint8_t> bytes, bool present = true) {
        AssetAccess::setLoader([bytes, present, this](const std::string& url, AssetAccess::Done done) {
            requested = url;
            app().post([=] { done(present ? std::make_shared<rt::ByteArray>(bytes) : nullptr); });
        });
    }
    std::string requested;
};

// Keys are compared as text, which is why 0109 does not answer for 109. Lines with no TAB or with
// two are skipped, and when an id occurs twice the later line wins.
TEST_F(LanguageManagerTest, StartUpFilesAndTheirLineRules) {
    ASSERT_TRUE(LanguageManager::handlePack(pack()));
    EXPECT_EQ(LanguageManager::getInternalString(101), "食物");  // the byte-order mark is dropped
    EXPECT_EQ(LanguageManager::getInternalString(106), "");     // an empty text is a text
    EXPECT_FALSE(LanguageManager::getInternalString(108));      // two TABs: skipped
    EXPECT_FALSE(LanguageManager::getInternalString(109));      // "0109" is not 109
    EXPECT_EQ(LanguageManager::getInternalString(110), "later");
    EXPECT_FALSE(LanguageManager::getInternalString(999));
    EXPECT_EQ(LanguageManager::getResultCodeTip(15), "账号已失效");
    EXPECT_FALSE(LanguageManager::getResultCodeTip(16));
}

TEST_F(LanguageManagerTest, TipListIsAsLongAsItsHighestId) {
    ASSERT_TRUE(LanguageManager::handlePack(pack()));
    const auto& tips = LanguageManager::smallTips();
    // Ids 1, 2 and 5 give five slots, with id n at index n - 1. Indexes 2 and 3 are therefore the
    // gaps for ids 3 and 4; the line with x as its id is dropped.
    ASSERT_EQ(tips.size(), 5u);
    EXPECT_FALSE(tips[2]);
    EXPECT_FALSE(tips[3]);
    std::set<std::string> seen;
    int none = 0;
    // A draw may land on a gap and give no text. With five slots, 400 even draws make it
    // practically certain that all three texts and at least one gap turn up.
    for (int i = 0; i < 400; ++i) {
        auto t = LanguageManager::getRandomSmallTip();
        if (t) seen.insert(*t);
        else ++none;
    }
    EXPECT_EQ(seen, (std::set<std::string>{"一", "二", "五"}));
    EXPECT_GT(none, 0);
    EXPECT_TRUE(LanguageManager::parseTipList("99999999\tfar\r\n").empty());  // no giant list
}

// Lines end at CR LF only. With bare LF the first text is one line with two TABs and is skipped;
// the second has one TAB, so it is kept and its LF stays in the value.
TEST_F(LanguageManagerTest, LfOnlyFileIsOneLine) {
    EXPECT_TRUE(LanguageManager::parseTextMap("1\ta\n2\tb\n").empty());
    EXPECT_EQ(LanguageManager::parseTextMap("1\ta\n").at("1"), "a\n");
}

// For files outside the start-up set, a missing file gives an empty text, while a missing line in
// an existing file gives no value. Callers can tell the two apart.
TEST_F(LanguageManagerTest, FilesOnDemandMissingFileAndMissingLine) {
    ASSERT_TRUE(LanguageManager::handlePack(pack({{"Build.txt", "3\t兵营\r\n"}})));
    EXPECT_EQ(LanguageManager::getStringFromFile("Build", 3), "兵营");
    EXPECT_FALSE(LanguageManager::getStringFromFile("Build", 4));   // file without that line
    EXPECT_EQ(LanguageManager::getStringFromFile("Nothing", 1), "");  // no such file, every time
    EXPECT_EQ(LanguageManager::getStringFromFile("Nothing", 1), "");
    EXPECT_EQ(LanguageManager::getStringFromFile("../Func", 101), "");  // names are archive keys only
    LanguageManager::dispose();
    EXPECT_EQ(LanguageManager::getStringFromFile("Build", 3), "兵营");
    EXPECT_EQ(LanguageManager::getInternalString(101), "食物");  // start-up tables survive dispose
}

TEST_F(LanguageManagerTest, InitLoadsThePackAndCallsBackOnce) {
    serve(pack());
    int done = 0, failed = 0;
    LanguageManager::init(rt::Callback::of(this, "done", [&] { ++done; }),
                          rt::Callback::of(this, "fail", [&] { ++failed; }));
    EXPECT_EQ(requested, "app:/language/zh_CN.zip");
    // Still zero directly after init, because the loader posts its answer to a later frame.
    EXPECT_EQ(done, 0);
    frameAfter(33);
    EXPECT_EQ(done, 1);
    frameAfter(33);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(failed, 0);
    EXPECT_EQ(LanguageManager::getInternalString(101), "食物");
}

// Each case must end in the failure callback with the error text as its first argument, without
// the success callback and without the manager counting as ready. The last case shows that one
// missing start-up file makes the whole pack unusable.
TEST_F(LanguageManagerTest, UnusablePackIsAnErrorWithAText) {
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        bool present;
    };
    const Case cases[] = {
        {"missing file", {}, false},
        {"not a zip", {'n', 'o', 'p', 'e'}, true},
        {"no SmallTip.txt", makeZip({{"Func.txt", "101\ta\r\n"}, {"ResultCode.txt", ""}}), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the state of the case before, so that isReady reflects this pack alone.
        LanguageManager::resetForTests();
        serve(c.bytes, c.present);
        int done = 0;
        std::string shown;
        LanguageManager::init(rt::Callback::of(this, "done", [&] { ++done; }),
                              rt::Callback::of(this, "fail", [&](const rt::Args& a) { shown = rt::arg<std::string>(a, 0); }));
        frameAfter(33);
        EXPECT_EQ(done, 0);
        EXPECT_EQ(shown, LanguageManager::PACK_ERROR_TEXT);
        EXPECT_FALSE(LanguageManager::isReady());
    }
}

TEST_F(LanguageManagerTest, FillReplacesTheFirstOccurrenceOnly) {
    EXPECT_EQ(LanguageManager::fill("需要{name}Lv{level}", {{"name", "兵营"}, {"level", "3"}}), "需要兵营Lv3");
    EXPECT_EQ(LanguageManager::fill("{name}和{name}", {{"name", "甲"}}), "甲和{name}");
    EXPECT_EQ(LanguageManager::fill("无", {{"time", "5"}}), "无");
    // fillAll, unlike fill, replaces each occurrence and takes the full marker with its braces.
    EXPECT_EQ(LanguageManager::fillAll("a{newline}b{newline}c", "{newline}", "\n"), "a\nb\nc");
}

// Uses no fixture, since fill works on its arguments alone. In {a}-{b} with b = {a} and then a =
// 1, the inserted {a} stays and the template's own becomes 1, giving 1-{a}. So an inserted value
// is not searched again, yet text before it still is.
TEST(LanguageManagerFill, ValuesGoInAsTheyStandAndEachPlaceholderIsFilledOnce) {
    struct Case { const char* text; const char* key1; const char* value1; const char* key2; const char* value2; const char* expected; };
    const Case cases[] = {
        // A player named like a placeholder: the name stays, the template's own placeholder is filled.
        {"{name}胜利{result}", "name", "{result}", "result", "3", "{result}胜利3"},
        {"{a}{b}", "a", "{b}", "b", "x", "{b}x"},
        {"{a}-{b}", "b", "{a}", "a", "1", "1-{a}"},
        {"{n}", "n", "{n}", "m", "?", "{n}"},
        // The same key twice takes the next occurrence.
        {"{n}/{n}", "n", "1", "n", "2", "1/2"},
        {"{a}", "a", "", "b", "x", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LanguageManager::fill(c.text, {{c.key1, c.value1}, {c.key2, c.value2}}), c.expected) << c.text;
}

}  // namespace
