// CPfdGroup: a rectangular region of a drawing holding blocks, with the block
// profiles, occupancy queries, placement search and routed-line search that
// work inside it.  The host reads the group table field by field, so the
// fields below keep their order and stay public.
#ifndef PFD_GROUP_H
#define PFD_GROUP_H

#include "PfdExport.h"

class CPfdDrawing;
class CPfdBlock;

class PFD_API CPfdGroup {
public:
    int groupId;
    int loX;
    int hiX;
    int loY;
    int hiY;
    int shellThickness;
    int xMaxWidth;
    int yMaxWidth;
    int xMaxOuterWidth;
    int yMaxOuterWidth;
    int strProximityDist;
    int blkProximityDist;
    int numBlocks;
    int maxBlocks;
    int* lowXProfile;
    int* highXProfile;
    int* lowYProfile;
    int* highYProfile;
    CPfdDrawing* drawing;
    int placeX;
    int placeY;
    int maxPlaceX;
    int minPlaceX;
    int maxPlaceY;
    int minPlaceY;
    int bestOffsetX;
    int bestOffsetY;

    // Library-wide values.  The divisor of the placement sweeps' steps
    // (initially 2), and the block table the static profile comparators and
    // the profile searches read bounds from.
    static int searchStepDivisor;
    static CPfdBlock* currentBlockList;

    // ---- Construction ----------------------------------------------------
    // Empty group: extents 0, shell 5, widths 10, proximities 5, no profiles.
    CPfdGroup();
    // Extents (0, hiX, 0, hiY) stored as given, even a high corner below 0;
    // widths twice the shell, proximities half of it.
    CPfdGroup(int hiX, int hiY, int shellThickness);
    // Extents from two opposite corners in any order.
    CPfdGroup(int x1, int y1, int x2, int y2, int shellThickness);
    // Copies are independent: the copy gets its own profile arrays.
    CPfdGroup(const CPfdGroup& other);
    CPfdGroup& operator=(const CPfdGroup& other);
    // Moving hands the profile arrays over and leaves the source without any.
    CPfdGroup(CPfdGroup&& other) noexcept;
    CPfdGroup& operator=(CPfdGroup&& other) noexcept;
    // Releases the four profile arrays.
    ~CPfdGroup();

    // Re-initialise the group: extents, shell, widths and proximities as the
    // constructors set them, no blocks (the profile arrays are released),
    // `drawing` kept.  The three-argument form stores (0, hiX, 0, hiY) as
    // given and sets the widths to 10; the corner form normalises.
    void InitializeGroup(int hiX, int hiY, int shellThickness);
    void InitializeGroup(int x1, int y1, int x2, int y2, int shellThickness);

    // Raise the largest block width and height seen (never lowered); the outer
    // widths follow as width plus twice the shell.
    void SetMaximumWidths(int width, int height);
    void SetXmaximumWidth(int width);
    void SetYmaximumWidth(int height);

    // Strict range tests against the group's bounds (the boundary is outside).
    int IsXinRange(int x);
    int IsYinRange(int y);
    int IsPointInRange(int x, int y);
    int IsLineInRange(int x1, int y1, int x2, int y2);
    // A zero-length segment is neither vertical nor horizontal.
    int IsLineVertical(int x1, int y1, int x2, int y2);
    int IsLineHorizontal(int x1, int y1, int x2, int y2);
    int IsLineOrthogonal(int x1, int y1, int x2, int y2);

    // ---- Block profiles (placement/) -------------------------------------
    // Enters block blk into the four profiles, each kept sorted by its key
    // (equal keys keep their order of entry).  Ignored when blk names no block
    // of this group's drawing, belongs to another group, is already entered,
    // or memory runs out.
    void AddToProfiles(int blk);
    // Takes block blk out of the four profiles; ignored when it is not in
    // all of them.
    void RemoveFromProfiles(int blk);
    // Replaces index oldBlk by newBlk in each profile, order untouched;
    // ignored when newBlk names no block of the drawing.
    void RenumberBlockInProfiles(int oldBlk, int newBlk);
    // Makes room for one more entry and counts it: 1, or 0 when memory ran
    // out (nothing changed).
    int ProfilesReallocMore();
    // Counts one entry less and shrinks the arrays when 16 stand spare.
    // Ignored on an empty group.
    void ProfilesReallocLess();
    // Store blk in the last entry of one profile and restore that profile's
    // order with one stable insertion pass.  Ignored on an empty group or for
    // an index that names no block.
    void AddNewLowXProfileElem(int blk);
    void AddNewHighXProfileElem(int blk);
    void AddNewLowYProfileElem(int blk);
    void AddNewHighYProfileElem(int blk);
    // Close the gap of blk (its last entry) in one profile, count unchanged;
    // nothing when blk is absent.
    void RemoveLowXProfileElem(int blk);
    void RemoveHighXProfileElem(int blk);
    void RemoveLowYProfileElem(int blk);
    void RemoveHighYProfileElem(int blk);
    // Sort comparators: -1, 0 or 1 as the outer bound of block *a is below,
    // equal to or above that of block *b, both read from currentBlockList; 0
    // when a pointer or the list is null.
    static int LowXCompare(const void* a, const void* b);
    static int HighXCompare(const void* a, const void* b);
    static int LowYCompare(const void* a, const void* b);
    static int HighYCompare(const void* a, const void* b);

