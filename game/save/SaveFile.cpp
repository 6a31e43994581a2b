#include "save/SaveFile.h"

#include "ShowSystemError.h"
#include "core/Game.h"
#include "gfx/Image.h"
#include "gfx/ScreenCapture.h"

namespace {

FILE* OpenForWriting(const char* path) {
    return fopen(path, "wb");
}

const char kTemporarySuffix[] = ".tmp";
// Where the previous thumbnail waits until the save has taken its place.
const char kPreviousSuffix[] = ".old";
const DWORD kReplaceFlags = MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH;
const char kMoveCall[] = "'MoveFileEx' failed";

// What failed: the call's text for the error box and the system's error code.
struct SaveFailure {
    int32_t code = kSaveWritten;
    const char* call = nullptr;
    DWORD error = 0;
};

SaveFailure Failure(int32_t code, const char* call, DWORD error) {
    return SaveFailure{code, call, error};
}

// path + suffix into dest; false when it does not fit, as the cut text could name path itself.
bool SiblingPath(char* dest, const char* path, const char* suffix) {
    return snprintf(dest, kPathMax, "%s%s", path, suffix) < kPathMax;
}

bool Replace(const char* from, const char* to) {
    return MoveFileExA(from, to, kReplaceFlags) != 0;
}

bool IsWholeThumbnail(const char* path) {
    Image picture;
    return picture.LoadTga(path) && picture.width == kThumbnailWidth && picture.height == kThumbnailHeight;
}

// Header and body into stream, flushed, and the stream closed whatever happens.
SaveFailure WriteAndClose(FILE* stream, const SaveInfo& info) {
    const char* call = nullptr;
    if (!WriteSaveHeader(stream, info))
        call = "'fwrite' failed";
    else if (g_game->WriteSaveBody(stream) != 0)
        call = "'WriteSaveBody' failed";
    else if (fflush(stream) != 0)
        call = "'fflush' failed";
    if (call) {
        const DWORD error = GetLastError();
        fclose(stream);
        return Failure(kSaveWriteFailed, call, error);
    }
    if (fclose(stream) != 0)
        return Failure(kSaveWriteFailed, "'fclose' failed", GetLastError());
    return SaveFailure();
}

// The files of one save on their way into place; what has not been put in place when it ends is removed.
class SaveFiles {
public:
    SaveFiles(const char* path, const char* thumbnailPath) : path(path), thumbnailPath(thumbnailPath) {}
    ~SaveFiles() {
        if (saveTemp[0])
            DeleteFileA(saveTemp);
        if (thumbnailTemp[0])
            DeleteFileA(thumbnailTemp);
    }

    // Forms the paths beside the slot's files; false when one does not fit.
    bool FormPaths() {
        return TemporaryPathFor(saveTemp, path) &&
               (!thumbnailPath || (TemporaryPathFor(thumbnailTemp, thumbnailPath) &&
                                   SiblingPath(previousThumbnail, thumbnailPath, kPreviousSuffix)));
    }

    // The thumbnail, then the save, in place of the previous files; the previous thumbnail comes back
    // when the save cannot follow it.
    SaveFailure PutInPlace() {
        bool hadThumbnail = false;
        if (thumbnailPath) {
            // The previous thumbnail steps aside first; a slot without one has none to keep.
            hadThumbnail = Replace(thumbnailPath, previousThumbnail);
            if (!hadThumbnail && GetLastError() != ERROR_FILE_NOT_FOUND)
                return Failure(kSaveNotReplaced, kMoveCall, GetLastError());
            if (!Replace(thumbnailTemp, thumbnailPath))
                return Undo(hadThumbnail);
            thumbnailTemp[0] = '\0';
        }
        if (!Replace(saveTemp, path))
            return Undo(hadThumbnail);
        saveTemp[0] = '\0';
        if (hadThumbnail)
            DeleteFileA(previousThumbnail);
        return SaveFailure();
    }

    const char* const path;
    const char* const thumbnailPath;
    char saveTemp[kPathMax] = "";
    char thumbnailTemp[kPathMax] = "";
    char previousThumbnail[kPathMax] = "";

private:
    // After a failed move: the previous thumbnail back in its place (or none, when there was none).
    SaveFailure Undo(bool hadThumbnail) {
        const SaveFailure failure = Failure(kSaveNotReplaced, kMoveCall, GetLastError());
        if (hadThumbnail)
            Replace(previousThumbnail, thumbnailPath);
        else if (thumbnailPath)
            DeleteFileA(thumbnailPath);
        return failure;
    }
};

// Every step of WriteSaveFile but the report; the temporaries are gone when it returns.
SaveFailure WriteAndReplace(const SaveInfo& info, const char* path, const char* thumbnailPath) {
    SaveFiles files(path, thumbnailPath);
    if (!files.FormPaths())
        return Failure(kSaveNotCreated, "'fopen' failed", ERROR_FILENAME_EXCED_RANGE);
    // The thumbnail's writer does not say whether its writes went through: the file must read back whole.
    if (thumbnailPath && !IsWholeThumbnail(files.thumbnailTemp))
        return Failure(kSaveWriteFailed, "'SaveTga' failed", ERROR_WRITE_FAULT);
    FILE* stream = g_openSaveStream(files.saveTemp);
    if (!stream)
        return Failure(kSaveNotCreated, "'fopen' failed", GetLastError());
    const SaveFailure written = WriteAndClose(stream, info);
    if (written.code != kSaveWritten)
        return written;
    return files.PutInPlace();
}

} // namespace

SaveErrorBox g_saveErrorBox = ShowSystemError;
SaveStreamOpener g_openSaveStream = OpenForWriting;

bool TemporaryPathFor(char* dest, const char* path) {
    return SiblingPath(dest, path, kTemporarySuffix);
}

int32_t WriteSaveFile(SaveInfo& info, const char* path, const char* thumbnailPath) {
    if (!path)
        return kSaveWritten;
    const SaveFailure failure = WriteAndReplace(info, path, thumbnailPath);
    if (failure.code != kSaveWritten) {
        g_saveErrorBox(failure.call, failure.error);
        return failure.code;
    }
    FormatPath(info.path, "%s", path);
    return kSaveWritten;
}
