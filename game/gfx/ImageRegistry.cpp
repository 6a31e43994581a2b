/*
 * Keeps a growing list of pictures whose position serves as their index, with a range-checked
 * lookup.
 */
#include "gfx/ImageRegistry.h"

#include "config/DataPaths.h"

std::vector<ImageEntry> g_imageRegistry;

int RegisterImage(const char* name, const char* tempFolder)
{
    char path[kPathMax];
    FormatPath(path, "%s%s.tga", tempFolder, name);
    g_imageRegistry.push_back(ImageEntry{name, path});
    return static_cast<int>(g_imageRegistry.size()) - 1;
}

const ImageEntry* FindImageEntry(int index)
{
    if (index < 0 || static_cast<size_t>(index) >= g_imageRegistry.size())
        return nullptr;
    // The pointer holds only until the next RegisterImage, which may move the entries.
    return &g_imageRegistry[index];
}
