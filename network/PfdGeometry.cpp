// Geometry queries on the drawing, its ports and its streams: extents, nearest
// ports, distances, streams near a point or through a block, nearest points and
// lengths along paths.  Hosts call them on every mouse move, so they read the
// tables in place and allocate nothing.
#include <algorithm>
#include <cmath>

#include "PfdBlock.h"
#include "PfdDrawing.h"
#include "PfdPort.h"
#include "PfdSegment.h"
#include "PfdStream.h"
#include "internal/PfdMath.h"
#include "network/PfdNetwork.h"
#include "segments/PfdSegmentTable.h"

namespace {

using pfd::IsIndexIn;

// A block's ports beyond this many are not examined for attached streams.
const int kMaxExaminedPorts = 256;

// Euclidean distance; the differences of two ints are exact in double.
double Distance(int x1, int y1, int x2, int y2) {
    const double dx = static_cast<double>(x1) - static_cast<double>(x2);
    const double dy = static_cast<double>(y1) - static_cast<double>(y2);
    return std::sqrt(dx * dx + dy * dy);
}

// The point of the segment at `fixed` that runs from end1 to end2 along the
// other axis nearest to the value `along` on that axis: the value clamped
// between the ends.
void NearestPointOnAxisSegment(int fixed, int along, int end1, int end2, int& fixedOut, int& alongOut) {
    fixedOut = fixed;
    alongOut = pfd::Min(pfd::Max(along, pfd::Min(end1, end2)), pfd::Max(end1, end2));
}

// A stream's vertices as the path queries read them.
struct Path {
    int num;
    const int* xs;
    const int* ys;
};

// The path of a valid stream of at most 256 vertices; false for any other.
bool ReadPath(const CPfdStream* streams, int numStreams, int str, Path& path) {
    if (!IsIndexIn(str, numStreams)) return false;
    const CPfdStream& s = streams[str];
    if (s.numPoints < 0 || s.numPoints > pfd::kMaxPathPoints) return false;
    if (s.numPoints > 0 && (s.xCoords == nullptr || s.yCoords == nullptr)) return false;
    path = Path{s.numPoints, s.xCoords, s.yCoords};
    return true;
}

// Length of segment i (from vertex i to i + 1): its extent when it is vertical
// or horizontal, 0 when it is diagonal or of zero length.
long long SegmentLength(const Path& p, int i) {
    const int x1 = p.xs[i], y1 = p.ys[i], x2 = p.xs[i + 1], y2 = p.ys[i + 1];
    if (pfd::IsVerticalLine(x1, y1, x2, y2)) return pfd::AbsDiff(y1, y2);
    if (pfd::IsHorizontalLine(x1, y1, x2, y2)) return pfd::AbsDiff(x1, x2);
    return 0;
}

long long PathLength(const Path& p) {
    long long len = 0;
    for (int i = 0; i + 1 < p.num; ++i) len += SegmentLength(p, i);
    return len;
}

// Walks from the source to the first vertex (the last one excepted) that shares
// an x or a y with (x, y) and adds the distance along that shared coordinate.
bool PathLengthUntilPoint(const Path& p, int x, int y, long long& len) {
    long long acc = 0;
    for (int i = 0; i + 1 < p.num; ++i) {
        if (x == p.xs[i]) {
            len = acc + pfd::AbsDiff(y, p.ys[i]);
            return true;
        }
        if (y == p.ys[i]) {
            len = acc + pfd::AbsDiff(x, p.xs[i]);
            return true;
        }
        acc += SegmentLength(p, i);
    }
    return false;
}

// Calls visit(port) for each of the block's first `limit` port-id entries that
// names a port in use, in list order, until visit returns false.
template <class Visit>
void ForEachBlockPort(const CPfdBlock& blk, int numPorts, int limit, Visit visit) {
    const int n = pfd::Min(blk.numBlkPorts, limit);
    for (int j = 0; j < n && blk.blkPortIds != nullptr; ++j) {
        const int port = blk.blkPortIds[j];
        if (IsIndexIn(port, numPorts) && !visit(port)) return;
    }
}

// Running low and high bounds of a box, widened one axis at a time.
struct Extents {
    int minX, minY, maxX, maxY;
    void WidenX(int lo, int hi) {
        minX = pfd::Min(minX, lo);
        maxX = pfd::Max(maxX, hi);
    }
    void WidenY(int lo, int hi) {
        minY = pfd::Min(minY, lo);
        maxY = pfd::Max(maxY, hi);
    }
};

// Bounds of a window on one axis; 64-bit so that x +- w/2 cannot overflow.
struct Span {
    long long lo, hi;
    bool StrictlyContains(int v) const { return lo < v && v < hi; }
    bool StrictlyOverlaps(int lo2, int hi2) const { return lo2 < hi && hi2 > lo; }
};

struct IdCollection {
    int ids[pfd::kMaxStreamIds];
    int count;
};

// Collects the stream of every segment of one table that crosses the window
// strictly: its fixed coordinate inside `fixed`, its extent overlapping `span`.
// Walks the profile from the last position below the window to the first one
// above it; gives up (false) on meeting a position with the collection full.
// `Table` is the drawing's SegmentTable, one of the two tables with its profile.
template <class Table>
bool CollectCrossingSegments(const Table& table, const Span& fixed, const Span& span, IdCollection& found) {
    int first = 0, last = table.numProf - 1, pos = 0;
    if (table.NextBeyond(pfd::ClampToInt(fixed.lo), Table::Down, pos)) first = pos;
    if (table.NextBeyond(pfd::ClampToInt(fixed.hi), Table::Up, pos)) last = pos;
    for (int p = first; p <= last; ++p) {
        if (found.count == pfd::kMaxStreamIds) return false;
        const CPfdSegment& s = table.segs[table.prof[p]];
        if (span.StrictlyOverlaps(s.loCoord, s.hiCoord) && fixed.StrictlyContains(s.fixedCoord))
            found.ids[found.count++] = s.strId;
    }
    return true;
}

// Stores the streams that run through the block's inner box, in table order,
// through store(position, stream); returns how many were stored.
template <class Store>
int CollectStreamsInBlockBounds(CPfdDrawing& d, int blk, int maxStreams, int excludeAttached, Store store) {
    int count = 0;
    for (int j = 0; j < d.NumStreams(); ++j) {
        if (!d.IsStreamInBlockBounds(j, blk)) continue;
        if (count >= maxStreams) break;
        if (excludeAttached != 0 && d.IsStreamAttachedToBlock(j, blk)) continue;
        store(count++, j);
    }
    return count;
}

// Near one end: the point's nearest stream point lies strictly nearer, along
// the path, to that end than to the other, and within maxLen of it unless
// maxLen is -1.  GetStreamLengthUntilPoint decides whether the point has a
// length; the lengths compared are then taken unsaturated, because on a drawing
// spanning int's range a path can be longer than an int holds, and two
// saturated lengths would pick the wrong end.
int IsPointNearStreamEnd(CPfdDrawing& d, int str, int x, int y, int maxLen, pfd::StreamEnd end) {
    int nx = 0, ny = 0, len = 0;
    Path path;
    long long along = 0;
    if (!d.GetNearestPointOnStream(str, x, y, nx, ny) || !d.GetStreamLengthUntilPoint(str, nx, ny, len) ||
        !ReadPath(d.GetStreamList(), d.NumStreams(), str, path) || !PathLengthUntilPoint(path, nx, ny, along))
        return 0;
    const long long rest = PathLength(path) - along;
    const bool source = end == pfd::StreamEnd::Source;
    const long long toEnd = source ? along : rest;
    const long long toOther = source ? rest : along;
    return toEnd < toOther && (maxLen == -1 || toEnd < maxLen) ? 1 : 0;
}

}  // namespace

