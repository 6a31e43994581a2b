// The image registry: names of the pictures the game renders, each with its
// file in the temporary folder, so that the engine can load them as sprites.
#pragma once

#include <string>
#include <vector>

struct ImageEntry {
    std::string name; ///< the picture's name
    std::string path; ///< its TGA file in the temporary folder
};

/// Every registered picture; an entry's index is its position. Entries are only appended.
extern std::vector<ImageEntry> g_imageRegistry;

/// Appends an entry for name with the path "<tempFolder><name>.tga" (cut to 259 characters) and returns its index. Each call appends, even for a name already there.
int RegisterImage(const char* name, const char* tempFolder);
/// The entry at index, or null when there is none.
const ImageEntry* FindImageEntry(int index);
