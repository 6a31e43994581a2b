// The view into a panorama: where it looks, its limits, and the mapping
// between frame pixels and panorama angles. A panorama picture spans yaw 0 to
// 360 degrees across its width and, at the same scale, pitch +H/2 to -H/2
// down its height; the frame shows fov degrees across its 640 pixels.
#pragma once

#include "Canvas.h"

struct View {
    float yaw = 0;   // degrees, 0 up to 360 when the turn is free
    float pitch = 0; // degrees, up is positive
    float fov = 90;  // horizontal field of view in degrees
};

class PanoramaView {
public:
    // Sets the limits: yaw range (360 or more: a free turn, else +-range/2
    // around 0) and pitch limit (+-limit); the view is clipped to them.
    void SetClip(float yawRange, float pitchLimit);
    // Sets the view, clipped to the limits; fov is kept within 1..179.
    void Set(const View& view);
    const View& Get() const { return m_view; }
    // Turns the view by the given degrees, within the limits.
    void Turn(float yawDegrees, float pitchDegrees);

    // The panorama angles under frame pixel (x, y).
    void AnglesAt(int x, int y, float* yaw, float* pitch) const;
    // The frame position of panorama angles (degrees); x is taken on the side
    // of the view nearest to yaw.
    void PositionOf(float yaw, float pitch, float* x, float* y) const;

    // Paints picture as a panorama under the view; filter 0 picks the nearest
    // pixel, 1 and 2 blend the four nearest. Outside the picture is black.
    void Render(Canvas& canvas, const Picture& picture, int filter) const;

private:
    float DegreesPerPixel() const { return m_view.fov / kFrameWidth; }
    View m_view;
    float m_yawRange = 360;
    float m_pitchLimit = 90;
};

// angle reduced into 0 <= result < 360.
float WrapDegrees(float angle);

// The engine interface takes angles in radians; the view and scripts work in degrees.
const float kDegreesPerRadian = 180.0f / 3.14159265358979f;
const float kRadiansPerDegree = 3.14159265358979f / 180.0f;
