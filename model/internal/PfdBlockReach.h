// How far any block's outer box and centre reach beyond one of its outer
// bounds, over every block whose bounds the library has ever set.  It only
// grows, so at all times it bounds the blocks of every drawing; the placement
// walks use it to stop at the first block of a sorted profile that lies too far
// away to touch the new block.  A block of extreme size makes it large for the
// rest of the process, which costs those walks their early stop and nothing
// else.  Internal.
#ifndef PFD_BLOCK_REACH_H
#define PFD_BLOCK_REACH_H

class CPfdBlock;

namespace pfd {

struct BlockReach {
    // On axis a (0 for x, 1 for y): lowSide[a] bounds outHi - min(outLo,
    // centre), highSide[a] bounds max(outHi, centre) - outLo.
    long long lowSide[2];
    long long highSide[2];
};

extern BlockReach widestBlockReach;

// The number of times the library has written a block's bounds, and the block
// written last.  A profile seen sorted stays sorted while no bounds of a block
// it holds change, which lets an insertion skip checking its order.
extern unsigned long long blockBoundsWrites;
extern const CPfdBlock* lastBoundsWritten;

// Raises widestBlockReach to cover the block's current bounds and counts the
// write; called wherever the library writes a block's bounds.
void WidenBlockReach(const CPfdBlock& b);

}  // namespace pfd

#endif
