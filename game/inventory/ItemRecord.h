// The fields of item records in a save file: little-endian numbers, short
// texts (a u32 length, then the bytes without a terminator) and 16-byte
// handler records, shared by the three item kinds.
//
// A handler record is four u32 words: {1, 0, 0, 0} for an attached handler,
// {0, 0, 0, 0xFFFFFFFF} for none. A handler's address means nothing in
// another run, so a reader keeps only whether word 0 is non-zero: a use
// handler is attached again by the item's name, and a stage handler, which
// is never called, becomes RecordedStageHandler().
//
// Every reader checks what it reads against what the rest of the stream can
// hold, so that a damaged file is refused before anything is allocated.
#pragma once

#include <stdint.h>
#include <stdio.h>

#include "inventory/Item.h"

/// The longest name, key or part name a record may hold.
const uint32_t kRecordTextMax = kItemNameMax - 1;
/// The last grid row a record may give: beyond any inventory, small enough to index.
const int32_t kRecordRowMax = 1023;

const uint32_t kHandlerRecordBytes = 16;
// The least bytes each element takes in a record: an item (its common fields, an empty name and
// two handlers), a part (an empty name and descRow), a key (empty), a stage (an empty name, frame
// and a handler).
const uint32_t kMinItemRecordBytes = 37 + 2 * kHandlerRecordBytes;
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

/// Writes value as four little-endian bytes; false when they cannot be written.
bool WriteU32(FILE* stream, uint32_t value);
bool WriteI32(FILE* stream, int32_t value);
/// Writes text as a u32 length and its first length bytes: 0, lengthCode or bytesCode.
int32_t WriteText(FILE* stream, const char* text, uint32_t length, int32_t lengthCode, int32_t bytesCode);
/// Writes a NUL-terminated name of at most 63 characters as a short text: 0, lengthCode or bytesCode.
int32_t WriteName(FILE* stream, const char (&name)[kItemNameMax], int32_t lengthCode, int32_t bytesCode);
/// Writes the record of handler, attached when it is set; false when it cannot be written.
bool WriteHandler(FILE* stream, const GameCallback& handler);

/// Reads four little-endian bytes; false when fewer are left.
bool ReadU32(FILE* stream, uint32_t* value);
bool ReadI32(FILE* stream, int32_t* value);
/// Reads a short text into dest, NUL-terminated: 0, lengthCode (unreadable or above 63) or bytesCode.
int32_t ReadText(FILE* stream, char (&dest)[kItemNameMax], int32_t lengthCode, int32_t bytesCode);
/// Reads a handler record; *attached tells whether its word 0 is non-zero. False when it is short.
bool ReadHandler(FILE* stream, bool* attached);
/// Reads a u32 element count; false when it is unreadable or count elements of at least
/// minBytes each cannot fit in the rest of the stream (a stream of unknown size holds none).
bool ReadCount(FILE* stream, uint32_t minBytes, uint32_t* count);

/// The stage handler of an item whose record had one: set, and bound to an operation that does nothing.
GameCallback RecordedStageHandler();

/// Writes kind and the fields every item record has. 0, or the failing field's code.
int32_t WriteItemFields(FILE* stream, const Item& item, ItemKind kind);
/// Reads the fields every item record has, after its kind, into item; attaches the use handler by
/// name when the record had one. 0, or the failing field's code; a column outside the grid is
/// refused with -4, a row outside 0..kRecordRowMax with -5.
int32_t ReadItemFields(FILE* stream, Item& item);
