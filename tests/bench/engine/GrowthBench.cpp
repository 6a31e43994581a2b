// Times how the engine's costs grow with its data: a demo-like level (warps
// with zones, variables, sprites and sounds) and the same level repeated 50
// times, names and files numbered apart, built in a temporary folder. For each
// size it times parsing the script, looking up the zone under the cursor (as
// every frame does), playing a sound and loading a sprite picture (each file
// already used once, as at every later menu or level start).
//
// Each measurement prints "name ratio value_ms reference_ms": the value is the
// cost at 50x, the reference the cost at 1x, both per unit of work: parsing
// per copy of the level, the others per lookup, play or load. A ratio near 1
// means the cost grows no faster than the data.
//
// usage: growth_bench [rounds]
#include "BenchReport.h"
#include "Engine.h"
#include "PanoramaView.h"
#include "Picture.h"
#include "Script.h"
#include "TestFiles.h"
#include "ZoneLookup.h"

#include <stdio.h>
#include <stdlib.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

const int kScale = 50;
// One copy of the level.
const int kWarps = 10;
const int kZonesPerWarp = 6; // with an area; each warp also has one without
const int kVariables = 20;
const int kSprites = 12;
const int kSounds = 8;
const int kSpriteSide = 64;    // 16 KB, as the demo's sprites
const int kSoundBytes = 17640; // 0.4 s of 8-bit mono at 44100, as the demo's sounds
// The frame pixels the zone lookup tries: a grid in steps of 40 pixels.
const int kGridX = 16, kGridY = 12;

std::string Name(const char* kind, int copy, int index) {
    return std::string(kind) + std::to_string(index) + "_" + std::to_string(copy);
}

std::string Le(uint32_t v, int bytes) {
    std::string s;
    for (int i = 0; i < bytes; ++i)
        s += char((v >> (8 * i)) & 255);
    return s;
}

bool WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
    return bool(out);
}

