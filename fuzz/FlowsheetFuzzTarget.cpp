// libFuzzer entry point for the pfdlayout tool: reads the input as a
// flowsheet file and lays it out as the tool does, drawing and writing it
// both ways.  A file the reader refuses must be refused with a message; one
// it takes must lay out without a fault and write a laid-out file that reads
// back.  Flowsheets beyond a small size are skipped before the layout, so
// that no input holds the fuzzer for long: the tool itself takes them all.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

#include "FlowsheetReader.h"
#include "JsonWriter.h"
#include "Layout.h"
#include "StreamGraphLayout.h"
#include "SvgWriter.h"

namespace {

constexpr std::size_t kMaxBlocks = 32;
constexpr std::size_t kMaxStreams = 32;
constexpr std::size_t kMaxPorts = 8;  // a block
// Shells across the drawing on either axis: bounds the routed-line grid,
// which steps in quarters of the shell.
constexpr int kMaxShellsAcross = 150;
// Work one clear route may take here: where a drawing leaves no route the
// shell's clearance, the router searches the whole drawing for the least bad
// one, which at this size and under the fuzzer's instrumentation can take
// seconds a stream; past the bound the tool asks its other routers.
constexpr int kClearRouteNodes = 20000;

[[noreturn]] void Fail(const char* what, const std::string& detail) {
    std::fprintf(stderr, "%s: %s\n", what, detail.c_str());
    std::abort();
}

bool SmallEnough(const Flowsheet& sheet) {
    if (sheet.blocks.size() > kMaxBlocks || sheet.streams.size() > kMaxStreams) return false;
    for (const BlockDef& block : sheet.blocks)
        if (block.ports.size() > kMaxPorts) return false;
    return true;
}

bool SmallDrawing(const Flowsheet& sheet) {
    return sheet.width / sheet.shell <= kMaxShellsAcross && sheet.height / sheet.shell <= kMaxShellsAcross;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    Flowsheet sheet;
    try {
        sheet = ParseFlowsheet(text);
        if (!SmallEnough(sheet)) return -1;
        CompleteFromStreamGraph(sheet);
    } catch (const InputError& e) {
        if (std::string(e.what()).empty()) Fail("refused without a message", e.Entry());
        return 0;
    }
    if (!SmallDrawing(sheet)) return -1;

    LayoutOptions options;
    options.clearRouteNodes = kClearRouteNodes;
    LayoutReport report;
    const Picture picture = LayOut(sheet, options, report);
    std::ostringstream svg, laidOut;
    WriteSvg(svg, picture);
    WriteLaidOutJson(laidOut, text, picture, report);
    try {
        const Flowsheet again = ParseFlowsheet(laidOut.str());
        if (again.blocks.size() != sheet.blocks.size() || again.streams.size() != sheet.streams.size())
            Fail("the laid-out file reads back other entries", laidOut.str());
    } catch (const InputError& e) {
        Fail("the laid-out file does not read back", e.Entry() + ": " + e.what());
    }
    return 0;
}
