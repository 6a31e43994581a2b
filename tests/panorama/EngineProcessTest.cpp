// The engine as the game starts it (developer mode off), each run in a
// process of its own on a small data folder: runaway scripts, fatal errors
// and where the log goes.
#include "DialogDriver.h"
#include "EngineFixture.h"
#include "RunProgram.h"

#include <stdlib.h>

#include <map>

namespace {

const int kFrames = 100;
const DWORD kWaitMs = 20000; // a run of kFrames headless frames takes under a second
const long kSmallPeakMegabytes = 100; // the probe's peak working set on a small data folder stays below

class EngineProcess : public EngineFixture {
protected:
    std::string Probe() { return testprog::BuiltProgram("panorama_probe.exe"); }

    // Starts the probe on folder's script test.lst; env is added to the
    // fixture's (headless, trace and log in folder).
    testprog::Process StartProbe(const std::string& title, std::map<std::string, std::string> env) {
        return testprog::Start(Probe(), "\"" + folder + "\" test.lst \"" + title + "\" \"" + folder + "\\report.txt\"",
                               folder, env);
    }

    // The frame number of the trace's "ended" line; -1 when there is none.
    int EndedAtFrame() {
        for (const std::string& line : TraceLines())
            if (line.find(" ended ") != std::string::npos)
                return atoi(line.c_str());
        return -1;
    }

