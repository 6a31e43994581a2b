#include "ui/Control.h"

Control::Control(Engine* engine, int32_t bodyCount, int32_t centreX, int32_t centreY, int32_t halfWidth,
                 int32_t halfHeight)
    : bodyCount(bodyCount), centreX(centreX), centreY(centreY), halfWidth(halfWidth), halfHeight(halfHeight),
      engine(engine) {}

bool Control::Contains(int32_t x, int32_t y) const {
    return centreX - halfWidth <= x && x <= centreX + halfWidth && centreY - halfHeight <= y &&
           y <= centreY + halfHeight;
}
