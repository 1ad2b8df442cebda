// pfdlayout FLOWSHEET.json -o OUT.svg [--router clear|quick|routed] [--seed N]
//
// Lays a flowsheet out with the layout library and draws it as SVG.  Exit
// status 2 for bad input: a bad command line, an unreadable or invalid
// flowsheet, an unwritable output, or a block that finds no free slot (the
// rest is still drawn).  Otherwise 0; a stream that no router could route is
// reported and drawn dashed.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>

#include "FlowsheetReader.h"
#include "Layout.h"
#include "SvgWriter.h"

namespace {

constexpr int kBadInput = 2;
const char* const kUsage =
    "usage: pfdlayout FLOWSHEET.json -o OUT.svg [--router clear|quick|routed] [--seed N]\n";

struct Arguments {
    std::string input;
    std::string output;
    LayoutOptions options;
};

[[noreturn]] void Usage(const std::string& problem) {
    std::cerr << "pfdlayout: " << problem << "\n" << kUsage;
    std::exit(kBadInput);
}

unsigned ParseSeed(const std::string& text) {
    char* end = nullptr;
    const unsigned long long value = std::strtoull(text.c_str(), &end, 10);
    if (text.empty() || text[0] == '-' || *end != '\0' || value > 0xFFFFFFFFull)
        Usage("--seed takes a whole number from 0 to 4294967295, got \"" + text + "\"");
    return static_cast<unsigned>(value);
}

Arguments ParseArguments(int argc, char** argv) {
    Arguments args;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "-h" || arg == "--help") {
            std::cout << kUsage;
            std::exit(0);
        } else if (arg == "-o" || arg == "--router" || arg == "--seed") {
            if (!hasValue) Usage(arg + " needs a value");
            const std::string value = argv[++i];
            if (arg == "-o") {
                args.output = value;
            } else if (arg == "--seed") {
                args.options.shuffle = true;
                args.options.seed = ParseSeed(value);
            } else if (value == "clear" || value == "quick" || value == "routed") {
                args.options.router = value == "clear"   ? Router::Clear
                                      : value == "quick" ? Router::Quick
                                                         : Router::Routed;
            } else {
                Usage("--router takes clear, quick or routed, got \"" + value + "\"");
            }
        } else if (arg.size() > 1 && arg[0] == '-') {
            Usage("unknown option " + arg);
        } else if (args.input.empty()) {
            args.input = arg;
        } else {
            Usage("more than one flowsheet given");
        }
    }
    if (args.input.empty()) Usage("no flowsheet given");
    if (args.output.empty()) Usage("no output given (-o OUT.svg)");
    return args;
}

void Report(const std::string& file, const std::string& entry, const std::string& problem) {
    std::cerr << "pfdlayout: " << file << ": " << (entry.empty() ? "" : entry + ": ") << problem << "\n";
}

}  // namespace

int main(int argc, char** argv) {
    const Arguments args = ParseArguments(argc, argv);
    Flowsheet sheet;
    try {
        sheet = ReadFlowsheet(args.input);
    } catch (const InputError& e) {
        Report(args.input, e.Entry(), e.what());
        return kBadInput;
    }

    LayoutReport report;
    const Picture picture = LayOut(sheet, args.options, report);

    std::ofstream out(args.output, std::ios::binary);
    if (out) WriteSvg(out, picture);
    out.close();
    if (!out) {
        Report(args.output, "", "cannot write the file");
        return kBadInput;
    }

    std::printf("%s: %s, %.1f ms -> %s\n", args.input.c_str(), Figures(report).c_str(), report.milliseconds,
                args.output.c_str());
    for (const LayoutProblem& refusal : report.refusals)
        Report(args.input, refusal.entry, "not routed: " + refusal.problem);
    for (const LayoutProblem& unplaced : report.unplaced)
        Report(args.input, unplaced.entry, unplaced.problem);
    return report.unplaced.empty() ? 0 : kBadInput;
}
