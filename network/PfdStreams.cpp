// Streams: the stream record, the stream table of the drawing, the queries
// that relate ports and blocks to their streams, and the checks whether ports
// have moved away from the ends of their streams.
#include "OrbUtil.h"
#include "PfdBlock.h"
#include "PfdDrawing.h"
#include "PfdPort.h"
#include "PfdStream.h"
#include "internal/PfdCopy.h"
#include "internal/PfdTable.h"
#include "network/PfdNetwork.h"

namespace {

// A path the host hands in: a count of 0 or more, and two arrays unless the
// count is 0.
bool IsPathGiven(int count, const int* xs, const int* ys) {
    // A negative count is refused outright. A count of 0 passes even with null arrays, so an empty
    // path needs no storage. A count of 3 with either array null fails.
    return count >= 0 && (count == 0 || (xs != nullptr && ys != nullptr));
}

// Copies a path into two new arrays (null for an empty path).  False, with
// nothing allocated, when memory runs out.
bool CopyPath(int count, const int* xs, const int* ys, int*& xCopy, int*& yCopy) {
    // Both copies are attempted before either is checked, so on failure the lines below free
    // whichever one did succeed.
    xCopy = pfd::CopyIntArray(xs, count, count);
    yCopy = pfd::CopyIntArray(ys, count, count);
    // A count of 0 is success whatever the copies hold; any other count needs both copies to be
    // non-null.
    if (count == 0 || (xCopy != nullptr && yCopy != nullptr)) return true;
    delete[] xCopy;
    delete[] yCopy;
    // Both outputs are nulled so that a caller never holds released pointers after a failure.
    xCopy = yCopy = nullptr;
    return false;
}

// Renames the end that names oldPort, the source end first.
void RenameEnd(CPfdStream& s, int oldPort, int newPort) {
    // Only one end is renamed. If both ends name oldPort, the sink keeps it; if neither does, the
    // stream is unchanged.
    if (s.srcPortId == oldPort)
        s.srcPortId = newPort;
    else if (s.sinkPortId == oldPort)
        s.sinkPortId = newPort;
}

// The number of attached ends of a valid stream; -1 for an invalid one.
int AttachedEnds(CPfdDrawing& d, int str) {
    // An end counts as attached when its port id is 0 or more. A stream with ports 3 and -1 gives
    // 1. An invalid index gives -1, so the disconnected, short and long tests all answer 0 for it.
    if (!pfd::IsIndexIn(str, d.NumStreams())) return -1;
    const CPfdStream& s = d.GetStreamList()[str];
    return (s.srcPortId >= 0 ? 1 : 0) + (s.sinkPortId >= 0 ? 1 : 0);
}

// True when v lies more than tol away from c.
bool Beyond(int v, int c, int tol) {
    // The difference is taken in 64 bits, and tol is widened before it is negated, so extreme
    // coordinates cannot overflow. With tol 2, v 10 and c 7 differ by 3, which counts as beyond.
    long long diff = static_cast<long long>(v) - c;
    return diff > tol || diff < -static_cast<long long>(tol);
}

// The discrepancy of a port from the first (source) or last (sink) vertex of
// its stream.  A port without a stream, or whose stream has no vertices or
// more than a path query looks at, is away from it.
int EndDiscrepancy(CPfdDrawing& d, int port, int tol, pfd::StreamEnd end) {
    // An index outside the port table reports no discrepancy (0). A real port without a stream
    // reports 1.
    if (!pfd::IsIndexIn(port, d.NumPorts())) return 0;
    const CPfdPort& p = d.GetPortList()[port];
    if (!pfd::IsIndexIn(p.childStrId, d.NumStreams())) return 1;
    const CPfdStream& s = d.GetStreamList()[p.childStrId];
    // The vertex count is checked before any vertex is read, so an empty path or one with more
    // than kMaxPathPoints vertices is never indexed.
    if (s.numPoints <= 0 || s.numPoints > pfd::kMaxPathPoints) return 1;
    // With 5 vertices, the sink end reads vertex 4 and the source end reads vertex 0.
    int k = end == pfd::StreamEnd::Sink ? s.numPoints - 1 : 0;
    // The port's origX/origY is compared, and either coordinate lying more than tol away is
    // enough.
    return Beyond(p.origX, s.xCoords[k], tol) || Beyond(p.origY, s.yCoords[k], tol) ? 1 : 0;
}

using PairQuery = int (CPfdDrawing::*)(int, int, int&);

// The aux form of a query on two ports that finds one stream: 1 and the
// stream's aux id when the query finds it (also when that id is 0).
int AuxPairQuery(CPfdDrawing& d, PairQuery query, PfdAuxId auxBlkA, PfdAuxId auxPortA, PfdAuxId auxBlkB,
                 PfdAuxId auxPortB, PfdAuxId& auxStrId) {
    int str = -1;
    int portA = d.GetInternalPortIdFromAuxPortId(auxBlkA, auxPortA);
    int portB = d.GetInternalPortIdFromAuxPortId(auxBlkB, auxPortB);
    // The query writes str only when it succeeds. On failure, auxStrId is left as the caller had
    // it and 0 is returned.
    if (!(d.*query)(portA, portB, str)) return 0;
    // Unlike the aux form of StreamAttachedToPort, a found stream whose aux id is 0 still yields
    // 1.
    auxStrId = d.AuxStrID(str);
    return 1;
}

// What collecting a block's streams does to its ports: leaves them attached,
// or frees each one from its stream.
enum class Ports { Keep, Disconnect };

// The streams of the block's first maxStreams ports in port-list order.
int CollectBlockStreams(CPfdDrawing& d, int blk, int maxStreams, int& numStrs, int* strs, Ports ports) {
    // A null array is refused only when something could be written. With maxStreams 0 or less, the
    // loop below never runs.
    if (maxStreams > 0 && strs == nullptr) return 0;
    // The cap limits the ports examined, not the streams found. A block with 5 ports and
    // maxStreams 3 is looked at only on ports 0 to 2, so n can never exceed maxStreams.
    int limit = d.NumBlkPorts(blk) < maxStreams ? d.NumBlkPorts(blk) : maxStreams;
    int n = 0;
    for (int j = 0; j < limit; ++j) {
        int port = d.BlkPortID(blk, j);
        int str = -1;
        // Free ports are skipped, so n counts only the ports that have a stream.
        if (!d.StreamAttachedToPort(port, str)) continue;
        // The stream id was read before the port is disconnected, so it still reaches strs.
        if (ports == Ports::Disconnect) d.DisconnectPortFromStream(port);
        strs[n++] = str;
    }
    numStrs = n;
    // numStrs is set even when the result is 0 for a block index outside the block table.
    return pfd::IsIndexIn(blk, d.NumBlocks()) ? 1 : 0;
}

using BlockQuery = int (CPfdDrawing::*)(int, int, int&, int*);

// The aux form of a query on a block's streams: runs the index form over the
// block's first 256 ports and writes the aux ids of the first maxStreams
// streams found.  numStrs gets the number found.
int AuxBlockQuery(CPfdDrawing& d, BlockQuery query, PfdAuxId auxBlkId, int maxStreams, int& numStrs,
                  PfdAuxId* auxStrIds) {
    if (maxStreams > 0 && auxStrIds == nullptr) return 0;
    // The index form is given kMaxStreamIds as its cap, so it never writes past this local buffer.
    // The host's maxStreams limits only the copying below.
    int found[pfd::kMaxStreamIds];
    int numFound = 0;
    int result = (d.*query)(d.GetInternalBlkIdFromAuxBlkId(auxBlkId), pfd::kMaxStreamIds, numFound, found);
    // numStrs reports everything found, not what was copied. With maxStreams 2 and 4 streams
    // found, the host gets 2 ids and numStrs 4.
    for (int k = 0; k < numFound && k < maxStreams; ++k) auxStrIds[k] = d.AuxStrID(found[k]);
    numStrs = numFound;
    return result;
}

}  // namespace

