#include "StreamGraphLayout.h"

#include <graphviz/gvc.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "FlowsheetReader.h"

namespace {

struct Centre {
    double x, y;
};

// Graphviz measures sizes in inches of 72 points; a drawing unit counts as a point.
std::string Inches(double units) { return std::to_string(units / 72.0); }

// Graphviz's attribute setter predates const.
void Set(void* object, const char* name, const std::string& value) {
    agsafeset(object, const_cast<char*>(name), const_cast<char*>(value.c_str()), const_cast<char*>(""));
}

const char* Compass(Face face) {
    switch (face) {
        case Face::Left:
            return "w";
        case Face::Right:
            return "e";
        case Face::Bottom:
            return "s";
        case Face::Top:
            return "n";
    }
    return "_";
}

// Where an end of a stream should meet its block, as a compass point for dot:
// its face when the file gives one.
std::string EndCompass(const Flowsheet& sheet, const PortRef& end) {
    const PortDef& port = sheet.blocks[end.block].ports[end.port];
    return port.onFace && port.faceGiven ? Compass(port.face) : "_";
}

// The centres dot gives the blocks, in its own coordinates (points, y up),
// for the stream graph: one node a block at the block's size, one edge a
// stream.  Ranks run left to right; dot reverses the edges that close a
// cycle, so recycles run back.
std::vector<Centre> DotCentres(const Flowsheet& sheet) {
    agseterr(AGERR);  // dot's warnings are about its own drawing, which is not used
    // One context for the process: each new one reads the plugin
    // configuration again and keeps some of it when freed.
    static GVC_t* const context = gvContext();
    Agraph_t* graph = agopen(const_cast<char*>("flowsheet"), Agdirected, nullptr);
    Set(graph, "rankdir", "LR");
    // Room between blocks for both shells, a tag and a lane or two of streams.
    Set(graph, "nodesep", Inches(3 * sheet.shell + 2 * sheet.textHeight));
    Set(graph, "ranksep", Inches(5 * sheet.shell + 2 * sheet.textHeight));
    std::vector<Agnode_t*> nodes;
    for (std::size_t b = 0; b < sheet.blocks.size(); ++b) {
        std::string name = "b" + std::to_string(b);
        Agnode_t* node = agnode(graph, name.data(), 1);
        Set(node, "shape", "box");
        Set(node, "fixedsize", "true");
        Set(node, "label", "");
        Set(node, "width", Inches(sheet.blocks[b].width));
        Set(node, "height", Inches(sheet.blocks[b].height));
        nodes.push_back(node);
    }
    for (const StreamDef& stream : sheet.streams) {
        Agedge_t* edge = agedge(graph, nodes[stream.from.block], nodes[stream.to.block], nullptr, 1);
        Set(edge, "tailport", EndCompass(sheet, stream.from));
        Set(edge, "headport", EndCompass(sheet, stream.to));
    }
    const bool laidOut = gvLayout(context, graph, "dot") == 0;
    std::vector<Centre> centres;
    if (laidOut) {
        for (Agnode_t* node : nodes) centres.push_back({ND_coord(node).x, ND_coord(node).y});
        gvFreeLayout(context, graph);
    }
    agclose(graph);
    if (!laidOut) throw InputError("", "Graphviz's dot layout failed on the stream graph");
    return centres;
}

struct Extent {
    double lo, hi;
};

// Places dot's centres for the blocks without one into the drawing: scaled
// down to fit a given size, centred in it; a drawing without a size takes
// them as they are, a margin in from its origin.
void WishCentres(Flowsheet& sheet, int margin) {
    const std::vector<Centre> centres = DotCentres(sheet);
    Extent x{1e300, -1e300}, y{1e300, -1e300};
    for (std::size_t b = 0; b < sheet.blocks.size(); ++b) {
        const BlockDef& block = sheet.blocks[b];
        x = {std::min(x.lo, centres[b].x - block.width / 2.0),
             std::max(x.hi, centres[b].x + block.width / 2.0)};
        y = {std::min(y.lo, centres[b].y - block.height / 2.0),
             std::max(y.hi, centres[b].y + block.height / 2.0)};
    }
    const double spanX = std::max(1.0, x.hi - x.lo), spanY = std::max(1.0, y.hi - y.lo);
    const double roomX = std::max(1, (sheet.sized ? sheet.width : kMaxDrawingExtent) - 2 * margin);
    const double roomY = std::max(1, (sheet.sized ? sheet.height : kMaxDrawingExtent) - 2 * margin);
    const double scale = std::min({1.0, roomX / spanX, roomY / spanY});
    const double shiftX = margin + (sheet.sized ? (roomX - spanX * scale) / 2 : 0);
    const double shiftY = margin + (sheet.sized ? (roomY - spanY * scale) / 2 : 0);
    for (std::size_t b = 0; b < sheet.blocks.size(); ++b) {
        BlockDef& block = sheet.blocks[b];
        if (block.hasCentre) continue;
        block.x = static_cast<int>(std::lround(shiftX + (centres[b].x - x.lo) * scale));
        block.y = static_cast<int>(std::lround(shiftY + (centres[b].y - y.lo) * scale));
        // A drawing narrower than its margins still gets its centres inside.
        if (sheet.sized) block.x = std::min(block.x, sheet.width), block.y = std::min(block.y, sheet.height);
    }
}

// A drawing just large enough for every wished block and a margin round it.
void FitSize(Flowsheet& sheet, int margin) {
    long long width = 1, height = 1;
    for (const BlockDef& block : sheet.blocks) {
        width = std::max(width, block.x + (block.width + 1) / 2 + static_cast<long long>(margin));
        height = std::max(height, block.y + (block.height + 1) / 2 + static_cast<long long>(margin));
    }
    sheet.width = static_cast<int>(std::min<long long>(width, kMaxDrawingExtent));
    sheet.height = static_cast<int>(std::min<long long>(height, kMaxDrawingExtent));
    for (BlockDef& block : sheet.blocks) {
        block.x = std::min(block.x, sheet.width);
        block.y = std::min(block.y, sheet.height);
    }
}

// The face of a block that looks toward a point `dx`, `dy` away from its
// centre; an outlet of a stream back into its own block takes the right face
// and the inlet the left, as the flow runs.
Face FaceToward(long long dx, long long dy, bool outlet) {
    if (dx == 0 && dy == 0) return outlet ? Face::Right : Face::Left;
    if (std::llabs(dx) >= std::llabs(dy)) return dx > 0 ? Face::Right : Face::Left;
    return dy > 0 ? Face::Top : Face::Bottom;
}

// `count` offsets along a face of `block`, in order, evenly spread between
// the ports the file puts on that face: the face is cut into as many even
// places as there are ports on it, and each given port takes the place
// nearest its own.
std::vector<int> FreeOffsets(const BlockDef& block, Face face, std::size_t count) {
    const bool vertical = face == Face::Left || face == Face::Right;
    const long long length = vertical ? block.height : block.width;
    std::vector<int> given;
    for (const PortDef& port : block.ports)
        if (port.faceGiven && port.onFace && port.face == face) given.push_back(port.offset);
    const long long places = static_cast<long long>(count + given.size());
    std::vector<int> offsets;
    for (long long i = 0; i < places; ++i)
        offsets.push_back(static_cast<int>((i + 1) * length / (places + 1) - length / 2));
    for (const int offset : given) {
        if (offsets.size() <= count) break;
        const auto nearest = std::min_element(offsets.begin(), offsets.end(), [offset](int a, int b) {
            return std::abs(static_cast<long long>(a) - offset) <
                   std::abs(static_cast<long long>(b) - offset);
        });
        offsets.erase(nearest);
    }
    return offsets;
}

// Gives every port without a face the face toward the other end of its
// stream (a port without a stream goes on top), and spreads the ports that
// share a face evenly along it, ordered as their other ends lie so that
// their streams do not cross on the way out.
void ChooseFaces(Flowsheet& sheet) {
    // (block, face) -> (position of the other end along the face, port)
    std::map<std::pair<std::size_t, Face>, std::vector<std::pair<long long, std::size_t>>> faces;
    std::map<std::pair<std::size_t, std::size_t>, bool> carried;
    for (const StreamDef& stream : sheet.streams)
        for (const bool outlet : {true, false}) {
            const PortRef& end = outlet ? stream.from : stream.to;
            const BlockDef& other = sheet.blocks[(outlet ? stream.to : stream.from).block];
            BlockDef& block = sheet.blocks[end.block];
            if (block.ports[end.port].faceGiven) continue;
            const Face face = FaceToward(static_cast<long long>(other.x) - block.x,
                                         static_cast<long long>(other.y) - block.y, outlet);
            const bool vertical = face == Face::Left || face == Face::Right;
            faces[{end.block, face}].push_back({vertical ? other.y : other.x, end.port});
            carried[{end.block, end.port}] = true;
        }
    for (std::size_t b = 0; b < sheet.blocks.size(); ++b)
        for (std::size_t p = 0; p < sheet.blocks[b].ports.size(); ++p)
            if (!sheet.blocks[b].ports[p].faceGiven && !carried.count({b, p}))
                faces[{b, Face::Top}].push_back({0, p});
    for (auto& [where, ports] : faces) {
        BlockDef& block = sheet.blocks[where.first];
        std::stable_sort(ports.begin(), ports.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        const std::vector<int> offsets = FreeOffsets(block, where.second, ports.size());
        for (std::size_t i = 0; i < ports.size(); ++i) {
            PortDef& port = block.ports[ports[i].second];
            port.face = where.second;
            port.offset = offsets[i];
        }
    }
}

}  // namespace

void CompleteFromStreamGraph(Flowsheet& sheet) {
    // Room round the blocks for their shells, their tags and a stream or two.
    const int margin = 3 * sheet.shell + 2 * sheet.textHeight;
    const bool someUnplaced =
        std::any_of(sheet.blocks.begin(), sheet.blocks.end(), [](const BlockDef& b) { return !b.hasCentre; });
    if (someUnplaced) WishCentres(sheet, margin);
    if (!sheet.sized) FitSize(sheet, margin);
    ChooseFaces(sheet);
}
