// A copy of the demo data whose scripts are repeated a number of times, for
// the benchmarks of how the game's starts grow with its data.
#pragma once

#include <string>

namespace scaled {

/// The text of a script repeated copies times: the script as written, in whose
/// blocks (but animations, a line a frame) every SPRITE_LOAD and SPRITE_LOADV
/// line is followed by its copies, then copies - 1 copies of its declarations
/// (variables, warps with their entry blocks and zone files, zones with their
/// click blocks, animations), copy k's names prefixed "c<k>_" and its zone
/// numbers raised by (k - 1) x a power of ten above every zone number of the
/// script. The start block is not repeated: a script has one. The copies' zone
/// files, "z<offset>_<file>" beside each file that a [ZONES] line names (taken
/// from folder, the script's), are written with their numbers raised likewise;
/// false with error when one cannot be read or written.
bool ScaleScript(const std::string& text, const std::string& folder, int copies, std::string* out,
                 std::string* error);

/// Copies the data folder from into the new folder to (which must not exist):
/// every ".lst" file scaled by ScaleScript, "qv.ini" with from's path replaced
/// by to's, every other file as it is; then dates every file an hour back, as
/// on a disc (the engine keeps no decoded copy of a file written within 2 s of
/// its reading). False with error when something fails.
bool CopyScaledData(const std::string& from, const std::string& to, int copies, std::string* error);

} // namespace scaled
