/*
 * Keeps the grid cells in one flat vector, row after row, so column 2 of row 1 is entry 7 and
 * added rows leave earlier entries in place.
 */
#include "inventory/CellIndex.h"

#include <algorithm>

void CellIndex::Clear() {
    std::fill(entries.begin(), entries.end(), -1);
}

void CellIndex::GrowTo(int32_t rowCount) {
    if (rowCount <= rows)
        return;
    rows = rowCount;
    entries.resize(static_cast<size_t>(rows) * static_cast<size_t>(columns), -1);
}

int32_t CellIndex::At(int32_t column, int32_t row) const {
    if (column < 0 || column >= columns || row < 0 || row >= rows)
        return -1;
    return entries[static_cast<size_t>(row) * columns + column];
}

int32_t CellIndex::FirstFreeCell() const {
    for (size_t cell = 0; cell < entries.size(); ++cell)
        if (entries[cell] < 0)
            return static_cast<int32_t>(cell);
    // With 3 full rows this is 15, a cell GrowTo has yet to add.
    return rows * columns;
}
