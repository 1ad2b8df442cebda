// Replays every committed fuzz input (the seeds and each input that once
// broke the library) through the fuzz target's interpreter: every invariant
// must hold after every operation, under the sanitizers of the test build.
// An input that takes more than a few seconds is reported too: CI's short
// fuzz run starts from these inputs, and one that crawls there fails it for
// no fault of the change under test.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "FuzzOperations.h"

namespace {

namespace fs = std::filesystem;

// Generous: the inputs replay in well under a second each, under the
// sanitizers, on a machine other builds share.
constexpr double kSecondsPerInput = 5.0;

std::vector<fs::path> InputsIn(const char* folder) {
    std::vector<fs::path> files;
    if (!fs::is_directory(fs::path(PFD_FUZZ_DIR) / folder)) return files;
    for (const auto& entry : fs::directory_iterator(fs::path(PFD_FUZZ_DIR) / folder))
        if (entry.is_regular_file()) files.push_back(entry.path());
    return files;
}

void ReplayAll(const char* folder) {
    std::vector<fs::path> files = InputsIn(folder);
    ASSERT_FALSE(files.empty()) << "no inputs in " << (fs::path(PFD_FUZZ_DIR) / folder);
    for (const fs::path& file : files) {
        std::ifstream in(file, std::ios::binary);
        std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(RunOperations(bytes.data(), bytes.size()), "") << file;
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        EXPECT_LT(took.count(), kSecondsPerInput) << file << " replays too slowly";
    }
}

TEST(FuzzReplay, EveryRegressionInputKeepsTheInvariants) { ReplayAll("regressions"); }

TEST(FuzzReplay, EverySeedInputKeepsTheInvariants) { ReplayAll("corpus"); }

}  // namespace
