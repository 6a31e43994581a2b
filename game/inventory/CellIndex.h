// The cell index of the inventory grid: for each cell, five to a row, the
// grid-list position of the item in it, or -1.
#pragma once

#include <stdint.h>
#include <vector>

const int32_t kInventoryColumns = 5;
const int32_t kInventoryVisibleRows = 3;

struct CellIndex {
    int32_t columns = kInventoryColumns;
    int32_t rows = kInventoryVisibleRows;
    std::vector<int32_t> entries = std::vector<int32_t>(kInventoryColumns * kInventoryVisibleRows, -1);

    /// Every entry back to -1, keeping the rows.
    void Clear();
    /// Grows to at least rowCount rows; new entries are -1.
    void GrowTo(int32_t rowCount);
    /// The entry of (column, row); -1 for a row beyond the index.
    int32_t At(int32_t column, int32_t row) const;
    /// The first negative entry's cell number, or rows x 5 when every cell is taken.
    int32_t FirstFreeCell() const;
};
