// Writing a save so that it never destroys the save it replaces: header and
// body go to a temporary file beside the slot's file, every write checked and
// flushed, and only then do it and the thumbnail, written the same way, take
// the places of the previous files. A failure leaves the previous files as
// they were and shows the system-error box naming the failing call.
#pragma once

#include <stdint.h>
#include <stdio.h>
#include <windows.h>

#include "save/SaveHeader.h"

/// WriteSaveFile's results.
const int32_t kSaveWritten = 0;
const int32_t kSaveNotCreated = -1; ///< the temporary save file cannot be created
const int32_t kSaveWriteFailed =
    -2; ///< a write, the flush or the close failed, or the thumbnail is not whole
const int32_t kSaveNotReplaced = -3; ///< a file could not take the place of the previous one

/// The box a failed save shows (ShowSystemError); tests put a recorder in its place.
using SaveErrorBox = int (*)(const char* text, DWORD code);
extern SaveErrorBox g_saveErrorBox;
/// Opens the temporary save file for writing (fopen "wb"); tests put in a stream whose writes fail.
using SaveStreamOpener = FILE* (*)(const char* path);
extern SaveStreamOpener g_openSaveStream;

/// path with ".tmp" appended, into dest (kPathMax bytes): where a file of a save is written first.
/// False when it does not fit.
bool TemporaryPathFor(char* dest, const char* path);

/// Writes info's header and the game object's body to path's temporary file; when thumbnailPath is not null,
/// the thumbnail its caller has written to thumbnailPath's temporary goes along. Both replace their previous
/// files only when everything is written whole. 0, and info.path = path (also for a null path, which
/// writes nothing and leaves info); else a negative code with both temporaries removed, the previous files
/// and info as they were and the error box shown.
int32_t WriteSaveFile(SaveInfo& info, const char* path, const char* thumbnailPath);
