// CPfdClearRouter: orthogonal routes that never pass through a block, keep a
// group's shell as clearance from blocks wherever they can, and stay off the
// drawing's stored streams.  The router reads a drawing (its blocks, its
// groups and the segment index a derived drawing keeps in step with its
// streams) and changes nothing in it.
//
// Lifetime and indexes.  The router keeps sorted, bucketed copies of the
// blocks' boxes, of the host's keep-out boxes and of the indexed stream
// segments between calls.  Each routing call compares them with the drawing
// and refreshes what changed: segments added to the segment index (as when a
// host stores one more route) are added to the router's index alone, wherever
// the segment index put them; anything else rebuilds it.  So a host routes
// one more connection for the price of one route, and never has to tell the
// router what changed.  The drawing must outlive the router's use of it.
//
// The route.  Each call finds the cheapest route under this cost, summed over
// the route, all in 64-bit integers:
//   - length: 1 a unit;
//   - bends: 500 each;
//   - crossings: 16 for each stored segment the route crosses, a crossing
//     being a point strictly inside both the route's segment and the stored one;
//   - nearness: 1 a unit of the length a route segment shares, along its axis,
//     with a parallel stored segment nearer than the spacing (but not on it);
//   - overlap: 65536 a unit of the length a route segment shares with a stored
//     segment on its own line;
//   - clearance: 16777216 a unit of route length inside the open box grown by
//     the group's shell around any block or keep-out box, except the stretch
//     on a port's own outward line next to that port's block.
// No segment meets the open interior of any block or keep-out box, and a
// route touches the blocks of its own ports only at its two end points.  The
// weights make clearance and overlap dominate: a route with less of either
// is preferred to any route with more, short of huge drawings.  A route
// between ports leaves the source port and enters the sink port at right
// angles to their faces.  Routes are orthogonal, have no two consecutive
// collinear segments, and stay inside the group's box (edges included).
//
// The routing graph is the grid of the lines that matter inside a window round
// the two end points: block and keep-out edges and those edges moved out by
// the shell, the lines of the stored segments and those lines moved by the
// spacing, the stored segments' end coordinates, the end points, the lines one
// unit outside the ports' own blocks, and the window's border.  It is searched
// with A* (state: grid node and the direction it was entered in; a heuristic
// of remaining distance and the fewest bends still needed), ties broken by
// larger cost so far, then by the order states were reached.  The window
// starts as the ends' box grown by a margin and is grown once more when a
// cheaper route might leave it; the route returned is then the cheapest over
// all orthogonal routes with integer coordinates in the group.  A window of
// more than 16384 grid nodes (a long route across a busy drawing) is searched
// once, over a sparse graph and with the heuristic raised by a sixteenth,
// which heads for the target instead of sweeping the many nearly equal routes
// of a long stretch: the route costs at most 17/16 of the cheapest on that
// graph.  The sparse graph keeps each line only where it can matter: box sides
// moved out by the shell, port lines and the window's border run from where
// they arise to the next box interior; box faces only along the box and its
// shell band, and stored segment lines only along the segment (and their ends
// only within the spacing).  Every point where the cost can change along a
// line is still a node, so edge costs stay exact, and on a drawing full of
// blocks the graph has a few nodes of every hundred of the full grid.  The
// same drawing and request give the same route on every platform.
//
// Bad input never crashes: an unknown port or group, a null array, a port not
// on its block's face, an end inside a box or outside the group all give 0
// with nothing written.
#ifndef PFD_CLEAR_ROUTER_H
#define PFD_CLEAR_ROUTER_H

#include "PfdExport.h"

class CPfdDrawing;

class PFD_API CPfdClearRouter {
public:
    // A router that routes in the master group of `drawing` (null: every
    // route fails until a drawing is attached).
    explicit CPfdClearRouter(CPfdDrawing* drawing);
    ~CPfdClearRouter();

    // Routes from now on in `drawing`, in its master group, dropping the
    // indexes built for the former drawing; keep-out boxes stay.
    void AttachDrawing(CPfdDrawing* drawing);
    // Routes from now on in group `group` (internal index): its box bounds
    // the routes, its shell is the clearance.  1 when the group exists, else
    // 0 and nothing changes.
    int SetGroup(int group);
    // The distance parallel runs keep from stored segments; the default,
    // also for 0 or less, is a third of the group's shell (at least 1).
    void SetSpacing(int spacing);

    // Adds a box (corners in any order) that routes treat like a block: none
    // enters it, and they keep the shell from it where they can.  Result: the
    // box's number (0, 1, ...), or -1 when memory runs out.
    int AddKeepOutBox(int x1, int y1, int x2, int y2);
    // Removes every keep-out box.
    void ClearKeepOutBoxes();
    int NumKeepOutBoxes();

    // Routes from port srcPort to port sinkPort (internal indices), from one
    // surface point to the other.  1: numPoints and xs[i], ys[i] receive the
    // route, source first.  0, nothing written: no route, unknown ports, a
    // port off its face, a route of more than maxPoints points, or a null
    // array.  -1, nothing written: the search expanded more than maxNodes
    // grid states before finding the route (maxNodes 0 or less: no bound).
    int RoutePorts(int srcPort, int sinkPort, int maxPoints, int& numPoints, int* xs, int* ys, int maxNodes);
    // The same with each port named by its block's aux id and its own.
    int RoutePorts(PfdAuxId srcAuxBlkId, PfdAuxId srcAuxPortId, PfdAuxId sinkAuxBlkId, PfdAuxId sinkAuxPortId,
                   int maxPoints, int& numPoints, int* xs, int* ys, int maxNodes);
    // The same between two free points, leaving and arriving in any
    // direction; 0 also for equal points or a point inside a box.
    int RoutePoints(int startX, int startY, int endX, int endY, int maxPoints, int& numPoints, int* xs,
                    int* ys, int maxNodes);

    // The cost of the last route found (as documented above), or -1 when the
    // last call found none.
    long long LastRouteCost();
    // The grid states the last call expanded, over all its windows.
    long long LastNumExpanded();

private:
    CPfdClearRouter(const CPfdClearRouter&) = delete;
    CPfdClearRouter& operator=(const CPfdClearRouter&) = delete;

    struct Engine;
    Engine* engine;
};

#endif
