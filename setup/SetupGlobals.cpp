#include "SetupGlobals.h"

// Constant-initialised first: nothing below depends on their order.
int g_uiLanguage = 0;
HWND g_messageOwner = nullptr;
HWND g_mainDialog = nullptr;
HANDLE g_copyThread = nullptr;
volatile LONG g_abortCopy = 0;
volatile LONG g_copyFailed = 0;
int g_workerSilent = 0;

// Built in this order, before the entry point; the install state's
// constructor fills the five objects above it.
TextTable g_setupIni("=", "//");
std::vector<MessageColumns> g_messages;
DriveList g_setupCdDrives;
std::string g_setupFolder;
std::string g_setupExeName;
InstallState g_installState(nullptr);