    // ---- Occupancy and neighbour queries (placement/) --------------------
    // The bound of the block at profile position pos: x profiles when isX,
    // low profile when isLow, inner bound when isInner, else outer.  0 when pos
    // is out of range.
    int GetBlockBoundaryValue(int pos, int isX, int isLow, int isInner);
    // Smallest profile position whose bound exceeds value, or -1 (bisection).
    int IndNextHighestBlkId(int value, int isX, int isLow, int isInner);
    // Largest profile position whose bound is below value, or -1 (bisection).
    int IndNextLowestBlkId(int value, int isX, int isLow, int isInner);
    // The sixteen searches by name: Highest/Lowest on the LowX, HighX, LowY or
    // HighY profile, comparing inner or outer bounds.
    int IndNextHighestLowXBlkIdInner(int value);
    int IndNextLowestLowXBlkIdInner(int value);
    int IndNextHighestHighXBlkIdInner(int value);
    int IndNextLowestHighXBlkIdInner(int value);
    int IndNextHighestLowYBlkIdInner(int value);
    int IndNextLowestLowYBlkIdInner(int value);
    int IndNextHighestHighYBlkIdInner(int value);
    int IndNextLowestHighYBlkIdInner(int value);
    int IndNextHighestLowXBlkIdOuter(int value);
    int IndNextLowestLowXBlkIdOuter(int value);
    int IndNextHighestHighXBlkIdOuter(int value);
    int IndNextLowestHighXBlkIdOuter(int value);
    int IndNextHighestLowYBlkIdOuter(int value);
    int IndNextLowestLowYBlkIdOuter(int value);
    int IndNextHighestHighYBlkIdOuter(int value);
    int IndNextLowestHighYBlkIdOuter(int value);
    // The same searches on outer bounds, restricted to positions lo..hi of the
    // named profile (recursive); -1 when nothing qualifies or the range is not
    // within 0..numBlocks - 1.
    int IndNextHighestLowXBlkID(int value, int lo, int hi);
    int IndNextLowestLowXBlkID(int value, int lo, int hi);
    int IndNextHighestHighXBlkID(int value, int lo, int hi);
    int IndNextLowestHighXBlkID(int value, int lo, int hi);
    int IndNextHighestLowYBlkID(int value, int lo, int hi);
    int IndNextLowestLowYBlkID(int value, int lo, int hi);
    int IndNextHighestHighYBlkID(int value, int lo, int hi);
    int IndNextLowestHighYBlkID(int value, int lo, int hi);
    // 1 when (x, y) lies in block blk's inner (outer) box, edges included; 0
    // otherwise or when blk names no block.
    int PointInBlkDomainInner(int blk, int x, int y);
    int PointInBlkDomainOuter(int blk, int x, int y);
    // A block of the group whose outer box holds (x, y), found by scanning the
    // direction with the fewest candidates; -1 when none.
    int GetIdOfOccupyingBlkOuter(int x, int y);
    // The directional scans behind it, from profile position start: down the
    // low profiles or up the high ones, stopping once the bound is further
    // from the point than the widest block's outer box (the larger of the
    // outer width and the maximum width plus twice the shell); the first block
    // holding the point, or -1 (also for a start outside the profile).
    int GetIdOccupyingBlkViaLoLoX(int x, int y, int start);
    int GetIdOccupyingBlkViaHiHiX(int x, int y, int start);
    int GetIdOccupyingBlkViaLoLoY(int x, int y, int start);
    int GetIdOccupyingBlkViaHiHiY(int x, int y, int start);
    // The blocks whose inner box holds (x, y), at most maxIds of them written
    // to ids in high-x profile order, their number in numIds (0 when ids is
    // null or maxIds <= 0).
    void GetIdsOfOccupyingBlocksInner(int x, int y, int maxIds, int* ids, int& numIds);
    // 1 when a block of this size and shell centred at (x, y) reaches below
    // the group's low bounds or onto or past its high bounds, else 0.
    int BlkCenterOutOfRange(int x, int y, int width, int height, int shellThickness);

