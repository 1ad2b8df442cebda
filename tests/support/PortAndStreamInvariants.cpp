/*
 * Checks that a drawing's port and stream tables agree with each other and with the blocks, and
 * reports the first broken rule as a gtest failure with its indexes. The table shapes are checked
 * first, then each port's block and stream, then each block's port list, then each stream's two
 * ends. Every check returns at once, so later checks index only with values that earlier ones have
 * proved in range.
 */
#include "Invariants.h"

namespace pfdtest {

namespace {

::testing::AssertionResult Fail() { return ::testing::AssertionFailure(); }

// Half-open range, so -1 and any negative index are out.
bool IsIn(int i, int n) { return 0 <= i && i < n; }

// Capacity follows the count in steps of 16 (0 for an empty table), and every
// record in use names its own slot.
template <class Record>
::testing::AssertionResult TableHolds(const char* what, const Record* list, int num, int max,
                                      int Record::*ownId) {
    if (!CapacityFollowsCount(num, max))
        return Fail() << what << " capacity " << max << " for " << num << " records";
    // A null pointer with capacity, or a pointer kept after the capacity drops to 0, fails here.
    if ((max == 0) != (list == nullptr))
        return Fail() << what << " table pointer does not match capacity " << max;
    // The member pointer lets one template check both CPfdPort::portId and CPfdStream::strId; the
    // port in slot 3 must carry portId 3.
    for (int i = 0; i < num; ++i)
        if (list[i].*ownId != i) return Fail() << what << " " << i << " has own index " << list[i].*ownId;
    return ::testing::AssertionSuccess();
}

// Counts rather than stops at the first match, so a duplicated entry shows as 2.
int TimesListed(const CPfdBlock& b, int port) {
    int n = 0;
    for (int j = 0; j < b.numBlkPorts; ++j) n += b.blkPortIds[j] == port ? 1 : 0;
    return n;
}

}  // namespace

// Ports and streams: both tables contiguous; every port listed exactly once
// in its block's list and every list entry a port of that block; every port's
// stream names it at one end and every attached stream end names a port that
// carries that stream.
::testing::AssertionResult PortAndStreamInvariantsHold(TestDrawing& d) {
    auto ports = TableHolds("port", d.portList, d.numPorts, d.maxPorts, &CPfdPort::portId);
    if (!ports) return ports;
    auto streams = TableHolds("stream", d.streamList, d.numStreams, d.maxStreams, &CPfdStream::strId);
    if (!streams) return streams;

    for (int p = 0; p < d.numPorts; ++p) {
        const CPfdPort& port = d.portList[p];
        // Must come before blockList is indexed with it.
        if (!IsIn(port.parentBlkId, d.numBlocks))
            return Fail() << "port " << p << " has block " << port.parentBlkId;
        int listed = TimesListed(d.blockList[port.parentBlkId], p);
        // 0 means the block forgot the port, 2 or more that it lists it twice.
        if (listed != 1) return Fail() << "port " << p << " listed " << listed << " times by its block";
        int s = port.childStrId;
        // -1 is a port with no stream attached, which is allowed.
        if (s == -1) continue;
        if (!IsIn(s, d.numStreams)) return Fail() << "port " << p << " has stream " << s;
        const CPfdStream& str = d.streamList[s];
        // Only the port-to-stream direction here; the stream-to-port direction is checked in the
        // stream loop.
        if (str.srcPortId != p && str.sinkPortId != p)
            return Fail() << "port " << p << " has stream " << s << ", which does not name it";
    }
    for (int b = 0; b < d.numBlocks; ++b) {
        const CPfdBlock& blk = d.blockList[b];
        if (blk.numBlkPorts < 0 || (blk.numBlkPorts > 0 && blk.blkPortIds == nullptr))
            return Fail() << "block " << b << " has a broken port list";
        for (int j = 0; j < blk.numBlkPorts; ++j) {
            int p = blk.blkPortIds[j];
            // With the count check above, this makes the port and block links agree in both
            // directions.
            if (!IsIn(p, d.numPorts) || d.portList[p].parentBlkId != b)
                return Fail() << "block " << b << " lists port " << p << ", which is not its own";
        }
    }
    for (int s = 0; s < d.numStreams; ++s) {
        const CPfdStream& str = d.streamList[s];
        for (int end : {str.srcPortId, str.sinkPortId}) {
            if (end == -1) continue;
            if (!IsIn(end, d.numPorts)) return Fail() << "stream " << s << " names port " << end;
            // The port at either end must carry this stream back.
            if (d.portList[end].childStrId != s)
                return Fail() << "stream " << s << " names port " << end << ", which carries "
                              << d.portList[end].childStrId;
        }
        // Two free ends (both -1) pass; only a stream joining one port to itself fails.
        if (str.srcPortId != -1 && str.srcPortId == str.sinkPortId)
            return Fail() << "stream " << s << " runs from port " << str.srcPortId << " to itself";
        if (str.numPoints < 0 || (str.numPoints > 0 && (str.xCoords == nullptr || str.yCoords == nullptr)))
            return Fail() << "stream " << s << " has a broken path of " << str.numPoints << " points";
    }
    return ::testing::AssertionSuccess();
}

}  // namespace pfdtest