// ---- Stream record ----------------------------------------------------------

CPfdStream::CPfdStream()
    : strId(-1),
      auxStrId(0),
      strType(-1),
      srcPortId(-1),
      sinkPortId(-1),
      numPoints(0),
      xCoords(nullptr),
      yCoords(nullptr) {}

// The defaulted copy shares the xCoords/yCoords pointers with its source, and the destructor frees
// nothing. Path arrays are released explicitly by TryCopy, UpdateStreamPath and PurgeStream.
CPfdStream::CPfdStream(const CPfdStream& other) = default;
CPfdStream& CPfdStream::operator=(const CPfdStream& other) = default;
CPfdStream::~CPfdStream() {}

bool pfd::TryCopy(CPfdStream& dst, const CPfdStream& src) {
    // Without this early return, freeing dst's arrays below would also free src's arrays.
    if (&dst == &src) return true;
    int* xs = nullptr;
    int* ys = nullptr;
    // Both new arrays exist before dst is touched, so a failure leaves dst with its old path and
    // returns false.
    if (src.numPoints > 0) {
        xs = CopyIntArray(src.xCoords, src.numPoints, src.numPoints);
        ys = CopyIntArray(src.yCoords, src.numPoints, src.numPoints);
        if (xs == nullptr || ys == nullptr) {
            delete[] xs;
            delete[] ys;
            return false;
        }
    }
    delete[] dst.xCoords;
    delete[] dst.yCoords;
    // Every field of src is taken, including its pointers; the next two lines replace those
    // pointers with the private copies.
    dst = src;
    dst.xCoords = xs;
    dst.yCoords = ys;
    // A source with 0 or fewer points leaves both pointers null, and the count is forced to 0 so
    // that a negative count never reaches dst.
    if (xs == nullptr) dst.numPoints = 0;
    return true;
}

