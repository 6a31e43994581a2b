// Times the engine's frame, a panorama turning under 60 alpha-blended 100x100
// screen sprites (headless, so frames run back to back), against the plain
// loop of FrameReference.h doing the same pixel work, compiled at -O2 and at
// -O3 -march=native; then the engine's panorama projection and its blending
// alone against the same parts of the loop. Each round runs every contender
// in turn; the engine's blending is also timed with the code for processors
// without AVX2. The medians over the rounds are printed, a line a measurement:
// "name ratio value_ms reference_ms", milliseconds per frame.
//
// usage: frame_bench [rounds [frames]]
#include "BenchReport.h"
#include "Canvas.h"
#include "Engine.h"
#include "FrameReference.h"
#include "PanoramaView.h"
#include "Picture.h"
#include "TestFiles.h"

#include <stdio.h>
#include <stdlib.h>

#include <string>
#include <vector>

namespace {

const int kSprites = 60;
const int kSpriteSide = 100;
const float kPitch = 5, kFov = 90, kTurnPerFrame = 0.7f; // degrees

int g_frames = 100;
int g_frameCount = 0;
double g_start = 0, g_end = 0;

Picture MakePanorama() {
    Picture p;
    p.Create(2048, 512, 0);
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x)
            p.pixels[y * p.width + x] = 0xFF000000u | ((x & 255) << 16) | ((y & 255) << 8) | ((x ^ y) & 255);
    return p;
}

Picture MakeSprite() {
    Picture p;
    p.Create(kSpriteSide, kSpriteSide, 0);
    for (int y = 0; y < kSpriteSide; ++y)
        for (int x = 0; x < kSpriteSide; ++x)
            p.pixels[y * kSpriteSide + x] = (uint32_t((x + y) * 255 / 198) << 24) | 0x00FF8040u;
    return p;
}

// Sprite i's centre on the frame; its top-left corner is half a side up and left.
int SpriteX(int i) {
    return 60 + (i % 10) * 58;
}
int SpriteY(int i) {
    return 60 + (i / 10) * 70;
}

bool WriteText(const std::string& path, const char* text) {
    FILE* f = fopen(path.c_str(), "w");
    if (!f)
        return false;
    fputs(text, f);
    return fclose(f) == 0;
}

int OnFrame(Engine* engine) {
    if (g_frameCount == 0) {
        for (int i = 0; i < kSprites; ++i)
            engine->SetScreenSprite(i, "box", float(SpriteX(i)), float(SpriteY(i)), 0, 0, 0, 25);
        g_start = bench::NowMs();
    }
    // A turning view, so that every frame projects the panorama anew.
    const float d = kRadiansPerDegree;
    engine->SetView(g_frameCount * kTurnPerFrame * d, kPitch * d, kFov * d);
    // From the first frame's start to the start of the one after the last timed.
    if (g_frameCount++ == g_frames) {
        g_end = bench::NowMs();
        engine->EndScript();
    }
    return 0;
}

double EngineFrame(Engine* engine, const std::string& folder) {
    g_frameCount = 0;
    engine->RunScript(folder.c_str(), "bench.lst");
    return (g_end - g_start) / g_frames;
}

View ViewAt(int frame) {
    View v;
    v.yaw = frame * kTurnPerFrame;
    v.pitch = kPitch;
    v.fov = kFov;
    return v;
}

double EngineProjection(Canvas& canvas, const Picture& panorama) {
    PanoramaView view;
    const double start = bench::NowMs();
    for (int f = 0; f < g_frames; ++f) {
        view.Set(ViewAt(f));
        view.Render(canvas, panorama, 1);
    }
    return (bench::NowMs() - start) / g_frames;
}

void EngineSprites(Canvas& canvas, const Picture& sprite) {
    for (int i = 0; i < kSprites; ++i)
        canvas.Blend(sprite, SpriteX(i) - kSpriteSide / 2, SpriteY(i) - kSpriteSide / 2);
}

double EngineBlending(Canvas& canvas, const Picture& sprite) {
    const double start = bench::NowMs();
    for (int f = 0; f < g_frames; ++f)
        EngineSprites(canvas, sprite);
    return (bench::NowMs() - start) / g_frames;
}

// The blending as a processor without AVX2 gets it: the engine's plain rows.
double EnginePlainBlending(Canvas& canvas, const Picture& sprite) {
    const double start = bench::NowMs();
    for (int f = 0; f < g_frames; ++f)
        for (int i = 0; i < kSprites; ++i)
            for (int row = 0; row < kSpriteSide; ++row)
                BlendRow(canvas.Row(SpriteY(i) - kSpriteSide / 2 + row) + SpriteX(i) - kSpriteSide / 2,
                         &sprite.pixels[row * kSpriteSide], kSpriteSide, BlendCode::Plain);
    return (bench::NowMs() - start) / g_frames;
}

// One compiled form of the reference loop.
struct Reference {
    const char* name;
    void (*project)(uint32_t*, const ReferencePicture&, double, double, double);
    void (*blend)(uint32_t*, const ReferencePicture&, int, int);
};

void ReferenceSprites(const Reference& r, uint32_t* out, const ReferencePicture& sprite) {
    for (int i = 0; i < kSprites; ++i)
        r.blend(out, sprite, SpriteX(i) - kSpriteSide / 2, SpriteY(i) - kSpriteSide / 2);
}