// ---- Extents ----------------------------------------------------------------

void CPfdDrawing::GetDrawingExtents(int& outLoX, int& outLoY, int& outHiX, int& outHiY) {
    Extents box{hiX, hiY, loX, loY};
    for (int i = 0; i < numBlocks; ++i) {
        const CPfdBlock& b = blockList[i];
        box.WidenX(b.outLoX, b.outHiX);
        box.WidenY(b.outLoY, b.outHiY);
    }
    for (int s = 0; s < numStreams; ++s) {
        Path path;
        if (!ReadPath(streamList, numStreams, s, path)) continue;
        for (int i = 0; i < path.num; ++i) {
            box.WidenX(path.xs[i], path.xs[i]);
            box.WidenY(path.ys[i], path.ys[i]);
        }
    }
    outLoX = box.minX;
    outLoY = box.minY;
    outHiX = box.maxX;
    outHiY = box.maxY;
}

// ---- Ports ------------------------------------------------------------------

int CPfdDrawing::GetIdNearestPort(int blk, int x, int y, double maxDist, int& port) {
    if (!IsIndexIn(blk, numBlocks)) return 0;
    int bestPort = -1;
    double best = 0.0;
    ForEachBlockPort(blockList[blk], numPorts, blockList[blk].numBlkPorts, [&](int p) {
        const double d = Distance(portList[p].origX, portList[p].origY, x, y);
        if (bestPort == -1 || d < best) {
            bestPort = p;
            best = d;
        }
        return true;
    });
    if (bestPort == -1 || !(maxDist > best)) return 0;
    port = bestPort;
    return 1;
}

