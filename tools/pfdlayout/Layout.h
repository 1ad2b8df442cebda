// Lays a flowsheet out with the library: places the blocks, adds their ports,
// routes the streams, and collects the picture and the figures of the summary.
#ifndef PFDLAYOUT_TOOL_LAYOUT_H
#define PFDLAYOUT_TOOL_LAYOUT_H

#include <string>
#include <vector>

#include "Flowsheet.h"
#include "Picture.h"

struct LayoutOptions {
    Router router = Router::Clear;  // for streams that name none
    bool shuffle = false;           // place and route in an order drawn from `seed`
    unsigned seed = 0;
    // Work (search states) one clear route may take before the other routers
    // are asked instead.
    int clearRouteNodes = 4000000;
};

// A problem met while laying out, for the user: entry and what happened.
struct LayoutProblem {
    std::string entry;
    std::string problem;
};

struct LayoutReport {
    int placed = 0;
    int clear = 0;
    int quick = 0;
    int routed = 0;
    int refused = 0;
    long long length = 0;
    int bends = 0;
    double milliseconds = 0;
    std::vector<LayoutProblem> unplaced;  // blocks without a free slot: bad input
    std::vector<LayoutProblem> refusals;  // streams no router could route
};

Picture LayOut(const Flowsheet& sheet, const LayoutOptions& options, LayoutReport& report);

// The figures of a report in one line, for the legend and the summary.
std::string Figures(const LayoutReport& report);

#endif
