// The fields every share of a save file is made of: little-endian numbers,
// texts (a u32 length, then the bytes without a terminator) and 16-byte
// callback records.
//
// A callback record is four u32 words: {1, 0, 0, 0} for a set callback,
// {0, 0, 0, 0xFFFFFFFF} for none. An address means nothing in another run, so
// a reader keeps only whether word 0 is non-zero.
//
// Every reader checks what it reads against what the rest of the stream can
// hold, so that a damaged file is refused before anything is allocated.
#pragma once

#include <stdint.h>
#include <stdio.h>
#include <string.h>

#include <string>

#include "ui/GameCallback.h"

const uint32_t kHandlerRecordBytes = 16;

/// Writes value as one byte, or as four little-endian bytes; false when they cannot be written.
bool WriteU8(FILE* stream, uint8_t value);
bool WriteU32(FILE* stream, uint32_t value);
bool WriteI32(FILE* stream, int32_t value);
/// Writes the four bytes of value's bit pattern, little-endian; false when they cannot be written.
bool WriteF32(FILE* stream, float value);
/// Writes text as a u32 length and its first length bytes: 0, lengthCode or bytesCode.
int32_t WriteText(FILE* stream, const char* text, uint32_t length, int32_t lengthCode, int32_t bytesCode);
/// Writes a NUL-terminated name of at most N - 1 characters as a text: 0, lengthCode or bytesCode.
template <size_t N>
int32_t WriteName(FILE* stream, const char (&name)[N], int32_t lengthCode, int32_t bytesCode) {
    return WriteText(stream, name, static_cast<uint32_t>(strnlen(name, N - 1)), lengthCode, bytesCode);
}
/// Writes the record of handler, set when it is set; false when it cannot be written.
bool WriteHandler(FILE* stream, const GameCallback& handler);

/// Reads one byte, or four little-endian bytes; false when fewer are left.
bool ReadU8(FILE* stream, uint8_t* value);
bool ReadU32(FILE* stream, uint32_t* value);
bool ReadI32(FILE* stream, int32_t* value);
bool ReadF32(FILE* stream, float* value);
/// Reads a callback record; *attached tells whether its word 0 is non-zero. False when it is short.
bool ReadHandler(FILE* stream, bool* attached);
/// Reads a u32 element count; false when it is unreadable or count elements of at least
/// minBytes each cannot fit in the rest of the stream (a stream of unknown size holds none).
bool ReadCount(FILE* stream, uint32_t minBytes, uint32_t* count);
/// Reads a text of at most maxLength bytes into dest, sized to its length: 0, lengthCode (unreadable or
/// above maxLength) or bytesCode (beyond the rest of the stream, checked before anything is allocated).
/// dest changes only on success.
int32_t ReadString(FILE* stream, std::string& dest, uint32_t maxLength, int32_t lengthCode,
                   int32_t bytesCode);
/// Reads a text of at most size - 1 bytes into dest[size], the rest NUL: 0, lengthCode (unreadable or
/// too long) or bytesCode. dest changes only on success.
int32_t ReadTextInto(FILE* stream, char* dest, size_t size, int32_t lengthCode, int32_t bytesCode);
/// ReadTextInto for a whole char array.
template <size_t N> int32_t ReadText(FILE* stream, char (&dest)[N], int32_t lengthCode, int32_t bytesCode) {
    return ReadTextInto(stream, dest, N, lengthCode, bytesCode);
}
