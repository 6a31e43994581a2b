// Test helper: each kind of file of the demo disc read by the reader that the
// programs read it with. Every check gives the empty text when the file is
// read whole and fit for its use, else why not.
#pragma once

#include "FileBytes.h"
#include "MovieFile.h"
#include "Picture.h"
#include "Script.h"
#include "TextTable.h"
#include "Wave.h"
#include "ZoneFile.h"
#include "gfx/Image.h"

#include <windows.h>

#include <ctype.h>
#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace formats {

// The game's own TGA reader (type 2 only): the pictures the game decodes itself.
inline std::string CheckGameTga(const std::string& path) {
    Image image;
    if (!image.LoadTga(path.c_str()))
        return "the game's TGA reader refuses it";
    if (image.width <= 0 || image.height <= 0)
        return "the game's TGA reader gives an empty picture";
    return "";
}

// The engine's picture reader: warp pictures, sprites and movie frames.
inline std::string CheckEnginePicture(const std::string& path, Picture& picture) {
    std::string error;
    if (!LoadTga(path, picture, error))
        return "the engine's picture reader: " + error;
    if (picture.Empty())
        return "the engine's picture reader gives an empty picture";
    return "";
}

// The disc's pictures that the game decodes itself (font sheets, the popup's
// window, the slot menus' background, the notes' frame), in small letters; the
// engine reads every other ".tga" file, run-length coded or not.
const char* const kGamePictures[] = {"courier8_14.tga", "courier9_17.tga", "window1.tga", "loadmenuclear.tga",
                                     "frame0010transpsmall.tga"};

// A ".tga" file: the engine reads it, and the game too when it is one of kGamePictures.
inline std::string CheckPictureFile(const std::string& path) {
    Picture picture;
    const std::string engine = CheckEnginePicture(path, picture);
    if (!engine.empty())
        return engine;
    std::string name = path.substr(path.find_last_of("\\/") + 1);
    for (char& c : name)
        c = static_cast<char>(tolower(static_cast<unsigned char>(c)));
    for (const char* game : kGamePictures)
        if (name == game)
            return CheckGameTga(path);
    return "";
}

// A warp picture: the frame's size for a flat warp, or a full-turn panorama,
// whose height spans at most 180 degrees of pitch (at most half its width).
inline std::string CheckWarpPicture(const std::string& path) {
    Picture picture;
    const std::string error = CheckEnginePicture(path, picture);
    if (!error.empty())
        return error;
    if (picture.width < 2 * picture.height && !(picture.width == 640 && picture.height == 480))
        return "a " + std::to_string(picture.width) + "x" + std::to_string(picture.height) +
               " picture is neither a panorama nor a flat frame";
    return "";
}

// A script as the engine reads it, with the zone files it names.
inline std::string ReadScript(const std::string& path, Script& script) {
    std::string error;
    if (!LoadScript(path, script, error))
        return "the engine's script reader: " + error;
    return "";
}

// A script: read by the engine, every warp picture it names is on the disc
// beside it and is read by the engine (a FLAT warp's at the frame's size).
inline std::string CheckScript(const std::string& path) {
    Script script;
    std::string error = ReadScript(path, script);
    if (!error.empty())
        return error;
    for (const Warp& warp : script.warps) {
        Picture picture;
        error = CheckEnginePicture(ResolvePath(FolderOf(path), warp.picture), picture);
        if (!error.empty())
            return "warp " + warp.name + ", picture " + warp.picture + ": " + error;
        if (warp.flat && (picture.width != 640 || picture.height != 480))
            return "warp " + warp.name + " is FLAT, its picture is " + std::to_string(picture.width) + "x" +
                   std::to_string(picture.height);
    }
    return "";
}

// A zone file: lines of "[ZONE] number a1 b1 a2 b2", comments, blank lines
// (a menu closed by its own button lists none).
inline std::string CheckZoneFile(const std::string& path) {
    std::vector<ListedZone> zones;
    std::string error;
    if (!LoadZoneFile(path, zones, error))
        return "the engine's zone-file reader: " + error;
    return "";
}

