// The forbidden-word filter: the scan's cases, names, and a list that is missing or not loaded.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "controller/WordFilterController.h"
#include "managers/AssetAccess.h"
#include "managers/ControllerManager.h"
#include "platform/Zip.h"
#include "platform/text/TextField.h"
#include "support/PackFixture.h"
#include "support/TestEnv.h"
#include "utils/Utf16.h"

using controller::WordFilterController;
using managers::AssetAccess;

namespace {

// Each test builds its own filter from an archive in memory. The loader is replaced, so no word
// list file is read unless a test reads it itself.
class WordFilterControllerTest : public testsupport::RuntimeTest {
protected:
    // A filter whose word list is the archive `bytes` (none: the file cannot be read).
    WordFilterController* withArchive(std::optional<std::vector<uint8_t>> bytes) {
        // The order matters: the old instance goes first, then the loader is put in place, because
        // getInstance already asks for the list.
        WordFilterController::resetForTests();
        urls.clear();
        AssetAccess::setLoader([this, bytes](const std::string& url, AssetAccess::Done done) {
            urls.push_back(url);
            // Answers from a posted task and not inside the load call, so the filter exists for a
            // while without its list. Null stands for a file that cannot be read.
            app().post([bytes, done] { done(bytes ? std::make_shared<rt::ByteArray>(*bytes) : nullptr); });
        });
        auto* f = WordFilterController::getInstance();
        // Runs a frame, in which the posted answer arrives; without it the filter would be
        // returned unloaded.
        frameAfter(33);
        return f;
    }
    // Words are separated by "|" inside the single entry badword.txt.
    WordFilterController* withWords(const std::string& list) {
        return withArchive(testsupport::makeZip({{"badword.txt", list}}));
    }
    std::vector<std::string> urls;
};

// 17 characters, so that texts can share the first 15 or 16 with it and still not match.
const std::string WORD17 = "abcdefghijklmnopq";

// The scan goes left to right, takes the longest word that fits at a position and goes on behind
// it. With "abc|cde", the text "abcde" becomes "***de": the "c" is already used up, so "cde" is
// not found.
TEST_F(WordFilterControllerTest, ScanCases) {
    struct Case {
        const char* what;
        std::string words, text, filtered;
        bool found;
    };
    const Case cases[] = {
        {"overlapping words: the first wins", "ab|bc", "abc", "**c", true},
        {"the longest word wins", "abc|abcde", "xabcdey", "x*****y", true},
        {"a longer word that does not fit", "abc|abcde", "xabcdy", "x***dy", true},
        {"case is ignored in the text", "abc", "xABCy", "x***y", true},
        {"case is ignored in the list", "AbC", "xaBcy", "x***y", true},
        {"a word at the end of the text", "abc", "xabc", "x***", true},
        {"the whole text is a word", "abc", "abc", "***", true},
        {"a word starting inside a replaced one is passed", "abc|cde", "abcde", "***de", true},
        {"words side by side", "ab", "abab", "****", true},
        {"17 characters in the middle", WORD17, "xx" + WORD17 + "yy", "xx" + std::string(17, '*') + "yy", true},
        {"17 characters at the end", WORD17, "x" + WORD17, "x" + std::string(17, '*'), true},
        {"only the first 15 shared", WORD17, "abcdefghijklmnoZZZ", "abcdefghijklmnoZZZ", false},
        {"only the first 16 shared", WORD17, "abcdefghijklmnopZ", "abcdefghijklmnopZ", false},
        {"the first 16 at the end of the text", WORD17, "xabcdefghijklmnop", "xabcdefghijklmnop", false},
        {"a prefix of a word is no word", "abc", "xab", "xab", false},
        {"an empty text", "abc", "", "", false},
        {"empty pieces match nothing", "a||b|", "x|y", "x|y", false},
        {"empty pieces keep the others", "a||b|", "cab", "c**", true},
        {"CJK words count 16-bit characters", "傻逼|操你", "你是傻逼吗", "你是**吗", true},
        {"a word past the trie in CJK", "一二三四五六七八九十甲乙丙丁戊己庚", "说一二三四五六七八九十甲乙丙丁戊己庚", "说*****************", true},
        {"lower case from the table, not the locale", "äbc|σοφία", "ÄBC ΣΟΦΊΑ", "*** *****", true},
        {"characters outside the plane pass whole", "abc", "\U0001F600abc\U0001F600", "\U0001F600***\U0001F600", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new filter for every row, since a loaded list is not replaced.
        auto* f = withWords(c.words);
        ASSERT_TRUE(f->isLoaded());
        EXPECT_EQ(f->filter(c.text), c.filtered);
        EXPECT_EQ(f->check(c.text), c.found);
        // One star stands for each 16-bit unit, so the length in those units never changes. The
        // emoji takes two units and must come through unsplit.
        EXPECT_EQ(utils::Utf16::fromUtf8(f->filter(c.text)).size(), utils::Utf16::fromUtf8(c.text).size());
    }
}

// The list is asked for once, and empty pieces between separators are not counted as words.
TEST_F(WordFilterControllerTest, LoadingReadsTheListOnceFromItsFile) {
    auto* f = withWords("ab|bc||ABCDEFGHIJKLMNOPQRSTU");
    EXPECT_EQ(urls, std::vector<std::string>{WordFilterController::LIB_FILE});
    // "ab", "bc" and the run from A to U; the longest has 21 letters.
    EXPECT_EQ(f->wordCount(), 3u);
    EXPECT_EQ(f->maxWordLength(), 21);
    // Hands over a second, valid archive directly. It is ignored because a list is already loaded,
    // so "zz" stays allowed.
    f->onLibLoaded(std::make_shared<rt::ByteArray>(testsupport::makeZip({{"badword.txt", "zz"}})));
    EXPECT_FALSE(f->check("zz"));  // never reloaded
}

// Without a list the filter lets all words through but keeps refusing names that are empty or hold
// a forbidden character, since those rules do not come from the list.
TEST_F(WordFilterControllerTest, NoListMeansNothingIsForbidden) {
    struct Case {
        const char* what;
        std::optional<std::vector<uint8_t>> archive;
        bool loadNow;
    };
    const Case cases[] = {
        {"file cannot be read", std::nullopt, true},
        {"no badword.txt entry", testsupport::makeZip({{"other.txt", "abc"}}), true},
        {"not an archive", std::vector<uint8_t>{'a', 'b', 'c'}, true},
        {"not loaded yet", testsupport::makeZip({{"badword.txt", "abc"}}), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WordFilterController::resetForTests();
        AssetAccess::setLoader([&](const std::string&, AssetAccess::Done done) {
            // Copied because the row that is not loaded yet never runs a frame: its task may still
            // be queued when this row and the references to it are gone.
            auto bytes = c.archive;
            app().post([bytes, done] { done(bytes ? std::make_shared<rt::ByteArray>(*bytes) : nullptr); });
        });
        auto* f = WordFilterController::getInstance();
        if (c.loadNow) frameAfter(33);
        EXPECT_FALSE(f->isLoaded());
        EXPECT_EQ(f->maxWordLength(), 0);
        EXPECT_EQ(f->filter("xabcx"), "xabcx");
        EXPECT_FALSE(f->check("abc"));
        EXPECT_TRUE(f->checkName("abc"));
        EXPECT_FALSE(f->checkName("a b"));
        EXPECT_FALSE(f->checkName(""));
    }
}

// The 25 characters a name may not hold, as code points in their order.
const char16_t NAME_CHARACTERS[] = {0x20, 0x3B, 0x3000, 0x2C, 0xE5E5, 0x2F, 0x5C, 0x3D, 0x25, 0x40, 0x27, 0x22, 0x5B,
                                    0x5D, 0x2A, 0x7E, 0x21, 0x23, 0x24, 0x5E, 0x26, 0x28, 0x29, 0x2D, 0x2B};

// A name is refused for being empty, for one forbidden character, or for a forbidden word anywhere
// in it, whatever the case: "xABC" fails on "abc".
TEST_F(WordFilterControllerTest, NamesRefuseForbiddenCharactersAndWords) {
    auto* f = withWords("傻逼|abc");
    EXPECT_TRUE(f->checkName("Alice"));
    EXPECT_TRUE(f->checkName("张三_s1"));
    EXPECT_FALSE(f->checkName(""));
    EXPECT_FALSE(f->checkName("我是傻逼"));
    EXPECT_FALSE(f->checkName("xABC"));
    EXPECT_FALSE(f->checkName("张\u3000三"));
    for (char16_t u : NAME_CHARACTERS) {
        // The "ok" on both sides is allowed, so only the character between can cause the refusal,
        // and it is found away from the ends.
        std::string name = "ok" + utils::Utf16::toUtf8(std::u16string(1, u)) + "ok";
        EXPECT_FALSE(f->checkName(name)) << "U+" << std::hex << static_cast<int>(u);
    }
}

// The same characters are kept in two forms, a plain list for checking and a restriction for input
// fields. Rebuilding the second from the first makes a change to just one of them fail here.
TEST_F(WordFilterControllerTest, NameRestrictionRefusesTheSameCharactersWhenTyped) {
    // The array has no terminating zero, so the view needs its length of 25 spelled out.
    EXPECT_EQ(WordFilterController::INVALID_NAME_CHARACTERS, std::u16string_view(NAME_CHARACTERS, 25));
    // A leading "^" turns the set around: everything may be typed except what follows.
    std::u16string restrict = u"^";
    for (char16_t u : NAME_CHARACTERS) {
        // Both have a meaning of their own in a restriction, "^" switching the set and "-" forming
        // a range, so they need a backslash to stand for themselves.
        if (u == u'^' || u == u'-') restrict += u'\\';
        restrict += u;
    }
    EXPECT_EQ(WordFilterController::NAME_RESTRICT, utils::Utf16::toUtf8(restrict));

    rt::TextField field;
    field.setType(rt::TextFieldType::INPUT);
    field.setRestrict(std::string(WordFilterController::NAME_RESTRICT));
    for (char16_t u : NAME_CHARACTERS) {
        if (u == u'\\') continue;  // the backslash of the set escapes the "=" after it
        // Clears the field, so the text of the previous character does not add to this one.
        field.setText("");
        // Types three characters at once: the middle one is dropped while "a" and "b" stay, so the
        // input is thinned out and not rejected as a whole.
        field.textInput("a" + utils::Utf16::toUtf8(std::u16string(1, u)) + "b");
        EXPECT_EQ(field.text(), "ab") << "U+" << std::hex << static_cast<int>(u);
    }
}

TEST_F(WordFilterControllerTest, ControllerManagerCreatesTheFilter) {
    // This loader never answers, which suffices because only the creation of the filter is
    // checked.
    AssetAccess::setLoader([](const std::string&, AssetAccess::Done) {});
    EXPECT_FALSE(managers::ControllerManager::wordFilterController());
    managers::ControllerManager::init();
    EXPECT_EQ(managers::ControllerManager::wordFilterController(), WordFilterController::getInstance());
}

// Guards the packaged archive: it must hold exactly the source list, byte for byte, and that list
// must load and work in the filter.
TEST_F(WordFilterControllerTest, PackagedListIsInStepWithItsSourceAndLoads) {
    auto packed = testsupport::readAsset("language/badword.zip");
    auto zip = rt::ZipReader::open(packed);
    ASSERT_TRUE(zip);
    EXPECT_EQ(zip->entries(), std::vector<std::string>{"badword.txt"});
    // Opened as binary so that line ends are not converted, which would spoil the comparison.
    std::ifstream src(std::filesystem::path(VELMARCH_SOURCE_DIR) / "assets-src" / "language" / "badword" / "badword.txt",
                      std::ios::binary);
    // The extra parentheses around the first iterator keep the line from being parsed as a
    // function declaration.
    std::vector<uint8_t> source((std::istreambuf_iterator<char>(src)), std::istreambuf_iterator<char>());
    EXPECT_EQ(zip->read("badword.txt"), source) << "badword.zip is stale: rebuild the assets";

    auto* f = withArchive(packed);
    ASSERT_TRUE(f->isLoaded());
    EXPECT_GE(f->wordCount(), 100u);
    // The packaged list has at least one word longer than the trie is deep, so the comparison
    // beyond the trie is needed with real data as well.
    EXPECT_GT(f->maxWordLength(), WordFilterController::depth);
    EXPECT_EQ(f->filter("你这个傻逼"), "你这个**");
    // The word has 21 letters and is found between other words, with the spaces around it kept.
    EXPECT_EQ(f->filter("get FreeDiamondsGenerator now"), "get " + std::string(21, '*') + " now");
    EXPECT_EQ(f->filter("今天天气很好"), "今天天气很好");
}

}  // namespace
