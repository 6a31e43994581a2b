// Reports the milliseconds per frame of a headless frame showing a panorama
// under 60 alpha-blended 100x100 screen sprites.
//
// usage: panorama_bench [frames]
#include "Engine.h"
#include "PanoramaView.h"
#include "Picture.h"

#include <stdio.h>
#include <stdlib.h>

#include <string>

namespace {

const int kSprites = 60;
// Number of frames to run, unless the command line gives a positive one.
int g_frames = 200;
int g_frameCount = 0;
// Set by OnFrame on the first frame and read in main once the script has ended.
LARGE_INTEGER g_start;

bool WriteText(const std::string& path, const char* text) {
    FILE* f = fopen(path.c_str(), "w");
    if (!f)
        return false;
    fputs(text, f);
    // Buffered text may fail to reach the disk only at the close, so its result decides.
    return fclose(f) == 0;
}

// Writes the two pictures and the script that loads them; the chain of && stops at the first file
// that fails.
bool MakeData(const std::string& folder) {
    Picture panorama;
    panorama.Create(2048, 512, 0);
    for (int y = 0; y < panorama.height; ++y)
        for (int x = 0; x < panorama.width; ++x)
            panorama.pixels[y * panorama.width + x] = 0xFF000000u | ((x & 255) << 16) | ((y & 255) << 8) | ((x ^ y) & 255);
    Picture sprite;
    sprite.Create(100, 100, 0);
    // Alpha climbs from 0 at the top left to (99 + 99) * 255 / 198 = 255 at the bottom right, so
    // the sprite covers the whole range of blending.
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x)
            sprite.pixels[y * 100 + x] = (uint32_t((x + y) * 255 / 198) << 24) | 0x00FF8040u;
    return SaveTga(folder + "\\panorama.tga", panorama) && SaveTga(folder + "\\sprite.tga", sprite) &&
           WriteText(folder + "\\bench.lst", "[WARP] hall panorama.tga\n"
                                             "[ENTRY]\n"
                                             "SPRITE_LOAD box sprite.tga\n"
                                             "[END]\n");
}

// Called by the engine as a frame begins. The first call places the sprites and starts the clock,
// so starting the engine is not timed.
int OnFrame(Engine* engine) {
    if (g_frameCount == 0) {
        // Ten sprites to a row: number 37 is in column 7, row 3, at x 60 + 406 = 466 and y 60 +
        // 210 = 270.
        for (int i = 0; i < kSprites; ++i)
            engine->SetScreenSprite(i, "box", 60.0f + (i % 10) * 58, 60.0f + (i / 10) * 70, 0, 0, 0, 25);
        QueryPerformanceCounter(&g_start);
    }
    // A turning view, so that every frame renders the panorama anew.
    const float d = kRadiansPerDegree;
    engine->SetView(g_frameCount * 0.7f * d, 5.0f * d, 90.0f * d);
    // The timed span runs from this frame's start to the end of frame g_frames.
    if (++g_frameCount >= g_frames)
        engine->EndScript();
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    // atoi gives 0 for text that is no number, which keeps the default.
    if (argc > 1)
        g_frames = atoi(argv[1]) > 0 ? atoi(argv[1]) : g_frames;
    char temp[MAX_PATH];
    GetTempPathA(sizeof temp, temp);
    // GetTempPathA ends its path with a backslash, so none is added here.
    const std::string folder = std::string(temp) + "panorama_bench";
    // The result is not looked at, since the folder may remain from an earlier run; if it is
    // really missing, MakeData fails below.
    CreateDirectoryA(folder.c_str(), nullptr);
    if (!MakeData(folder)) {
        fprintf(stderr, "cannot write the benchmark data in %s\n", folder.c_str());
        return 1;
    }
    // Set before the engine is created, so that it is in place throughout its start.
    SetEnvironmentVariableA("PANORAMA_HEADLESS", "1");
    SetCurrentDirectoryA(folder.c_str());
    Engine* engine = CreateEngine();
    if (engine->Init(GetModuleHandleA(nullptr), 1, 0) != 0) {
        fprintf(stderr, "the engine did not start\n");
        return 1;
    }
    engine->SetFrameBeginHook(OnFrame);
    engine->RunScript(folder.c_str(), "bench.lst");
    LARGE_INTEGER end, frequency;
    // Read before Shutdown, to keep the teardown out of the measured time.
    QueryPerformanceCounter(&end);
    QueryPerformanceFrequency(&frequency);
    engine->Shutdown();
    DestroyEngine(engine);
    // With a 10 MHz counter, 30000000 ticks are 3000 ms, or 15 ms per frame over 200 frames.
    const double ms = (end.QuadPart - g_start.QuadPart) * 1000.0 / frequency.QuadPart;
    printf("%d frames, %.3f ms per frame (%d alpha-blended 100x100 sprites over a panorama)\n", g_frames,
           ms / g_frames, kSprites);
    return 0;
}
