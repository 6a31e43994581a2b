/*
 * Checks how TextTable splits text into rows of cells, and how it answers for cells that do not
 * exist. The parse cases run through one parameterised test that copies the table's rows into a
 * comparable Row. Separate tests cover the line length limit, writing cells, and loading from
 * files created in the current folder.
 */
#include "TextTable.h"

#include <gtest/gtest.h>

#include <stdio.h>
#include <string>
#include <vector>

namespace {

struct Row {
    uint32_t line;
    std::vector<std::string> cells;
    bool operator==(const Row& o) const { return line == o.line && cells == o.cells; }
};

// GoogleTest finds this by argument type and uses it to show rows when a comparison fails.
void PrintTo(const Row& row, std::ostream* os) {
    *os << "{" << row.line << ":";
    for (const auto& c : row.cells)
        *os << " [" << c << "]";
    *os << "}";
}

std::vector<Row> RowsOf(const TextTable& table) {
    std::vector<Row> rows;
    for (const auto& r : table.Rows())
        rows.push_back({r.line, r.cells});
    return rows;
}

struct ParseCase {
    const char* name;
    std::string text;
    const char* separators;
    std::vector<Row> rows;
};

class TextTableParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(TextTableParse, YieldsRows) {
    const ParseCase& c = GetParam();
    TextTable table(c.separators, "//");
    table.Parse(c.text.data(), static_cast<long>(c.text.size()));
    EXPECT_EQ(RowsOf(table), c.rows);
}

const char* kVarSeparators = ":= \t";

INSTANTIATE_TEST_SUITE_P(
    Cases, TextTableParse,
    ::testing::Values(
        ParseCase{"EmptyLineKeepsOneEmptyCell", "a\n\nb", "&", {{0, {"a"}}, {1, {""}}, {2, {"b"}}}},
        ParseCase{"FinalLineFeedAddsNoRow", "a\n", "&", {{0, {"a"}}}},
        ParseCase{"NoLineEnd", "a", "&", {{0, {"a"}}}},
        ParseCase{"RunOfSeparatorsIsOne", "key==value", "=", {{0, {"key", "value"}}}},
        ParseCase{"KeyWithEmptyValue", "key=", "=", {{0, {"key"}}}},
        ParseCase{"SpacesStayInCells", "key = value", "=", {{0, {"key ", " value"}}}},
        ParseCase{"VariableLineWithComment", "[VAR] door = 1 // open", kVarSeparators,
                  {{0, {"[VAR]", "door", "1"}}}},
        ParseCase{"CommentLineCountsButYieldsNothing", "// note\nx", kVarSeparators, {{1, {"x"}}}},
        ParseCase{"SlashTokensAreCells", "/ /a b//c", " ", {{0, {"/", "/a", "b//c"}}}},
        ParseCase{"OnlySeparatorsDropped", "===\nx", "=", {{1, {"x"}}}},
        ParseCase{"CrLfIsOneLineEnd", "a\r\nb", "&", {{0, {"a"}}, {1, {"b"}}}},
        ParseCase{"CrSwallowsTheNextByte", "a\rbc", "&", {{0, {"a"}}, {1, {"c"}}}},
        ParseCase{"CrAtTheVeryEnd", "a\r", "&", {{0, {"a"}}}},
        ParseCase{"EmptyText", "", "&", {}},
        ParseCase{"Latin1Bytes", "Zur\xfc" "ck&Atr\xe1s", "&", {{0, {"Zur\xfc" "ck", "Atr\xe1s"}}}}),
    [](const ::testing::TestParamInfo<ParseCase>& info) { return std::string(info.param.name); });

TEST(TextTable, LongLineKeepsFirst4095Characters) {
    std::string text = std::string(5000, 'x') + "\nnext";
    TextTable table("&", "//");
    table.Parse(text.data(), static_cast<long>(text.size()));
    ASSERT_EQ(table.RowCount(), 2);
    EXPECT_EQ(table.Cell(0, 0), std::string(4095, 'x'));
    EXPECT_EQ(table.Cell(1, 0), "next");
    EXPECT_EQ(table.Rows()[1].line, 1u);
}

TEST(TextTable, MissingCellsReadEmptyAndAreNeverAdded) {
    TextTable table("&", "//");
    std::string text = "a&b\nc";
    table.Parse(text.data(), static_cast<long>(text.size()));
    EXPECT_EQ(table.CellCount(2), 0);
    EXPECT_EQ(table.CellCount(-1), 0);
    EXPECT_EQ(table.Cell(2, 0), "");
    EXPECT_EQ(table.Cell(0, 2), "");
    EXPECT_EQ(&table.Cell(2, 0), &table.Cell(0, 2)); // one shared empty string
    // Writing to a missing cell or row does nothing: the row keeps its 2 cells and the table its 2
    // rows. Only the existing cell (0, 1) below takes a new value.
    table.SetCellInt(0, 2, 5);
    table.SetCellInt(2, 0, 5);
    EXPECT_EQ(table.CellCount(0), 2);
    EXPECT_EQ(table.RowCount(), 2);
    table.SetCellInt(0, 1, -12);
    EXPECT_EQ(table.Cell(0, 1), "-12");
}

// Binary mode puts the bytes on disk unchanged, so the \r\n pairs in the tests really reach
// LoadFile. Returns name so that the call can stand inside LoadFile's argument.
std::string WriteFile(const char* name, const std::string& bytes) {
    FILE* f = fopen(name, "wb");
    fwrite(bytes.data(), 1, bytes.size(), f);
    fclose(f);
    return name;
}

TEST(TextTable, LoadFileReadsTextModeAndFailedLoadsKeepRows) {
    TextTable table("=", "//");
    ASSERT_TRUE(table.LoadFile(WriteFile("first.ini", "language=FR\r\ncdrom=1\r\n").c_str()));
    ASSERT_EQ(table.RowCount(), 2);
    EXPECT_EQ(table.Cell(1, 1), "1");

    EXPECT_FALSE(table.LoadFile("no-such-file.ini"));
    // An empty file counts as a failed load, just like a missing one, and the rows of first.ini
    // stay.
    EXPECT_FALSE(table.LoadFile(WriteFile("empty.ini", "").c_str()));
    ASSERT_EQ(table.RowCount(), 2);
    EXPECT_EQ(table.Cell(0, 0), "language");
    EXPECT_EQ(table.Cell(0, 1), "FR");
}

} // namespace
