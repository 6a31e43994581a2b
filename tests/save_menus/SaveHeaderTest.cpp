// The save-file header: its bytes, the thumbnail's caption, which headers
// the scan lists and the load reads, and that no name from a file makes a
// path.
#include "SlotMenuFixture.h"

#include "config/Language.h"

namespace {

class SaveHeaderTest : public SlotMenuFixture {};

SaveInfo FifthOfMarch() {
    SaveInfo info;
    snprintf(info.description, sizeof info.description, "User1");
    snprintf(info.picture, sizeof info.picture, "Slot3");
    info.year = 2026;
    info.month = 3;
    info.day = 5;
    info.hour = 9;
    info.minute = 7;
    return info;
}

TEST_F(SaveHeaderTest, TheCaptionPutsTheMonthFirstAndTheTimeInTwoDigits) {
    char caption[kPathMax];
    EXPECT_STREQ(SaveMenu::FormatCaption(caption, 1, FifthOfMarch()), "Level 2 3/5/2026 09:07");
    for (g_languageIndex = 1; g_languageIndex < kLanguageCount; ++g_languageIndex)
        EXPECT_STREQ(SaveMenu::FormatCaption(caption, 1, FifthOfMarch()), " 2 3/5/2026 09:07")
            << g_languageCodes[g_languageIndex];
    g_languageIndex = 0;
}

TEST_F(SaveHeaderTest, TheHeaderIsWrittenByteForByte) {
    const char kPath[] = "header.bin";
    FILE* file = fopen(kPath, "wb");
    ASSERT_NE(file, nullptr);
    EXPECT_TRUE(WriteSaveHeader(file, FifthOfMarch()));
    fclose(file);
    const std::string expected = std::string("QV02\0\0\0\0\x00\x00\xC0\x3F", 12) +
                                 std::string("\x05\0\0\0User1\x05\0\0\0Slot3", 18) +
                                 std::string("\x03\0\0\0\x05\0\0\0\xEA\x07\0\0\x09\0\0\0\x07\0\0\0", 20);
    EXPECT_EQ(testfiles::ReadWholeFile(kPath), expected);
    remove(kPath);
}

TEST_F(SaveHeaderTest, OnlyAWholeMatchingHeaderIsListedAndRead) {
    HeaderFields filler, longest, magic, unterminated, version, longDescription, longPicture;
    filler.filler = "\xFF\xAB\x01";
    longest.description = std::string(259, 'd');
    longest.picture = std::string(259, 'p');
    magic.magic = std::string("QV03\0", 5);
    unterminated.magic = "QV02X";
    version.version = 0x3FB33333; // 1.4
    longDescription.description = std::string(260, 'd');
    longPicture.picture = std::string(260, 'p');
    const struct {
        const char* what;
        std::string header;
        bool listed;
    } kCases[] = {
        {"the game's own", HeaderBytes(HeaderFields()), true},
        {"other filler bytes", HeaderBytes(filler), true},
        {"texts of 259 bytes", HeaderBytes(longest), true},
        {"another magic", HeaderBytes(magic), false},
        {"an unterminated magic", HeaderBytes(unterminated), false},
        {"version 1.4", HeaderBytes(version), false},
        {"a description of 260 bytes", HeaderBytes(longDescription), false},
        {"a picture name of 260 bytes", HeaderBytes(longPicture), false},
        {"an empty file", "", false},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        WriteWholeFile(SavePath(0), c.header + "BODY");
        Load().ScanSlots();
        EXPECT_EQ(Load().slots[0].infoIndex, c.listed ? 0 : -1);
        SaveInfo info;
        snprintf(info.path, sizeof info.path, "%s", SavePath(0).c_str());
        EXPECT_EQ(Load().ReadSaveFile(info), c.listed ? kLoadRead : kLoadBadHeader);
    }
    // A listed save holds what its header said.
    WriteWholeFile(SavePath(0), HeaderBytes(longest));
    Load().ScanSlots();
    ASSERT_EQ(Load().infos.size(), 1u);
    EXPECT_EQ(Load().infos[0].description, longest.description);
    EXPECT_EQ(Load().infos[0].picture, longest.picture);
    EXPECT_EQ(Load().infos[0].year, 2026);
    EXPECT_EQ(Load().infos[0].minute, 7);

    SaveInfo missing;
    snprintf(missing.path, sizeof missing.path, "%s", SavePath(5).c_str());
    EXPECT_EQ(Load().ReadSaveFile(missing), kLoadNotOpened);
}

// A header cut anywhere before its last date value lists nothing and loads nothing: the slot is empty,
// and a load of it reads no body and changes nothing.
TEST_F(SaveHeaderTest, AHeaderThatEndsEarlyIsNeitherListedNorLoaded) {
    const std::string whole = HeaderBytes(HeaderFields());
    for (size_t length = 0; length < whole.size(); ++length) {
        SCOPED_TRACE("cut to " + std::to_string(length) + " bytes");
        WriteWholeFile(SavePath(3), whole.substr(0, length));
        Load().ScanSlots();
        EXPECT_EQ(Load().slots[3].infoIndex, -1);
        EXPECT_TRUE(Load().infos.empty());
        SaveInfo info;
        snprintf(info.path, sizeof info.path, "%s", SavePath(3).c_str());
        EXPECT_EQ(Load().ReadSaveFile(info), kLoadBadHeader);
        EXPECT_EQ(g_loadPending, 0);
    }
}

// The thumbnail is the slot's own file: a header's picture name never makes a path, so a file whose
// name climbs out of the save folder, names a drive or another slot reads nothing but the slot's own.
TEST_F(SaveHeaderTest, APictureNameInAHeaderReadsNothingOutsideTheSaveFolder) {
    const char* const kPictures[] = {"..\\..\\x", "C:\\x", "\\\\server\\x", "Slot5", ""};
    for (size_t i = 0; i < sizeof kPictures / sizeof kPictures[0]; ++i) {
        HeaderFields fields;
        fields.picture = kPictures[i];
        WriteSave(static_cast<int>(i), fields);
    }
    engine.calls.clear();
    game->ShowScreen(kScreenLoadMenu, 1);
    const std::vector<std::string> loads = Calls("LoadSprite Slot");
    ASSERT_EQ(loads.size(), 5u);
    for (size_t i = 0; i < loads.size(); ++i) {
        EXPECT_EQ(loads[i], "LoadSprite Slot" + std::to_string(i) + " " + ThumbnailPath(static_cast<int>(i)) +
                                " 0 -1 -1");
        EXPECT_EQ(Load().infos[i].picture, std::string(kPictures[i]));
        EXPECT_EQ(Load().infos[i].path, SavePath(static_cast<int>(i)));
    }
    for (const std::string& call : engine.calls)
        EXPECT_EQ(call.find("x.tga"), std::string::npos) << call;
}

} // namespace
