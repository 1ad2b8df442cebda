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

#include "internal/PfdAxis.h"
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

    // Copies the drawing's vertical (fixed on x) or horizontal (fixed on y)
    // table; false when memory ran out.  A null drawing gives no segments.
    bool Load(CPfdDrawing* d, Axis fixedOn);
    int Num() const { return fixed.Size(); }
    // The first position whose fixed coordinate lies above v (Num() when
    // none does): the bisection of the stream measures.
    int FirstPosAbove(long long v) const;
};

// A block that a walk of the block crossing measure finds holding its running
// point: the block's inner bounds across the walk, and the units it adds to a
// stretch whose fixed coordinate lies within them.
struct RouteBlockHit {
    int loFixed, hiFixed;
    long long units;
};

// The blocks of a group in the order of its HighX (along x) or HighY profile,
// with the inner bounds the block crossing walk reads.
struct RouteBlocks {
    struct Entry {
        int loAlong, hiAlong;  // inner bounds along the profile's axis
        int loFixed, hiFixed;  // inner bounds on the other axis
        int valid;             // 0: the profile names no block; a walk stops here
    };
    RouteArray<Entry> entries;

    bool Load(CPfdGroup& g, Axis along);
    // Walks from profile position pos over a stretch along the profile's
    // axis from lo to hi (lo <= hi) as the group's crossing measure walks,
    // and appends to `hits` the blocks that hold the running point and add
    // units.  The running point moves from block to block whatever the
    // stretch's fixed coordinate, so the crossing units of the stretch at any
    // fixed coordinate are the units of the hits whose bounds hold it.
    // false when memory ran out.
    bool Walk(int pos, int lo, int hi, RouteArray<RouteBlockHit>& hits) const;
};

// One grid line and what the measures read of it.
struct RouteLine {
    int coord;
    // As the fixed line of a step along the other axis:
    int runBegin;    // the segments lying on the line itself: positions
    int runEnd;      //   runBegin .. runEnd - 1
    int probeBegin;  // the hits of a block proximity probe across the line,
    int probeEnd;    //   from coord - dist to coord + dist
    // As the low end of a step to the next line up:
    int stepCross;  // stream segments of this axis crossed
    int stepBegin;  // the block hits of the step
    int stepEnd;
    unsigned char ready;
    unsigned char stepReady;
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
               const RouteBlocks* blocks, Axis lineAxis, int strDist, int blkDist);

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
    Status Neighbour(int index, int dir) {
        const unsigned char known = links[index - base] >> (dir > 0 ? 0 : 2);
        if (known & kLinked) return kOk;
        if (known & kUnlinked) return kNoLine;
        return FindNeighbour(index, dir);
    }
    // Makes the step from line index to index + 1 (both entered) known.
    Status PrepareStep(int index) { return lines[index - base].stepReady ? kOk : MeasureStep(index); }
    // Which block hits of a line: those of the step from it to the next line
    // up, or those of the proximity probe across it.
    enum class Hits { Step, Probe };
    // The block crossing units of the step from line index (prepared), or
    // of the probe across it, at fixed coordinate `fixed`.
    long long BlockUnits(const RouteLine& line, Hits which, int fixed) const {
        long long units = 0;
        const bool probe = which == Hits::Probe;
        const int end = probe ? line.probeEnd : line.stepEnd;
        for (int h = probe ? line.probeBegin : line.stepBegin; h < end; ++h)
            if (hits[h].loFixed <= fixed && fixed <= hits[h].hiFixed) units += hits[h].units;
        return units;
    }

    // Bytes held, for the search's memory figure.
    long long Bytes() const;

private:
    bool Cover(int index);
    bool Measure(RouteLine& line);
    Status FindNeighbour(int index, int dir);
    Status MeasureStep(int index);

    const CPfdGridAxis* axis;
    CPfdGroup* group;
    const RouteSegments* segs;
    const RouteBlocks* blocks;
    bool isX;
    int strDist;
    int blkDist;
    // What is known of each line's neighbours, in two bits a direction (up in
    // the low two): kLinked, kUnlinked or neither.  Kept apart from the lines
    // so that the check of every move reads one byte.
    static const unsigned char kLinked = 1, kUnlinked = 2;
    unsigned char* links;
    RouteArray<RouteBlockHit> hits;  // the hit lists of the lines, one after another
    RouteLine* lines;
    int base;  // line number of lines[0]
    int cap;
};

}  // namespace pfd

#endif
