/*
 * Turns a text file into rows of string cells and gives indexed access that tolerates rows and
 * columns out of range. LoadFile reads the bytes and hands them to Parse, which splits them into
 * numbered lines; ParseLine then cuts each line into cells and stores the row. Some lines produce
 * no row, so a row's index can differ from its physical line number, which is why the row carries
 * that number itself.
 */
#include "TextTable.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

namespace {
// What Cell hands back for a cell that does not exist; lives as long as the program.
const std::string g_emptyCell;

const size_t kLineBuffer = 4096; // a line keeps at most kLineBuffer - 1 characters
}

TextTable::TextTable(const char* separatorSet, const char* commentChars)
    : separators(separatorSet ? separatorSet : "") {
    comment[0] = commentChars && commentChars[0] ? commentChars[0] : '\0';
    comment[1] = commentChars && commentChars[0] ? commentChars[1] : '\0';
}

TextTable::~TextTable() {}

bool TextTable::LoadFile(const char* path) {
    FILE* file = fopen(path, "rt");
    if (!file)
        return false;
    fseek(file, 0, SEEK_END);
    long size = ftell(file);
    fseek(file, 0, SEEK_SET);
    if (size <= 0) {
        fclose(file);
        return false;
    }
    char* text = static_cast<char*>(malloc(static_cast<size_t>(size)));
    if (!text) {
        fclose(file);
        return false;
    }
    // A text-mode read turns CR LF into LF, so fewer bytes than the size may arrive.
    size_t got = fread(text, 1, static_cast<size_t>(size), file);
    fclose(file);
    if (got == 0) {
        free(text);
        return false;
    }
    textLength = static_cast<long>(got);
    Parse(text, textLength);
    free(text);
    return true;
}

void TextTable::Parse(const char* text, long length) {
    rows.clear();
    if (!text || length <= 0)
        return;
    char line[kLineBuffer];
    uint32_t number = 0;
    long pos = 0;
    while (pos < length) {
        size_t used = 0;
        while (pos < length) {
            char c = text[pos];
            if (c == '\n') {
                ++pos;
                break;
            }
            if (c == '\r') {
                pos += 2; // the CR and whatever byte follows it
                break;
            }
            // Characters past the buffer are dropped, but the scan still runs to the line end, so
            // the tail of a long line never becomes a row of its own.
            if (used < kLineBuffer - 1)
                line[used++] = c;
            ++pos;
        }
        ParseLine(line, used, number++);
    }
}

void TextTable::ParseLine(const char* line, size_t length, uint32_t number) {
    TextTableRow row;
    row.line = number;
    // A blank line is kept as a row with one empty cell, whereas a line of only separators or only
    // a comment stores no row.
    if (length == 0) {
        row.cells.emplace_back();
        rows.push_back(std::move(row));
        return;
    }
    size_t i = 0;
    while (i < length) {
        while (i < length && IsSeparator(line[i]))
            ++i;
        if (i >= length)
            break;
        size_t start = i;
        while (i < length && !IsSeparator(line[i]))
            ++i;
        // Tested only where a token starts: with a blank as separator and // as comment, "a //b c"
        // gives the single cell a, while "a//b" stays one whole cell.
        if (i - start >= 2 && line[start] == comment[0] && line[start + 1] == comment[1])
            break;
        row.cells.emplace_back(line + start, i - start);
    }
    if (!row.cells.empty())
        rows.push_back(std::move(row));
}

bool TextTable::IsSeparator(char c) const {
    return separators.find(c) != std::string::npos;
}

int TextTable::RowCount() const {
    return static_cast<int>(rows.size());
}

int TextTable::CellCount(int row) const {
    if (row < 0 || row >= RowCount())
        return 0;
    return static_cast<int>(rows[row].cells.size());
}

const std::string& TextTable::Cell(int row, int column) const {
    // CellCount is 0 for a row that does not exist, so this one test guards both indexes.
    if (column < 0 || column >= CellCount(row))
        return g_emptyCell;
    return rows[row].cells[column];
}

void TextTable::SetCellInt(int row, int column, int32_t value) {
    if (column < 0 || column >= CellCount(row))
        return;
    // The longest text, -2147483648, takes 11 characters and the terminator.
    char text[16];
    snprintf(text, sizeof text, "%ld", static_cast<long>(value));
    rows[row].cells[column] = text;
}
