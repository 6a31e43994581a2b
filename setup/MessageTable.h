// The setup's built-in texts, one row a message and one column a language.
#pragma once

#include <array>
#include <vector>

// Rows of the message table.
const int kMessageRows = 51;
// Columns: English, French, German, Italian, Spanish.
const int kLanguageColumns = 5;

// Rows that the code names.
enum MessageRow {
    kMsgTitle = 0,
    kMsgCopying = 7,
    kMsgClose = 10,
    kMsgError = 18,
    kMsgUninstallName = 21,
    kMsgFailed = 22,
    kMsgFilesRemoved = 32,
    kMsgUninstallFinished = 33,
    kMsgNeedsReboot = 34,
    kMsgWarning = 35,
    kMsgBadHistory = 36,
    kMsgBadHistoryVersion = 37,
    kMsgCopyFailed = 38,
    kMsgTypeLow = 43,
    kMsgTypeDemo = 44,
    kMsgTypeFull = 45,
    kMsgGameTitle = 46,
    kMsgInstalled = 47,
    kMsgFilesCopied = 48,
    kMsgLanguageName = 49,
    kMsgLanguageCode = 50,
    // The dialogs' texts and questions.
    kMsgLanguageFrame = 1,
    kMsgTypeFrame = 2,
    kMsgFolderFrame = 3,
    kMsgBrowse = 4,
    kMsgStartFrame = 5,
    kMsgStartText = 6,
    kMsgContinue = 8,
    kMsgExit = 9,
    kMsgChooserTitle = 11,
    kMsgChooserFolders = 12,
    kMsgChooserOk = 13,
    kMsgChooserCancel = 14,
    kMsgChooserDrives = 17,
    kMsgLauncherText = 19,
    kMsgPlay = 20,
    kMsgNeedsAdmin = 24,
    kMsgReallyUninstall = 25,
    kMsgTerminate = 26,
    kMsgFinishedWithError = 27,
    kMsgSelectLanguage = 28,
    kMsgSelectType = 29,
    kMsgConfirmCopy = 30,
    kMsgConfirmCaption = 31,
};

typedef std::array<const char*, kLanguageColumns> MessageColumns;

// The constant table; the setup works on its copy g_messages.
extern const MessageColumns MessageTable[kMessageRows];

// The text of a row in the interface language g_uiLanguage; "" for a row
// outside the table.
const char* MessageText(int row);
