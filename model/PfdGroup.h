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
    // Extents (0, hiX, 0, hiY); widths twice the shell, proximities half of it.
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

    // Re-initialise a fresh slot; profile pointers are reset without release,
    // `drawing` is kept.  The three-argument form sets the widths to 10.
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

    // ---- Occupancy and neighbour queries (placement/) --------------------

    // ---- Placement search (placement/) -----------------------------------

    // ---- Route cost measures (routing/) -----------------------------------
    // How one orthogonal candidate segment relates to the group's blocks.  A
    // vertical candidate is (x, y1, y2), a horizontal one (y, x1, x2), the
    // ends in either order.  The per-axis members accept any coordinates and
    // always write units (0 for a group without blocks).  The dispatchers
    // return 1 when they measured the segment; 0, leaving units untouched, for
    // a point, a slanted segment or an end not strictly inside the group.

    // The candidate's length when a probe across its midpoint, reaching dist
    // either side, passes through some block's inner box, else 0.
    int NumBlkProximityUnitsSeg(int x1, int y1, int x2, int y2, int dist, int& units);
    void NumBlkProximityUnitsVertSeg(int x, int y1, int y2, int dist, int& units);
    void NumBlkProximityUnitsHorizSeg(int y, int x1, int x2, int dist, int& units);
    // The length of the candidate inside blocks' inner boxes (edges included),
    // sampled block by block in the order of their far edges along the
    // candidate: each block holding the running point adds the stretch up to
    // its far edge.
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
};

#endif
