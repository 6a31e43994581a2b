// The fields of item records in a save file, shared by the three item kinds:
// the save file's own field readers and writers, names of at most 63
// characters, and handler records. A reader attaches a use handler again by
// the item's name, and a stage handler, which is never called, becomes
// RecordedStageHandler().
#pragma once

#include <stdint.h>
#include <stdio.h>

#include "inventory/Item.h"
#include "save/SaveFields.h"

/// The longest name, key or part name a record may hold.
const uint32_t kRecordTextMax = kItemNameMax - 1;
/// The last grid row a record may give: beyond any inventory, small enough to index.
const int32_t kRecordRowMax = 1023;
/// The least descRow or usesLeft a record may give: the game takes one from each (the description's
/// row, a spent use), which must not overflow.
const int32_t kLeastDecrementable = INT32_MIN + 1;

// The least bytes each element takes in a record: a part (an empty name and descRow), a key
// (empty), a stage (an empty name, frame and a handler).
const uint32_t kMinPartBytes = 8;
const uint32_t kMinKeyBytes = 4;
const uint32_t kMinStageBytes = 8 + kHandlerRecordBytes;

/// The result codes every item record shares (0 success).
enum ItemRecordCode : int32_t {
    kRecordOk = 0,
    kRecordKind = -1, ///< the kind cannot be written
    kRecordKeepOrState = -2,
    kRecordDescRow = -3,
    kRecordColumn = -4,
    kRecordRow = -5,
    kRecordUses = -6, ///< usesLeft or usable
    kRecordFrame = -7,
    kRecordNameLength = -8,
    kRecordNameOrHandler = -9, ///< the name's bytes or a handler record
};

/// Copies text into dest cut to 63 characters, the rest NUL; a null text is empty.
void CopyShortText(char (&dest)[kItemNameMax], const char* text);

/// The stage handler of an item whose record had one: set, and bound to an operation that does nothing.
GameCallback RecordedStageHandler();

/// Writes kind and the fields every item record has. 0, or the failing field's code.
int32_t WriteItemFields(FILE* stream, const Item& item, ItemKind kind);
/// Reads the fields every item record has, after its kind, into item; attaches the use handler by
/// name when the record had one. 0, or the failing field's code; a descRow of INT32_MIN is refused
/// with -3, a column outside the grid with -4, a row outside 0..kRecordRowMax with -5, a usesLeft of
/// INT32_MIN with -6.
int32_t ReadItemFields(FILE* stream, Item& item);
