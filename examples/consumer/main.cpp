// A host of a few lines: places a pump and a tank, puts a port on each, routes
// a stream from the pump to the tank around both blocks and stores it, and
// routes a line across the drawing with a bound on the search.  Exits 0 when
// every step gave what it should.  Built against the installed library by
// each of the ways the README's Install section names.
#include <cstdio>

#include "PfdLayout.h"

namespace {

int Fail(const char* what) {
    std::fprintf(stderr, "consumer: %s\n", what);
    return 1;
}

}  // namespace

int main() {
    CPfdDrawing drawing(1000, 800, 10);  // extents (0,0)-(1000,800), shell 10
    const PfdAuxId pump = 1, pumpOutlet = 11, tank = 2, tankInlet = 21, feed = 100;  // the host's ids

    // Each block goes to the free slot nearest its wished centre.
    int px = 200, py = 300, pw = 80, ph = 60;
    int tx = 600, ty = 500, tw = 100, th = 120;
    if (!drawing.AddOptimalBlockToMaster(pump, px, py, pw, ph)) return Fail("pump not placed");
    if (!drawing.AddOptimalBlockToMaster(tank, tx, ty, tw, th)) return Fail("tank not placed");

    // A port on the pump's high-x face, one on the tank's low-x face.
    if (!drawing.AddNewPort(pump, pumpOutlet, 0, px + pw / 2, py)) return Fail("pump port not added");
    if (!drawing.AddNewPort(tank, tankInlet, 0, tx - tw / 2, ty)) return Fail("tank port not added");

    // The quick route from port to port, stored as the stream's path.
    int n = 0, xs[12], ys[12];
    drawing.GetQuickRoute(pump, pumpOutlet, tank, tankInlet, n, xs, ys);
    if (n < 2) return Fail("no quick route");
    if (xs[0] != px + pw / 2 || ys[0] != py || xs[n - 1] != tx - tw / 2 || ys[n - 1] != ty)
        return Fail("quick route does not join the ports");
    if (!drawing.AddNewStream(feed, 0, pump, pumpOutlet, tank, tankInlet, n, xs, ys))
        return Fail("stream not stored");
    if (drawing.NumStreams() != 1) return Fail("stream table does not hold the stream");

    // A routed line between two free points, giving up after 100,000 nodes.
    int rn = 0, rxs[64], rys[64];
    const int routed = drawing.GetRoutedLine(100, 700, 900, 100, 64, rn, rxs, rys, 100000);
    if (routed != 1 || rn < 2 || rxs[rn - 1] != 900 || rys[rn - 1] != 100) return Fail("no routed line");

    std::printf("pump at (%d, %d), tank at (%d, %d); stream of %d points, routed line of %d points\n", px, py,
                tx, ty, n, rn);
    return 0;
}
