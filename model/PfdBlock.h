// CPfdBlock: one unit of the flowsheet, a rectangle placed in a group.  Its
// inner box is its body; its outer box, the inner box grown by a shell on every
// side, is its keep-out area.  The host reads the block table field by field,
// so the fields below keep their order and stay public.
#ifndef PFD_BLOCK_H
#define PFD_BLOCK_H

#include "PfdExport.h"

class PFD_API CPfdBlock {
public:
    int blkId;
    PfdAuxId auxBlkId;
    int blkType;
    int parentGroupId;
    int blkSpare;
    int centerX;
    int centerY;
    int width;
    int height;
    int inLoX;
    int inLoY;
    int inHiX;
    int inHiY;
    int outLoX;
    int outLoY;
    int outHiX;
    int outHiY;
    int numBlkPorts;
    int* blkPortIds;

    // An empty slot: own index -1, type -102, no ports.
    CPfdBlock();
    // Copies are independent: the copy gets its own port-id list, so letting a
    // copy go out of scope never frees the table's list.
    CPfdBlock(const CPfdBlock& other);
    CPfdBlock& operator=(const CPfdBlock& other);
    // Moving hands the port-id list over and leaves the source without one.
    CPfdBlock(CPfdBlock&& other) noexcept;
    CPfdBlock& operator=(CPfdBlock&& other) noexcept;
    // Releases the port-id list.
    ~CPfdBlock();

    // Resets the record to the empty-slot values, releasing its port-id list.
    void InitializeBlock();
    // Sets centre, size, inner box (centre -/+ half size, halves truncated)
    // and outer box (inner box grown by shellThickness).
    void InitializeBlockBounds(int x, int y, int width, int height, int shellThickness);
    // The number of entries in the port-id list.
    int NumBlkPorts();
    // Entry j of the port-id list, or -1 when j is out of range.
    int BlkPortID(int j);
};

#endif