// A movie: its header, and every frame decoded by the engine's picture reader.
inline std::string CheckMovie(const std::string& path) {
    MovieFile movie;
    std::string error;
    if (!::CheckMovie(path, movie, error))
        return "the engine's movie reader: " + error;
    if (movie.frames.empty())
        return "a movie without frames";
    return "";
}

// A sound: PCM that the engine's WAV reader takes, with at least one sample.
inline std::string CheckWave(const std::string& path) {
    Wave wave;
    std::string error;
    if (!LoadWave(path, wave, error))
        return "the engine's WAV reader: " + error;
    if (wave.samples.empty())
        return "a sound without samples";
    return "";
}

// A text table as the game reads its texts ("&" between cells), with a row.
inline std::string CheckTextTable(const std::string& path) {
    TextTable table("&", "//");
    if (!table.LoadFile(path.c_str()))
        return "the game's text table cannot read it";
    if (table.RowCount() < 1)
        return "a text table without rows";
    return "";
}

// An icon file: its directory, and the system loads it as an icon.
inline std::string CheckIcon(const std::string& path, const std::string& bytes) {
    if (bytes.size() < 6 || bytes[0] || bytes[1] || bytes[2] != 1 || bytes[3] || (!bytes[4] && !bytes[5]))
        return "no icon directory";
    HICON icon = static_cast<HICON>(LoadImageA(nullptr, path.c_str(), IMAGE_ICON, 0, 0,
                                               LR_LOADFROMFILE | LR_DEFAULTSIZE));
    if (!icon)
        return "the system does not load it as an icon (error " + std::to_string(GetLastError()) + ")";
    DestroyIcon(icon);
    return "";
}

inline uint32_t Word32(const std::string& bytes, size_t at) {
    return static_cast<uint8_t>(bytes[at]) | static_cast<uint8_t>(bytes[at + 1]) << 8 |
           static_cast<uint8_t>(bytes[at + 2]) << 16 | static_cast<uint32_t>(static_cast<uint8_t>(bytes[at + 3])) << 24;
}

inline unsigned Word16(const std::string& bytes, size_t at) {
    return static_cast<uint8_t>(bytes[at]) | static_cast<uint8_t>(bytes[at + 1]) << 8;
}

// The offset of a program's PE header; 0 when it has none.
inline size_t PeHeader(const std::string& bytes) {
    if (bytes.size() < 0x40 || bytes.compare(0, 2, "MZ") != 0)
        return 0;
    const size_t offset = Word32(bytes, 0x3C);
    if (offset + 24 > bytes.size() || bytes.compare(offset, 4, std::string("PE\0\0", 4)) != 0)
        return 0;
    return offset;
}

// A program: a 64-bit Windows executable with its PE header.
inline std::string CheckProgram(const std::string& bytes) {
    const size_t header = PeHeader(bytes);
    if (!header)
        return "no PE header";
    if (Word16(bytes, header + 4) != IMAGE_FILE_MACHINE_AMD64)
        return "not an x86-64 program";
    return "";
}

// The sections of a program that are loaded when it runs, by name: what
// stays of it without its symbols and debugging sections. Empty when it is no
// program or its section table does not fit.
inline std::map<std::string, std::string> LoadedSections(const std::string& bytes) {
    std::map<std::string, std::string> sections;
    const size_t header = PeHeader(bytes);
    if (!header)
        return sections;
    const unsigned count = Word16(bytes, header + 6);
    const size_t table = header + 24 + Word16(bytes, header + 20);
    for (unsigned i = 0; i < count; ++i) {
        const size_t entry = table + 40 * i;
        if (entry + 40 > bytes.size())
            return {};
        std::string name = bytes.substr(entry, 8);
        name = name.substr(0, name.find('\0'));
        const uint32_t virtualSize = Word32(bytes, entry + 8), rawSize = Word32(bytes, entry + 16),
                       rawAt = Word32(bytes, entry + 20);
        // Long names ("/4") are the debugging sections'.
        if (name.empty() || name[0] == '/' || name.compare(0, 6, ".debug") == 0)
            continue;
        const size_t size = (std::min)(virtualSize, rawSize);
        if (rawAt + size > bytes.size())
            return {};
        sections[name] = bytes.substr(rawAt, size);
    }
    return sections;
}

} // namespace formats
