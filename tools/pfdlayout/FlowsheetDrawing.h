// The tool's drawing: the layout library's CPfdDrawing, extended by what every
// host needs around it.  Blocks, ports and streams are named by the host's aux
// ids throughout; this class is the only place where the tool calls the
// library.
#ifndef PFDLAYOUT_TOOL_FLOWSHEET_DRAWING_H
#define PFDLAYOUT_TOOL_FLOWSHEET_DRAWING_H

#include <vector>

#include "Flowsheet.h"
#include "PfdIndexedDrawing.h"
#include "PfdLayout.h"

struct AuxPort {
    PfdAuxId blk;
    PfdAuxId port;
};

struct Box {
    int loX, loY, hiX, hiY;
};

struct Polyline {
    std::vector<int> xs;
    std::vector<int> ys;
};

enum class RouteOutcome { Clear, Quick, Routed, Refused };

class CFlowsheetDrawing : public CPfdIndexedDrawing {
public:
    // A drawing of the given size and shell whose clear routes may each take
    // clearRouteNodes search states before the other routers are asked.
    CFlowsheetDrawing(int width, int height, int shell, int clearRouteNodes);

    // Adds a block at the free slot nearest the wished centre (x, y) and hands
    // back the centre found; false, with nothing added, when there is none.
    bool PlaceBlock(PfdAuxId blk, int& x, int& y, int width, int height);
    // Adds a port where the point (x, y) meets the block's nearest face.
    void AddPort(AuxPort port, int x, int y);
    // A box the clear router keeps its routes out of, as it does blocks.
    void AddKeepOut(const Box& box);
    // Routes the stream from src to sink and stores the route as its path.
    // Router::Clear: the clear router, which keeps out of every block and
    // keep-out box; should it find no route, the quick route and the
    // routed-line search as below.  Router::Quick: the quick route unless it
    // is refused or runs through a block, else the routed-line search.
    // Router::Routed: the search alone.  Refused when no router finds a route.
    RouteOutcome Connect(PfdAuxId str, AuxPort src, AuxPort sink, Router router);
    // Deletes a stream together with its entries in the segment index.
    void RemoveStream(PfdAuxId str);

    // Read-back for drawing the picture.
    void Centre(PfdAuxId blk, int& x, int& y);
    Box InnerBox(PfdAuxId blk);
    Box OuterBox(PfdAuxId blk);
    void TagPosition(PfdAuxId blk, int textHeight, int numChars, int& x, int& y);
    void PortPoint(AuxPort port, int& x, int& y, int& side);
    Polyline StreamPath(PfdAuxId str);
    int StreamLength(PfdAuxId str);
    Box Extents();

private:
    bool ClearRoute(AuxPort src, AuxPort sink, Polyline& path);
    bool QuickRoute(AuxPort src, AuxPort sink, Polyline& path);
    bool RoutedLine(AuxPort src, AuxPort sink, bool reversed, Polyline& path);
    bool Store(PfdAuxId str, AuxPort src, AuxPort sink, Polyline& path);
    int BlocksInTheWay(PfdAuxId str, AuxPort src, AuxPort sink, Polyline& path);
    void StubOutOfFace(AuxPort port, int& x, int& y, int& stubX, int& stubY);

    // Keeps its indexes of this drawing between the streams.
    CPfdClearRouter clearRouter;
    int clearRouteNodes;  // work one clear route may take
};

#endif
