/*
 * Writes, reads and deletes the setup's real uninstall key under HKEY_LOCAL_MACHINE, so the run
 * needs the right to change it. The fixture brings g_installState and the executable name into a
 * known condition. WriteUninstallKey turns them and the parsed settings into registry values,
 * RawValue looks at what was stored without using the setup's own reader, and ReadUninstallKey
 * brings the values back into the state. The key is deleted before and after each test, so an
 * entry already on the machine does not survive a run.
 */
#include "SetupTestSupport.h"
#include "UninstallKey.h"

#include <gtest/gtest.h>

namespace {
using namespace setuptest;

// A value of the uninstall key: texts narrowed from the registry's wide form; "<missing>" when absent.
std::string RawValue(const char* name, DWORD* type = nullptr) {
    HKEY key;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, kUninstallKeyPath, 0, KEY_READ, &key) != ERROR_SUCCESS)
        return "<no key>";
    WCHAR wideName[64];
    MultiByteToWideChar(CP_ACP, 0, name, -1, wideName, 64);
    BYTE data[2048];
    DWORD size = sizeof data;
    DWORD kind = 0;
    // The wide call returns the stored UTF-16 bytes unconverted, so the checks see what is really
    // in the registry.
    LONG result = RegQueryValueExW(key, wideName, nullptr, &kind, data, &size);
    RegCloseKey(key);
    if (type)
        *type = kind;
    if (result != ERROR_SUCCESS)
        return "<missing>";
    // Other types come back as raw bytes: a REG_DWORD of 2 gives 02 00 00 00.
    if (kind != REG_SZ)
        return std::string(reinterpret_cast<char*>(data), size);
    std::string text;
    // Keeps the low byte of each UTF-16 unit, which is enough for the ASCII texts used here. The
    // condition i + 1 < size leaves out an odd last byte.
    for (DWORD i = 0; i + 1 < size; i += 2)
        text += static_cast<char>(data[i]);
    // Wine terminates texts set through the ANSI call; the setup stores none.
    if (!text.empty() && text.back() == '\0')
        text.pop_back();
    return text;
}

class UninstallKeyTest : public ::testing::Test {
protected:
    void SetUp() override {
        DeleteUninstallKey(1);
        InstallState& s = g_installState;
        s.installFolder = "C:\\Games\\Ombrelith Demo\\";
        s.installType = kInstallFull;
        s.languageIndex = 0;
        s.sourceFolder = "Q:\\Ombrelith Demo\\";
        s.cdIndex = 0;
        g_setupExeName = "QVSetup.exe";
    }
    void TearDown() override {
        DeleteUninstallKey(1);
        // Keeps the settings parsed by one test from reaching another that expects no sourcepath
        // or cdrom.
        g_setupIni.Parse(nullptr, 0);
    }
};

TEST_F(UninstallKeyTest, WritesTheValuesTheSystemAndTheLauncherRead) {
    ASSERT_EQ(WriteUninstallKey(0), 0);
    DWORD type;
    EXPECT_EQ(RawValue("DisplayName", &type), "Ombrelith Demo");
    EXPECT_EQ(type, static_cast<DWORD>(REG_SZ));
    EXPECT_EQ(RawValue("UninstallString"), "C:\\Games\\Ombrelith Demo\\Setup\\QVSetup.exe /u /s /a");
    EXPECT_EQ(RawValue("gamexepath"), "C:\\Games\\Ombrelith Demo\\");
    // The explicit length keeps the zero bytes, where a plain literal would end at the first one.
    EXPECT_EQ(RawValue("install", &type), std::string("\x02\0\0\0", 4));
    EXPECT_EQ(type, static_cast<DWORD>(REG_DWORD));
    EXPECT_EQ(RawValue("language"), std::string("\0\0\0\0", 4));
    // SetUp fills sourceFolder and cdIndex, yet neither is written: these two values come from the
    // settings file, and no settings are loaded here.
    EXPECT_EQ(RawValue("sourcepath"), "<missing>");
    EXPECT_EQ(RawValue("cdrom"), "<missing>");
    EXPECT_EQ(g_installState.gameFolder, "C:\\Games\\Ombrelith Demo\\");
}

TEST_F(UninstallKeyTest, CarriesTheSettingsFileAndReadsBack) {
    // CDROM is accepted in capitals, the empty cdrom line at the end does not replace its 3, and a
    // name such as "other" is not carried over.
    const char settings[] = "sourcepath=E:\\Game\\\nCDROM=3\nother=1\ncdrom=\n";
    g_setupIni.Parse(settings, sizeof settings - 1);
    ASSERT_EQ(WriteUninstallKey(0), 0);
    EXPECT_EQ(RawValue("sourcepath"), "E:\\Game\\");
    EXPECT_EQ(RawValue("CDROM"), "3");
    EXPECT_EQ(RawValue("other"), "<missing>");

    InstallState& s = g_installState;
    s.installFolder = s.gameFolder = s.sourceFolder = "";
    // No value in the key is -7, so a field that the reader skips shows up.
    s.installType = s.languageIndex = s.cdIndex = -7;
    EXPECT_EQ(ReadUninstallKey(0), 0);
    EXPECT_EQ(s.installFolder, "C:\\Games\\Ombrelith Demo\\");
    EXPECT_EQ(s.gameFolder, "C:\\Games\\Ombrelith Demo\\");
    EXPECT_EQ(s.installType, kInstallFull);
    EXPECT_EQ(s.languageIndex, 0);
    EXPECT_EQ(s.sourceFolder, "E:\\Game\\");
    EXPECT_EQ(s.cdIndex, 3);
}

TEST_F(UninstallKeyTest, NumbersOfAnotherTypeOrSizeAreLeftOut) {
    ASSERT_EQ(WriteUninstallKey(1), 0);
    HKEY key;
    ASSERT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, kUninstallKeyPath, 0, KEY_SET_VALUE, &key), ERROR_SUCCESS);
    const BYTE two[2] = {1, 0};
    // Two binary bytes and the text "1" take the place of four-byte REG_DWORD numbers. Reading
    // still succeeds, but both fields keep their -7.
    RegSetValueExA(key, "install", 0, REG_BINARY, two, sizeof two);
    RegSetValueExA(key, "language", 0, REG_SZ, reinterpret_cast<const BYTE*>("1"), 2);
    RegCloseKey(key);

    InstallState& s = g_installState;
    s.installType = s.languageIndex = -7;
    EXPECT_EQ(ReadUninstallKey(1), 0);
    EXPECT_EQ(s.installType, -7);
    EXPECT_EQ(s.languageIndex, -7);
}

TEST_F(UninstallKeyTest, AMissingKeyMeansNotInstalled) {
    BoxRecorder boxes;
    g_installState.installFolder = "unchanged";
    // A key that is not there is an ordinary answer for the reader, so it shows no box even with
    // 0, while DeleteUninstallKey(0) does.
    EXPECT_EQ(ReadUninstallKey(0), -1);
    EXPECT_EQ(g_installState.installFolder, "unchanged");
    EXPECT_EQ(DeleteUninstallKey(1), -1);
    EXPECT_TRUE(boxes.Boxes().empty());
    EXPECT_EQ(DeleteUninstallKey(0), -1);
    EXPECT_EQ(boxes.Boxes().size(), 1u);

    ASSERT_EQ(WriteUninstallKey(1), 0);
    EXPECT_EQ(DeleteUninstallKey(0), 0);
    EXPECT_EQ(RawValue("DisplayName"), "<no key>");
}

} // namespace