// Sets a file's times an hour back, as data that has lain on a disc; the
// engine keeps no decoded copy of a file written just before it was read.
bool Age(const std::string& path) {
    HANDLE file = CreateFileA(path.c_str(), FILE_WRITE_ATTRIBUTES, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    FILETIME now;
    GetSystemTimeAsFileTime(&now);
    ULARGE_INTEGER t;
    t.LowPart = now.dwLowDateTime;
    t.HighPart = now.dwHighDateTime;
    t.QuadPart -= 3600ull * 10000000ull;
    FILETIME then = {t.LowPart, t.HighPart};
    const bool ok = SetFileTime(file, &then, &then, &then) != 0;
    CloseHandle(file);
    return ok;
}

std::string Wav(int copy, int index) {
    std::string samples(kSoundBytes, char(128 + ((copy + index) % 64)));
    return "RIFF" + Le(36 + kSoundBytes, 4) + "WAVEfmt " + Le(16, 4) + Le(1, 2) + Le(1, 2) + Le(44100, 4) +
           Le(44100, 4) + Le(1, 2) + Le(8, 2) + "data" + Le(kSoundBytes, 4) + samples;
}

// The level's script, copies times over, and its files in folder.
struct DataSet {
    std::string folder;
    std::string script;
    std::vector<std::string> sounds;  // full paths
    std::vector<std::string> sprites; // full paths
    int lastWarp = 0;                 // the last copy's first warp, index in the script
};

bool Build(const std::string& folder, int copies, DataSet& set) {
    set = DataSet();
    set.folder = folder;
    CreateDirectoryA(folder.c_str(), nullptr);
    std::ostringstream s;
    s << "[VAR] started = 0\n[INIT]\n  SET started 1\n[END]\n";
    for (int c = 0; c < copies; ++c) {
        for (int v = 0; v < kVariables; ++v)
            s << "[VAR] " << Name("v", c, v) << " = " << v << "\n";
        for (int i = 0; i < kSprites; ++i) {
            Picture p;
            p.Create(kSpriteSide, kSpriteSide, 0x80000000u | uint32_t(c * 977 + i * 131));
            const std::string path = folder + "\\" + Name("sprite", c, i) + ".tga";
            if (!SaveTga(path, p) || !Age(path))
                return false;
            set.sprites.push_back(path);
        }
        for (int i = 0; i < kSounds; ++i) {
            const std::string path = folder + "\\" + Name("sound", c, i) + ".wav";
            if (!WriteFile(path, Wav(c, i)) || !Age(path))
                return false;
            set.sounds.push_back(path);
        }
        for (int w = 0; w < kWarps; ++w) {
            const std::string warp = Name("warp", c, w);
            s << "[WARP] " << warp << " " << Name("pano", c, w) << ".tga\n"
              << "[ENTRY]\n"
              << "  SPRITE_LOAD " << Name("s", c, w) << " " << Name("sprite", c, w % kSprites) << ".tga\n"
              << "  SOUND " << Name("sound", c, w % kSounds) << ".wav\n"
              << "  IF " << Name("v", c, w % kVariables) << " > 0\n"
              << "    SPRITE_WARP 1 " << Name("s", c, w) << " 30 0\n"
              << "  ENDIF\n"
              << "[END]\n";
            for (int z = 0; z < kZonesPerWarp; ++z) {
                const int yaw = z * 60 + 10;
                s << "[ZONE] " << (c * 1000 + w * 10 + z) << " " << yaw << " -5 " << yaw + 20 << " 15\n"
                  << "[CLIC]\n"
                  << "  ADD " << Name("v", c, z) << " 1\n"
                  << "  IF " << Name("v", c, z) << " >= 3\n"
                  << "    GOTO_WARP " << Name("warp", c, (w + 1) % kWarps) << "\n"
                  << "  ELSE\n"
                  << "    SOUND " << Name("sound", c, z % kSounds) << ".wav\n"
                  << "  ENDIF\n"
                  << "[END]\n";
            }
            s << "[ZONE] " << (c * 1000 + w * 10 + 9) << "\n[CLIC]\n  PLAY_ANIM " << Name("anim", c, 0) << " "
              << Name("v", c, 1) << " 0\n[END]\n";
        }
        s << "[ANIM] " << Name("anim", c, 0) << "\n  SET " << Name("v", c, 2) << " 1\n  SET "
          << Name("v", c, 2) << " 2\n[END]\n";
    }
    set.script = s.str();
    set.lastWarp = (copies - 1) * kWarps;
    return true;
}

// Milliseconds a parse of the whole script.
double ParseOnce(const DataSet& set) {
    Script script;
    std::string error;
    const double start = bench::NowMs();
    ParseScript(set.script, script, error);
    return bench::NowMs() - start;
}

// Milliseconds a lookup of the zone under a frame pixel in the last copy's first warp.
double LookupOnce(const Script& script, int warp) {
    PanoramaView view;
    View v;
    v.yaw = 90;
    view.Set(v);
    const int repeats = 20;
    int found = 0;
    const double start = bench::NowMs();
    for (int r = 0; r < repeats; ++r)
        for (int gy = 0; gy < kGridY; ++gy)
            for (int gx = 0; gx < kGridX; ++gx)
                found += ZoneUnder(script, warp, view, gx * 40 + 20, gy * 40 + 20) != nullptr;
    const double ms = bench::NowMs() - start;
    if (found == 0)
        fprintf(stderr, "warning: the zone lookup found no zone\n");
    return ms / (repeats * kGridX * kGridY);
}

// Milliseconds a play (with its stop) of a sound of the set, each played passes times over.
double Play(Engine* engine, const DataSet& set, int passes) {
    const double start = bench::NowMs();
    for (int pass = 0; pass < passes; ++pass) {
        for (const std::string& sound : set.sounds) {
            if (!engine->PlaySoundFile(sound.c_str(), 1, 1, false, 0, 0))
                fprintf(stderr, "cannot play %s\n", sound.c_str());
            engine->StopSound(sound.c_str());
        }
    }
    return (bench::NowMs() - start) / (set.sounds.size() * passes);
}

// Milliseconds a load of a sprite picture of the set, each loaded passes times over.
double Load(Engine* engine, const DataSet& set, int passes) {
    const double start = bench::NowMs();
    for (int pass = 0; pass < passes; ++pass)
        for (size_t i = 0; i < set.sprites.size(); ++i)
            if (!engine->LoadSprite(("sprite" + std::to_string(i)).c_str(), set.sprites[i].c_str(), -1, -1,
                                    -1))
                fprintf(stderr, "cannot load %s\n", set.sprites[i].c_str());
    return (bench::NowMs() - start) / (set.sprites.size() * passes);
}

struct Costs {
    std::vector<double> parse, lookup, play, load;
};

// A set's script parsed and each of its files used once: the first use reads it.
struct Prepared {
    const DataSet* set;
    Script script;
    int passes; // over the files a round, so that both sizes use as many files a round
};

void Prepare(Engine* engine, const DataSet& set, int copies, Prepared& prepared) {
    prepared.set = &set;
    prepared.passes = kScale / copies;
    std::string error;
    if (!ParseScript(set.script, prepared.script, error))
        fprintf(stderr, "the script does not parse: %s\n", error.c_str());
    Play(engine, set, 1);
    Load(engine, set, 1);
}

void MeasureRound(Engine* engine, const Prepared& p, Costs& costs) {
    costs.parse.push_back(ParseOnce(*p.set));
    costs.lookup.push_back(LookupOnce(p.script, p.set->lastWarp));
    costs.play.push_back(Play(engine, *p.set, p.passes));
    costs.load.push_back(Load(engine, *p.set, p.passes));
}

} // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 && atoi(argv[1]) > 0 ? atoi(argv[1]) : 7;
    char temp[MAX_PATH];
    GetTempPathA(sizeof temp, temp);
    const std::string base = std::string(temp) + "growth_bench";
    CreateDirectoryA(base.c_str(), nullptr);
    DataSet one, many;
    if (!Build(base + "\\x1", 1, one) || !Build(base + "\\x" + std::to_string(kScale), kScale, many)) {
        fprintf(stderr, "cannot write the benchmark data in %s\n", base.c_str());
        return 1;
    }
    SetEnvironmentVariableA("PANORAMA_HEADLESS", "1");
    Engine* engine = CreateEngine();
    if (engine->Init(GetModuleHandleA(nullptr), 1, 0) != 0) {
        fprintf(stderr, "the engine did not start\n");
        return 1;
    }
    Prepared smallSet, largeSet;
    Prepare(engine, one, 1, smallSet);
    Prepare(engine, many, kScale, largeSet);
    // The sizes alternate, so that a slower spell of the machine hits both alike.
    Costs small, large;
    for (int r = 0; r < rounds; ++r) {
        MeasureRound(engine, smallSet, small);
        MeasureRound(engine, largeSet, large);
    }
    engine->Shutdown();
    DestroyEngine(engine);
    testfiles::RemoveTree(base);

    bench::Report("growth_parse", bench::Median(large.parse) / kScale, bench::Median(small.parse));
    bench::Report("growth_zone_lookup", bench::Median(large.lookup), bench::Median(small.lookup));
    bench::Report("growth_sound_play", bench::Median(large.play), bench::Median(small.play));
    bench::Report("growth_sprite_load", bench::Median(large.load), bench::Median(small.load));
    fprintf(stderr,
            "%d rounds; 1x: %d warps, %d zones, %d variables, %d sprites, %d sounds, a %zu-byte script; "
            "%dx: all of it %d times; whole parse %.3f ms at 1x, %.3f ms at %dx\n",
            rounds, kWarps, kWarps * (kZonesPerWarp + 1), kVariables, kSprites, kSounds, one.script.size(),
            kScale, kScale, bench::Median(small.parse), bench::Median(large.parse), kScale);
    return 0;
}