int CPfdDrawing::GetIdNearestPort(PfdAuxId auxBlkId, int x, int y, double maxDist, PfdAuxId& auxPortId) {
    int port = -1;
    if (!GetIdNearestPort(GetInternalBlkIdFromAuxBlkId(auxBlkId), x, y, maxDist, port)) return 0;
    auxPortId = portList[port].auxPortId;
    return auxPortId != 0 ? 1 : 0;
}

int CPfdDrawing::GetIdsTwoNearestPorts(int blk, int x, int y, int& nearest, int& second) {
    if (!IsIndexIn(blk, numBlocks)) return 0;
    const double bound = static_cast<double>(hiX) + static_cast<double>(hiY);
    double best = bound;
    nearest = -1;
    second = -1;
    ForEachBlockPort(blockList[blk], numPorts, blockList[blk].numBlkPorts, [&](int p) {
        const double d = Distance(portList[p].origX, portList[p].origY, x, y);
        if (d < best) {
            if (best < bound) second = nearest;
            nearest = p;
            best = d;
        }
        return true;
    });
    return 1;
}

int CPfdDrawing::GetDistBetweenTwoPorts(int portA, int portB, double& dist) {
    if (!IsIndexIn(portA, numPorts) || !IsIndexIn(portB, numPorts)) return 0;
    const CPfdPort& a = portList[portA];
    const CPfdPort& b = portList[portB];
    dist = Distance(a.origX, a.origY, b.origX, b.origY);
    return 1;
}

int CPfdDrawing::GetDistBetweenTwoPorts(PfdAuxId auxBlkA, PfdAuxId auxPortA, PfdAuxId auxBlkB,
                                        PfdAuxId auxPortB, double& dist) {
    return GetDistBetweenTwoPorts(GetInternalPortIdFromAuxPortId(auxBlkA, auxPortA),
                                  GetInternalPortIdFromAuxPortId(auxBlkB, auxPortB), dist);
}

int CPfdDrawing::GetNearestLocalPorts(int portA, int portB, int blk, int& localA, int& localB) {
    const bool hasA = IsIndexIn(portA, numPorts);
    const bool hasB = IsIndexIn(portB, numPorts);
    int spare = 0;
    if ((!hasA && !hasB) || !IsIndexIn(blk, numBlocks) || StreamsAttachedToBlock(blk, spare)) return 0;
    if ((hasA && portList[portA].parentBlkId == blk) || (hasB && portList[portB].parentBlkId == blk))
        return 0;

    int nearestA = -1, secondA = -1, nearestB = -1, secondB = -1;
    if (hasA) GetIdsTwoNearestPorts(blk, portList[portA].origX, portList[portA].origY, nearestA, secondA);
    if (hasB) GetIdsTwoNearestPorts(blk, portList[portB].origX, portList[portB].origY, nearestB, secondB);
    localA = hasA ? nearestA : -1;
    if (!hasB)
        localB = -1;
    else
        localB = hasA && nearestB == nearestA ? secondB : nearestB;
    return 1;
}

