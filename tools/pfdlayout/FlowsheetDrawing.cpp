#include "FlowsheetDrawing.h"

#include <algorithm>

namespace {

constexpr int kQuickRoutePoints = 12;  // the quick route never has more
constexpr int kRoutedLinePoints = 4096;
// The most grid nodes one routed-line search may expand: a few tenths of a
// second, so that no stream holds the tool for much more than a second over
// its two searches.  A search that reaches it counts as finding no route.
constexpr int kRoutedLineNodes = 5000000;

// Removes points that add nothing to an orthogonal path: repeated points,
// points where the path runs straight on, and the tips of spikes where it
// doubles back on itself (as where a stub meets a route leaving backwards).
void DropRedundantPoints(Polyline& path) {
    std::vector<int>& xs = path.xs;
    std::vector<int>& ys = path.ys;
    std::size_t i = 0;
    while (i + 2 < xs.size()) {
        const bool sameX = xs[i] == xs[i + 1] && xs[i + 1] == xs[i + 2];
        const bool sameY = ys[i] == ys[i + 1] && ys[i + 1] == ys[i + 2];
        if (sameX || sameY) {
            xs.erase(xs.begin() + i + 1);
            ys.erase(ys.begin() + i + 1);
            i = i > 0 ? i - 1 : 0;  // the removal may have made the previous triple straight
        } else {
            ++i;
        }
    }
}

bool Touches(const Box& box, int x1, int y1, int x2, int y2) {
    return std::max(x1, x2) >= box.loX && std::min(x1, x2) <= box.hiX && std::max(y1, y2) >= box.loY &&
           std::min(y1, y2) <= box.hiY;
}

// True when a path from a port of `source` to a port of `sink` leaves and
// enters through the ports' faces and touches those blocks nowhere else.
// (The search reaches a stub from any side, and may do so through the block.)
bool KeepsClearOfItsEnds(const Polyline& path, const Box& source, const Box& sink) {
    const std::vector<int>& xs = path.xs;
    const std::vector<int>& ys = path.ys;
    const std::size_t last = xs.size() - 1;
    const auto step = [](int from, int to) { return (to > from) - (to < from); };
    const int outX = xs[0] + step(xs[0], xs[1]), outY = ys[0] + step(ys[0], ys[1]);
    const int inX = xs[last] + step(xs[last], xs[last - 1]), inY = ys[last] + step(ys[last], ys[last - 1]);
    if (Touches(source, outX, outY, outX, outY) || Touches(sink, inX, inY, inX, inY)) return false;
    for (std::size_t i = 0; i < last; ++i) {
        if (i > 0 && Touches(source, xs[i], ys[i], xs[i + 1], ys[i + 1])) return false;
        if (i + 1 < last && Touches(sink, xs[i], ys[i], xs[i + 1], ys[i + 1])) return false;
    }
    return true;
}

}  // namespace

CFlowsheetDrawing::CFlowsheetDrawing(int width, int height, int shell, int clearRouteNodes)
    : CPfdIndexedDrawing(width, height, shell), clearRouter(this), clearRouteNodes(clearRouteNodes) {}

bool CFlowsheetDrawing::PlaceBlock(PfdAuxId blk, int& x, int& y, int width, int height) {
    return AddOptimalBlockToMaster(blk, x, y, width, height) == 1;
}

void CFlowsheetDrawing::AddPort(AuxPort port, int x, int y) {
    AddNewPort(port.blk, port.port, 0, x, y);
    // The quick route starts from a port's given point and refuses one off
    // its block, so the point found on the face becomes the given one too.
    const int p = GetInternalPortIdFromAuxPortId(port.blk, port.port);
    int surfX = 0, surfY = 0, type = 0, side = CPfdPort::SideNone;
    if (GetSurfPortInfo(p, surfX, surfY, type, side)) MovePort(p, side, surfX, surfY);
}

void CFlowsheetDrawing::AddKeepOut(const Box& box) {
    clearRouter.AddKeepOutBox(box.loX, box.loY, box.hiX, box.hiY);
}

