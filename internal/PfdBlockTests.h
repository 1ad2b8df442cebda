// Geometric tests of a block record shared by the block members and the
// placement search.  Internal.
#ifndef PFD_BLOCK_TESTS_H
#define PFD_BLOCK_TESTS_H

#include "PfdBlock.h"

namespace pfd {

// Whether a new block centred at (x, y), reaching halfW and halfH from its
// centre, overlaps block b's outer box.  Only the facing edges are compared,
// strictly: touching boxes are clear.
inline bool InfringesOuterBox(const CPfdBlock& b, int x, int y, long long halfW, long long halfH) {
    bool xTest = x <= b.centerX ? x + halfW > b.outLoX : x - halfW < b.outHiX;
    bool yTest = y <= b.centerY ? y + halfH > b.outLoY : y - halfH < b.outHiY;
    return xTest && yTest;
}

}  // namespace pfd

#endif
