// The flowsheet as the host tool reads it from its JSON file: what to place,
// which ports each block carries and which ports the streams join.  Plain data,
// already checked; nothing here knows the layout library.
#ifndef PFDLAYOUT_TOOL_FLOWSHEET_H
#define PFDLAYOUT_TOOL_FLOWSHEET_H

#include <cstddef>
#include <string>
#include <vector>

// Largest extent of a drawing on either axis: keeps every sum and product the
// library forms well inside 32 bits.
constexpr int kMaxDrawingExtent = 100000;

enum class Face { Left, Right, Bottom, Top };
enum class Router { Clear, Quick, Routed };

struct PortDef {
    std::string id;
    // A port is given either by a face (and an offset along it from the face's
    // middle, rightward or upward positive) or by a point relative to the
    // block's centre, which the library moves onto the nearest face.  A port
    // given by neither gets its face and offset from the layout of the stream
    // graph (faceGiven false).
    bool onFace = true;
    bool faceGiven = true;
    Face face = Face::Left;
    int offset = 0;
    int dx = 0;
    int dy = 0;
};

struct BlockDef {
    std::string id;
    std::string tag;
    int width = 0;
    int height = 0;
    bool hasCentre = true;  // else the layout of the stream graph wishes one
    int x = 0;              // wished centre
    int y = 0;
    std::vector<PortDef> ports;
};

// One end of a stream: indices into Flowsheet::blocks and that block's ports.
struct PortRef {
    std::size_t block = 0;
    std::size_t port = 0;
};

struct StreamDef {
    std::string id;
    PortRef from;
    PortRef to;
    bool hasRouter = false;  // else the command line's choice applies
    Router router = Router::Quick;
};

struct Flowsheet {
    bool sized = true;  // else the drawing is sized to fit its blocks
    int width = 0;
    int height = 0;
    int shell = 0;
    int textHeight = 0;
    std::vector<BlockDef> blocks;
    std::vector<StreamDef> streams;
};

#endif
