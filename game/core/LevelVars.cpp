/*
 * Turns a script text into name and value records by splitting each line into cells and keeping
 * the rows tagged [VAR].
 */
#include "core/Level.h"

#include <stdio.h>
#include <string.h>

#include "config/DecimalText.h"
#include "TextTable.h"

int32_t ReadLevelVars(const char* path, std::vector<LevelVariable>& vars) {
    TextTable table(":= \t", "//");
    if (!table.LoadFile(path))
        return -1;
    // Emptied only once the load has worked, since a failed read must not cost the caller its
    // list.
    vars.clear();
    for (const TextTableRow& row : table.Rows()) {
        if (row.cells.size() < 2 || _stricmp(row.cells[0].c_str(), "[VAR]") != 0)
            continue;
        LevelVariable var = {};
        snprintf(var.name, sizeof var.name, "%s", row.cells[1].c_str());
        var.value = row.cells.size() > 2 ? DecimalNumber(row.cells[2].c_str()) : -1.0f;
        vars.push_back(var);
    }
    return 0;
}
