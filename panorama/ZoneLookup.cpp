/*
 * Finds the zone at a pixel by turning the pixel into the units of the warp's zones, angles or
 * plain pixels, and returning the first zone that holds it.
 */
#include "ZoneLookup.h"

#include <algorithm>

namespace {

// Whether yaw lies in the turn from yaw1 to yaw2 (degrees, rising, wrapping at 360).
bool InYawSpan(float yaw, float yaw1, float yaw2) {
    // From 350 to 10 the difference is -340, raised to a span of 20; yaw 5 lies 15 into it, so it
    // is inside.
    float span = yaw2 - yaw1;
    while (span < 0)
        span += 360.0f;
    if (span >= 360.0f)
        return true;
    return WrapDegrees(yaw - yaw1) <= span;
}

// Takes the bounds in either order, and both ends count as inside.
bool Between(float v, float a, float b) {
    return v >= std::min(a, b) && v <= std::max(a, b);
}

} // namespace

const Zone* ZoneUnder(const Script& script, int warp, const PanoramaView& view, int x, int y) {
    if (warp < 0 || warp >= static_cast<int>(script.warps.size()))
        return nullptr;
    const bool flat = script.warps[warp].flat;
    float a = static_cast<float>(x), b = static_cast<float>(y);
    if (!flat)
        view.AnglesAt(x, y, &a, &b);
    for (int index : script.AreaZones(warp)) {
        const Zone& zone = script.zones[index];
        if (!Between(b, zone.y1, zone.y2))
            continue;
        if (flat ? Between(a, zone.x1, zone.x2) : InYawSpan(a, zone.x1, zone.x2))
            return &zone;
    }
    return nullptr;
}
