// The header that opens every save file: the magic "QV02" and its
// terminator, three filler bytes, the version 1.5, the description and
// picture name, and the local time of the save. The body follows it.
#pragma once

#include <stdint.h>
#include <stdio.h>

#include "config/DataPaths.h"

/// The longest description or picture name a header may hold.
const uint32_t kSaveTextMax = kPathMax - 1;

/// One save found on disk or written by the save menu.
struct SaveInfo {
    char description[kPathMax] = ""; ///< "User<n>"
    char picture[kPathMax] = "";     ///< "Slot<i>"; never used to form a path
    int32_t year = 0;
    int32_t month = 0;
    int32_t dayOfWeek = 0; ///< set when saving, not stored
    int32_t day = 0;
    int32_t hour = 0;
    int32_t minute = 0;
    char path[kPathMax] = ""; ///< the save file
};

/// Writes the header of info; the filler bytes are zeros. False at the first write that fails.
bool WriteSaveHeader(FILE* stream, const SaveInfo& info);
/// Reads a whole header into info's texts and date: true only when the magic and version match and
/// every field was there, each text within kSaveTextMax; otherwise info is unchanged. The filler is ignored.
bool ReadSaveHeader(FILE* stream, SaveInfo& info);
