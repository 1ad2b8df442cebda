// A drawing for the geometry query tests: builds blocks, ports and streams in
// one call each and keeps the segment index in step with the streams it adds,
// as a host's derived class would.
#ifndef PFD_GEOMETRY_DRAWING_H
#define PFD_GEOMETRY_DRAWING_H

#include <vector>

#include "TestDrawing.h"

namespace pfdtest::geometry_test {

struct Pt {
    int x, y;
};
using Pts = std::vector<Pt>;

class GeoDrawing : public TestDrawing {
public:
    GeoDrawing() : TestDrawing(200, 200, 2) {}
    GeoDrawing(int x1, int y1, int x2, int y2) : TestDrawing(x1, y1, x2, y2, 2) {}

    // A block in the master group with shell 2; its index.
    int Block(int x, int y, int w, int h) {
        AddNewBlock(0, x, y, w, h, 2);
        return NumBlocks() - 1;
    }
    // A port exactly at (x, y); its index.
    int Port(int blk, int x, int y) {
        AddNewPort(blk, 0, CPfdPort::SideLoX, x, y);
        return NumPorts() - 1;
    }
    // A new stream with the given path and ends, entered into the segment
    // index unless `indexed` is false; its index.
    int Stream(const Pts& path, int src = -1, int sink = -1, bool indexed = true) {
        std::vector<int> xs, ys;
        for (const Pt& p : path) {
            xs.push_back(p.x);
            ys.push_back(p.y);
        }
        const int n = static_cast<int>(path.size());
        int added = 0;
        if (indexed)
            AddStreamWithSegments(0, src, sink, n, xs.data(), ys.data());
        else
            AddNewStream(0, src, sink, n, xs.data(), ys.data(), added);
        return NumStreams() - 1;
    }
};

}  // namespace pfdtest::geometry_test

#endif
