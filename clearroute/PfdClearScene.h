// What the clear router knows of a drawing between calls: the boxes routes
// stay out of (blocks, then keep-out boxes), the stored stream segments, and a
// bucket grid over the routing group that finds the boxes and segments near a
// point without scanning them all.  Internal.
#ifndef PFD_CLEAR_SCENE_H
#define PFD_CLEAR_SCENE_H

#include <cstddef>
#include <vector>

// A box routes may not enter: the open interior of [loX, hiX] x [loY, hiY].
struct CPfdClearBox {
    long long loX, loY, hiX, hiY;
    bool operator==(const CPfdClearBox& o) const {
        return loX == o.loX && loY == o.loY && hiX == o.hiX && hiY == o.hiY;
    }
};

// A stored segment: on line `fixed` (x of a vertical one, y of a horizontal
// one) from lo to hi along the other axis.
struct CPfdClearSeg {
    long long fixed, lo, hi;
    int vertical;
    bool operator==(const CPfdClearSeg& o) const {
        return fixed == o.fixed && lo == o.lo && hi == o.hi && vertical == o.vertical;
    }
};

class CPfdClearScene {
public:
    // The routing group's box, shell and spacing.  A change rebuilds the
    // whole index on the next Refresh.
    void SetFrame(long long loX, long long loY, long long hiX, long long hiY, long long shell,
                  long long spacing);
    // Brings the index up to date with these boxes and segments: nothing is
    // done when they are those of the last call, segments added among the
    // last call's (which keep their order) are indexed alone, anything else
    // re-indexes.  The arrays are the caller's.
    void Refresh(const std::vector<CPfdClearBox>& boxes, const std::vector<CPfdClearSeg>& segs);

    long long Shell() const { return shell; }
    long long Spacing() const { return spacing; }
    long long LoX() const { return frameLoX; }
    long long LoY() const { return frameLoY; }
    long long HiX() const { return frameHiX; }
    long long HiY() const { return frameHiY; }
    const std::vector<CPfdClearBox>& Boxes() const { return boxes; }
    const std::vector<CPfdClearSeg>& Segs() const { return segs; }

    // The bucket of a point given in doubled coordinates (so that the
    // midpoint of two grid lines is exact), clamped to the grid.
    int BucketOfDoubled(long long x2, long long y2) const;
    // Buckets overlapping [loX, hiX] x [loY, hiY], as a range of columns and rows.
    void BucketRange(long long loX, long long loY, long long hiX, long long hiY, int& c0, int& r0, int& c1,
                     int& r1) const;
    int NumColumns() const { return numCols; }
    // Boxes whose box grown by the shell, and segments whose band (their line
    // moved by the spacing both ways, over their extent), meet the bucket.
    const std::vector<int>& BoxesIn(int bucket) const { return boxBuckets[bucket]; }
    const std::vector<int>& SegsIn(int bucket) const { return segBuckets[bucket]; }

private:
    void RebuildBuckets();
    void AddBoxToBuckets(int box);
    void AddSegToBuckets(int seg);
    void AddRect(std::vector<std::vector<int>>& buckets, int item, long long loX, long long loY,
                 long long hiX, long long hiY);

    long long frameLoX = 0, frameLoY = 0, frameHiX = 0, frameHiY = 0, shell = 0, spacing = 1;
    bool frameValid = false;
    long long cellSize = 1;
    int numCols = 1, numRows = 1;
    std::vector<CPfdClearBox> boxes;
    std::vector<CPfdClearSeg> segs;      // in the order they were indexed
    std::vector<CPfdClearSeg> lastSegs;  // as the last call gave them
    std::vector<size_t> scratch;
    std::vector<std::vector<int>> boxBuckets, segBuckets;
};

#endif