// ---- Streams near a point or through a block --------------------------------

int CPfdDrawing::GetLocalStreams(int x, int y, int w, int h, int maxStreams, int& numStrs, int* strs) {
    if (strs == nullptr && maxStreams > 0) return 0;
    const Span spanX{static_cast<long long>(x) - w / 2, static_cast<long long>(x) + w / 2};
    const Span spanY{static_cast<long long>(y) - h / 2, static_cast<long long>(y) + h / 2};
    IdCollection found;
    found.count = 0;
    if (!CollectCrossingSegments(SegmentTable::Vert(*this), spanX, spanY, found) ||
        !CollectCrossingSegments(SegmentTable::Horiz(*this), spanY, spanX, found))
        return 0;

    std::sort(found.ids, found.ids + found.count);
    numStrs = static_cast<int>(std::unique(found.ids, found.ids + found.count) - found.ids);
    if (strs != nullptr) std::copy(found.ids, found.ids + pfd::Min(numStrs, pfd::Max(maxStreams, 0)), strs);
    return numStrs > 0 ? 1 : 0;
}

int CPfdDrawing::GetLocalStreams(int x, int y, int w, int h, int maxStreams, int& numStrs,
                                 PfdAuxId* auxStrIds) {
    if (auxStrIds == nullptr && maxStreams > 0) return 0;
    int strs[pfd::kMaxStreamIds];
    if (!GetLocalStreams(x, y, w, h, pfd::kMaxStreamIds, numStrs, strs)) return 0;
    for (int i = 0; i < numStrs && i < maxStreams; ++i) auxStrIds[i] = AuxStrID(strs[i]);
    return 1;
}

int CPfdDrawing::IsStreamInBlockBounds(int str, int blk) {
    Path path;
    if (!ReadPath(streamList, numStreams, str, path) || !IsIndexIn(blk, numBlocks)) return 0;
    const CPfdBlock& b = blockList[blk];
    for (int i = 0; i + 1 < path.num; ++i) {
        const int minX = pfd::Min(path.xs[i], path.xs[i + 1]), maxX = pfd::Max(path.xs[i], path.xs[i + 1]);
        const int minY = pfd::Min(path.ys[i], path.ys[i + 1]), maxY = pfd::Max(path.ys[i], path.ys[i + 1]);
        if (maxX >= b.inLoX && minX <= b.inHiX && maxY >= b.inLoY && minY <= b.inHiY) return 1;
    }
    return 0;
}

int CPfdDrawing::IsStreamAttachedToBlock(int str, int blk) {
    if (!IsIndexIn(blk, numBlocks) || !IsIndexIn(str, numStreams)) return 0;
    int attached = 0;
    ForEachBlockPort(blockList[blk], numPorts, kMaxExaminedPorts, [&](int p) {
        attached = portList[p].childStrId == str ? 1 : 0;
        return attached == 0;
    });
    return attached;
}

int CPfdDrawing::GetAllStreamsInBlockBounds(int blk, int maxStreams, int& numStrs, int* strs,
                                            int excludeAttached) {
    if (strs == nullptr && maxStreams > 0) return 0;
    if (!IsIndexIn(blk, numBlocks)) {
        numStrs = 0;
        return 0;
    }
    numStrs = CollectStreamsInBlockBounds(*this, blk, maxStreams, excludeAttached,
                                          [&](int i, int str) { strs[i] = str; });
    return numStrs > 0 ? 1 : 0;
}