RouteOutcome CFlowsheetDrawing::Connect(PfdAuxId str, AuxPort src, AuxPort sink, Router router) {
    if (router == Router::Clear) {
        Polyline path;
        if (ClearRoute(src, sink, path))
            return Store(str, src, sink, path) ? RouteOutcome::Clear : RouteOutcome::Refused;
    }
    const bool quickFirst = router != Router::Routed;
    // Candidates in turn: the quick route, which looks at its own two blocks
    // only; the routed-line search, which weighs crossing blocks but samples
    // them at its grid steps and so may still cut through one; the search the
    // other way round, which then usually finds another way.  The first that
    // keeps clear of every block wins, else the one in the way of fewest.
    Polyline best;
    RouteOutcome bestOutcome = RouteOutcome::Refused;
    int bestCount = 0;
    for (int candidate = quickFirst ? 0 : 1; candidate < 3; ++candidate) {
        Polyline path;
        if (candidate == 0 ? !QuickRoute(src, sink, path) : !RoutedLine(src, sink, candidate == 2, path))
            continue;
        const RouteOutcome outcome = candidate == 0 ? RouteOutcome::Quick : RouteOutcome::Routed;
        const int count = BlocksInTheWay(str, src, sink, path);
        if (count == 0) return Store(str, src, sink, path) ? outcome : RouteOutcome::Refused;
        if (bestOutcome == RouteOutcome::Refused || count < bestCount) {
            best = path;
            bestOutcome = outcome;
            bestCount = count;
        }
    }
    if (bestOutcome != RouteOutcome::Refused && !Store(str, src, sink, best)) return RouteOutcome::Refused;
    return bestOutcome;
}

void CFlowsheetDrawing::RemoveStream(PfdAuxId str) {
    // Deleting moves the last stream into slot s; its index entries follow it.
    DeleteStreamWithSegments(GetInternalStrIdFromAuxStrId(str));
}

bool CFlowsheetDrawing::ClearRoute(AuxPort src, AuxPort sink, Polyline& path) {
    std::vector<int> xs(kRoutedLinePoints), ys(kRoutedLinePoints);
    int n = 0;
    if (clearRouter.RoutePorts(src.blk, src.port, sink.blk, sink.port, kRoutedLinePoints, n, xs.data(),
                               ys.data(), clearRouteNodes) != 1)
        return false;
    path.xs.assign(xs.begin(), xs.begin() + n);
    path.ys.assign(ys.begin(), ys.begin() + n);
    return true;
}

bool CFlowsheetDrawing::QuickRoute(AuxPort src, AuxPort sink, Polyline& path) {
    int n = 0, xs[kQuickRoutePoints], ys[kQuickRoutePoints];
    GetQuickRoute(src.blk, src.port, sink.blk, sink.port, n, xs, ys);
    if (n < 2) return false;
    path.xs.assign(xs, xs + n);
    path.ys.assign(ys, ys + n);
    return true;
}

// The search runs between two stubs, points one shell out of each port's
// face, so that the route leaves and enters its blocks head-on.  `reversed`
// searches from the sink's stub to the source's.
bool CFlowsheetDrawing::RoutedLine(AuxPort src, AuxPort sink, bool reversed, Polyline& path) {
    int srcX, srcY, fromX, fromY, sinkX, sinkY, toX, toY;
    StubOutOfFace(src, srcX, srcY, fromX, fromY);
    StubOutOfFace(sink, sinkX, sinkY, toX, toY);
    if (reversed) {
        std::swap(fromX, toX);
        std::swap(fromY, toY);
    }
    std::vector<int> xs(kRoutedLinePoints), ys(kRoutedLinePoints);
    int n = 1;
    xs[0] = fromX;
    ys[0] = fromY;
    if ((fromX != toX || fromY != toY) && GetRoutedLine(fromX, fromY, toX, toY, kRoutedLinePoints, n,
                                                        xs.data(), ys.data(), kRoutedLineNodes) != 1)
        return false;
    if (reversed) {
        std::reverse(xs.begin(), xs.begin() + n);
        std::reverse(ys.begin(), ys.begin() + n);
    }
    path.xs.assign(1, srcX);
    path.ys.assign(1, srcY);
    path.xs.insert(path.xs.end(), xs.begin(), xs.begin() + n);
    path.ys.insert(path.ys.end(), ys.begin(), ys.begin() + n);
    path.xs.push_back(sinkX);
    path.ys.push_back(sinkY);
    DropRedundantPoints(path);
    return true;
}