// ---- Stream table -----------------------------------------------------------

int CPfdDrawing::NumStreams() { return numStreams; }
CPfdStream* CPfdDrawing::GetStreamList() { return streamList; }

// This is a linear scan where the first match wins. The -1 returned on no match is rejected by
// each index form that the aux wrappers below pass it to. Streams added through the index form
// keep the default aux id of 0.
int CPfdDrawing::GetInternalStrIdFromAuxStrId(PfdAuxId auxStrId) {
    for (int i = 0; i < numStreams; ++i)
        if (streamList[i].auxStrId == auxStrId) return i;
    return -1;
}

// An invalid index gives 0, which is also the aux id of a stream that never had one set.
PfdAuxId CPfdDrawing::AuxStrID(int str) {
    return pfd::IsIndexIn(str, numStreams) ? streamList[str].auxStrId : 0;
}

// An invalid index gives type 0, which cannot be told apart from a stream of type 0.
int CPfdDrawing::GetStreamType(int str) {
    return pfd::IsIndexIn(str, numStreams) ? streamList[str].strType : 0;
}

int CPfdDrawing::GetStreamType(PfdAuxId auxStrId) {
    return GetStreamType(GetInternalStrIdFromAuxStrId(auxStrId));
}

int CPfdDrawing::GetStreamPorts(int str, int& srcPort, int& sinkPort) {
    // Both outputs are -1 on failure, the same value that marks a free end.
    srcPort = sinkPort = -1;
    if (!pfd::IsIndexIn(str, numStreams)) return 0;
    srcPort = streamList[str].srcPortId;
    sinkPort = streamList[str].sinkPortId;
    return 1;
}

