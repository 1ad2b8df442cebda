// The benchmark scenes: a reader for their text format and a host-like drawing
// built from one.  Shared by the bench programs (header only, since every
// bench/*.cpp is a program of its own).
//
// A scene file holds, one record a line: `drawing W H`, `block ID CX CY W H`,
// `port ID BLOCK SIDE X Y` (SIDE one of L R T B) and `conn ID SRC SINK`; lines
// starting with # are comments.  Ids count from 1 within each kind.  The
// scenes' y axis grows downward, which changes nothing here but the names: a
// T port lies on the low-y face and leaves toward lower y.
#ifndef PFD_BENCH_SCENE_H
#define PFD_BENCH_SCENE_H

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "PfdIndexedDrawing.h"
#include "PfdLayout.h"

namespace scene {

struct Block {
    int cx, cy, width, height;
};
struct Port {
    int block;  // index into Scene::blocks
    int side;   // side code of the face
    int x, y;
};
struct Conn {
    int id;
    int src, sink;  // indices into Scene::ports
};

struct Scene {
    std::string name;
    int width = 0, height = 0;
    std::vector<Block> blocks;
    std::vector<Port> ports;
    std::vector<Conn> conns;
};

// The side code of a scene face letter; SideNone (-14) for anything else.
inline int SideCode(const std::string& s) {
    if (s == "L") return -10;
    if (s == "B") return -11;
    if (s == "R") return -12;
    if (s == "T") return -13;
    return -14;
}

// The folder of the scene files: the environment variable PFD_SCENES when
// set, else the shared folder beside the repository.
inline std::string Dir() {
    const char* env = std::getenv("PFD_SCENES");
    if (env && *env) return env;
    return PFD_SCENE_DIR;
}

// Reads scene `name` (file name without .txt) from Dir().  Exits with a
// message when the file is missing or malformed: a benchmark without its
// scene measures nothing.
inline Scene Load(const std::string& name) {
    Scene sc;
    sc.name = name;
    const std::string path = Dir() + "/" + name + ".txt";
    std::ifstream in(path);
    if (!in) {
        std::fprintf(stderr, "cannot read scene %s (set PFD_SCENES to the scene folder)\n", path.c_str());
        std::exit(2);
    }
    std::string line;
    int lineNo = 0;
    auto fail = [&]() {
        std::fprintf(stderr, "%s:%d: malformed record\n", path.c_str(), lineNo);
        std::exit(2);
    };
    while (std::getline(in, line)) {
        ++lineNo;
        std::istringstream rec(line);
        std::string kind;
        if (!(rec >> kind) || kind[0] == '#') continue;
        int id = 0;
        if (kind == "drawing") {
            if (!(rec >> sc.width >> sc.height)) fail();
        } else if (kind == "block") {
            Block b{};
            if (!(rec >> id >> b.cx >> b.cy >> b.width >> b.height)) fail();
            if (id != static_cast<int>(sc.blocks.size()) + 1) fail();
            sc.blocks.push_back(b);
        } else if (kind == "port") {
            Port p{};
            std::string side;
            if (!(rec >> id >> p.block >> side >> p.x >> p.y)) fail();
            --p.block;
            p.side = SideCode(side);
            if (id != static_cast<int>(sc.ports.size()) + 1 || p.side == -14 || p.block < 0 ||
                p.block >= static_cast<int>(sc.blocks.size()))
                fail();
            sc.ports.push_back(p);
        } else if (kind == "conn") {
            Conn c{};
            if (!(rec >> c.id >> c.src >> c.sink)) fail();
            --c.src;
            --c.sink;
            const int numPorts = static_cast<int>(sc.ports.size());
            if (c.src < 0 || c.src >= numPorts || c.sink < 0 || c.sink >= numPorts) fail();
            sc.conns.push_back(c);
        } else {
            fail();
        }
    }
    return sc;
}

// A host's drawing of a scene: blocks added at their centres in the master
// group (aux id = scene id), ports on their faces, master shell 10.  Block i
// and port i of the scene are the drawing's block i and port i.  Routes are
// stored as stream paths and entered into the segment index, as a host that
// wants later routes to avoid them does.
class Drawing : public CPfdIndexedDrawing {
public:
    static constexpr int kShell = 10;

    explicit Drawing(const Scene& sc) : CPfdIndexedDrawing(sc.width, sc.height, kShell) {
        for (size_t i = 0; i < sc.blocks.size(); ++i) {
            const Block& b = sc.blocks[i];
            AddBlockToMaster(static_cast<PfdAuxId>(i + 1), b.cx, b.cy, b.width, b.height);
        }
        for (const Port& p : sc.ports) AddNewPort(p.block, 0, p.side, p.x, p.y);
        if (NumBlocks() != static_cast<int>(sc.blocks.size()) ||
            NumPorts() != static_cast<int>(sc.ports.size())) {
            std::fprintf(stderr, "scene %s: the drawing refused a block or a port\n", sc.name.c_str());
            std::exit(2);
        }
    }

    // Stores a route as the path of a new stream between the two ports and
    // enters it into the segment index.  A refused route (no points) still
    // makes a stream, so that stream i is connection i.
    void StoreRoute(const Conn& c, int numPts, int* xs, int* ys) {
        AddStreamWithSegments(0, c.src, c.sink, numPts, xs, ys);
    }

    // The point a port was given.
    void PortPoint(int port, int& x, int& y) {
        int type = 0, side = 0;
        GetOrigPortInfo(port, x, y, type, side);
    }
};

// Writes one route in the dump format: `route CONNID X1 Y1 X2 Y2 ...`.
inline void DumpRoute(std::FILE* out, int connId, int numPts, const int* xs, const int* ys) {
    std::fprintf(out, "route %d", connId);
    for (int i = 0; i < numPts; ++i) std::fprintf(out, " %d %d", xs[i], ys[i]);
    std::fputc('\n', out);
}

}  // namespace scene

#endif