    // The probe's peak working set in MB; -1 when it wrote no report.
    long PeakMegabytes() {
        const std::vector<std::string> report = Lines(folder + "\\report.txt");
        if (report.empty() || report[0].compare(0, 5, "peak ") != 0)
            return -1;
        return static_cast<long>(strtoull(report[0].c_str() + 5, nullptr, 10) >> 20);
    }
};

struct Runaway {
    const char* name;
    const char* script;
    const char* input;
};
void PrintTo(const Runaway& runaway, std::ostream* out) {
    *out << runaway.name;
}

class RunawayScripts : public EngineProcess, public ::testing::WithParamInterface<Runaway> {};

// Each would take a frame without end (2^32 block runs) or all memory (the
// animations grow thirty-fold a frame): the frames go on to their limit.
TEST_P(RunawayScripts, KeepTheFramesRunningInLittleMemoryAndLog) {
    Write("test.lst", GetParam().script);
    Write("input.txt", GetParam().input);
    testprog::Process probe = StartProbe("Probe", {{"PANORAMA_MAX_FRAMES", std::to_string(kFrames)},
                                                   {"PANORAMA_INPUT", folder + "\\input.txt"}});
    const testprog::Result result = testprog::Wait(probe, kWaitMs);
    ASSERT_TRUE(result.started);
    ASSERT_FALSE(result.timedOut) << "the frames stopped running";
    EXPECT_EQ(result.exitCode, 0u);
    EXPECT_EQ(EndedAtFrame(), kFrames + 1);
    const long peak = PeakMegabytes();
    EXPECT_GT(peak, 0);
    EXPECT_LT(peak, kSmallPeakMegabytes);
    // At most a line a limit a frame.
    EXPECT_LT(LogLines().size(), size_t(4 * kFrames));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RunawayScripts,
    ::testing::Values(Runaway{"ClickFiresItsZoneTwice",
                              "[VAR] n 0\n[WARP] room none.tga FLAT\n"
                              "[ZONE] 1 0 0 640 480\n[CLIC]\nADD n 1\nFIRE 1\nFIRE 1\n[END]\n",
                              "at 2 move 320 240\nat 3 down\nat 4 up\n"},
                      Runaway{"AnimationPlaysItselfTwice",
                              "[WARP] room none.tga FLAT\n[ENTRY]\nPLAY_ANIM spin - 0\n[END]\n"
                              "[ANIM] spin\nPLAY_ANIM spin - 0\nPLAY_ANIM spin - 0\n[END]\n",
                              ""},
                      Runaway{"WaitingBlockFiresItselfTwice",
                              "[WARP] room none.tga FLAT\n[ENTRY]\nFIRE 1\n[END]\n"
                              "[ZONE] 1\n[CLIC]\nWAIT 0.04\nFIRE 1\nFIRE 1\n[END]\n",
                              ""}),
    [](const ::testing::TestParamInfo<Runaway>& info) { return std::string(info.param.name); });

// A TGA header of a 24-bit top-down picture of the largest size the engine
// takes, then body: far fewer bytes than such a picture needs.
std::string HugePicture(char type, const std::string& body) {
    const char kSideHighByte = 0x40; // a width and a height of 16384
    std::string b(18, '\0');
    b[2] = type;
    b[13] = b[15] = kSideHighByte;
    b[16] = 24;   // bits a pixel
    b[17] = 0x20; // top-down
    return b + body;
}
const char kUncompressed = 2, kRunLength = 10;

// count run packets of 128 pixels each.
std::string RunPackets(int count) {
    std::string packets;
    for (int i = 0; i < count; ++i)
        packets += "\xFF\x01\x02\x03";
    return packets;
}

struct Promise {
    const char* name;
    std::string picture;
    const char* reason; // as logged
};
void PrintTo(const Promise& promise, std::ostream* out) {
    *out << promise.name;
}

class PicturesPromisingMore : public EngineProcess, public ::testing::WithParamInterface<Promise> {};

// Such a picture would take 1 GB: it is refused without taking it.
TEST_P(PicturesPromisingMore, AreRefusedInLittleMemory) {
    Write("big.tga", GetParam().picture);
    Write("test.lst", "[INIT]\nSPRITE_LOAD big big.tga\nEND_SCRIPT\n[END]\n");
    testprog::Process probe = StartProbe("Probe", {});
    const testprog::Result result = testprog::Wait(probe, kWaitMs);
    ASSERT_TRUE(result.started);
    ASSERT_FALSE(result.timedOut);
    EXPECT_EQ(result.exitCode, 0u);
    const long peak = PeakMegabytes();
    EXPECT_GT(peak, 0);
    EXPECT_LT(peak, kSmallPeakMegabytes);
    const std::vector<std::string> log = LogLines();
    ASSERT_FALSE(log.empty());
    EXPECT_NE(log[0].find("big.tga cannot be read: " + std::string(GetParam().reason)), std::string::npos)
        << log[0];
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PicturesPromisingMore,
    ::testing::Values(
        Promise{"UncompressedHeaderAlone", HugePicture(kUncompressed, ""), "pixel data cut short"},
        Promise{"RunLengthHeaderAlone", HugePicture(kRunLength, ""), "pixel data cut short at pixel 0"},
        // 2.4 KB of whole run packets, 128 pixels each, then the file ends.
        Promise{"RunLengthPacketsCutShort", HugePicture(kRunLength, RunPackets(600)),
                "pixel data cut short at pixel 76800"}),
    [](const ::testing::TestParamInfo<Promise>& info) { return std::string(info.param.name); });

// A script that cannot be read, as when a level's folder is not on the disc.
const char kMissingScriptLine[] = " cannot be read: ";

// The icon of a message box's icon control, null when it has none. (Wine
// shows a copy of the system's icon, so only its presence can be told.)
HICON BoxIcon(HWND box) {
    struct Search {
        HICON found;
    } search = {nullptr};
    EnumChildWindows(
        box,
        [](HWND child, LPARAM param) -> BOOL {
            char name[32] = "";
            GetClassNameA(child, name, sizeof name);
            if (_stricmp(name, "Static") != 0 || (GetWindowLongA(child, GWL_STYLE) & SS_TYPEMASK) != SS_ICON)
                return TRUE;
            reinterpret_cast<Search*>(param)->found =
                reinterpret_cast<HICON>(SendMessageA(child, STM_GETICON, 0, 0));
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// On a display a fatal error tells the player why in an error box captioned
// with the window's title (the engine's own caption without one); the
// process ends with code 3 once the box is closed.
TEST_F(EngineProcess, AFatalErrorOnADisplayShowsItsLineInABoxThenEnds) {
    const struct {
        const char* title;
        const char* caption;
    } cases[] = {{"Probe Window", "Probe Window"}, {"", "Panorama engine"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        testprog::Process probe = StartProbe(c.title, {{"PANORAMA_HEADLESS", ""}, {"PANORAMA_WINDOWED", "1"}});
        ASSERT_NE(probe.handle, nullptr);
        HWND box = dialogs::WaitForDialogWithText(kMissingScriptLine, probe.id, kWaitMs);
        EXPECT_NE(box, nullptr) << "no box";
        if (box) {
            EXPECT_EQ(dialogs::Text(box), c.caption);
            EXPECT_EQ(dialogs::ControlText(box, 0xFFFF).rfind("script " + folder + "\\test.lst cannot be read: ", 0),
                      0u)
                << dialogs::ControlText(box, 0xFFFF);
            EXPECT_NE(BoxIcon(box), nullptr);
            // The game's window no longer shows behind the box.
            DWORD owner = 0;
            HWND window = dialogs::FirstWindow([&](HWND w) {
                GetWindowThreadProcessId(w, &owner);
                char name[64] = "";
                GetClassNameA(w, name, sizeof name);
                return owner == probe.id && strcmp(name, "PanoramaEngineWindow") == 0;
            });
            EXPECT_NE(window, nullptr);
            EXPECT_FALSE(window && IsWindowVisible(window));
            dialogs::Click(box, IDOK);
        }
        const testprog::Result result = testprog::Wait(probe, kWaitMs);
        EXPECT_FALSE(result.timedOut);
        EXPECT_EQ(result.exitCode, 3u);
        ASSERT_FALSE(LogLines().empty());
        EXPECT_EQ(LogLines().back().rfind("! script ", 0), 0u);
    }
}

// Headless there is no one to answer a box: the line is only logged.
TEST_F(EngineProcess, AHeadlessFatalErrorOnlyLogs) {
    testprog::Process probe = StartProbe("Probe", {});
    const testprog::Result result = testprog::Wait(probe, kWaitMs);
    EXPECT_FALSE(result.timedOut) << "the process waits, for a box perhaps";
    EXPECT_EQ(result.exitCode, 3u);
    ASSERT_FALSE(LogLines().empty());
    EXPECT_NE(LogLines().back().find(kMissingScriptLine), std::string::npos);
}

// The folder current at the start, for the installed game its install folder,
// gets no log: it goes to the user's temporary folder.
TEST_F(EngineProcess, TheLogGoesToTheTemporaryFolderNotTheCurrentOne) {
    const std::string install = folder + "\\install", temp = folder + "\\temp";
    CreateDirectoryA(install.c_str(), nullptr);
    CreateDirectoryA(temp.c_str(), nullptr);
    Write("install\\test.lst", "[INIT]\nLOG hello\nEND_SCRIPT\n[END]\n");
    testprog::Process probe = testprog::Start(Probe(), "\"" + install + "\" test.lst", install,
                                              {{"PANORAMA_LOG", ""}, {"TMP", temp}, {"TEMP", temp}});
    const testprog::Result result = testprog::Wait(probe, kWaitMs);
    EXPECT_FALSE(result.timedOut);
    EXPECT_EQ(result.exitCode, 0u);
    EXPECT_EQ(GetFileAttributesA((install + "\\panorama.log").c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(Lines(temp + "\\panorama.log"), (std::vector<std::string>{"hello"}));
}

} // namespace
