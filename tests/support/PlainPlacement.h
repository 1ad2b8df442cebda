// The placement operations of a group written straight from their steps, on
// the records as they stand: every clearance test walks to the end of its
// profile, every insertion re-sorts the whole profile with a stable sort.
// The reference that the property tests and the fuzzer compare the library
// with after hosts wrote block records themselves.  Meant for coordinates
// within the documented range, where no sum saturates.
#ifndef PFD_PLAIN_PLACEMENT_H
#define PFD_PLAIN_PLACEMENT_H

#include <vector>

#include "PfdLayout.h"

namespace pfdtest {

// What the operations read of a group: its bounds, shell, widths and the
// four profiles (low x, high x, low y, high y), copied.
struct PlainGroup {
    int loX, hiX, loY, hiY, shell;
    int xMaxWidth, yMaxWidth, xMaxOuterWidth, yMaxOuterWidth;
    std::vector<int> profiles[4];
};
PlainGroup PlainGroupOf(const CPfdGroup& g);

// The block table as the operations read it.
struct PlainBlocks {
    const CPfdBlock* list;
    int num;
};

// PlaceBlock: found 1 with the centre, or 0 (the library's limits on sweeps
// and probes included).
struct PlainPlacement {
    int found, x, y;
    bool operator==(const PlainPlacement& o) const { return found == o.found && x == o.x && y == o.y; }
};
PlainPlacement PlainPlaceBlock(PlainBlocks blocks, const PlainGroup& g, int x, int y, int width, int height,
                               int divisor);

// The profile of kind k (0 low x, 1 high x, 2 low y, 3 high y) after blk is
// appended and the whole profile stably sorted by the current keys.
std::vector<int> PlainInsert(PlainBlocks blocks, std::vector<int> profile, int blk, int k);
// The profile with the last entry equal to blk taken out.
std::vector<int> PlainRemove(std::vector<int> profile, int blk);

// GetIdOfOccupyingBlkOuter of the group.
int PlainOccupier(PlainBlocks blocks, const PlainGroup& g, int x, int y);

}  // namespace pfdtest

#endif