int CPfdDrawing::GetStreamPorts(PfdAuxId auxStrId, PfdAuxId& srcAuxBlkId, PfdAuxId& srcAuxPortId,
                                PfdAuxId& sinkAuxBlkId, PfdAuxId& sinkAuxPortId) {
    // All four outputs are 0 unless a valid stream is found.
    srcAuxBlkId = srcAuxPortId = sinkAuxBlkId = sinkAuxPortId = 0;
    int src = -1, sink = -1;
    if (!GetStreamPorts(GetInternalStrIdFromAuxStrId(auxStrId), src, sink)) return 0;
    AuxPortID(src, srcAuxBlkId, srcAuxPortId);
    AuxPortID(sink, sinkAuxBlkId, sinkAuxPortId);
    return 1;
}

int CPfdDrawing::IsDisconnectedStream(int str) { return AttachedEnds(*this, str) == 0 ? 1 : 0; }
int CPfdDrawing::IsShortStream(int str) { return AttachedEnds(*this, str) == 1 ? 1 : 0; }
int CPfdDrawing::IsLongStream(int str) { return AttachedEnds(*this, str) == 2 ? 1 : 0; }
// IsShortStream is evaluated first and fails for an invalid index, so streamList is read only for
// a valid stream. Dangling means exactly one attached end and more than 2 vertices, for example 3.
int CPfdDrawing::IsDanglingStream(int str) {
    return IsShortStream(str) && streamList[str].numPoints > 2 ? 1 : 0;
}

int CPfdDrawing::IsDisconnectedStream(PfdAuxId auxStrId) {
    return IsDisconnectedStream(GetInternalStrIdFromAuxStrId(auxStrId));
}
int CPfdDrawing::IsShortStream(PfdAuxId auxStrId) {
    return IsShortStream(GetInternalStrIdFromAuxStrId(auxStrId));
}
int CPfdDrawing::IsDanglingStream(PfdAuxId auxStrId) {
    return IsDanglingStream(GetInternalStrIdFromAuxStrId(auxStrId));
}
int CPfdDrawing::IsLongStream(PfdAuxId auxStrId) {
    return IsLongStream(GetInternalStrIdFromAuxStrId(auxStrId));
}

int CPfdDrawing::GetStreamCoords(int str, int maxPoints, int& numPts, int* xs, int* ys) {
    numPts = 0;
    if (!pfd::IsIndexIn(str, numStreams)) return 0;
    const CPfdStream& s = streamList[str];
    // A path longer than maxPoints fails rather than being truncated. A stream with 0 vertices
    // accepts null buffers and returns 1.
    if (s.numPoints > maxPoints || (s.numPoints > 0 && (xs == nullptr || ys == nullptr))) return 0;
    for (int k = 0; k < s.numPoints; ++k) {
        xs[k] = s.xCoords[k];
        ys[k] = s.yCoords[k];
    }
    numPts = s.numPoints;
    return 1;
}

int CPfdDrawing::GetStreamCoords(PfdAuxId auxStrId, int maxPoints, int& numPts, int* xs, int* ys) {
    return GetStreamCoords(GetInternalStrIdFromAuxStrId(auxStrId), maxPoints, numPts, xs, ys);
}

// ---- Adding, changing and deleting ------------------------------------------

void CPfdDrawing::AddNewStream(int type, int srcPort, int sinkPort, int count, int* xs, int* ys, int& added) {
    added = 0;
    if (!IsPathGiven(count, xs, ys)) return;
    int str = -1;
    // There are three cases. If neither port has a stream, a new one is added. If exactly one port
    // has a stream, or both share the same one, that stream's path is replaced, type is ignored
    // and added stays 0. If the ports have two different streams, nothing changes.
    if (NoChildStreams(srcPort, sinkPort))
        added = AddNewStreamData(type, srcPort, sinkPort, count, xs, ys);
    else if (OneChildStream(srcPort, sinkPort, str) || IdenticalChildStreams(srcPort, sinkPort, str))
        UpdateStreamPath(str, count, xs, ys);
}