// Milliseconds per frame of the projection, the blending, or both (the frame).
double ReferenceRun(const Reference& r, uint32_t* out, const ReferencePicture& panorama,
                    const ReferencePicture& sprite, bool project, bool blend) {
    const double start = bench::NowMs();
    for (int f = 0; f < g_frames; ++f) {
        if (project)
            r.project(out, panorama, f * kTurnPerFrame, kPitch, kFov);
        if (blend)
            ReferenceSprites(r, out, sprite);
    }
    return (bench::NowMs() - start) / g_frames;
}

ReferencePicture Bare(const Picture& p) {
    ReferencePicture r;
    r.width = p.width;
    r.height = p.height;
    r.pixels = p.pixels.data();
    return r;
}

// Whether the engine's drawing and a reference's give the same pixels for one frame.
bool SamePixels(const Reference& r, const Picture& panorama, const Picture& sprite) {
    Canvas canvas;
    PanoramaView view;
    view.Set(ViewAt(77));
    view.Render(canvas, panorama, 1);
    EngineSprites(canvas, sprite);
    std::vector<uint32_t> out(kFrameWidth * kFrameHeight);
    r.project(out.data(), Bare(panorama), ViewAt(77).yaw, kPitch, kFov);
    ReferenceSprites(r, out.data(), Bare(sprite));
    return out == canvas.Frame().pixels;
}

} // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 && atoi(argv[1]) > 0 ? atoi(argv[1]) : 7;
    if (argc > 2 && atoi(argv[2]) > 0)
        g_frames = atoi(argv[2]);
    const Picture panorama = MakePanorama();
    const Picture sprite = MakeSprite();
    const Reference references[] = {{"o2", reference_o2::Project, reference_o2::Blend},
                                    {"o3_native", reference_native::Project, reference_native::Blend}};
    for (const Reference& r : references)
        if (!SamePixels(r, panorama, sprite))
            fprintf(stderr, "warning: the engine and the %s reference draw different pixels\n", r.name);

    char temp[MAX_PATH];
    GetTempPathA(sizeof temp, temp);
    const std::string folder = std::string(temp) + "frame_bench";
    CreateDirectoryA(folder.c_str(), nullptr);
    if (!SaveTga(folder + "\\panorama.tga", panorama) || !SaveTga(folder + "\\sprite.tga", sprite) ||
        !WriteText(folder + "\\bench.lst",
                   "[WARP] hall panorama.tga\n[ENTRY]\nSPRITE_LOAD box sprite.tga\n[END]\n")) {
        fprintf(stderr, "cannot write the benchmark data in %s\n", folder.c_str());
        return 1;
    }
    SetEnvironmentVariableA("PANORAMA_HEADLESS", "1");
    Engine* engine = CreateEngine();
    if (engine->Init(GetModuleHandleA(nullptr), 1, 0) != 0) {
        fprintf(stderr, "the engine did not start\n");
        return 1;
    }
    engine->SetFrameBeginHook(OnFrame);

    // Per contender, per round: the frame, the projection alone, the blending alone.
    enum { kFrame, kProjection, kBlending, kParts };
    std::vector<double> plainBlending;
    std::vector<double> mine[kParts], theirs[2][kParts];
    Canvas canvas;
    std::vector<uint32_t> out(kFrameWidth * kFrameHeight);
    const ReferencePicture barePanorama = Bare(panorama), bareSprite = Bare(sprite);
    EngineFrame(engine, folder); // warms the caches and the code
    for (int round = 0; round < rounds; ++round) {
        mine[kFrame].push_back(EngineFrame(engine, folder));
        mine[kProjection].push_back(EngineProjection(canvas, panorama));
        mine[kBlending].push_back(EngineBlending(canvas, sprite));
        plainBlending.push_back(EnginePlainBlending(canvas, sprite));
        for (int k = 0; k < 2; ++k) {
            theirs[k][kFrame].push_back(
                ReferenceRun(references[k], out.data(), barePanorama, bareSprite, true, true));
            theirs[k][kProjection].push_back(
                ReferenceRun(references[k], out.data(), barePanorama, bareSprite, true, false));
            theirs[k][kBlending].push_back(
                ReferenceRun(references[k], out.data(), barePanorama, bareSprite, false, true));
        }
    }
    engine->Shutdown();
    DestroyEngine(engine);
    testfiles::RemoveTree(folder);

    const char* parts[kParts] = {"frame", "projection", "blending"};
    for (int part = 0; part < kParts; ++part) {
        for (int k = 0; k < 2; ++k) {
            const std::string name = std::string(parts[part]) + "_vs_" + references[k].name;
            bench::Report(name.c_str(), bench::Median(mine[part]), bench::Median(theirs[k][part]));
        }
    }
    bench::Report("blending_plain_x86_64_vs_o3_native", bench::Median(plainBlending),
                  bench::Median(theirs[1][kBlending]));
    fprintf(
        stderr,
        "%d rounds of %d frames (%d alpha-blended %dx%d sprites over a 2048x512 panorama); blending: %s\n",
        rounds, g_frames, kSprites, kSpriteSide, kSpriteSide,
        BlendCodeInUse() == BlendCode::Avx2 ? "AVX2" : "plain x86-64");
    return 0;
}
