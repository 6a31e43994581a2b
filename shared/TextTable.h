// TextTable: a text file read into rows of string cells.
//
// Lines are cut into cells at any of a set of separator characters (a run of
// them counts as one); a token that begins with the two comment characters
// ends the line. Every data file of both programs is read this way.
#pragma once

#include <stdint.h>
#include <string>
#include <vector>

struct TextTableRow {
    uint32_t line;                  // 0-based physical line that produced the row
    std::vector<std::string> cells; // never empty in a stored row
};

class TextTable {
public:
    // An empty table splitting at any character of separators; comment holds
    // the two characters that start a comment.
    TextTable(const char* separators, const char* comment);
    ~TextTable();

    // Reads the whole file (text mode) and parses it. False when the file
    // cannot be opened, no memory can be had or it is empty; the rows of an
    // earlier load then stay as they were.
    bool LoadFile(const char* path);
    // Replaces all rows by the rows of text[0..length).
    void Parse(const char* text, long length);

    int RowCount() const;
    // Cells of a row; 0 when the row does not exist.
    int CellCount(int row) const;
    // The cell, or a shared empty string when the row or column does not exist.
    const std::string& Cell(int row, int column) const;
    // Replaces an existing cell by the decimal text of value; no cell is ever added.
    void SetCellInt(int row, int column, int32_t value);

    const std::vector<TextTableRow>& Rows() const { return rows; }

private:
    TextTable(const TextTable&) = delete;
    TextTable& operator=(const TextTable&) = delete;

    void ParseLine(const char* line, size_t length, uint32_t number);
    bool IsSeparator(char c) const;

    std::vector<TextTableRow> rows;
    std::string separators;
    char comment[2];
    long textLength = 0; // bytes of the text being parsed
};