bool CFlowsheetDrawing::Store(PfdAuxId str, AuxPort src, AuxPort sink, Polyline& path) {
    const int before = NumStreams();
    const int n = static_cast<int>(path.xs.size());
    // Entering the path into the segment index lets every later routed line
    // see it.
    AddStreamWithSegments(str, 0, src.blk, src.port, sink.blk, sink.port, n, path.xs.data(), path.ys.data());
    return NumStreams() == before + 1;
}

// The blocks a path runs through: the third blocks it touches, and its own
// two if it meets them other than head-on at its ports, which weighs more
// than any number of third blocks: an arrow into a port from inside its block
// reads wrong.  The library answers for a stored stream, so the path is
// stored for the question and removed.
int CFlowsheetDrawing::BlocksInTheWay(PfdAuxId str, AuxPort src, AuxPort sink, Polyline& path) {
    int count = KeepsClearOfItsEnds(path, InnerBox(src.blk), InnerBox(sink.blk)) ? 0 : NumBlocks() + 1;
    if (!Store(str, src, sink, path)) return count;
    const int s = GetInternalStrIdFromAuxStrId(str);
    for (int blk = 0; blk < NumBlocks(); ++blk)
        count += IsStreamInBlockBounds(s, blk) && !IsStreamAttachedToBlock(s, blk);
    RemoveStream(str);
    return count;
}

void CFlowsheetDrawing::StubOutOfFace(AuxPort port, int& x, int& y, int& stubX, int& stubY) {
    int type = 0, side = CPfdPort::SideNone;
    x = y = 0;
    GetSurfPortInfo(port.blk, port.port, x, y, type, side);
    const int stub = GetMasterShellThickness();
    stubX = x + (side == CPfdPort::SideHiX ? stub : side == CPfdPort::SideLoX ? -stub : 0);
    stubY = y + (side == CPfdPort::SideHiY ? stub : side == CPfdPort::SideLoY ? -stub : 0);
}

void CFlowsheetDrawing::Centre(PfdAuxId blk, int& x, int& y) {
    int width = 0, height = 0;
    x = y = 0;
    GetBlockInfo(blk, x, y, width, height);
}

Box CFlowsheetDrawing::InnerBox(PfdAuxId blk) {
    Box box{0, 0, 0, 0};
    GetBlockInsideInfo(blk, box.loX, box.hiY, box.hiX, box.loY);
    return box;
}

Box CFlowsheetDrawing::OuterBox(PfdAuxId blk) {
    Box box{0, 0, 0, 0};
    GetBlockOutsideInfo(blk, box.loX, box.hiY, box.hiX, box.loY);
    return box;
}

void CFlowsheetDrawing::TagPosition(PfdAuxId blk, int textHeight, int numChars, int& x, int& y) {
    GenerateBlkTagPos(blk, textHeight, numChars, x, y);
}

void CFlowsheetDrawing::PortPoint(AuxPort port, int& x, int& y, int& side) {
    int type = 0;
    GetSurfPortInfo(port.blk, port.port, x, y, type, side);
}

Polyline CFlowsheetDrawing::StreamPath(PfdAuxId str) {
    Polyline path;
    const int s = GetInternalStrIdFromAuxStrId(str);
    if (s < 0) return path;
    const CPfdStream& record = GetStreamList()[s];
    path.xs.assign(record.xCoords, record.xCoords + record.numPoints);
    path.ys.assign(record.yCoords, record.yCoords + record.numPoints);
    return path;
}

int CFlowsheetDrawing::StreamLength(PfdAuxId str) {
    int len = 0;
    GetTotalStreamLength(GetInternalStrIdFromAuxStrId(str), len);
    return len;
}

Box CFlowsheetDrawing::Extents() {
    Box box{0, 0, 0, 0};
    GetDrawingExtents(box.loX, box.loY, box.hiX, box.hiY);
    return box;
}
