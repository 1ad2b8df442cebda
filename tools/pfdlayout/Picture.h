// What the SVG shows: the laid-out flowsheet in drawing coordinates (y up),
// detached from the library.
#ifndef PFDLAYOUT_TOOL_PICTURE_H
#define PFDLAYOUT_TOOL_PICTURE_H

#include <string>
#include <vector>

#include "FlowsheetDrawing.h"

struct PictureBlock {
    std::size_t index;  // in the flowsheet's blocks
    int x, y;           // the placed centre
    std::string id;
    std::string tag;
    Box inner;
    Box outer;
    int tagX, tagY;  // left end of the tag, at the middle of its height
};

struct PicturePort {
    std::size_t block, port;  // indices in the flowsheet
    int x, y;
    int side;  // the library's side code of the face it sits on
};

struct PictureStream {
    std::string id;
    RouteOutcome outcome;
    Polyline path;  // a refused stream: just its two port points, when both exist
};

struct Picture {
    Box extents;
    int textHeight;
    int shell;
    std::vector<PictureBlock> blocks;  // placed blocks only
    std::vector<PicturePort> ports;
    std::vector<PictureStream> streams;  // every stream, in file order
    std::string legend;
};

#endif