int CPfdDrawing::AddNewStream(PfdAuxId auxStrId, int type, PfdAuxId srcAuxBlkId, PfdAuxId srcAuxPortId,
                              PfdAuxId sinkAuxBlkId, PfdAuxId sinkAuxPortId, int count, int* xs, int* ys) {
    int added = 0;
    AddNewStream(type, GetInternalPortIdFromAuxPortId(srcAuxBlkId, srcAuxPortId),
                 GetInternalPortIdFromAuxPortId(sinkAuxBlkId, sinkAuxPortId), count, xs, ys, added);
    // AddNewStreamData appends, so a newly added stream always sits in the last slot. The aux id
    // is set only for an addition, never for a replaced path.
    if (added) streamList[numStreams - 1].auxStrId = auxStrId;
    return added;
}

int CPfdDrawing::AddNewStreamData(int type, int srcPort, int sinkPort, int count, int* xs, int* ys) {
    if (!IsPathGiven(count, xs, ys)) return 0;
    // A stream from a port to itself would leave one of its ends naming a
    // port that no longer exists once that port is deleted or moved.
    if (pfd::IsIndexIn(srcPort, numPorts) && srcPort == sinkPort) return 0;
    // An end can attach only to a free port in use; anything else is a free
    // end, so that a port and its stream always name each other.
    if (GetChildStreamId(srcPort) != -1 || !pfd::IsIndexIn(srcPort, numPorts)) srcPort = -1;
    if (GetChildStreamId(sinkPort) != -1 || !pfd::IsIndexIn(sinkPort, numPorts)) sinkPort = -1;
    int* xCopy = nullptr;
    int* yCopy = nullptr;
    // The path is copied before the table grows, and the copies are freed if growth fails, so
    // either failure leaves the drawing as it was.
    if (!CopyPath(count, xs, ys, xCopy, yCopy)) return 0;
    if (!ReallocMoreStreamsAsNeeded()) {
        delete[] xCopy;
        delete[] yCopy;
        return 0;
    }
    int n = numStreams;
    CPfdStream& s = streamList[n];
    // The slot is reset first so that fields not set below, such as auxStrId, start from the
    // defaults.
    s = CPfdStream();
    s.strId = n;
    s.strType = type;
    s.srcPortId = srcPort;
    s.sinkPortId = sinkPort;
    s.numPoints = count;
    s.xCoords = xCopy;
    s.yCoords = yCopy;
    // Each attached port is pointed back at the new stream before numStreams counts it.
    if (srcPort != -1) portList[srcPort].childStrId = n;
    if (sinkPort != -1) portList[sinkPort].childStrId = n;
    ++numStreams;
    return 1;
}

int CPfdDrawing::UpdateStreamPath(int str, int count, int* xs, int* ys) {
    if (!pfd::IsIndexIn(str, numStreams) || !IsPathGiven(count, xs, ys)) return 0;
    int* xCopy = nullptr;
    int* yCopy = nullptr;
    // The old arrays are released only after the new copy exists, so a failure keeps the old path.
    // The ends and the type are never touched.
    if (!CopyPath(count, xs, ys, xCopy, yCopy)) return 0;
    CPfdStream& s = streamList[str];
    delete[] s.xCoords;
    delete[] s.yCoords;
    s.numPoints = count;
    s.xCoords = xCopy;
    s.yCoords = yCopy;
    return 1;
}

int CPfdDrawing::UpdateStreamPath(PfdAuxId auxStrId, int count, int* xs, int* ys) {
    return UpdateStreamPath(GetInternalStrIdFromAuxStrId(auxStrId), count, xs, ys);
}

void CPfdDrawing::MoveStream(int str, int dx, int dy) {
    if (!pfd::IsIndexIn(str, numStreams)) return;
    CPfdStream& s = streamList[str];
    // Only the vertices shift. The ports at the ends stay put, so the discrepancy checks can then
    // report them away from their stream.
    for (int k = 0; k < s.numPoints; ++k) {
        s.xCoords[k] = pfd::Shifted(s.xCoords[k], dx);
        s.yCoords[k] = pfd::Shifted(s.yCoords[k], dy);
    }
}

