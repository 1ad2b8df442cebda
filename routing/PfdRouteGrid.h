// The route grid of one routed-line search.  A node is the crossing of a
// vertical line (an x value) and a horizontal line (a y value).  Along each
// axis, coarse lines run at a fixed pitch across the group, and windows of
// denser lines surround the start and end coordinates; the windows hold the
// end coordinates themselves and the coordinates a key distance either side of
// them.  Lines are numbered 0, 1, 2, ... from the lowest coarse line up.
// Internal.
#ifndef PFD_ROUTE_GRID_H
#define PFD_ROUTE_GRID_H

class CPfdRouteGrid;
class CPfdRouteSearch;

// The lines of one axis.
class CPfdGridAxis {
public:
    CPfdGridAxis();
    ~CPfdGridAxis();
    CPfdGridAxis(const CPfdGridAxis&) = delete;
    CPfdGridAxis& operator=(const CPfdGridAxis&) = delete;

    // Takes the grid's state and steps and this axis's end coordinates and
    // group extent, and places the lowest and highest coarse line.
    void Setup(CPfdRouteGrid* owner, int startCoord, int endCoord, int loBound, int hiBound);
    // Generates the window lines.  1 when built; 0 when the grid is not ready,
    // the axis was built before, or memory ran out.
    int Build();

    // The next line above (below) coord: inside a window coord must be one of
    // its lines and the result is its neighbour there; elsewhere the result is
    // coord plus (minus) the coarse step, which may lie beyond the axis (the
    // index lookup refuses it).  0 when coord lies inside a window without
    // being a line, when the axis is not built, or when the result would
    // leave int's range.
    int NextHigher(int coord, int& next) const;
    int NextLower(int coord, int& next) const;
    // The line number of coord; 0 (index untouched) for a coordinate outside
    // the lines or inside a window without being one of its lines.
    int GetIndex(int coord, int& index) const;

    CPfdRouteGrid* grid;
    int loLine;
    int hiLine;
    int hasOneWindow;
    int hasTwoWindows;
    int numLines1;
    int numLines2;
    int extraLines1;
    int extraLines2;
    int* lines1;
    int* lines2;
    int isEnabled;
    int startCoord;
    int endCoord;
    int loBound;
    int hiBound;
    int keyDist;
    int fineStep;
    int coarseStep;

private:
    enum Region { kNone, kBelow, kWindow1, kBetween, kWindow2, kAbove };

    // The region of coord.  The upward flavour takes each region's low end
    // and not its high end; the downward flavour the other way round.
    Region FindRegion(int coord, bool upward) const;
    // NextHigher (dir +1) and NextLower (dir -1).
    int NextLine(int coord, int dir, int& next) const;
    // Generates one window's lines over [wlo, whi] from the sorted keys;
    // returns the array (null when memory ran out) and its count.
    int* GenerateLines(const int* keys, int numKeys, int wlo, int whi, int& numLines) const;
    // The window around the span [a, b]: the coarse lines 4 key distances
    // beyond it, kept inside the axis's coarse lines.
    void WindowAround(int a, int b, int& wlo, int& whi) const;
};

class CPfdRouteGrid {
public:
    // A new grid: every flag and coordinate 0, the three steps 1.
    explicit CPfdRouteGrid(CPfdRouteSearch* search = nullptr);

    // Each of these takes effect only the first time it is called.
    void SetEnds(int startX, int startY, int endX, int endY);
    void SetBounds(int loX, int hiX, int loY, int hiY);
    // Fine step = spacing / 4, coarse step = key distance = twice the fine step.
    void SetSpacing(int spacing);
    // Takes the ends, bounds and spacing from the search (when there is one),
    // validates them and sets isReady when they are valid.
    void Setup();
    // Sets isValid: 1 when ends, bounds and spacing are all set, the fine step
    // is at least 1, the ends differ, the group is wider and higher than four
    // key distances, and both ends lie more than two key distances inside it.
    void Validate();
    // Builds both axes when ready.  1 when built, 0 otherwise (not ready, or
    // memory ran out).
    int BuildAxes();

    // The axis lookups (CPfdGridAxis) on the x and y axis.
    int NextHigherX(int x, int& next) const { return xAxis.NextHigher(x, next); }
    int NextLowerX(int x, int& next) const { return xAxis.NextLower(x, next); }
    int NextHigherY(int y, int& next) const { return yAxis.NextHigher(y, next); }
    int NextLowerY(int y, int& next) const { return yAxis.NextLower(y, next); }
    int GetXIndex(int x, int& index) const { return xAxis.GetIndex(x, index); }
    int GetYIndex(int y, int& index) const { return yAxis.GetIndex(y, index); }

    int isReady;
    int hasEnds;
    int hasBounds;
    int hasSpacing;
    int isValid;
    int startX;
    int startY;
    int endX;
    int endY;
    int loX;
    int hiX;
    int loY;
    int hiY;
    int keyDist;
    int fineStep;
    int coarseStep;
    CPfdGridAxis xAxis;
    CPfdGridAxis yAxis;
    CPfdRouteSearch* search;
};

#endif
