/*
 * Drives the layout library through a fixed sequence, with one CFlowsheetDrawing holding all
 * library state. Blocks are placed and ports added to the placed ones; then tag boxes become
 * keep-outs, streams are routed, and the drawing is read back into a Picture with counts in the
 * LayoutReport. The library is addressed only by aux ids derived from file indices. The `placed`
 * flags and per-stream outcomes carry each step's results to the next. When shuffling, one mt19937
 * seeded from the options draws first the block order and then the stream order, so a seed fixes
 * both.
 */
#include "Layout.h"

#include <algorithm>
#include <chrono>
#include <numeric>
#include <random>

namespace {

// Aux ids: blocks and streams are numbered from 1 in file order, ports from 1
// within their block.
PfdAuxId BlockAux(std::size_t block) { return static_cast<PfdAuxId>(block + 1); }
// Block 0, port 2 becomes {1, 3}; the same pair is rebuilt whenever a port is looked up again.
AuxPort PortAux(std::size_t block, std::size_t port) {
    return {BlockAux(block), static_cast<PfdAuxId>(port + 1)};
}
AuxPort PortAux(const PortRef& ref) { return PortAux(ref.block, ref.port); }

// Names an entry for messages, e.g. list "blocks", index 2, id "P1" gives: blocks[2] "P1".
std::string EntryName(const char* list, std::size_t index, const std::string& id) {
    return std::string(list) + "[" + std::to_string(index) + "] \"" + id + "\"";
}

// File order, or a shuffle of it drawn from the seed.  The swaps are written
// out because std::shuffle may differ between standard libraries.
std::vector<std::size_t> Order(std::size_t n, const LayoutOptions& options, std::mt19937& rng) {
    std::vector<std::size_t> order(n);
    std::iota(order.begin(), order.end(), std::size_t{0});
    if (options.shuffle)
        for (std::size_t i = n; i > 1; --i) std::swap(order[i - 1], order[rng() % i]);
    return order;
}

// The point handed to the library for a port: just outside the face, at the
// offset from its middle, or the given point relative to the centre.
void PortRequest(const PortDef& port, const Box& inner, int cx, int cy, int& x, int& y) {
    // The default, used when the port is not on a face: the given point relative to the centre.
    x = cx + port.dx;
    y = cy + port.dy;
    if (!port.onFace) return;
    switch (port.face) {
        case Face::Left:
            // One unit outside the inner box. With inner.loX = 10, a left port asks for x = 9, at
            // offset units from the centre's y.
            x = inner.loX - 1, y = cy + port.offset;
            break;
        case Face::Right:
            x = inner.hiX + 1, y = cy + port.offset;
            break;
        case Face::Bottom:
            x = cx + port.offset, y = inner.loY - 1;
            break;
        case Face::Top:
            x = cx + port.offset, y = inner.hiY + 1;
            break;
    }
}

// The library sizes a tag at 0.4 text heights per character; sans-serif
// glyphs take about 0.6, so it is asked for half as many characters again.
int TagChars(const std::string& tag) {
    int chars = 0;
    // Counts every byte that is not a UTF-8 continuation byte (10xxxxxx), so each code point
    // counts once.
    for (const char c : tag) chars += (static_cast<unsigned char>(c) & 0xC0) != 0x80;  // UTF-8 code points
    // Multiplies by 1.5, rounding up: 5 characters ask for (15 + 1) / 2 = 8.
    return (3 * chars + 1) / 2;
}

void PlaceBlocks(const Flowsheet& sheet, const LayoutOptions& options, std::mt19937& rng,
                 CFlowsheetDrawing& drawing, std::vector<bool>& placed, LayoutReport& report) {
    for (const std::size_t b : Order(sheet.blocks.size(), options, rng)) {
        const BlockDef& block = sheet.blocks[b];
        // The wished centre goes in x and y, which PortRequest then takes as the block's centre.
        int x = block.x, y = block.y;
        // A block without a slot is recorded and gets no ports, so every later step checks
        // `placed` before touching it.
        if (!drawing.PlaceBlock(BlockAux(b), x, y, block.width, block.height)) {
            report.unplaced.push_back({EntryName("blocks", b, block.id),
                                       "no free slot for a " + std::to_string(block.width) + "x" +
                                           std::to_string(block.height) + " block near (" +
                                           std::to_string(block.x) + ", " + std::to_string(block.y) + ")"});
            continue;
        }
        placed[b] = true;
        ++report.placed;
        // Face ports are measured from the inner box the library gave the block.
        const Box inner = drawing.InnerBox(BlockAux(b));
        for (std::size_t p = 0; p < block.ports.size(); ++p) {
            int px = 0, py = 0;
            PortRequest(block.ports[p], inner, x, y, px, py);
            drawing.AddPort(PortAux(b, p), px, py);
        }
    }
}

// The box a block's tag covers: centred over the block, from the tag's left
// end, half a text height above and below its middle.
Box TagBox(const Flowsheet& sheet, std::size_t b, CFlowsheetDrawing& drawing) {
    const Box inner = drawing.InnerBox(BlockAux(b));
    int x = 0, y = 0;
    drawing.TagPosition(BlockAux(b), sheet.textHeight, TagChars(sheet.blocks[b].tag), x, y);
    // The right edge mirrors the tag's left end about the block's middle: inner 0..100 gives
    // centreX 50, so a tag starting at 30 covers 30..70.
    const int centreX = inner.loX + (inner.hiX - inner.loX) / 2;
    // With textHeight 10 the box spans y - 5 to y + 5.
    return Box{x, y - sheet.textHeight / 2, centreX + (centreX - x), y + sheet.textHeight / 2};
}

// Whether a port's first stretch, one shell straight out of its face, runs
// through the box: a route from that port could not keep out of it.
bool StubCrosses(CFlowsheetDrawing& drawing, AuxPort port, int shell, const Box& box) {
    int x = 0, y = 0, side = CPfdPort::SideNone;
    drawing.PortPoint(port, x, y, side);
    // The stub runs one shell outward along the face's axis; a port with no side gets a
    // zero-length stub, and only its point is tested.
    const int ex = x + (side == CPfdPort::SideHiX ? shell : side == CPfdPort::SideLoX ? -shell : 0);
    const int ey = y + (side == CPfdPort::SideHiY ? shell : side == CPfdPort::SideLoY ? -shell : 0);
    // Closed intervals: a stub that only touches the box's edge still counts as crossing.
    return std::max(x, ex) >= box.loX && std::min(x, ex) <= box.hiX && std::max(y, ey) >= box.loY &&
           std::min(y, ey) <= box.hiY;
}

// Every tag becomes a box the clear router keeps its routes out of, so that
// no stream is drawn through a tag; all but a tag that a port's first
// stretch must cross anyway.
void KeepStreamsOffTags(const Flowsheet& sheet, CFlowsheetDrawing& drawing, const std::vector<bool>& placed) {
    for (std::size_t b = 0; b < sheet.blocks.size(); ++b) {
        // An unplaced block has no box to ask for, and an empty tag covers nothing.
        if (!placed[b] || sheet.blocks[b].tag.empty()) continue;
        const Box tag = TagBox(sheet, b, drawing);
        bool crossed = false;
        // Every port of every placed block is tested, the tag's own block included, and the loop
        // stops at the first crossing.
        for (std::size_t o = 0; o < sheet.blocks.size() && !crossed; ++o)
            for (std::size_t p = 0; placed[o] && p < sheet.blocks[o].ports.size() && !crossed; ++p)
                crossed = StubCrosses(drawing, PortAux(o, p), sheet.shell, tag);
        // This runs after every block and port exists and before RouteStreams, so each stream is
        // routed with the keep-outs already in the drawing.
        if (!crossed) drawing.AddKeepOut(tag);
    }
}

void RouteStreams(const Flowsheet& sheet, const LayoutOptions& options, std::mt19937& rng,
                  CFlowsheetDrawing& drawing, const std::vector<bool>& placed,
                  std::vector<RouteOutcome>& outcomes, LayoutReport& report) {
    for (const std::size_t s : Order(sheet.streams.size(), options, rng)) {
        const StreamDef& stream = sheet.streams[s];
        const std::string entry = EntryName("streams", s, stream.id);
        // Each unplaced end is reported on its own, so a stream between two unplaced blocks gets
        // two refusals.
        for (const PortRef& end : {stream.from, stream.to})
            if (!placed[end.block])
                report.refusals.push_back(
                    {entry, "block \"" + sheet.blocks[end.block].id + "\" has no place"});
        // Such a stream is never handed to the library and keeps the Refused outcome it started
        // with.
        if (!placed[stream.from.block] || !placed[stream.to.block]) continue;
        const Router router = stream.hasRouter ? stream.router : options.router;
        // The stream's aux id is s + 1, which Collect uses again to read its path and length.
        outcomes[s] =
            drawing.Connect(static_cast<PfdAuxId>(s + 1), PortAux(stream.from), PortAux(stream.to), router);
        // The message follows the router asked for: Quick names two routers, Routed one, and the
        // default Clear all of them.
        if (outcomes[s] == RouteOutcome::Refused)
            report.refusals.push_back({entry, router == Router::Quick ? "neither router found a route"
                                              : router == Router::Routed
                                                  ? "the routed-line search found no route"
                                                  : "no router found a route"});
    }
}

Picture Collect(const Flowsheet& sheet, CFlowsheetDrawing& drawing, const std::vector<bool>& placed,
                const std::vector<RouteOutcome>& outcomes, LayoutReport& report) {
    Picture picture;
    picture.extents = drawing.Extents();
    picture.textHeight = sheet.textHeight;
    picture.shell = sheet.shell;
    // Only placed blocks go in; each keeps its file index b, which JsonWriter uses to find its
    // entry.
    for (std::size_t b = 0; b < sheet.blocks.size(); ++b) {
        if (!placed[b]) continue;
        const BlockDef& def = sheet.blocks[b];
        PictureBlock block{
            b, 0, 0, def.id, def.tag, drawing.InnerBox(BlockAux(b)), drawing.OuterBox(BlockAux(b)), 0, 0};
        drawing.Centre(BlockAux(b), block.x, block.y);
        drawing.TagPosition(BlockAux(b), sheet.textHeight, TagChars(def.tag), block.tagX, block.tagY);
        picture.blocks.push_back(block);
        for (std::size_t p = 0; p < def.ports.size(); ++p) {
            PicturePort port{b, p, 0, 0, 0};
            drawing.PortPoint(PortAux(b, p), port.x, port.y, port.side);
            picture.ports.push_back(port);
        }
    }
    for (std::size_t s = 0; s < sheet.streams.size(); ++s) {
        const StreamDef& def = sheet.streams[s];
        PictureStream stream{def.id, outcomes[s], {}};
        if (outcomes[s] != RouteOutcome::Refused) {
            stream.path = drawing.StreamPath(static_cast<PfdAuxId>(s + 1));
            report.length += drawing.StreamLength(static_cast<PfdAuxId>(s + 1));
            // Every point but the two ends is a bend: a five-point path adds 3, a straight
            // two-point path adds 0.
            report.bends += std::max(0, static_cast<int>(stream.path.xs.size()) - 2);
        } else if (placed[def.from.block] && placed[def.to.block]) {
            for (const PortRef& end : {def.from, def.to}) {
                int x = 0, y = 0, side = 0;
                drawing.PortPoint(PortAux(end), x, y, side);
                stream.path.xs.push_back(x);
                stream.path.ys.push_back(y);
            }
        }
        picture.streams.push_back(stream);
    }
    return picture;
}

}  // namespace