void CPfdDrawing::DeleteStream(int str) {
    if (pfd::IsIndexIn(str, numStreams)) DeleteStreamData(str);
}

void CPfdDrawing::DeleteStream(PfdAuxId auxStrId) { DeleteStream(GetInternalStrIdFromAuxStrId(auxStrId)); }

int CPfdDrawing::ReallocMoreStreamsAsNeeded() {
    // AddNewStreamData writes slot numStreams right after this succeeds.
    return pfd::GrowTableAsNeeded(streamList, numStreams, maxStreams) ? 1 : 0;
}

void CPfdDrawing::ReallocLessStreamsAsNeeded() {
    pfd::ShrinkTableAsNeeded(streamList, numStreams, maxStreams);
}

// Deletion keeps the table dense. With 5 streams, deleting index 1 moves stream 4 into index 1,
// and that stream's ports are repointed. Internal stream ids held elsewhere then change; aux ids
// stay with their streams.
void CPfdDrawing::DeleteStreamData(int str) {
    if (!pfd::IsIndexIn(str, numStreams)) return;
    // This runs first so that the slot is empty (strId -1), which MoveStreamToEmptySlot requires.
    WipeOutStreamExistence(str);
    // When the deleted stream was the last one, nothing needs to move.
    if (str < numStreams - 1) MoveStreamToEmptySlot(str, numStreams - 1);
    --numStreams;
    ReallocLessStreamsAsNeeded();
}

void CPfdDrawing::WipeOutStreamExistence(int str) {
    if (!pfd::IsIndexIn(str, numStreams)) return;
    const CPfdStream& s = streamList[str];
    // Ports that reach the stream are set free before the record is purged.
    if (pfd::IsIndexIn(s.srcPortId, numPorts)) portList[s.srcPortId].childStrId = -1;
    if (pfd::IsIndexIn(s.sinkPortId, numPorts)) portList[s.sinkPortId].childStrId = -1;
    PurgeStream(str);
}

void CPfdDrawing::PurgeStream(int str) {
    if (!pfd::IsIndexIn(str, numStreams)) return;
    delete[] streamList[str].xCoords;
    delete[] streamList[str].yCoords;
    // The reset leaves strId -1, which marks the slot as empty.
    streamList[str] = CPfdStream();
}

void CPfdDrawing::MoveStreamToEmptySlot(int to, int from) {
    if (!pfd::IsIndexIn(to, numStreams) || !pfd::IsIndexIn(from, numStreams) || to == from) return;
    // A live stream in the target slot is never overwritten.
    if (streamList[to].strId != -1) return;
    CPfdStream& s = streamList[to];
    s = streamList[from];
    // The moved stream takes its new index as strId, and both end ports follow it.
    s.strId = to;
    if (pfd::IsIndexIn(s.srcPortId, numPorts)) portList[s.srcPortId].childStrId = to;
    if (pfd::IsIndexIn(s.sinkPortId, numPorts)) portList[s.sinkPortId].childStrId = to;
    // The path changes hands rather than being copied, so purging the old
    // slot must not release it.
    streamList[from].xCoords = streamList[from].yCoords = nullptr;
    PurgeStream(from);
}

// Only the stream's end is cleared; the port's childStrId is left as it was.
void CPfdDrawing::RemoveRefToPortByStr(int str, int port) {
    if (pfd::IsIndexIn(str, numStreams)) RenameEnd(streamList[str], port, -1);
}

void CPfdDrawing::PointToNewStrPort(int str, int oldPort, int newPort) {
    if (pfd::IsIndexIn(str, numStreams)) RenameEnd(streamList[str], oldPort, newPort);
}

// ---- Child streams of ports --------------------------------------------------