int CPfdDrawing::GetAllStreamsInBlockBounds(PfdAuxId auxBlkId, int maxStreams, int& numStrs,
                                            PfdAuxId* auxStrIds, int excludeAttached) {
    const int blk = GetInternalBlkIdFromAuxBlkId(auxBlkId);
    if (maxStreams < 1 || auxStrIds == nullptr || !IsIndexIn(blk, numBlocks)) return 0;
    // Aux ids are written as the streams are found, which is what collecting
    // indices first and translating them afterwards would give.
    numStrs = CollectStreamsInBlockBounds(*this, blk, maxStreams, excludeAttached,
                                          [&](int i, int str) { auxStrIds[i] = AuxStrID(str); });
    return numStrs > 0 ? 1 : 0;
}

// ---- Nearest points ---------------------------------------------------------

void CPfdDrawing::GetNearestPointOnVertSeg(int py, int x, int y1, int y2, int& nx, int& ny) {
    NearestPointOnAxisSegment(x, py, y1, y2, nx, ny);
}

void CPfdDrawing::GetNearestPointOnHorizSeg(int px, int y, int x1, int x2, int& nx, int& ny) {
    NearestPointOnAxisSegment(y, px, x1, x2, ny, nx);
}

int CPfdDrawing::GetNearestPointOnSegment(int px, int py, int x1, int y1, int x2, int y2, int& nx, int& ny) {
    if (IsLineVertical(x1, y1, x2, y2)) {
        GetNearestPointOnVertSeg(py, x1, y1, y2, nx, ny);
        return 1;
    }
    if (IsLineHorizontal(x1, y1, x2, y2)) {
        GetNearestPointOnHorizSeg(px, y1, x1, x2, nx, ny);
        return 1;
    }
    return 0;
}

int CPfdDrawing::GetNearestPointOnStream(int str, int x, int y, int& nx, int& ny) {
    Path path;
    if (!IsPointInRange(x, y) || !ReadPath(streamList, numStreams, str, path)) return 0;
    const double bound = static_cast<double>(hiX) + static_cast<double>(hiY);
    double best = bound;
    int bestX = 0, bestY = 0;
    for (int i = 0; i + 1 < path.num; ++i) {
        int qx = 0, qy = 0;
        if (!GetNearestPointOnSegment(x, y, path.xs[i], path.ys[i], path.xs[i + 1], path.ys[i + 1], qx, qy))
            continue;
        const double d = Distance(x, y, qx, qy);
        if (d < best) {
            best = d;
            bestX = qx;
            bestY = qy;
        }
    }
    if (!(bound > best)) return 0;
    nx = bestX;
    ny = bestY;
    return 1;
}

// ---- Lengths along a stream -------------------------------------------------

int CPfdDrawing::GetTotalStreamLength(int str, int& len) {
    Path path;
    if (!ReadPath(streamList, numStreams, str, path)) return 0;
    len = pfd::ClampToInt(PathLength(path));
    return 1;
}

int CPfdDrawing::GetStreamLengthUntilPoint(int str, int x, int y, int& len) {
    Path path;
    long long along = 0;
    if (!IsPointInRange(x, y) || !ReadPath(streamList, numStreams, str, path) ||
        !PathLengthUntilPoint(path, x, y, along))
        return 0;
    len = pfd::ClampToInt(along);
    return 1;
}

int CPfdDrawing::IsPointNearStreamSource(int str, int x, int y, int maxLen) {
    return IsPointNearStreamEnd(*this, str, x, y, maxLen, pfd::StreamEnd::Source);
}

int CPfdDrawing::IsPointNearStreamSource(PfdAuxId auxStrId, int x, int y, int maxLen) {
    return IsPointNearStreamSource(GetInternalStrIdFromAuxStrId(auxStrId), x, y, maxLen);
}

int CPfdDrawing::IsPointNearStreamSink(int str, int x, int y, int maxLen) {
    return IsPointNearStreamEnd(*this, str, x, y, maxLen, pfd::StreamEnd::Sink);
}

int CPfdDrawing::IsPointNearStreamSink(PfdAuxId auxStrId, int x, int y, int maxLen) {
    return IsPointNearStreamSink(GetInternalStrIdFromAuxStrId(auxStrId), x, y, maxLen);
}
