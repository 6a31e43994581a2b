// Which test zone lies under a frame pixel.
#pragma once

#include "PanoramaView.h"
#include "Script.h"

// The first zone with an area of warp (declaration order) under frame pixel
// (x, y), or null: on a panorama its yaw span and pitches hold the angles the
// view shows there, on a flat warp its corners hold the pixel. Only the warp's
// own zones are looked at.
const Zone* ZoneUnder(const Script& script, int warp, const PanoramaView& view, int x, int y);