int CPfdDrawing::GetChildStreamId(int port) {
    // Any index outside the port table reads as "no stream".
    return pfd::IsIndexIn(port, numPorts) ? portList[port].childStrId : -1;
}

PfdAuxId CPfdDrawing::GetChildStreamId(PfdAuxId auxBlkId, PfdAuxId auxPortId) {
    return AuxStrID(GetChildStreamId(GetInternalPortIdFromAuxPortId(auxBlkId, auxPortId)));
}

int CPfdDrawing::StreamAttachedToPort(int port, int& str) {
    str = GetChildStreamId(port);
    // Any id other than -1 counts as attached.
    return str != -1 ? 1 : 0;
}

int CPfdDrawing::StreamAttachedToPort(PfdAuxId auxBlkId, PfdAuxId auxPortId, PfdAuxId& auxStrId) {
    int str = GetChildStreamId(GetInternalPortIdFromAuxPortId(auxBlkId, auxPortId));
    if (str == -1) return 0;
    auxStrId = AuxStrID(str);
    // When a stream is attached but its aux id is 0, auxStrId is written as 0 and the result is 0.
    // When no stream is attached, auxStrId is not touched.
    return auxStrId != 0 ? 1 : 0;
}

int CPfdDrawing::NoChildStreams(int portA, int portB) {
    // A port index outside the table counts as having no stream.
    return GetChildStreamId(portA) == -1 && GetChildStreamId(portB) == -1 ? 1 : 0;
}

int CPfdDrawing::OneChildStream(int portA, int portB, int& str) {
    int a = GetChildStreamId(portA);
    int b = GetChildStreamId(portB);
    // This is true when both ports are free or both are attached, so only the case with exactly
    // one attached port continues.
    if ((a == -1) == (b == -1)) return 0;
    str = a != -1 ? a : b;
    return 1;
}

int CPfdDrawing::IdenticalChildStreams(int portA, int portB, int& str) {
    int a = GetChildStreamId(portA);
    // Both ports must reach the same stream; two free ports do not match.
    if (a == -1 || a != GetChildStreamId(portB)) return 0;
    str = a;
    return 1;
}

int CPfdDrawing::DifferentChildStreams(int portA, int portB) {
    int a = GetChildStreamId(portA);
    int b = GetChildStreamId(portB);
    return a != -1 && b != -1 && a != b ? 1 : 0;
}

int CPfdDrawing::NoChildStreams(PfdAuxId auxBlkA, PfdAuxId auxPortA, PfdAuxId auxBlkB, PfdAuxId auxPortB) {
    return NoChildStreams(GetInternalPortIdFromAuxPortId(auxBlkA, auxPortA),
                          GetInternalPortIdFromAuxPortId(auxBlkB, auxPortB));
}

int CPfdDrawing::DifferentChildStreams(PfdAuxId auxBlkA, PfdAuxId auxPortA, PfdAuxId auxBlkB,
                                       PfdAuxId auxPortB) {
    return DifferentChildStreams(GetInternalPortIdFromAuxPortId(auxBlkA, auxPortA),
                                 GetInternalPortIdFromAuxPortId(auxBlkB, auxPortB));
}

int CPfdDrawing::OneChildStream(PfdAuxId auxBlkA, PfdAuxId auxPortA, PfdAuxId auxBlkB, PfdAuxId auxPortB,
                                PfdAuxId& auxStrId) {
    return AuxPairQuery(*this, &CPfdDrawing::OneChildStream, auxBlkA, auxPortA, auxBlkB, auxPortB, auxStrId);
}

int CPfdDrawing::IdenticalChildStreams(PfdAuxId auxBlkA, PfdAuxId auxPortA, PfdAuxId auxBlkB,
                                       PfdAuxId auxPortB, PfdAuxId& auxStrId) {
    return AuxPairQuery(*this, &CPfdDrawing::IdenticalChildStreams, auxBlkA, auxPortA, auxBlkB, auxPortB,
                        auxStrId);
}

