// How the placement code reads a group's profiles and the blocks they name.
// Internal: shared by the profile, occupancy and placement sources.
#ifndef PFD_PROFILE_ACCESS_H
#define PFD_PROFILE_ACCESS_H

#include "PfdBlock.h"
#include "PfdDrawing.h"
#include "PfdGroup.h"
#include "internal/PfdAxis.h"

namespace pfd {

// One bound of a block: x or y, low or high, inner or outer box.
inline int BlockBound(const CPfdBlock& b, Axis axis, End end, Box box) {
    const bool inner = box == Box::Inner;
    if (axis == Axis::X) return end == End::Low ? (inner ? b.inLoX : b.outLoX) : (inner ? b.inHiX : b.outHiX);
    return end == End::Low ? (inner ? b.inLoY : b.outLoY) : (inner ? b.inHiY : b.outHiY);
}

// The profile ordered by the x or y, low or high outer bound.
inline int* Profile(const CPfdGroup& g, Axis axis, End end) {
    if (axis == Axis::X) return end == End::Low ? g.lowXProfile : g.highXProfile;
    return end == End::Low ? g.lowYProfile : g.highYProfile;
}

// The drawing's block table as the group's queries see it.  At() checks the
// index, so a profile entry never leads outside the table.
struct BlockTable {
    CPfdBlock* list;
    int num;
    const CPfdBlock* At(int blk) const { return blk >= 0 && blk < num ? &list[blk] : nullptr; }
};

// A view of the group's drawing's block table (empty for a group without
// drawing).  A pure read: nothing library-wide changes.
inline BlockTable BindBlockList(const CPfdGroup& g) {
    BlockTable t{nullptr, 0};
    if (g.drawing != nullptr) {
        t.list = g.drawing->GetBlockList();
        t.num = g.drawing->NumBlocks();
    }
    return t;
}

// Points the library-wide currentBlockList at the group's drawing's block
// table (left alone for a group without drawing).  The library itself reads block
// bounds through views, never through that pointer; it is set for the static
// comparators a host may sort a profile with, by the members that the
// interface says set it: the profile insertions, which sort, the clearance
// tests of the placement search, and the outer occupancy query with its
// scans.
void PublishBlockList(const CPfdGroup& g);

// Takes blk out of the profiles as RemoveFromProfiles does, but keeps the
// arrays at their size: entering a block again then needs no allocation, so
// a block taken out for a move can always be put back.
void TakeOutOfProfilesKeepingRoom(CPfdGroup& g, int blk);

}  // namespace pfd

#endif
