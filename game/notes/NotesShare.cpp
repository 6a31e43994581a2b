// The notes' share of a save file: a u32 count, then each note from the
// oldest, its 16-byte SYSTEMTIME (eight little-endian u16) and its u32 row.
// LoadNotes and CheckNotes read it the same way, into a list of their own.
#include "notes/NotesScreen.h"

#include <io.h>

#include "inventory/ItemRecord.h"

namespace {

const int kTimeWords = kNoteTimeBytes / 2;

// The time's fields in file order.
WORD SYSTEMTIME::*const kTimeFields[kTimeWords] = {
    &SYSTEMTIME::wYear, &SYSTEMTIME::wMonth,  &SYSTEMTIME::wDayOfWeek, &SYSTEMTIME::wDay,
    &SYSTEMTIME::wHour, &SYSTEMTIME::wMinute, &SYSTEMTIME::wSecond,    &SYSTEMTIME::wMilliseconds,
};

bool WriteTime(FILE* stream, const SYSTEMTIME& time) {
    unsigned char bytes[kNoteTimeBytes];
    for (int i = 0; i < kTimeWords; ++i) {
        const WORD word = time.*kTimeFields[i];
        bytes[2 * i] = static_cast<unsigned char>(word);
        bytes[2 * i + 1] = static_cast<unsigned char>(word >> 8);
    }
    return fwrite(bytes, 1, sizeof bytes, stream) == sizeof bytes;
}

bool ReadTime(FILE* stream, SYSTEMTIME* time) {
    unsigned char bytes[kNoteTimeBytes];
    if (fread(bytes, 1, sizeof bytes, stream) != sizeof bytes)
        return false;
    for (int i = 0; i < kTimeWords; ++i)
        time->*kTimeFields[i] = static_cast<WORD>(bytes[2 * i] | bytes[2 * i + 1] << 8);
    return true;
}

// The bytes from the stream's position to the end of its file; 0 when the stream cannot tell.
long long BytesToEnd(FILE* stream) {
    const long long at = _ftelli64(stream);
    const long long size = _filelengthi64(_fileno(stream));
    return at < 0 || size < at ? 0 : size - at;
}

// Reads the share into notes, which it only appends to. A count that the rest of the stream
// cannot hold is refused before anything is allocated, with the code of the read that would
// run out: the time of the first missing note, or its row when only that is cut short.
int32_t ReadNoteList(FILE* stream, std::vector<NoteRecord>& notes) {
    uint32_t count;
    if (!ReadU32(stream, &count))
        return kNotesCount;
    const long long left = BytesToEnd(stream);
    if (count > left / kNoteRecordBytes)
        return left % kNoteRecordBytes < kNoteTimeBytes ? kNotesTime : kNotesRow;
    notes.reserve(count);
    for (uint32_t i = 0; i < count; ++i) {
        NoteRecord note;
        if (!ReadTime(stream, &note.time))
            return kNotesTime;
        if (!ReadU32(stream, &note.row))
            return kNotesRow;
        notes.push_back(note);
    }
    return kNotesOk;
}

} // namespace

int32_t NotesScreen::SaveNotes(FILE* stream) {
    if (!stream)
        return kNotesOk;
    if (!WriteU32(stream, static_cast<uint32_t>(notes.size())))
        return kNotesCount;
    for (const NoteRecord& note : notes) {
        if (!WriteTime(stream, note.time))
            return kNotesTime;
        if (!WriteU32(stream, note.row))
            return kNotesRow;
    }
    return kNotesOk;
}

int32_t NotesScreen::LoadNotes(FILE* stream) {
    if (!stream)
        return kNotesOk;
    std::vector<NoteRecord> read;
    const int32_t code = ReadNoteList(stream, read);
    // A share that fails leaves the notes as they were: a load applies a whole save or nothing.
    if (code == kNotesOk)
        notes.swap(read);
    return code;
}

int32_t NotesScreen::CheckNotes(FILE* stream) {
    if (!stream)
        return kNotesOk;
    std::vector<NoteRecord> read;
    return ReadNoteList(stream, read);
}
