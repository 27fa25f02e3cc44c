/*
 * Turns tab-separated table text into typed rows and checks both the single-cell conversions and
 * the line rules around them. CellConverter maps one text cell to a number, flag or list;
 * TableReader matches the cells to the declared fields of SampleRow by column name. The same row
 * class is read in two ways: keyed by the text of an id column, or by position in the file. Level
 * lists are a third, simpler format without a row class.
 */
#include "model/config/TableReader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "model/config/CellConverter.h"
#include "support/PackFixture.h"

using model::config::CellConverter;
using model::config::ConfigRow;
using model::config::field;
using model::config::FieldTable;
using model::config::IntList;
using model::config::property;
using model::config::TableReader;
using testsupport::tableText;

namespace {

// A row with one column of every declared type, and one behind a setter.
class SampleRow : public ConfigRow {
public:
    // No table below uses -5 as an id, so a row whose id was never written cannot pass an id
    // check.
    int32_t id = -5;
    uint32_t mask = 0;
    double price = 0;
    std::string name;
    std::string resourceName;
    bool flag = false;
    IntList list;
    int32_t secret = 0;  // not declared: no column reaches it
    int32_t prebuilding() const { return pre_; }
    // Counts its calls, which lets a test see that the reader goes through the setter, and does so
    // once per row.
    void setPrebuilding(int32_t v) {
        pre_ = v;
        ++setterCalls;
    }
    int setterCalls = 0;

    // Column names are matched against these strings. The private pre_ is reached through its
    // getter and setter, while the other columns write straight to their members.
    static const FieldTable& fields() {
        static const FieldTable t{
            field("id", &SampleRow::id),           field("mask", &SampleRow::mask),
            field("price", &SampleRow::price),     field("name", &SampleRow::name),
            field("resourceName", &SampleRow::resourceName), field("flag", &SampleRow::flag),
            field("list", &SampleRow::list),
            property("prebuilding", &SampleRow::prebuilding, &SampleRow::setPrebuilding),
        };
        return t;
    }
    const FieldTable& fieldTable() const override { return fields(); }

private:
    int32_t pre_ = 0;
};

// The language rule as the cache applies it, with one known line: Build_3 -> "兵营".
std::string rule(const std::string& cell) { return cell == "Build_3" ? "兵营" : cell; }

TEST(CellConverterTest, ConvertsCellsByDeclaredType) {
    struct Case {
        const char* cell;
        int32_t asInt;
        uint32_t asUnsigned;
        bool asFlag;
    };
    // A cell has to be a number as a whole: "12abc" gives 0, not 12. Fractions are cut, then the
    // value wraps modulo 2^32: "-3.9" becomes -3, which is 4294967293 unsigned. The flag follows
    // the wrapped value, so "4294967296" is false. "1e400" is too large for a double and gives 0,
    // like "inf". The smallest int is written as a subtraction because 2147483648 does not fit an
    // int literal.
    const Case cases[] = {
        {"42", 42, 42, true},           {"3.9", 3, 3, true},        {"-3.9", -3, 4294967293u, true},
        {"-1", -1, 4294967295u, true},  {" 7 ", 7, 7, true},        {"", 0, 0, false},
        {"true", 0, 0, false},          {"2", 2, 2, true},          {"0", 0, 0, false},
        {"1e3", 1000, 1000, true},      {"+5", 5, 5, true},         {"12abc", 0, 0, false},
        {"4294967296", 0, 0, false},    {"2147483648", -2147483647 - 1, 2147483648u, true},
        {"inf", 0, 0, false},           {"0x10", 0, 0, false},      {"1e400", 0, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cell);
        EXPECT_EQ(CellConverter::toInt(c.cell), c.asInt);
        EXPECT_EQ(CellConverter::toUnsigned(c.cell), c.asUnsigned);
        EXPECT_EQ(CellConverter::toFlag(c.cell), c.asFlag);
    }
    // For reals an empty cell and an unreadable one differ: the first is 0, the second NaN. The
    // integer conversions above give 0 for both.
    EXPECT_EQ(CellConverter::toReal(""), 0.0);
    EXPECT_EQ(CellConverter::toReal("2.5"), 2.5);
    EXPECT_TRUE(std::isnan(CellConverter::toReal("abc")));
    EXPECT_EQ(CellConverter::toIntList("1|2|3"), (IntList{1, 2, 3}));
    // An empty cell is a list with one empty part, and an empty part reads as 0. The result
    // therefore has one element and is not an empty list.
    EXPECT_EQ(CellConverter::toIntList(""), (IntList{0}));
    EXPECT_EQ(CellConverter::toIntList("4||6"), (IntList{4, 0, 6}));
}

TEST(TableReaderTest, AppliesCellsByColumnNameAndType) {
    std::string text = tableText("id\tmask\tprice\tname\tresourceName\tflag\tlist\tsecret\tunknown\tprebuilding",
                                 {"9\t-1\t6.5\tBuild_3\tBuild_3\ttrue\t1|2|3\t77\tx\t4"});
    // The rule is applied to text cells while the rows are read, so the rows already hold the
    // translated text.
    auto table = TableReader::readKeyed<SampleRow>(text, "id", rule);
    auto row = table.get(9);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->mask, 4294967295u);
    EXPECT_EQ(row->price, 6.5);
    EXPECT_EQ(row->name, "兵营");          // text cell through the language rule
    EXPECT_EQ(row->resourceName, "Build_3");  // "resource..." columns keep their cell
    // The cell says "true", but flags are read as numbers, and a word that is no number counts as
    // 0.
    EXPECT_FALSE(row->flag);
    EXPECT_EQ(row->list, (IntList{1, 2, 3}));
    EXPECT_EQ(row->secret, 0);  // not a declared field
    EXPECT_EQ(row->prebuilding(), 4);
    EXPECT_EQ(row->setterCalls, 1);
}

