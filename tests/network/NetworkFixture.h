// A small drawing for the port and stream tests, and readers of port and
// stream records as plain vectors so that expectations stay one line each.
#ifndef PFD_NETWORK_FIXTURE_H
#define PFD_NETWORK_FIXTURE_H

#include <gtest/gtest.h>

#include <vector>

#include "Invariants.h"
#include "TestDrawing.h"

namespace pfdtest {

// An aux id literal, 12_aux: a plain 12u would make calls that have an index
// and an aux overload ambiguous where the aux id type is unsigned long.
constexpr PfdAuxId operator""_aux(unsigned long long v) { return static_cast<PfdAuxId>(v); }

// The block list of a block, in list order.
inline std::vector<int> PortListOf(TestDrawing& d, int blk) {
    std::vector<int> ids;
    for (int j = 0; j < d.blockList[blk].numBlkPorts; ++j) ids.push_back(d.blockList[blk].blkPortIds[j]);
    return ids;
}

// {x, y} of each vertex of a stream's path.
inline std::vector<std::vector<int>> PathOf(TestDrawing& d, int str) {
    std::vector<std::vector<int>> pts;
    const CPfdStream& s = d.streamList[str];
    for (int k = 0; k < s.numPoints; ++k) pts.push_back({s.xCoords[k], s.yCoords[k]});
    return pts;
}

// {srcPortId, sinkPortId} of a stream.
inline std::vector<int> EndsOf(TestDrawing& d, int str) {
    return {d.streamList[str].srcPortId, d.streamList[str].sinkPortId};
}

// {loX, hiX, loY, hiY} of a port's bounds box.
inline std::vector<int> BoundsOf(TestDrawing& d, int port) {
    const CPfdPort& p = d.portList[port];
    return {p.loX, p.hiX, p.loY, p.hiY};
}

// A drawing of 1000 by 1000 with three blocks of shell 2: block 0 with inner
// box x 0..10, y 0..20; block 1 with x 100..140, y 100..120; block 2 with
// x 300..310, y 300..310.  Aux ids 11, 12, 13.
class NetworkTest : public ::testing::Test {
protected:
    NetworkTest() : d(1000, 1000, 2) {
        d.AddNewBlock(0, 5, 10, 10, 20, 2);
        d.AddNewBlock(0, 120, 110, 40, 20, 2);
        d.AddNewBlock(0, 305, 305, 10, 10, 2);
        for (int b = 0; b < 3; ++b) d.blockList[b].auxBlkId = static_cast<PfdAuxId>(11 + b);
    }

    // Adds a port with an explicit side and returns its index.
    int Port(int blk, int side, int x, int y, PfdAuxId aux = 0) {
        d.AddNewPort(blk, 7, side, x, y);
        d.portList[d.numPorts - 1].auxPortId = aux;
        return d.numPorts - 1;
    }

    // Adds a stream with a two-point path and returns its index, or -1.
    int Stream(int src, int sink, int x0 = 1, int y0 = 2, int x1 = 3, int y1 = 2) {
        int xs[] = {x0, x1};
        int ys[] = {y0, y1};
        int added = 0;
        d.AddNewStream(5, src, sink, 2, xs, ys, added);
        return added ? d.numStreams - 1 : -1;
    }

    TestDrawing d;
};

}  // namespace pfdtest

#endif
