// The clear router's search: A* over the grid of the lines that matter in a
// window round the two ends, grown until no cheaper route can leave it.
// Internal; CPfdClearRouter (model/PfdClearRouter.h) documents the cost.
#ifndef PFD_CLEAR_SEARCH_H
#define PFD_CLEAR_SEARCH_H

#include <cstddef>
#include <cstdint>
#include <vector>

#include "clearroute/PfdClearQueue.h"
#include "clearroute/PfdClearScene.h"
#include "clearroute/PfdClearSparseGraph.h"

// The weights of the route cost, all integers.
namespace ClearCost {
const long long kLength = 1;             // a unit of length
const long long kBend = 500;             // a bend
const long long kCrossing = 16;          // a stored segment crossed
const long long kNear = 1;               // a unit run beside a stored segment, nearer than the spacing
const long long kOverlap = 1LL << 16;    // a unit run on a stored segment
const long long kClearance = 1LL << 24;  // a unit run within the shell of a box
// Costs saturate here, so that no sum overflows.
const long long kCap = 1LL << 62;
}  // namespace ClearCost

// Directions of travel: 0 +x, 1 -x, 2 +y, 3 -y; d ^ 1 is the opposite and
// d / 2 the axis (0 x, 1 y).
enum { kDirNone = 4 };

// One end of a route: a point, and for a port the direction that leaves its
// face and the index of its block's box in the scene (-1 and -1 for a free
// point).
struct CPfdClearEnd {
    long long x, y;
    int dir;
    int box;
};

class CPfdClearSearch {
public:
    // Graphs of up to denseStates search states keep them in a table indexed
    // by state; larger ones in a hash table.  The two give the same routes.
    explicit CPfdClearSearch(uint64_t denseStates = uint64_t(1) << 22) : denseStates(denseStates) {}

    // 1: route found (path, cost); 0: none; -1: more than maxNodes states
    // expanded (maxNodes 0 or less: no bound).  The ends must differ and lie
    // in the scene's frame; Run checks nothing else of them.
    int Run(const CPfdClearScene& scene, const CPfdClearEnd& src, const CPfdClearEnd& sink,
            long long maxNodes);

    // The fewest bends a route needs from a point whose target lies in the
    // direction classes (sx, sy) (each -1, 0, 1: the sign of target - point)
    // while heading h (0..3, or kDirNone for the start, which may leave in
    // any direction of startMask), to arrive heading in one of arriveMask.
    static int MinBends(int sx, int sy, int h, int startMask, int arriveMask);

    std::vector<long long> pathX, pathY;
    long long cost = -1;
    long long expanded = 0;

private:
    int RunWindows(const CPfdClearScene& scene, const CPfdClearEnd& src, const CPfdClearEnd& sink,
                   long long maxNodes);
    // Gives back buffers a huge search grew.
    void Trim();

    struct Window {
        long long loX, loY, hiX, hiY;
    };
    struct Rec {
        long long g;
        int parent;
        uint32_t node;  // j * (number of x lines) + i, or the sparse graph's number
        uint32_t i, j;
        uint8_t dir;
        bool closed;
    };

    int SearchWindow(const Window& w, long long maxNodes);
    // A* over the window's graph from startNode, with the heuristic raised
    // by 1/inflation (0: exact).
    int Search(uint32_t startNode, long long inflation, long long maxNodes);
    // The window's grid lines; the stretch that makes each line a line goes
    // to spans[axis], and the boxes that may meet the window to windowBoxes.
    void CollectLines(const Window& w);
    // Line v of axis a (0: x), made a line by the stretch lo..hi of the other
    // axis; `extend`: the line runs on from there to the next box.  Lines
    // outside the window are left out.
    void AddLine(int a, long long v, long long lo, long long hi, bool extend);
    // The lines of a box (its faces and the shell round it) and of a stored
    // segment (its line, the lines a spacing away, its ends).
    void AddBoxLines(const CPfdClearBox& b);
    void AddSegLines(const CPfdClearSeg& s);
    // Sorts the lines, drops repeats, and numbers the spans' lines.
    void NumberLines();
    // The node one step from `cur` in direction d (its lines in ni, nj), or
    // CPfdClearSparseGraph::kNone at the edge of the graph.
    uint32_t NextNode(const Rec& cur, int d, uint32_t& ni, uint32_t& nj) const;
    // The cost of the edge p0..p1 (p0 < p1) along axis d / 2 on line `across`
    // (without bend and crossing), or -1 when the edge may not be used;
    // fromStart for the first edge of a route.
    long long EdgeCost(long long across, long long p0, long long p1, int d, bool fromStart) const;
    // The stored segments across axis `axis` that a route passing straight
    // through node (i, j) along that axis crosses.
    long long CrossingsAt(uint32_t i, uint32_t j, int axis) const;
    // The edge in direction d touches the block of one of its ends where it
    // may not: anywhere but the source port on leaving it and the sink port
    // on entering it.
    bool OwnBoxBlocks(int box, int d, long long across, long long p0, long long p1, bool fromStart) const;
    bool OnOutwardRay(const CPfdClearEnd& e, int axis, long long across, long long p0, long long p1) const;
    long long Heuristic(uint32_t i, uint32_t j, int dir) const;
    int FindOrAdd(uint32_t node, uint32_t i, uint32_t j, int dir);
    int NewRec(uint32_t node, uint32_t i, uint32_t j, int dir);
    size_t SlotOf(uint64_t key) const;
    void ClearStates();
    void TracePath(int goal);

    uint64_t denseStates;
    const CPfdClearScene* scene = nullptr;
    CPfdClearEnd ends[2];
    std::vector<long long> lines[2];                 // x lines, y lines of the window
    long long winLo[2] = {0, 0}, winHi[2] = {0, 0};  // the window, by axis
    uint32_t si = 0, sj = 0, ti = 0, tj = 0;
    int startMask = 15, arriveMask = 15;
    // Large windows are searched over their sparse graph.
    bool sparse = false;
    CPfdClearSparseGraph graph;
    std::vector<CPfdClearLineSpan> spans[2];
    std::vector<long long> spanCoords[2];  // the line of each span, until the lines are numbered
    std::vector<const CPfdClearBox*> windowBoxes;
    std::vector<Rec> recs;
    CPfdClearQueue heap;
    // Open addressing from state key to state record; a slot is in use when
    // it carries the current stamp.
    struct Slot {
        uint64_t key;
        int rec;
        uint32_t stamp;
    };
    std::vector<Slot> slots;
    uint32_t slotStamp = 0;
    // The same for small graphs, indexed by state key.
    struct DenseSlot {
        uint32_t stamp;
        int rec;
    };
    bool dense = false;
    std::vector<DenseSlot> denseSlots;
    uint32_t denseStamp = 0;
    int slotShift = 64;
    std::vector<int> boxStamp, segStamp;
    int stamp = 0;
};

#endif