TEST(TableReaderTest, LineRulesOfTheTextFormat) {
    struct Case {
        const char* what;
        std::string text;
        std::vector<int32_t> idsByPosition;  // -1: empty position
    };
    // Three lines precede the data: title, comment and column names. The first character of the
    // third line is cut off, so "#id" names the column id.
    const std::string header = "title\r\ncomment\r\n#id\tname\r\n";
    // Only CR LF ends a line. Text with bare LF is thus one single line, too short to hold data. A
    // line with the wrong number of cells gives no row but still takes up its position: in the
    // fifth case id 4 stays at position 3 behind two empty places.
    const Case cases[] = {
        {"ends with CR LF", header + "1\ta\r\n2\tb\r\n", {1, 2}},
        {"ends without CR LF", header + "1\ta\r\n2\tb", {1, 2}},
        {"LF only is one line", "title\ncomment\n#id\tname\n1\ta\n2\tb\n", {}},
        {"three lines is empty", header, {}},
        {"cell too many or too few is dropped", header + "1\ta\r\n2\tb\tc\r\n3\r\n4\td\r\n", {1, -1, -1, 4}},
        {"bare LF stays inside the line", header + "1\ta\nb\r\n", {1}},
        {"first header character is dropped whatever it is", "t\r\nc\r\n序id\tname\r\n5\tx\r\n", {5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto table = TableReader::readPositional<SampleRow>(c.text);
        // An ASSERT, because the loop below indexes by position and a wrong size would make its
        // messages misleading.
        ASSERT_EQ(table.size(), c.idsByPosition.size());
        for (size_t p = 0; p < c.idsByPosition.size(); ++p) {
            auto row = table.at(static_cast<int64_t>(p));
            if (c.idsByPosition[p] < 0) {
                EXPECT_FALSE(row) << p;
            } else {
                ASSERT_TRUE(row) << p;
                EXPECT_EQ(row->id, c.idsByPosition[p]);
            }
        }
    }
}

TEST(TableReaderTest, OneColumnTableGetsNoRowFromTheFinalLineEnd) {
    // With a single column, the empty piece after a final line end has just as many cells as the
    // header, so the cell count alone would not reject it.
    auto table = TableReader::readPositional<SampleRow>(tableText("id", {"1", "2"}));
    EXPECT_EQ(table.size(), 2u);
}

TEST(TableReaderTest, KeyedTablesKeepKeyTextAndTheLaterRow) {
    // Keys are compared as text: "7" and "007" are different entries although both convert to 7.
    // The third line repeats the key "7" and replaces the first, which leaves two entries out of
    // three lines.
    auto table = TableReader::readKeyed<SampleRow>(tableText("id\tname", {"7\tfirst", "007\tpadded", "7\tsecond"}), "id");
    ASSERT_TRUE(table.get(7));
    EXPECT_EQ(table.get(7)->name, "second");
    EXPECT_EQ(table.get("007")->name, "padded");
    EXPECT_EQ(table.size(), 2u);
    EXPECT_FALSE(table.get(8));
    auto ordered = table.inIdOrder();
    ASSERT_EQ(ordered.size(), 2u);
}

TEST(TableReaderTest, PositionalLookupsOutsideTheTableFindNothing) {
    auto table = TableReader::readPositional<SampleRow>(tableText("id", {"1"}));
    EXPECT_TRUE(table.at(0));
    EXPECT_FALSE(table.at(-1));
    EXPECT_FALSE(table.at(1));
    // 2^40 has only zeros in its low 32 bits. If the index were narrowed to 32 bits it would
    // become 0 and find the row that exists.
    EXPECT_FALSE(table.at(1LL << 40));
}

TEST(TableReaderTest, LevelListStoresByLevel) {
    // This format has two lines before the data, not three. Level n is stored at index n - 1, and
    // surplus cells are ignored. Level 0, the non-numeric level and the level of two thousand
    // million store nothing, so the highest stored level, 4, sets the size.
    std::string text = "title\r\ncomment\r\n1\t100\r\n3\t300\textra\r\n4\r\n0\t5\r\nx\t6\r\n2000000000\t7\r\n";
    auto list = TableReader::readLevelList(text);
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[0], 100);
    // Level 2 has no line, so its place between levels 1 and 3 stays unfilled.
    EXPECT_FALSE(list[1]);
    EXPECT_EQ(list[2], 300);
    EXPECT_EQ(list[3], 0);  // a missing second cell stores 0
    EXPECT_TRUE(TableReader::readLevelList("a\r\nb\r\n").empty());
}

}  // namespace
