// pfdlayout FLOWSHEET.json -o OUT.svg|OUT.json [--format svg|json] [--router clear|quick|routed]
//           [--seed N] [--no-labels]
//
// Lays a flowsheet out with the layout library and draws it as SVG, or writes
// it as laid out in JSON.  "-" as the flowsheet reads standard input, "-o -"
// writes standard output (and the summary line then goes to standard error,
// so that the output stays clean).  Exit status 2 for bad input: a bad
// command line, an unreadable or invalid flowsheet, an unwritable output, or
// a block that finds no free slot (the rest is still drawn).  Otherwise 0; a
// stream that no router could route is reported and drawn dashed.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>

#include "FlowsheetReader.h"
#include "JsonWriter.h"
#include "Layout.h"
#include "StreamGraphLayout.h"
#include "SvgWriter.h"

namespace {

// Every failure path exits with this status: a bad command line through Usage, a flowsheet that
// throws InputError, an output that cannot be written, and a layout that leaves a block unplaced.
constexpr int kBadInput = 2;
const char* const kUsage =
    "usage: pfdlayout FLOWSHEET.json -o OUT.svg|OUT.json [--format svg|json] [--router clear|quick|routed]\n"
    "       [--seed N] [--no-labels]\n";
const char* const kHelp =
    "\n"
    "Places the blocks of a flowsheet, routes its streams and draws the result.\n"
    "Blocks the file gives no centre are first laid out from left to right along\n"
    "the streams; the file format is in docs/flowsheet-format.md.\n"
    "\n"
    "  FLOWSHEET.json          the flowsheet to lay out; - reads standard input\n"
    "  -o OUT                  where the drawing goes; - writes standard output and\n"
    "                          sends the summary line to standard error\n"
    "  --format svg|json       svg draws the picture; json writes the flowsheet with\n"
    "                          the placed centres, port points and routes added.\n"
    "                          Default: json for an output ending in .json, else svg\n"
    "  --router clear|quick|routed\n"
    "                          router for the streams that name none (default clear):\n"
    "                          clear keeps routes out of blocks and tags and off\n"
    "                          stored streams, falling back on the others when it\n"
    "                          finds none; quick tries the quick route first and\n"
    "                          falls back on the routed-line search; routed uses\n"
    "                          the search alone\n"
    "  --seed N                place and route in an order shuffled from N instead of\n"
    "                          file order, to try other layouts\n"
    "  --no-labels             leave out the stream labels: each stream's id, drawn\n"
    "                          beside the middle of its longest segment\n"
    "  -h, --help              print this help and exit\n"
    "  --version               print the version and exit\n"
    "\n"
    "Exit status 0 when every block found a place, 2 for bad input (command line,\n"
    "flowsheet, unwritable output) or a block without a free slot.\n";
// The same "-" stands for standard input when it is the flowsheet and for standard output when it
// follows -o. Shown, WriteOutput and main all compare against it.
const char* const kStandardStream = "-";

// FromName means that no --format was given. ParseArguments replaces it with Svg or Json from the
// output name, so later code only ever sees those two.
enum class Format { FromName, Svg, Json };

struct Arguments {
    std::string input;
    std::string output;
    Format format = Format::FromName;
    bool labels = true;
    // Carries the router choice and the shuffle flag with its seed into LayOut. Whatever --router
    // and --seed leave untouched keeps LayoutOptions' own defaults.
    LayoutOptions options;
};

// Prints the problem and the usage text to standard error and never returns, so a caller may call
// it in the middle of parsing without any follow-up code.
[[noreturn]] void Usage(const std::string& problem) {
    std::cerr << "pfdlayout: " << problem << "\n" << kUsage;
    std::exit(kBadInput);
}

unsigned ParseSeed(const std::string& text) {
    char* end = nullptr;
    // The value is read as unsigned long long so that values too large for unsigned can be caught
    // below rather than silently truncated.
    const unsigned long long value = std::strtoull(text.c_str(), &end, 10);
    // An empty text is rejected explicitly because strtoull would return 0 with end already at the
    // terminator. A '-' is rejected because strtoull accepts a sign. "12x" stops end at 'x'.
    // "4294967296" exceeds the limit, as does any overflow, since strtoull then returns its
    // maximum.
    if (text.empty() || text[0] == '-' || *end != '\0' || value > 0xFFFFFFFFull)
        Usage("--seed takes a whole number from 0 to 4294967295, got \"" + text + "\"");
    return static_cast<unsigned>(value);
}

Arguments ParseArguments(int argc, char** argv) {
    Arguments args;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Computed before any ++i and used only by the options that take the next argument. That
        // next argument is consumed whatever it looks like, so "-o -" takes "-" as the output.
        const bool hasValue = i + 1 < argc;
        if (arg == "-h" || arg == "--help") {
            std::cout << kUsage << kHelp;
            std::exit(0);
        } else if (arg == "--version") {
            std::cout << "pfdlayout " << PFDLAYOUT_VERSION << "\n";
            std::exit(0);
        } else if (arg == "-o" || arg == "--router" || arg == "--seed") {
            if (!hasValue) Usage(arg + " needs a value");
            const std::string value = argv[++i];
            if (arg == "-o") {
                args.output = value;
            } else if (arg == "--seed") {
                // A seed always turns shuffling on. Repeating --seed, -o, --router or --format
                // lets the last occurrence win.
                args.options.shuffle = true;
                args.options.seed = ParseSeed(value);
            } else if (value == "clear" || value == "quick" || value == "routed") {
                args.options.router = value == "clear"   ? Router::Clear
                                      : value == "quick" ? Router::Quick
                                                         : Router::Routed;
            } else {
                Usage("--router takes clear, quick or routed, got \"" + value + "\"");
            }
        } else if (arg == "--no-labels") {
            args.labels = false;
        } else if (arg == "--format") {
            if (!hasValue) Usage(arg + " needs a value");
            const std::string value = argv[++i];
            if (value != "svg" && value != "json") Usage("--format takes svg or json, got \"" + value + "\"");
            args.format = value == "svg" ? Format::Svg : Format::Json;
        } else if (arg.size() > 1 && arg[0] == '-') {
            Usage("unknown option " + arg);
        } else if (args.input.empty()) {
            args.input = arg;
        } else {
            Usage("more than one flowsheet given");
        }
    }
    // Both checks run after the loop so that options and the flowsheet may appear in any order.
    if (args.input.empty()) Usage("no flowsheet given");
    if (args.output.empty()) Usage("no output given (-o OUT.svg)");
    if (args.format == Format::FromName) {
        const std::string suffix = ".json";
        const std::string& out = args.output;
        // The comparison is case-sensitive, and a name must be longer than the suffix itself:
        // "out.json" gives Json, while "out.JSON", ".json" and "-" give Svg.
        const bool json =
            out.size() > suffix.size() && out.compare(out.size() - suffix.size(), suffix.size(), suffix) == 0;
        args.format = json ? Format::Json : Format::Svg;
    }
    return args;
}

