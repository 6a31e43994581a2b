// Reading the inventory's share of a save file: the one parsing that both
// loading it and checking it use.
#pragma once

#include <stddef.h>
#include <stdint.h>
#include <stdio.h>

#include <vector>

#include "inventory/Item.h"

/// Reads the share, the grid list's records then the hidden list's, into items (owned by the caller);
/// *gridRecords counts the grid list's. Touches nothing else. 0, or the first failure's code (-1 for a
/// count, a kind or a creation, else an item's code); the items read before a failure stay in items.
int32_t ReadShareItems(FILE* stream, std::vector<Item*>& items, size_t* gridRecords);
