/*
 * The slot setters refuse a bad index and change nothing, so both selected indices, 0 at the start
 * and written only through Select, stay in range and Current can index the slots without a check.
 */
#include "CursorSet.h"

namespace {
bool ValidSlot(int slot) {
    return slot >= 0 && slot < CursorSet::kSlots;
}
} // namespace

bool CursorSet::Load(int slot, std::shared_ptr<const Picture> picture) {
    if (!ValidSlot(slot))
        return false;
    m_slots[slot].picture = std::move(picture);
    return true;
}

bool CursorSet::SetHotSpot(int slot, int x, int y) {
    if (!ValidSlot(slot))
        return false;
    m_slots[slot].hotX = x;
    m_slots[slot].hotY = y;
    return true;
}

bool CursorSet::Select(int which, int slot) {
    if ((which != 0 && which != 1) || !ValidSlot(slot))
        return false;
    m_selected[which] = slot;
    return true;
}

const Picture* CursorSet::Current(bool overZone, int* hotX, int* hotY) const {
    const Slot& slot = m_slots[m_selected[overZone ? 1 : 0]];
    *hotX = slot.hotX;
    *hotY = slot.hotY;
    // The pointer is borrowed: it may dangle once this slot is loaded again or cleared.
    return slot.picture.get();
}

void CursorSet::ClearPictures() {
    for (Slot& slot : m_slots)
        slot.picture.reset();
}
