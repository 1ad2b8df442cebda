// The routing graph of a large window: the window's grid lines, each kept
// only where it can matter.  A line matters along the stretch that made it a
// line (a box's side and its shell band, a stored segment's extent, a port's
// point, ...) and on from there until it meets the interior of a box; beyond
// that box it is a line no route needs.  A node is where two such stretches
// cross, and an edge joins two nodes next to each other on one stretch.  On a
// drawing full of blocks this keeps a few nodes of every hundred in the full
// grid, and every point where a route's cost can change along a line (a shell
// band's edge, a stored segment's end or crossing) is still a node.  Internal.
#ifndef PFD_CLEAR_SPARSE_GRAPH_H
#define PFD_CLEAR_SPARSE_GRAPH_H

#include <cstddef>
#include <cstdint>
#include <vector>

#include "clearroute/PfdClearScene.h"

// Why a line is a line: along line `line` of one axis, the stretch lo..hi of
// the other axis; `extend`: the line runs on from there to the next box.
struct CPfdClearLineSpan {
    uint32_t line;
    long long lo, hi;
    bool extend;
};

class CPfdClearSparseGraph {
public:
    static const uint32_t kNone = 0xFFFFFFFFu;

    // Builds the graph over the sorted lines xs and ys of the window
    // [loX, hiX] x [loY, hiY]; spans[0] are the stretches of the x lines
    // (along y), spans[1] those of the y lines; boxes are those that may meet
    // the window.
    void Build(const std::vector<long long>& xs, const std::vector<long long>& ys,
               std::vector<CPfdClearLineSpan> spans[2], const std::vector<const CPfdClearBox*>& boxes);

    // Gives back the storage of a graph of more than maxBytes.
    void Trim(size_t maxBytes);

    size_t NumNodes() const { return nodes.size(); }
    uint32_t I(uint32_t node) const { return nodes[node].i; }
    uint32_t J(uint32_t node) const { return nodes[node].j; }
    // The node at lines (i, j), or kNone.
    uint32_t NodeAt(uint32_t i, uint32_t j) const;
    // The next node from `node` in direction d (0 +x, 1 -x, 2 +y, 3 -y) along
    // the same stretch, or kNone.
    uint32_t Neighbor(uint32_t node, int d) const { return nodes[node].next[d]; }

private:
    // The stretches of each line of one axis where it is kept: free of box
    // interiors and meeting one of the line's spans.  Stretch k of line l is
    // stretches[first[l] + k]; its number is the global index.
    struct Stretch {
        long long lo, hi;
    };
    struct Kept {
        std::vector<uint32_t> first;
        std::vector<Stretch> stretches;
    };
    static void KeepStretches(const std::vector<long long>& lines, const std::vector<long long>& across,
                              std::vector<CPfdClearLineSpan>& spans,
                              const std::vector<const CPfdClearBox*>& boxes, int axis, Kept& kept);
    // The start and end of each x-line stretch as events over the rows.
    void EnterColumnStretches(const std::vector<long long>& ys);
    // Joins each node to its neighbours along its row's and its column's
    // stretch; perColumn[i + 1] counts the nodes of column i.
    void LinkNodes(size_t numColumns, const std::vector<uint32_t>& perColumn);

    // A node: its lines and its neighbours by direction (kNone: none), all
    // in one record, since the search reads them together.
    struct Node {
        uint32_t i, j;
        uint32_t next[4];
    };

    Kept kept[2];
    // Nodes row by row (by j, then i), and where each row's begin.
    std::vector<Node> nodes;
    std::vector<uint32_t> rowFirst;
    // Room Build reuses from one window to the next: each node's stretches,
    // the column lists, the row sweep's events and bits.
    std::vector<uint32_t> nodeRowStretch, nodeColStretch, colNodes;
    std::vector<uint32_t> scratch, cursor, stretchLine, eventFirst, events, activeStretch;
    std::vector<uint64_t> active;
};

#endif
