// A save that fails on its way to the disk never destroys the save it was to
// replace: whichever write, flush or replacement fails, the slot's previous
// save and thumbnail stay byte for byte, loadable, the slot's record stays,
// no temporary is left behind and the error box names the failing call.
#include "SlotMenuFixture.h"

#include <fcntl.h>
#include <io.h>

namespace {

// The bytes the next stream takes before its writes fail, as on a drive that fills up; 0: none.
size_t g_room = 0;

// The temporary save file on a handle that cannot write: what fits the stream's buffer of g_room bytes is
// taken, the write that passes it fails, and a flush of what the buffer holds fails.
FILE* OpenFillingStream(const char* path) {
    HANDLE handle =
        CreateFileA(path, GENERIC_READ, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return nullptr;
    FILE* stream = _fdopen(_open_osfhandle(reinterpret_cast<intptr_t>(handle), 0), "wb");
    if (g_room < 2)
        setvbuf(stream, nullptr, _IONBF, 0);
    else
        setvbuf(stream, nullptr, _IOFBF, g_room);
    return stream;
}

class SafeSaveTest : public SlotMenuFixture {
protected:
    // The previous game in slot 0, saved by the menu itself and dated 2020, as the failing saves find it.
    void SetUp() override {
        SlotMenuFixture::SetUp();
        game->ShowScreen(kScreenSaveMenu, 1);
        Click(kSlotCentres[0]);
        ASSERT_EQ(Save().slots[0].infoIndex, 0);
        ASSERT_TRUE(errorBoxes.empty());
        HeaderFields earlier;
        earlier.year = 2020;
        const std::string header = HeaderBytes(earlier);
        previousSave = header + testfiles::ReadWholeFile(SavePath(0)).substr(header.size());
        WriteWholeFile(SavePath(0), previousSave);
        previousThumbnail = testfiles::ReadWholeFile(ThumbnailPath(0));
        Save().ScanSlots();
        previousRecord = Save().infos[0];
        ASSERT_EQ(previousRecord.year, 2020);
        ASSERT_FALSE(previousSave.empty());
        ASSERT_FALSE(previousThumbnail.empty());
        // The next save's thumbnail differs from the previous one.
        memset(game->thumbnail.pixels.get(), 0x20,
               static_cast<size_t>(game->thumbnail.stride) * kThumbnailHeight);
    }

    // What holds after a save over slot 0 failed in call.
    void ExpectPreviousSaveKept(const std::string& call) {
        ASSERT_EQ(errorBoxes.size(), 1u);
        EXPECT_EQ(errorBoxes[0].first, "'" + call + "' failed");
        errorBoxes.clear();
        EXPECT_TRUE(testfiles::ReadWholeFile(SavePath(0)) == previousSave) << "the save changed";
        EXPECT_TRUE(testfiles::ReadWholeFile(ThumbnailPath(0)) == previousThumbnail) << "the thumbnail changed";
        EXPECT_EQ(SaveFolderFiles(), (std::vector<std::string>{"Slot0.sav", "Slot0.tga"}));
        ASSERT_EQ(Save().infos.size(), 1u);
        EXPECT_EQ(Describe(Save().infos[0]), Describe(previousRecord));
        EXPECT_EQ(Save().pendingSlot, nullptr);
        // The load menu lists it and reads it.
        Load().ScanSlots();
        ASSERT_EQ(Load().slots[0].infoIndex, 0);
        EXPECT_EQ(Load().ReadSaveFile(Load().infos[0]), kLoadRead);
    }

    // A click on slot 0 and OK; a load before has closed the menus.
    void SaveOverSlot0() {
        game->ShowScreen(kScreenSaveMenu, 1);
        Click(kSlotCentres[0]);
        ASSERT_EQ(g_currentPopup, kPopupSave);
        Click(kPopupOk);
    }

    // The fields of a record that its file holds, and its path.
    static std::string Describe(const SaveInfo& info) {
        char text[3 * kPathMax];
        snprintf(text, sizeof text, "%s %s %d-%d-%d %d:%d %s", info.description, info.picture, info.year,
                 info.month, info.day, info.hour, info.minute, info.path);
        return text;
    }

    std::string previousSave;
    std::string previousThumbnail;
    SaveInfo previousRecord;
};

TEST_F(SafeSaveTest, AWriteThatFailsAnywhereLeavesThePreviousSave) {
    // The header of "User0" and "Slot0" takes 50 bytes; the body follows.
    const struct {
        size_t room;
        const char* call;
    } kCases[] = {
        {0, "fwrite"},         // the fixed bytes
        {14, "fwrite"},        // the description's count
        {18, "fwrite"},        // the description
        {30, "fwrite"},        // the picture name
        {44, "fwrite"},        // the date
        {52, "WriteSaveBody"}, // the body's first field
        {1 << 20, "fflush"},   // everything fits the buffer, the flush fails
    };
    g_openSaveStream = OpenFillingStream;
    for (const auto& c : kCases) {
        SCOPED_TRACE("room for " + std::to_string(c.room) + " bytes");
        g_room = c.room;
        SaveOverSlot0();
        ExpectPreviousSaveKept(c.call);
    }
}

TEST_F(SafeSaveTest, AFailedSaveIntoAnEmptySlotLeavesItEmpty) {
    g_openSaveStream = OpenFillingStream;
    g_room = 0;
    Click(kSlotCentres[2]);
    ASSERT_EQ(errorBoxes.size(), 1u);
    EXPECT_EQ(Save().slots[2].infoIndex, -1);
    EXPECT_EQ(Save().infos.size(), 1u);
    EXPECT_EQ(SaveFolderFiles(), (std::vector<std::string>{"Slot0.sav", "Slot0.tga"}));
}

// A save file another program holds open cannot be replaced: the previous thumbnail, already
// replaced, comes back.
TEST_F(SafeSaveTest, ASaveThatCannotTakeThePlaceOfThePreviousOneLeavesItAndItsThumbnail) {
    HANDLE held = CreateFileA(SavePath(0).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    SaveOverSlot0();
    CloseHandle(held);
    ExpectPreviousSaveKept("MoveFileEx");
}

// A temporary that cannot be created, in the place of the save's or the thumbnail's.
TEST_F(SafeSaveTest, ATemporaryThatCannotBeWrittenLeavesThePreviousSave) {
    const struct {
        const char* blocked;
        const char* call;
    } kCases[] = {{"Slot0.sav.tmp", "fopen"}, {"Slot0.tga.tmp", "SaveTga"}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.blocked);
        const std::string folder = saves + c.blocked;
        ASSERT_TRUE(CreateDirectoryA(folder.c_str(), nullptr));
        SaveOverSlot0();
        RemoveDirectoryA(folder.c_str());
        ExpectPreviousSaveKept(c.call);
    }
}

TEST_F(SafeSaveTest, ASaveThatSucceedsReplacesBothFilesAndLeavesNoTemporary) {
    SaveOverSlot0();
    EXPECT_TRUE(errorBoxes.empty());
    EXPECT_TRUE(testfiles::ReadWholeFile(ThumbnailPath(0)) != previousThumbnail) << "the thumbnail stayed";
    EXPECT_EQ(testfiles::ReadWholeFile(SavePath(0)).substr(0, 12), previousSave.substr(0, 12));
    EXPECT_EQ(SaveFolderFiles(), (std::vector<std::string>{"Slot0.sav", "Slot0.tga"}));
}

} // namespace
