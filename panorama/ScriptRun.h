// Everything that one run of a script holds, from RunScript until the run ends.
#pragma once

#include "PanoramaView.h"
#include "Placement.h"
#include "Script.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

// A block being run: where it stands, and what it waits for.
struct Task {
    const ScriptBlock* block = nullptr;
    size_t pc = 0;              // the next line
    bool waiting = false;       // WAIT: goes on at resumeAt
    uint32_t resumeAt = 0;
    bool anim = false;          // an animation block: one command line a frame at fps
    float fps = 25;
    uint32_t startTick = 0;
    uint32_t linesRun = 0;
    std::string endVariable;    // set to endValue when the animation ends (when not empty)
    float endValue = 0;
};

struct ScriptRun {
    std::string folder;         // relative file names of the script start here
    std::string file;
    Script script;
    std::map<std::string, float> variables; // exactly the declared ones
    int warp = -1;              // index of the current warp
    struct Visit {
        int warp;
        View view;
    };
    std::vector<Visit> history; // warps to go back to, the last one on top
    std::vector<std::map<int, Placement>> warpSprites; // per warp, by channel
    std::map<int, std::shared_ptr<const Picture>> pictures; // per warp, loaded on entry (null: unreadable)
    std::vector<Task> tasks;    // blocks that wait and animations that play
    int animations = 0;         // animations started and not yet ended
    int waiting = 0;            // blocks kept for a later frame by a WAIT (not animations)
    bool endRequested = false;
    int depth = 0;              // blocks running inside one another
    int blocksThisFrame = 0;    // block runs (starts and resumptions) in the current frame
    unsigned limitsLogged = 0;  // the limits already reported in the current frame, one bit each
};