    // ---- Placement search (placement/) -----------------------------------
    // Finds the centre nearest to (x, y) where a block of this size, grown by
    // the group's shell, overlaps no block's outer box (touching allowed).
    // 1 with the centre in placeX, placeY; 0 with both -1 when none was found.
    // A group without blocks (one outside any drawing included) takes the
    // target clamped into its bounds.  On n blocks a sweep gives up after
    // 4096 (n + 1) positions and a probe after 2 (n + 2) clearance tests, and
    // the search then fails as one that found nothing.  With searchStepDivisor
    // from 0 to 64 and profiles in order of the bounds (as every insertion
    // leaves them) no search gets that far; a divisor below 0 or above 64
    // steps one unit at a time over wide obstacles and may give up.
    int PlaceBlock(int x, int y, int width, int height);
    // Sweeps toward higher (Up) or lower (Down) x from (x, y), probing each
    // blocked column; 1 when they improved the best candidate.  Meaningful
    // only within a search started by PlaceBlock; 0 when the sweep gave up
    // as PlaceBlock's do.
    int UpX(int x, int y, int width, int height);
    int DownX(int x, int y, int width, int height);
    // Probes toward higher (Up) or lower (Down) y from (x, y); 1 when the
    // probe improved the best candidate; 0 when it gave up as PlaceBlock's do.
    int UpY(int x, int y, int width, int height);
    int DownY(int x, int y, int width, int height);
    // 1 when the new block at (x, y) overlaps no block among those reaching
    // past its low (HighXs, HighYs) or high (LowXs, LowYs) edge; otherwise 0,
    // with overlap = how far that edge must move to clear them.  overlap is
    // not written for a group without blocks.
    int HighXsClearForNewBlock(int x, int y, int width, int height, int& overlap);
    int LowXsClearForNewBlock(int x, int y, int width, int height, int& overlap);
    int HighYsClearForNewBlock(int x, int y, int width, int height, int& overlap);
    int LowYsClearForNewBlock(int x, int y, int width, int height, int& overlap);
    // 1 when (x, y) is at least as far from the target as the best candidate.
    int TooFarForSolution(int x, int y);
    // 1 when (x, y) is strictly nearer to the target than the best candidate,
    // which it then becomes; else 0.
    int SaveBestSolution(int x, int y);

    // ---- Route cost measures (routing/) -----------------------------------
    // How one orthogonal candidate segment relates to the group's blocks.  A
    // vertical candidate is (x, y1, y2), a horizontal one (y, x1, x2), the
    // ends in either order.  The per-axis members accept any coordinates and
    // always write units (0 for a group without blocks).  The dispatchers
    // return 1 when they measured the segment; 0, leaving units untouched, for
    // a point, a slanted segment or an end not strictly inside the group.

    // The candidate's length when the crossing units (below) of a probe
    // across its midpoint, from dist before to dist beyond its fixed
    // coordinate, are at least 1; else 0.
    int NumBlkProximityUnitsSeg(int x1, int y1, int x2, int y2, int dist, int& units);
    void NumBlkProximityUnitsVertSeg(int x, int y1, int y2, int dist, int& units);
    void NumBlkProximityUnitsHorizSeg(int y, int x1, int x2, int dist, int& units);
    // The candidate's length inside blocks' inner boxes (edges included), as
    // sampled at a running point: it starts at the candidate's low end and
    // moves to each block's far edge in turn, taking the blocks in the order
    // of their outer high bounds; a block holding the running point adds the stretch from
    // there to its far edge (or to the candidate's high end).
    int NumBlkCrossingUnitsSeg(int x1, int y1, int x2, int y2, int& units);
    void NumBlkCrossingUnitsVertSeg(int x, int y1, int y2, int& units);
    void NumBlkCrossingUnitsHorizSeg(int y, int x1, int x2, int& units);

    // ---- Routed-line search (routing/) ------------------------------------
    // The cheapest orthogonal route from (startX, startY) to (endX, endY) on
    // the group's route grid, weighing length and bends against streams and
    // blocks.  1: numPoints and xs[i], ys[i] receive the route, start first;
    // 0 with nothing written when there is no route (ends equal, too near the
    // group's border or off the grid, a shell below 4), when it has more than
    // maxPoints points, or when an array is null.
    int GetRoutedLine(int startX, int startY, int endX, int endY, int maxPoints, int& numPoints, int* xs,
                      int* ys);
    // The same search with a bound on its work: it expands at most maxNodes
    // grid nodes (0 or less: no bound, the route and result of the overload
    // above).  1 and the route, or 0, exactly as above; -1 with nothing
    // written when the bound was reached before the route was found, so a
    // host can tell "no route" (0) from "gave up" (-1).
    int GetRoutedLine(int startX, int startY, int endX, int endY, int maxPoints, int& numPoints, int* xs,
                      int* ys, int maxNodes);
};

#endif
