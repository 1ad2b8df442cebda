// How the placement code reads a group's profiles and the blocks they name.
// Internal: shared by the profile, occupancy and placement sources.
#ifndef PFD_PROFILE_ACCESS_H
#define PFD_PROFILE_ACCESS_H

#include "PfdBlock.h"
#include "PfdDrawing.h"
#include "PfdGroup.h"

namespace pfd {

// One bound of a block: x or y, low or high, inner or outer box.
inline int BlockBound(const CPfdBlock& b, bool isX, bool isLow, bool isInner) {
    if (isX) return isLow ? (isInner ? b.inLoX : b.outLoX) : (isInner ? b.inHiX : b.outHiX);
    return isLow ? (isInner ? b.inLoY : b.outLoY) : (isInner ? b.inHiY : b.outHiY);
}

// The profile ordered by the x or y, low or high outer bound.
inline int* Profile(const CPfdGroup& g, bool isX, bool isLow) {
    if (isX) return isLow ? g.lowXProfile : g.highXProfile;
    return isLow ? g.lowYProfile : g.highYProfile;
}

// The drawing's block table as the group's queries see it.  At() checks the
// index, so a profile entry never leads outside the table.
struct BlockTable {
    CPfdBlock* list;
    int num;
    const CPfdBlock* At(int blk) const { return blk >= 0 && blk < num ? &list[blk] : nullptr; }
};

// Points currentBlockList at the group's drawing's block table and returns a
// view of it (empty for a group without drawing).
inline BlockTable BindBlockList(const CPfdGroup& g) {
    BlockTable t{nullptr, 0};
    if (g.drawing != nullptr) {
        t.list = g.drawing->GetBlockList();
        t.num = g.drawing->NumBlocks();
    }
    CPfdGroup::currentBlockList = t.list;
    return t;
}

// True when the group's profile is known to be in ascending order: an
// insertion saw it sorted, and since then neither a block's bounds nor the
// profile's array changed (removals keep the order).  A profile whose blocks
// moved in place without leaving it first is not known sorted.
bool ProfileKnownSorted(const CPfdGroup& g, bool isX, bool isLow);

// Takes blk out of the profiles as RemoveFromProfiles does, but keeps the
// arrays at their size: entering a block again then needs no allocation, so
// a block taken out for a move can always be put back.
void TakeOutOfProfilesKeepingRoom(CPfdGroup& g, int blk);

}  // namespace pfd

#endif
