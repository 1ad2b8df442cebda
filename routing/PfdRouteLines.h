// What the indexed routed-line search knows about the lines of one grid axis.
//
// Every cost a grid step adds depends only on the step's two nodes and on the
// drawing, which cannot change during a search.  So the bisections that the
// cost measures run for every step are run once per grid line instead, the
// first time the search touches the line, and the step costs are then read
// from these per-line positions with the same walks the measures make.  The
// stream segments and blocks that the walks read are copied once per search
// into compact arrays in profile order.  Internal.
#ifndef PFD_ROUTE_LINES_H
#define PFD_ROUTE_LINES_H

#include "routing/PfdRouteArray.h"

class CPfdDrawing;
class CPfdGroup;
class CPfdGridAxis;

namespace pfd {

// The stream segments whose fixed coordinate lies on one axis (the vertical
// segments for the x axis, the horizontal ones for y), in the order of their
// profile.
struct RouteSegments {
    RouteArray<int> fixed;  // fixedCoord of the segment at each profile position
    RouteArray<int> lo;     // its loCoord
    RouteArray<int> hi;     // its hiCoord

    // Copies the drawing's vertical (onX) or horizontal table; false when
    // memory ran out.  A null drawing gives no segments.
    bool Load(CPfdDrawing* d, bool onX);
    int Num() const { return fixed.Size(); }
    // The first position whose fixed coordinate lies above v (Num() when
    // none does): the bisection of the stream measures.
    int FirstPosAbove(long long v) const;
};

// The blocks of a group in the order of its HighX (alongX) or HighY profile,
// with the inner bounds the block crossing walk reads.
struct RouteBlocks {
    struct Entry {
        int loAlong, hiAlong;  // inner bounds along the profile's axis
        int loFixed, hiFixed;  // inner bounds on the other axis
        int valid;             // 0: the profile names no block; a walk stops here
    };
    RouteArray<Entry> entries;

    bool Load(CPfdGroup& g, bool alongX);
    // The block crossing units of a stretch along the profile's axis at
    // `fixed`, from lo to hi (lo <= hi), walked from profile position pos as
    // the group's crossing measure walks: containment is sampled at the
    // running point only.
    long long CrossingUnits(int pos, int fixed, int lo, int hi) const;
};

// One grid line and the measure positions that depend on it alone.
struct RouteLine {
    int coord;
    int crossPos;      // first segment position of this axis above coord
    int runBegin;      // the segments lying on the line itself: positions
    int runEnd;        //   runBegin .. runEnd - 1
    int blkPos;        // first HighX/HighY position whose inner high bound lies above coord
    int probePos;      // the same for the low end of a proximity probe around coord
    signed char up;    // 0 unknown, 1 the next line up is index + 1, -1 there is none
    signed char down;  // the same downward
    unsigned char ready;
    unsigned char near;  // a segment of this axis lies near enough to charge proximity
};

// The lines of one axis, numbered as the grid numbers them, filled in lazily
// over a window of line numbers that grows by doubling.
class RouteLines {
public:
    RouteLines();
    ~RouteLines();
    RouteLines(const RouteLines&) = delete;
    RouteLines& operator=(const RouteLines&) = delete;

    // Binds the axis and what its lines are measured against.  The segments
    // and blocks must outlive the lines.
    void Setup(const CPfdGridAxis* axis, CPfdGroup* group, const RouteSegments* segs,
               const RouteBlocks* blocks, bool isX, int strDist, int blkDist);

    enum Status { kOk, kNoLine, kOutOfMemory, kInconsistent };
    // Makes line `index`, with coordinate coord, known.  kInconsistent when
    // it is known with another coordinate.
    Status Enter(int index, int coord);
    // The line, which must have been entered.
    const RouteLine& At(int index) const { return lines[index - base]; }
    // The neighbour of line index one step up (dir +1) or down (-1) as the
    // grid's next-line and numbering lookups give it: kOk with it entered,
    // kNoLine when the grid has no move there, kInconsistent when the
    // lookups do not lead to line index + dir.
    Status Neighbour(int index, int dir);

    // Bytes held, for the search's memory figure.
    long long Bytes() const;

private:
    bool Cover(int index);
    void Measure(RouteLine& line) const;

    const CPfdGridAxis* axis;
    CPfdGroup* group;
    const RouteSegments* segs;
    const RouteBlocks* blocks;
    bool isX;
    int strDist;
    int blkDist;
    RouteLine* lines;
    int base;  // line number of lines[0]
    int cap;
};

}  // namespace pfd

#endif
