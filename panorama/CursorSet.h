// The cursor pictures: 64 slots, each with a hot spot, and the slot chosen
// for the cursor away from zones and over a zone.
#pragma once

#include "Picture.h"

#include <memory>

class CursorSet {
public:
    static const int kSlots = 64;

    // Puts picture in slot; false for a slot outside 0..63.
    bool Load(int slot, std::shared_ptr<const Picture> picture);
    // Sets a slot's hot spot; false for a bad slot.
    bool SetHotSpot(int slot, int x, int y);
    // which 0: away from zones, 1: over a zone. False for a bad which or slot.
    bool Select(int which, int slot);
    // The picture for the cursor over a zone or not, with its hot spot; null when the slot is empty.
    const Picture* Current(bool overZone, int* hotX, int* hotY) const;
    // Drops every picture; hot spots and choices stay.
    void ClearPictures();

private:
    struct Slot {
        std::shared_ptr<const Picture> picture;
        int hotX = 0, hotY = 0;
    };
    Slot m_slots[kSlots];
    int m_selected[2] = {0, 0};
};