Picture LayOut(const Flowsheet& sheet, const LayoutOptions& options, LayoutReport& report) {
    // The timing covers placing and routing but not Collect.
    const auto start = std::chrono::steady_clock::now();
    std::mt19937 rng(options.seed);
    CFlowsheetDrawing drawing(sheet.width, sheet.height, sheet.shell, options.clearRouteNodes);
    std::vector<bool> placed(sheet.blocks.size(), false);
    // Outcomes start as Refused, so a stream that is never routed is counted as refused.
    std::vector<RouteOutcome> outcomes(sheet.streams.size(), RouteOutcome::Refused);
    PlaceBlocks(sheet, options, rng, drawing, placed, report);
    KeepStreamsOffTags(sheet, drawing, placed);
    RouteStreams(sheet, options, rng, drawing, placed, outcomes, report);
    // Each stream adds to exactly one count, so the four counts sum to the number of streams.
    for (const RouteOutcome outcome : outcomes) {
        report.clear += outcome == RouteOutcome::Clear;
        report.quick += outcome == RouteOutcome::Quick;
        report.routed += outcome == RouteOutcome::Routed;
        report.refused += outcome == RouteOutcome::Refused;
    }
    report.milliseconds =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    Picture picture = Collect(sheet, drawing, placed, outcomes, report);
    // The legend is built after Collect, which adds the length and bends to the report.
    picture.legend = Figures(report);
    return picture;
}

// E.g. "3 blocks placed, 2 streams routed (1 clear, 1 quick, 0 routed-line), 0 refused, length
// 120, 4 bends".
std::string Figures(const LayoutReport& report) {
    std::string text = std::to_string(report.placed) + " blocks placed";
    if (!report.unplaced.empty()) text += " (" + std::to_string(report.unplaced.size()) + " without a slot)";
    text += ", " + std::to_string(report.clear + report.quick + report.routed) + " streams routed (" +
            std::to_string(report.clear) + " clear, " + std::to_string(report.quick) + " quick, " +
            std::to_string(report.routed) + " routed-line), " + std::to_string(report.refused) +
            " refused, length " + std::to_string(report.length) + ", " + std::to_string(report.bends) +
            " bends";
    return text;
}