// How messages name the flowsheet: standard input as <stdin>.
std::string Shown(const std::string& path) { return path == kStandardStream ? "<stdin>" : path; }

void Report(const std::string& file, const std::string& entry, const std::string& problem) {
    // Gives "pfdlayout: FILE: ENTRY: PROBLEM", dropping the ENTRY part when entry is empty.
    std::cerr << "pfdlayout: " << file << ": " << (entry.empty() ? "" : entry + ": ") << problem << "\n";
}

void Write(std::ostream& out, const Arguments& args, const std::string& text, const Picture& picture,
           const LayoutReport& report) {
    // The JSON writer also gets the flowsheet's original text and the report. The labels setting
    // matters only to the SVG writer.
    if (args.format == Format::Json)
        WriteLaidOutJson(out, text, picture, report);
    else
        WriteSvg(out, picture, args.labels);
}

bool WriteOutput(const Arguments& args, const std::string& text, const Picture& picture,
                 const LayoutReport& report) {
    if (args.output == kStandardStream) {
        Write(std::cout, args, text, picture, report);
        // The flush comes before the state test so that a failure while emptying the buffer is
        // counted as a failed write.
        std::cout.flush();
        return static_cast<bool>(std::cout);
    }
    // If opening fails, Write is skipped and the stream stays failed, so the function returns
    // false. Closing before the test makes errors raised while flushing at close count too.
    std::ofstream out(args.output, std::ios::binary);
    if (out) Write(out, args, text, picture, report);
    out.close();
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    const Arguments args = ParseArguments(argc, argv);
    const std::string input = Shown(args.input);
    const bool toStdout = args.output == kStandardStream;
    const std::string output = toStdout ? "<stdout>" : args.output;
    std::string text;
    Flowsheet sheet;
    // Reading, parsing and completing share one handler, so an InputError from any of them is
    // reported with the entry it names and ends the run before any layout is done.
    try {
        text = ReadText(args.input);
        sheet = ParseFlowsheet(text);
        CompleteFromStreamGraph(sheet);
    } catch (const InputError& e) {
        Report(input, e.Entry(), e.what());
        return kBadInput;
    }

    LayoutReport report;
    // LayOut returns a picture even when blocks are unplaced or streams are refused; these end up
    // in report.
    const Picture picture = LayOut(sheet, args.options, report);

    // The output is written before any problem is reported, so a partial layout still reaches the
    // file.
    if (!WriteOutput(args, text, picture, report)) {
        Report(output, "", "cannot write the file");
        return kBadInput;
    }

    // The summary is printed only after a successful write and comes before the per-entry problem
    // lines.
    std::fprintf(toStdout ? stderr : stdout, "%s: %s, %.1f ms -> %s\n", input.c_str(),
                 Figures(report).c_str(), report.milliseconds, output.c_str());
    // Refused streams are reported but leave the exit status alone. Only unplaced blocks turn it
    // into 2.
    for (const LayoutProblem& refusal : report.refusals)
        Report(input, refusal.entry, "not routed: " + refusal.problem);
    for (const LayoutProblem& unplaced : report.unplaced) Report(input, unplaced.entry, unplaced.problem);
    return report.unplaced.empty() ? 0 : kBadInput;
}