// ---- Streams of a block ---------------------------------------------------------

int CPfdDrawing::StreamsAttachedToBlock(int blk, int& spare) {
    (void)spare;
    // spare is ignored. The scan stops at the first port that has a stream.
    for (int j = 0; j < NumBlkPorts(blk); ++j)
        if (GetChildStreamId(BlkPortID(blk, j)) >= 0) return 1;
    return 0;
}

int CPfdDrawing::StreamsAttachedToBlock(PfdAuxId auxBlkId, int& spare) {
    return StreamsAttachedToBlock(GetInternalBlkIdFromAuxBlkId(auxBlkId), spare);
}

int CPfdDrawing::GetAttachedStreams(int blk, int maxStreams, int& numStrs, int* strs) {
    int result = CollectBlockStreams(*this, blk, maxStreams, numStrs, strs, Ports::Keep);
    // Sorting happens only when the block index was valid.
    if (result) COrbUtil::HiToLoBubbleSort(numStrs, strs);
    return result;
}

int CPfdDrawing::GetAttachedStreams(PfdAuxId auxBlkId, int maxStreams, int& numStrs, PfdAuxId* auxStrIds) {
    // The index form is run with a cap of kMaxStreamIds ports.
    return AuxBlockQuery(*this, &CPfdDrawing::GetAttachedStreams, auxBlkId, maxStreams, numStrs, auxStrIds);
}

int CPfdDrawing::DisconnectBlockFromStreams(int blk, int maxStreams, int& numStrs, int* strs) {
    // Unlike GetAttachedStreams, the ids come back in port order, unsorted.
    return CollectBlockStreams(*this, blk, maxStreams, numStrs, strs, Ports::Disconnect);
}

int CPfdDrawing::DisconnectBlockFromStreams(PfdAuxId auxBlkId, int maxStreams, int& numStrs,
                                            PfdAuxId* auxStrIds) {
    return AuxBlockQuery(*this, &CPfdDrawing::DisconnectBlockFromStreams, auxBlkId, maxStreams, numStrs,
                         auxStrIds);
}

// ---- Ports away from their streams -----------------------------------------------

int CPfdDrawing::SourcePortAndChildStreamDiscrepancy(int port, int tol) {
    return EndDiscrepancy(*this, port, tol, pfd::StreamEnd::Source);
}

int CPfdDrawing::SinkPortAndChildStreamDiscrepancy(int port, int tol) {
    return EndDiscrepancy(*this, port, tol, pfd::StreamEnd::Sink);
}

int CPfdDrawing::PortsAwayFromStream(int srcPort, int sinkPort, int tol) {
    int str = -1;
    // The end checks run before any pairing check, so either port being more than tol from its
    // stream's end vertex gives 1. A port in the table without a stream also gives 1 here.
    if (NoChildStreams(srcPort, sinkPort)) return 0;
    if (SourcePortAndChildStreamDiscrepancy(srcPort, tol)) return 1;
    if (SinkPortAndChildStreamDiscrepancy(sinkPort, tol)) return 1;
    if (IdenticalChildStreams(srcPort, sinkPort, str)) return 0;
    if (DifferentChildStreams(srcPort, sinkPort)) return 0;
    // This line is reached only when one port lies outside the port table and the other has a
    // stream. The answer is then whether that stream has both ends attached.
    if (OneChildStream(srcPort, sinkPort, str)) return IsLongStream(str);
    return 0;
}

int CPfdDrawing::PortsAwayFromStream(PfdAuxId srcAuxBlkId, PfdAuxId srcAuxPortId, PfdAuxId sinkAuxBlkId,
                                     PfdAuxId sinkAuxPortId, int tol) {
    return PortsAwayFromStream(GetInternalPortIdFromAuxPortId(srcAuxBlkId, srcAuxPortId),
                               GetInternalPortIdFromAuxPortId(sinkAuxBlkId, sinkAuxPortId), tol);
}
