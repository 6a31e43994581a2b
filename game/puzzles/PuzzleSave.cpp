// The puzzles' share of a save file: a u32 count, then per puzzle its name
// (u32 length and bytes), its type (i32), a u32 element count and each
// element's name, a u32 solution count and that many i32 values.
//
// Load and Check read the share on one path into a list of their own, so a
// damaged share leaves the running puzzles as they were.
#include "inventory/ItemRecord.h"
#include "puzzles/Puzzle.h"
#include "puzzles/Puzzles.h"

namespace {

// The share's one failure code, whatever field fails.
const int32_t kShareOk = 0;
const int32_t kShareFailed = -1;

// The least bytes a puzzle takes (an empty name, its type, no element, no value), an element
// name (its length) and a solution value.
const uint32_t kMinPuzzleBytes = 16;
const uint32_t kMinElementBytes = 4;
const uint32_t kValueBytes = 4;

bool WriteString(FILE* stream, const std::string& text) {
    return WriteText(stream, text.data(), static_cast<uint32_t>(text.size()), kShareFailed, kShareFailed) ==
           kShareOk;
}

bool WritePuzzle(FILE* stream, const Puzzle& puzzle) {
    if (!WriteString(stream, puzzle.name) || !WriteI32(stream, puzzle.type) ||
        !WriteU32(stream, static_cast<uint32_t>(puzzle.elements.size())))
        return false;
    for (const std::string& element : puzzle.elements)
        if (!WriteString(stream, element))
            return false;
    if (!WriteU32(stream, static_cast<uint32_t>(puzzle.solution.size())))
        return false;
    for (int32_t value : puzzle.solution)
        if (!WriteI32(stream, value))
            return false;
    return true;
}

// A text no longer than the rest of the stream.
bool ReadString(FILE* stream, std::string* text) {
    uint32_t length;
    if (!ReadCount(stream, 1, &length))
        return false;
    text->resize(length);
    return length == 0 || fread(&(*text)[0], 1, length, stream) == length;
}

// A puzzle, refused when its solution does not give one value per element.
bool ReadPuzzle(FILE* stream, Puzzle* puzzle) {
    uint32_t elements, values;
    if (!ReadString(stream, &puzzle->name) || !ReadI32(stream, &puzzle->type) ||
        !ReadCount(stream, kMinElementBytes, &elements))
        return false;
    puzzle->elements.resize(elements);
    for (std::string& element : puzzle->elements)
        if (!ReadString(stream, &element))
            return false;
    if (!ReadCount(stream, kValueBytes, &values) || values != elements)
        return false;
    puzzle->solution.resize(values);
    for (int32_t& value : puzzle->solution)
        if (!ReadI32(stream, &value))
            return false;
    return true;
}

// The whole share into puzzles. 0, or -1 at the first field that fails.
int32_t ReadShare(FILE* stream, std::vector<Puzzle>* puzzles) {
    uint32_t count;
    if (!ReadCount(stream, kMinPuzzleBytes, &count))
        return kShareFailed;
    puzzles->resize(count);
    for (Puzzle& puzzle : *puzzles)
        if (!ReadPuzzle(stream, &puzzle))
            return kShareFailed;
    return kShareOk;
}

} // namespace

int32_t SavePuzzles(FILE* stream) {
    if (!stream)
        return kShareOk;
    if (!WriteU32(stream, static_cast<uint32_t>(g_puzzleList.size())))
        return kShareFailed;
    for (const Puzzle& puzzle : g_puzzleList)
        if (!WritePuzzle(stream, puzzle))
            return kShareFailed;
    return kShareOk;
}

int32_t LoadPuzzles(FILE* stream) {
    if (!stream)
        return kShareOk;
    std::vector<Puzzle> puzzles;
    const int32_t code = ReadShare(stream, &puzzles);
    if (code == kShareOk)
        g_puzzleList.swap(puzzles);
    return code;
}

int32_t CheckPuzzles(FILE* stream) {
    if (!stream)
        return kShareOk;
    std::vector<Puzzle> puzzles;
    return ReadShare(stream, &puzzles);
}
